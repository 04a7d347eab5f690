/*
 * Pins down the exact path and HTTP method of the operations in ApiLinks. A table holds, for each
 * operation, sample values and the path expected from them; link_of adds the account and lets fill
 * put everything into the endpoint's pattern. One test compares the results, another compares the
 * table with ApiLinks::every so that no operation goes untested, and the last looks closely at how
 * a single value is escaped. A new operation therefore needs a row here as well.
 */
#include "protocol/api_links.h"

#include <algorithm>
#include <ranges>

#include <gmock/gmock.h>

namespace protocol {
namespace {

/// One operation: its values, and its path as the server must receive it, blank for blank.
struct Path {
    // Carries the pattern with its named placeholders; the pattern also serves to find the
    // operation's row when the list is checked for completeness.
    Endpoint endpoint;
    // Written down separately from the endpoint's own method so that the two can be compared. A
    // Post row still lists the values that belong in its path, as SetDeckName does with its
    // DeckId; the body is not part of this table.
    Method method;
    // Holds the operation's own values without the account, which link_of adds. A value finds its
    // place by name, not by position: StartBattle lists its mission and type first, yet in the
    // path they follow the account's id and key.
    std::vector<Argument> values;
    // Spelled out by hand rather than computed, so that a mistake in the escaping cannot hide in
    // both sides of the comparison. The ending "Android" has no value in its row, so it has to
    // come from the code under test.
    std::string_view expected;
};

// The account is "1207" with the key "9f3ac1". Texts that need care: a name with blanks, letters past ASCII,
// "+" and "/"; the Base64 of a clan search with its "=".
const Path every_path[] = {
    {ApiLinks::CreateUser,
     Method::Get,
     {{"USER_NAME", "Ödön Ár+t/x"}, {"HASH", "3f0a9c"}},
     "/createPlayer/%C3%96d%C3%B6n%20%C3%81r+t%2Fx/3f0a9c"},
    {ApiLinks::GetUserProfil, Method::Get, {}, "/getUserProfil/1207/9f3ac1"},
    {ApiLinks::CheckUpdates, Method::Get, {}, "/checkUpdates/1207/9f3ac1/Android"},
    {ApiLinks::GetCleanUpdateJson, Method::Get, {}, "/getCleanUpdateJson/1207/9f3ac1/Android"},
    {ApiLinks::GetUpdate,
     Method::Get,
     {{"ASSET_TYPE", "Battle_Assets"}, {"ASSET_NAME", "xml_files"}},
     "/getUpdate/Battle_Assets/xml_files/1207/9f3ac1/Android"},
    {ApiLinks::CheckCloudSync, Method::Get, {}, "/checkCloudSync/1207/9f3ac1"},
    {ApiLinks::CheckSync,
     Method::Get,
     {{"EMAIL", "5d41402abc4b2a76b9719d911017c592"}, {"FBID", "10223344"}},
     "/checkSync/5d41402abc4b2a76b9719d911017c592/10223344"},
    {ApiLinks::CreateSync,
     Method::Get,
     {{"EMAIL", "5d41402abc4b2a76b9719d911017c592"}, {"FBID", "10223344"}},
     "/createSync/1207/9f3ac1/5d41402abc4b2a76b9719d911017c592/10223344"},
    {ApiLinks::UnSync,
     Method::Get,
     {{"EMAIL", "5d41402abc4b2a76b9719d911017c592"}, {"FBID", "10223344"}},
     "/unsync/1207/9f3ac1/5d41402abc4b2a76b9719d911017c592/10223344"},
    {ApiLinks::CheckSyncApple,
     Method::Get,
     {{"APPLE", "001234.abcd.0987"}},
     "/checkAppleSync/001234.abcd.0987"},
    {ApiLinks::CreateSyncApple,
     Method::Get,
     {{"APPLE", "001234.abcd.0987"}},
     "/createAppleSync/1207/9f3ac1/001234.abcd.0987"},
    {ApiLinks::UnSyncApple,
     Method::Get,
     {{"APPLE", "001234.abcd.0987"}},
     "/unsyncApple/1207/9f3ac1/001234.abcd.0987"},
    {ApiLinks::StartBattle,
     Method::Get,
     {{"MissionID", "101"}, {"Type", "veryhard"}},
     "/startBattle/1207/9f3ac1/101/veryhard"},
    {ApiLinks::StartArenaBattle, Method::Get, {{"Ad", "1"}}, "/startArenaBattle/1207/9f3ac1/1"},
    {ApiLinks::StartEventBattle, Method::Get, {}, "/startEventBattle/1207/9f3ac1"},
    {ApiLinks::StartOnlineBattle, Method::Get, {{"MatchID", "4711"}}, "/startOnlineBattle/1207/9f3ac1/4711"},
    {ApiLinks::SkipBattle,
     Method::Get,
     {{"Count", "2"}, {"Type", "veryhard"}, {"MissionID", "101"}, {"MissionTyp", "extreme"}},
     "/skipBattle/1207/9f3ac1/2/veryhard/101/extreme"},
    {ApiLinks::BattleTurn,
     Method::Get,
     {{"FigureID", "12"},
      {"FigureNewPOS_Y", "4"},
      {"FigureNewPOS_X", "5"},
      {"ATTACK", "Bomb"},
      {"ATTACK_PosY", "3"},
      {"ATTACK_PosX", "0"}},
     "/battleTurn/1207/9f3ac1/12/4/5/Bomb/3/0"},
    {ApiLinks::BattleTurnOnline,
     Method::Get,
     {{"MatchID", "4711"},
      {"FigureID", "12"},
      {"FigureNewPOS_Y", "4"},
      {"FigureNewPOS_X", "5"},
      {"ATTACK", "Bomb"},
      {"ATTACK_PosY", "3"},
      {"ATTACK_PosX", "0"}},
     "/battleTurnOnline/1207/9f3ac1/4711/12/4/5/Bomb/3/0"},
    {ApiLinks::GetOnlineBattleStatus,
     Method::Get,
     {{"MatchID", "4711"}},
     "/getOnlineBattleStatus/1207/9f3ac1/4711"},
    {ApiLinks::EndMatchBecauseOfTime,
     Method::Get,
     {{"MatchID", "4711"}},
     "/endMatchBecauseOfTime/1207/9f3ac1/4711"},
    {ApiLinks::EndMatch, Method::Get, {{"TYP", "online"}}, "/endMatch/1207/9f3ac1/online"},
    {ApiLinks::DeleteonlineMatch, Method::Get, {}, "/deleteOnlineBattle/1207/9f3ac1"},
    {ApiLinks::FinnishStory, Method::Get, {{"MissionID", "101"}}, "/finnishStory/1207/9f3ac1/101"},
    {ApiLinks::SearchOnline,
     Method::Get,
     {{"TEAM", "1"}, {"TYP", "online"}},
     "/searchOnlineMatch/1207/9f3ac1/1/online"},
    {ApiLinks::StopsearchOnline, Method::Get, {}, "/stopSearchOnlineMatch/1207/9f3ac1"},
    {ApiLinks::GetOnlineProfilStatus, Method::Get, {}, "/getOnlineProfilStatus/1207/9f3ac1"},
    {ApiLinks::GetOnlineRanks, Method::Get, {}, "/getOnlineHighScore/1207/9f3ac1"},
    {ApiLinks::GetArenaTarget, Method::Get, {}, "/getArenaTarget/1207/9f3ac1"},
    {ApiLinks::GetBattleDomeRanks, Method::Get, {}, "/getArenaHighScore/1207/9f3ac1"},
    {ApiLinks::GetEventHighscore, Method::Get, {}, "/getEventHighScore/1207/9f3ac1"},
    {ApiLinks::SetDeckUnits,
     Method::Get,
     {{"DeckId", "2"}, {"CardArray", "[11,0,13]"}},
     "/setDeckUnits/1207/9f3ac1/2/%5B11,0,13%5D"},
    {ApiLinks::SetDeckUnit,
     Method::Get,
     {{"DeckId", "2"}, {"FROM", "3307"}, {"TO", "9"}},
     "/setDeckUnit/1207/9f3ac1/2/3307/9"},
    {ApiLinks::SetDeckEmpty, Method::Get, {{"DeckId", "2"}}, "/setDeckEmpty/1207/9f3ac1/2"},
    {ApiLinks::SetActiveDeck, Method::Get, {{"DeckId", "2"}}, "/setActiveDeck/1207/9f3ac1/2"},
    {ApiLinks::SetDeckName, Method::Post, {{"DeckId", "2"}}, "/setDeckName/1207/9f3ac1/2"},
    {ApiLinks::SetAutoDeck, Method::Get, {{"DeckId", "2"}}, "/setAutoDeck/1207/9f3ac1/2"},
    {ApiLinks::UpgradeCard, Method::Get, {{"INCardID", "880"}}, "/upgradeCard/1207/9f3ac1/880"},
    {ApiLinks::RecycleUnit, Method::Get, {{"UnitArray", "[5,6]"}}, "/recycleUnit/1207/9f3ac1/%5B5,6%5D"},
    {ApiLinks::RecycleUnits, Method::Post, {}, "/recycleUnits/1207/9f3ac1"},
    {ApiLinks::StartFusion,
     Method::Get,
     {{"TASK_ID", "1"}, {"FUSION_ID1", "77"}, {"FUSION_ID2", "78"}},
     "/startFusion/1207/9f3ac1/1/77/78"},
    {ApiLinks::EndFusion, Method::Get, {{"TASK_ID", "1"}}, "/endFusion/1207/9f3ac1/1"},
    {ApiLinks::GetFusionPrice, Method::Get, {{"TASK_ID", "1"}}, "/getFusionPrice/1207/9f3ac1/1"},
    {ApiLinks::BuyFusionsSpeedUp, Method::Get, {{"TASK_ID", "1"}}, "/buyFusionSpeedup/1207/9f3ac1/1"},
    {ApiLinks::BuyShopItem, Method::Get, {{"ItemId", "12"}}, "/buyShopItem/1207/9f3ac1/12"},
    {ApiLinks::GetBoxInfo, Method::Get, {}, "/boxStatus/1207/9f3ac1"},
    {ApiLinks::UseItem, Method::Get, {{"ItemID", "3"}}, "/activateItem/1207/9f3ac1/3"},
    {ApiLinks::UseMessage, Method::Get, {{"MessageID", "55"}}, "/activateMessage/1207/9f3ac1/55"},
    {ApiLinks::DeleteMessage, Method::Get, {{"MessageID", "55"}}, "/deleteMessage/1207/9f3ac1/55"},
    {ApiLinks::GetclanData, Method::Get, {{"CLAN_ID", "9"}}, "/getClanInfo/1207/9f3ac1/9"},
    {ApiLinks::LeaveClan, Method::Get, {}, "/leaveClan/1207/9f3ac1"},
    {ApiLinks::GetpossibleClans, Method::Get, {}, "/showClans/1207/9f3ac1"},
    {ApiLinks::CreateClan, Method::Post, {}, "/createClan/1207/9f3ac1"},
    {ApiLinks::JoinClan, Method::Get, {{"ClanId", "9"}}, "/joinClan/1207/9f3ac1/9"},
    {ApiLinks::SearchClan,
     Method::Get,
     {{"ClanName", "w5ZsZmVsZA=="}},
     "/searchClan/1207/9f3ac1/w5ZsZmVsZA=="},
    {ApiLinks::EditClan, Method::Post, {{"ClanId", "9"}}, "/editClan/1207/9f3ac1/9"},
    {ApiLinks::GetClanInvites, Method::Get, {{"ClanId", "9"}}, "/getClanInvites/1207/9f3ac1/9"},
    {ApiLinks::ConfirmInviteStatus,
     Method::Get,
     {{"ClanId", "9"}, {"InviteUser", "1300"}, {"Status", "1"}},
     "/confirmInviteStatus/1207/9f3ac1/9/1300/1"},
    {ApiLinks::StopInviteStatus, Method::Get, {}, "/stopInviteStatus/1207/9f3ac1"},
    {ApiLinks::KickPlayer, Method::Get, {{"KickId", "1301"}}, "/kickClanPlayer/1207/9f3ac1/1301"},
    {ApiLinks::SaveSettings, Method::Get, {{"UFO", "2"}, {"PLAYER", "47"}}, "/setSettings/1207/9f3ac1/2/47"},
    {ApiLinks::SetGameNews, Method::Get, {}, "/setGameNews/1207/9f3ac1"},
    {ApiLinks::GetHomescreenNewsInfo, Method::Get, {}, "/getHomescreenNewsInfo/1207/9f3ac1"},
    {ApiLinks::GetMissionsStatus, Method::Get, {}, "/getMissionsStatus/1207/9f3ac1"},
    {ApiLinks::GetMissionPrice,
     Method::Get,
     {{"Mission_Typ", "daily"}, {"Mission_ID", "3"}},
     "/getMissionPrice/1207/9f3ac1/daily/3"},
    {ApiLinks::GetEventStatus, Method::Get, {}, "/getEventStatus/1207/9f3ac1"},
    {ApiLinks::GetEventStaffelStatus, Method::Get, {}, "/getEventStaffelStatus/1207/9f3ac1"},
    {ApiLinks::GetIdleEventStatus, Method::Get, {}, "/getIdleEventStatus/1207/9f3ac1"},
    {ApiLinks::UpgradeIdleEventStatus,
     Method::Get,
     {{"PLAYER", "47"}},
     "/upgradeIdleEventStatus/1207/9f3ac1/47"},
    {ApiLinks::ChangeAdStauts, Method::Get, {}, "/changeAdStauts/1207/9f3ac1"},
    {ApiLinks::GetAdStauts, Method::Get, {}, "/getAdStauts/1207/9f3ac1"},
};

// Builds the path as it would be sent for the sample account. For UpgradeCard the row gives
// INCardID 880, the account adds 1207 and 9f3ac1, and the result is
// "/upgradeCard/1207/9f3ac1/880".
std::string link_of(const Path& path) {
    // A copy, because the table is constant and must not collect the account's values.
    std::vector<Argument> values = path.values;
    values.emplace_back("USER_ID", "1207");
    values.emplace_back("API_KEY", "9f3ac1");
    // Operations such as CreateUser and CheckSync have no account in their path. They get it here
    // all the same, so fill has to pass over values that its pattern does not name.
    return fill(path.endpoint, values);
}

TEST(EndpointPaths, EveryOperationIsSentAsItsPathWithEachValueInOneSegment) {
    for (const Path& path : every_path) {
        SCOPED_TRACE(std::string(path.endpoint.name()));
        // A row that lacks a value, or misspells its name, shows up here too: the placeholder then
        // stays in the path in its braces and the comparison fails.
        EXPECT_EQ(link_of(path), path.expected);
        EXPECT_EQ(path.endpoint.method, path.method);
    }
}

// Equal sizes and a count of one for each endpoint work together. The counts find an operation
// that is missing or listed twice, and the sizes find a row that belongs to no listed operation.
// This holds as long as the patterns in ApiLinks::every differ from one another.
TEST(EndpointPaths, TheListNamesEveryOperationOnce) {
    EXPECT_EQ(std::size(every_path), ApiLinks::every.size());
    for (const Endpoint& endpoint : ApiLinks::every) {
        SCOPED_TRACE(std::string(endpoint.pattern));
        // Rows are matched by pattern alone; the method is compared in the test above.
        EXPECT_EQ(std::ranges::count(every_path, endpoint.pattern,
                                     [](const Path& path) { return path.endpoint.pattern; }),
                  1);
    }
}

// Checks each value twice, once escaped by itself and once inside a whole path, so that fill
// cannot treat it differently from path_segment.
TEST(EndpointPaths, ASegmentKeepsWhatAPathCarriesAndEscapesWhatWouldChangeThePath) {
    // Escaping works on bytes, not on letters: "Ö" is the two bytes C3 and 96 in UTF-8 and becomes
    // "%C3%96". The percent sign must itself be escaped, or "d%e" would be read as a broken
    // escape. In the last row the comma and the digits stay while the brackets around them do not.
    const struct {
        std::string_view value, segment;
    } cases[] = {
        {"w5ZsZmVsZA==", "w5ZsZmVsZA=="},       // Base64 padding stays
        {"fn5+Pz8/", "fn5+Pz8%2F"},             // "+" stays, "/" would begin another segment
        {"", ""},                               // an empty text leaves the segment empty
        {"a b?c#d%e", "a%20b%3Fc%23d%25e"},     // a blank, a query, a fragment, an escape
        {"{API_KEY}", "%7BAPI_KEY%7D"},         // no value fills a placeholder
        {"Ödön", "%C3%96d%C3%B6n"},             // UTF-8 bytes
        {"-._~!$&'()*,;:@", "-._~!$&'()*,;:@"}, // what a segment carries as it stands
        {"[1,2]\\\"<>^`|", "%5B1,2%5D%5C%22%3C%3E%5E%60%7C"},
    };
    for (const auto& [value, segment] : cases) {
        EXPECT_EQ(path_segment(value), segment) << value;
        // The account is left out on purpose, so its placeholders have to remain. That makes the
        // row with "{API_KEY}" telling: the real placeholder keeps its braces while the same text
        // given as a value arrives as "%7BAPI_KEY%7D", so the two cannot be confused. The empty
        // value leaves a path that ends in a slash.
        EXPECT_EQ(fill(ApiLinks::SearchClan, {{"ClanName", value}}),
                  "/searchClan/{USER_ID}/{API_KEY}/" + std::string(segment));
    }
}

} // namespace
} // namespace protocol
