/*
 * Names the server's REST calls as compile-time Endpoints: a path with placeholders in braces and,
 * where marked, Method::Post. fill in endpoint.cpp swaps placeholders for escaped values and
 * matches names exactly, so {ClanId} and {CLAN_ID} are different arguments, and one that gets no
 * value stays in the path as text. Apart from CreateUser, CheckSync and CheckSyncApple, the paths
 * carry {USER_ID} and {API_KEY}. The array at the end repeats the constants by hand and takes its
 * length from that list, so a new endpoint has to be added there too, or loops over the array miss
 * it.
 */
#pragma once

#include <array>

#include "protocol/endpoint.h"

namespace protocol {

/// Every operation of the server's REST interface. Paths are relative to the server's base address.
struct ApiLinks {
    // Start-up and bundles
    static constexpr Endpoint CreateUser{"/createPlayer/{USER_NAME}/{HASH}"};
    // With USER_ID 7 and API_KEY k this becomes /getUserProfil/7/k. fill goes by name, so the
    // order in which the arguments are handed over makes no difference.
    static constexpr Endpoint GetUserProfil{"/getUserProfil/{USER_ID}/{API_KEY}"};
    // The last segment is fixed text and not a placeholder, so it goes out as Android whatever the
    // arguments are. The next two paths end the same way.
    static constexpr Endpoint CheckUpdates{"/checkUpdates/{USER_ID}/{API_KEY}/Android"};
    static constexpr Endpoint GetCleanUpdateJson{"/getCleanUpdateJson/{USER_ID}/{API_KEY}/Android"};
    // The asset stands before the user here, unlike in the other paths with a {USER_ID}. A slash
    // inside a value is escaped, so ui/icons goes as ui%2Ficons and remains one segment.
    static constexpr Endpoint GetUpdate{"/getUpdate/{ASSET_TYPE}/{ASSET_NAME}/{USER_ID}/{API_KEY}/Android"};
    static constexpr Endpoint CheckCloudSync{"/checkCloudSync/{USER_ID}/{API_KEY}"};

    // Account links
    static constexpr Endpoint CheckSync{"/checkSync/{EMAIL}/{FBID}"};
    // Needs both link values. An empty one leaves an empty segment: without an EMAIL, two slashes
    // stand in a row before the FBID.
    static constexpr Endpoint CreateSync{"/createSync/{USER_ID}/{API_KEY}/{EMAIL}/{FBID}"};
    static constexpr Endpoint UnSync{"/unsync/{USER_ID}/{API_KEY}/{EMAIL}/{FBID}"};
    static constexpr Endpoint CheckSyncApple{"/checkAppleSync/{APPLE}"};
    // {APPLE} takes the place of {EMAIL} and {FBID}, so the argument list of CreateSync does not
    // fit here: {APPLE} would stay unfilled.
    static constexpr Endpoint CreateSyncApple{"/createAppleSync/{USER_ID}/{API_KEY}/{APPLE}"};
    static constexpr Endpoint UnSyncApple{"/unsyncApple/{USER_ID}/{API_KEY}/{APPLE}"};

    // Battles and story
    static constexpr Endpoint StartBattle{"/startBattle/{USER_ID}/{API_KEY}/{MissionID}/{Type}"};
    static constexpr Endpoint StartArenaBattle{"/startArenaBattle/{USER_ID}/{API_KEY}/{Ad}"};
    static constexpr Endpoint StartEventBattle{"/startEventBattle/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint StartOnlineBattle{"/startOnlineBattle/{USER_ID}/{API_KEY}/{MatchID}"};
    // {Type} and {MissionTyp} are two separate arguments. {Type} comes before {MissionID} here but
    // after it in StartBattle.
    static constexpr Endpoint SkipBattle{
        "/skipBattle/{USER_ID}/{API_KEY}/{Count}/{Type}/{MissionID}/{MissionTyp}"};
    // Row goes before column, for the move and for the attack: piece 5 moving to row 4, column 3
    // gives 5/4/3. Swapped values would still make a well-formed path, but for another square. The
    // braces are part of the text that fill searches for, so filling {ATTACK} leaves {ATTACK_PosY}
    // alone.
    static constexpr Endpoint BattleTurn{
        "/battleTurn/{USER_ID}/{API_KEY}/{FigureID}/{FigureNewPOS_Y}/{FigureNewPOS_X}/{ATTACK}/{ATTACK_PosY}/"
        "{ATTACK_PosX}"};
    // Takes the arguments of BattleTurn plus {MatchID}, which stands before the piece.
    static constexpr Endpoint BattleTurnOnline{
        "/battleTurnOnline/{USER_ID}/{API_KEY}/{MatchID}/{FigureID}/{FigureNewPOS_Y}/{FigureNewPOS_X}/"
        "{ATTACK}/{ATTACK_PosY}/{ATTACK_PosX}"};
    static constexpr Endpoint GetOnlineBattleStatus{"/getOnlineBattleStatus/{USER_ID}/{API_KEY}/{MatchID}"};
    static constexpr Endpoint EndMatchBecauseOfTime{"/endMatchBecauseOfTime/{USER_ID}/{API_KEY}/{MatchID}"};
    // The placeholder is {TYP} here and in SearchOnline, but {Type} in StartBattle and SkipBattle.
    static constexpr Endpoint EndMatch{"/endMatch/{USER_ID}/{API_KEY}/{TYP}"};
    // Carries no match number, unlike EndMatchBecauseOfTime, so the path tells the server just who
    // is asking.
    static constexpr Endpoint DeleteonlineMatch{"/deleteOnlineBattle/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint FinnishStory{"/finnishStory/{USER_ID}/{API_KEY}/{MissionID}"};

    // Online lobby, arena and rankings
    static constexpr Endpoint SearchOnline{"/searchOnlineMatch/{USER_ID}/{API_KEY}/{TEAM}/{TYP}"};
    static constexpr Endpoint StopsearchOnline{"/stopSearchOnlineMatch/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint GetOnlineProfilStatus{"/getOnlineProfilStatus/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint GetOnlineRanks{"/getOnlineHighScore/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint GetArenaTarget{"/getArenaTarget/{USER_ID}/{API_KEY}"};
    // Constant and path use different words here. The path is what reaches the server, so renaming
    // the constant changes nothing there, while changing the path calls another route.
    static constexpr Endpoint GetBattleDomeRanks{"/getArenaHighScore/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint GetEventHighscore{"/getEventHighScore/{USER_ID}/{API_KEY}"};

    // Decks
    static constexpr Endpoint SetDeckUnits{"/setDeckUnits/{USER_ID}/{API_KEY}/{DeckId}/{CardArray}"};
    // Takes {FROM} and {TO}, where SetDeckUnits takes one {CardArray}.
    static constexpr Endpoint SetDeckUnit{"/setDeckUnit/{USER_ID}/{API_KEY}/{DeckId}/{FROM}/{TO}"};
    static constexpr Endpoint SetDeckEmpty{"/setDeckEmpty/{USER_ID}/{API_KEY}/{DeckId}"};
    static constexpr Endpoint SetActiveDeck{"/setActiveDeck/{USER_ID}/{API_KEY}/{DeckId}"};
    // The path names just the deck; the new name travels in the body that deck_name_body writes.
    static constexpr Endpoint SetDeckName{"/setDeckName/{USER_ID}/{API_KEY}/{DeckId}", Method::Post};
    static constexpr Endpoint SetAutoDeck{"/setAutoDeck/{USER_ID}/{API_KEY}/{DeckId}"};

    // Cards, items and the shop
    static constexpr Endpoint UpgradeCard{"/upgradeCard/{USER_ID}/{API_KEY}/{INCardID}"};
    // The units travel inside the path. Commas pass unescaped but brackets do not, so a list
    // written as [41,42] would go as %5B41,42%5D.
    static constexpr Endpoint RecycleUnit{"/recycleUnit/{USER_ID}/{API_KEY}/{UnitArray}"};
    // The units go in the body, as recycle_body writes it, so the path keeps its length however
    // many are sold.
    static constexpr Endpoint RecycleUnits{"/recycleUnits/{USER_ID}/{API_KEY}", Method::Post};
    // {TASK_ID} is shared with EndFusion, GetFusionPrice and BuyFusionsSpeedUp; the two fusion ids
    // are needed at the start alone.
    static constexpr Endpoint StartFusion{
        "/startFusion/{USER_ID}/{API_KEY}/{TASK_ID}/{FUSION_ID1}/{FUSION_ID2}"};
    static constexpr Endpoint EndFusion{"/endFusion/{USER_ID}/{API_KEY}/{TASK_ID}"};
    static constexpr Endpoint GetFusionPrice{"/getFusionPrice/{USER_ID}/{API_KEY}/{TASK_ID}"};
    static constexpr Endpoint BuyFusionsSpeedUp{"/buyFusionSpeedup/{USER_ID}/{API_KEY}/{TASK_ID}"};
    static constexpr Endpoint BuyShopItem{"/buyShopItem/{USER_ID}/{API_KEY}/{ItemId}"};
    static constexpr Endpoint GetBoxInfo{"/boxStatus/{USER_ID}/{API_KEY}"};
    // The placeholder is {ItemID}, while BuyShopItem has {ItemId}: an argument named for one is
    // not found in the other.
    static constexpr Endpoint UseItem{"/activateItem/{USER_ID}/{API_KEY}/{ItemID}"};

    // Inbox
    static constexpr Endpoint UseMessage{"/activateMessage/{USER_ID}/{API_KEY}/{MessageID}"};
    static constexpr Endpoint DeleteMessage{"/deleteMessage/{USER_ID}/{API_KEY}/{MessageID}"};

    // Clans
    static constexpr Endpoint GetclanData{"/getClanInfo/{USER_ID}/{API_KEY}/{CLAN_ID}"};
    // Names no clan, whereas JoinClan needs a {ClanId}.
    static constexpr Endpoint LeaveClan{"/leaveClan/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint GetpossibleClans{"/showClans/{USER_ID}/{API_KEY}"};
    // clan_founding_body writes the body, which includes the name. The path has no {ClanId}.
    static constexpr Endpoint CreateClan{"/createClan/{USER_ID}/{API_KEY}", Method::Post};
    static constexpr Endpoint JoinClan{"/joinClan/{USER_ID}/{API_KEY}/{ClanId}"};
    // A name with a blank still fills one segment: Red Fox goes as Red%20Fox. In Base64, "+" and
    // "=" pass unchanged and "/" becomes %2F.
    static constexpr Endpoint SearchClan{"/searchClan/{USER_ID}/{API_KEY}/{ClanName}"};
    // clan_change_body leaves the name out, so the {ClanId} in the path is what tells the server
    // which clan is meant.
    static constexpr Endpoint EditClan{"/editClan/{USER_ID}/{API_KEY}/{ClanId}", Method::Post};
    static constexpr Endpoint GetClanInvites{"/getClanInvites/{USER_ID}/{API_KEY}/{ClanId}"};
    static constexpr Endpoint ConfirmInviteStatus{
        "/confirmInviteStatus/{USER_ID}/{API_KEY}/{ClanId}/{InviteUser}/{Status}"};
    static constexpr Endpoint StopInviteStatus{"/stopInviteStatus/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint KickPlayer{"/kickClanPlayer/{USER_ID}/{API_KEY}/{KickId}"};

    // Hub, settings, tasks, events and ads
    static constexpr Endpoint SaveSettings{"/setSettings/{USER_ID}/{API_KEY}/{UFO}/{PLAYER}"};
    static constexpr Endpoint SetGameNews{"/setGameNews/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint GetHomescreenNewsInfo{"/getHomescreenNewsInfo/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint GetMissionsStatus{"/getMissionsStatus/{USER_ID}/{API_KEY}"};
    // These placeholders have an underscore and the kind comes first, so an argument list made for
    // StartBattle, with {MissionID} and {Type}, would fill neither.
    static constexpr Endpoint GetMissionPrice{
        "/getMissionPrice/{USER_ID}/{API_KEY}/{Mission_Typ}/{Mission_ID}"};
    static constexpr Endpoint GetEventStatus{"/getEventStatus/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint GetEventStaffelStatus{"/getEventStaffelStatus/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint GetIdleEventStatus{"/getIdleEventStatus/{USER_ID}/{API_KEY}"};
    static constexpr Endpoint UpgradeIdleEventStatus{"/upgradeIdleEventStatus/{USER_ID}/{API_KEY}/{PLAYER}"};
    static constexpr Endpoint ChangeAdStauts{"/changeAdStauts/{USER_ID}/{API_KEY}"};
    // The array below keeps this order, so an endpoint added after this one belongs at its end as
    // well.
    static constexpr Endpoint GetAdStauts{"/getAdStauts/{USER_ID}/{API_KEY}"};

    /// All of them, in the order above.
    static constexpr std::array every{CreateUser,
                                      GetUserProfil,
                                      CheckUpdates,
                                      GetCleanUpdateJson,
                                      GetUpdate,
                                      CheckCloudSync,
                                      CheckSync,
                                      CreateSync,
                                      UnSync,
                                      CheckSyncApple,
                                      CreateSyncApple,
                                      UnSyncApple,
                                      StartBattle,
                                      StartArenaBattle,
                                      StartEventBattle,
                                      StartOnlineBattle,
                                      SkipBattle,
                                      BattleTurn,
                                      BattleTurnOnline,
                                      GetOnlineBattleStatus,
                                      EndMatchBecauseOfTime,
                                      EndMatch,
                                      DeleteonlineMatch,
                                      FinnishStory,
                                      SearchOnline,
                                      StopsearchOnline,
                                      GetOnlineProfilStatus,
                                      GetOnlineRanks,
                                      GetArenaTarget,
                                      GetBattleDomeRanks,
                                      GetEventHighscore,
                                      SetDeckUnits,
                                      SetDeckUnit,
                                      SetDeckEmpty,
                                      SetActiveDeck,
                                      SetDeckName,
                                      SetAutoDeck,
                                      UpgradeCard,
                                      RecycleUnit,
                                      RecycleUnits,
                                      StartFusion,
                                      EndFusion,
                                      GetFusionPrice,
                                      BuyFusionsSpeedUp,
                                      BuyShopItem,
                                      GetBoxInfo,
                                      UseItem,
                                      UseMessage,
                                      DeleteMessage,
                                      GetclanData,
                                      LeaveClan,
                                      GetpossibleClans,
                                      CreateClan,
                                      JoinClan,
                                      SearchClan,
                                      EditClan,
                                      GetClanInvites,
                                      ConfirmInviteStatus,
                                      StopInviteStatus,
                                      KickPlayer,
                                      SaveSettings,
                                      SetGameNews,
                                      GetHomescreenNewsInfo,
                                      GetMissionsStatus,
                                      GetMissionPrice,
                                      GetEventStatus,
                                      GetEventStaffelStatus,
                                      GetIdleEventStatus,
                                      UpgradeIdleEventStatus,
                                      ChangeAdStauts,
                                      GetAdStauts};
};

} // namespace protocol
