/*
 * Keeps the player's account as the server last reported it. `initUserprofil` takes in the whole
 * profile, while `take_over` takes from another reply just the parts named by a `Holdings` mask;
 * both copy through `take`, which passes on to the belongings, the decks and the clan. Taking the
 * cards also refreshes the card catalogue, and the profile sets the running battle and the stored
 * step flags. `spend_energy` changes the energy on the device without a reply.
 */
#include "client/core/state/user_state.h"

#include <algorithm>
#include <ranges>

#include "client/core/state/asset_bundle_handler.h"
#include "client/core/state/battle_load.h"
#include "client/core/state/card_database.h"
#include "client/core/state/texts.h"
#include "platform/preferences.h"
#include "support/text.h"

namespace client {

namespace {

using std::chrono::seconds;

constexpr seconds energy_period(300);
constexpr int opening_dialogue = 100, first_battle = 101;

// A code outside `tables::languages`, or none at all, gives "en". This holds from construction
// until `initUserprofil` puts the stored code in its place.
std::string stored_language() {
    const std::string code = game().preferences.get_text("Language");
    return std::ranges::count(tables::languages, code) > 0 ? code : "en";
}

} // namespace

GameStart_UserInit::GameStart_UserInit() : User_language(stored_language()) {}

// Tables are read through `LoadXmlFiles`, so a table missing from the bundle "xml_files" throws.
tables::TableLoader GameStart_UserInit::table_loader() {
    return tables::TableLoader([](const std::string& name) { return bundles().LoadXmlFiles(name); });
}

void GameStart_UserInit::use_tables(tables::Tables tables) {
    content = std::move(tables);
    // Reads the member and not the parameter, which has just been moved from. The singleton gets
    // its own copy of the interface texts.
    LanguageSearch_Singelton::GetInstance().load_xml_language(content.language);
}

void GameStart_UserInit::initUserprofil(const Reply& reply) {
    // The stored code as it stands: without one, or with one that no table bears, every text is empty.
    User_language = game().preferences.get_text("Language");
    // The whole profile as it came, whatever it says of the account's id.
    take(reply, holding::everything & ~holding::clan);
    // Called apart from `take`, which would pass `false` and so read the clan by the rules for
    // other replies.
    Load_ClanDetails(reply, true);
    AktiveEvents = reply->timeevent;
    OnlineEvent = reply->online_event;
    IdleEvent = reply->idle_event;
    CurrentLoginBonus = reply->loginbonus;
    MissionTasks = reply->mission_tasks;
    battle_load().AktiveBattle = reply->battledata.battle_info.battle_status == 1;
    // Has to follow `take` and the line that sets `AktiveBattle`, because the flags are worked out
    // from the finished missions and the running battle.
    store_step_flags(reply);
    // From now on buttons click.
    bundles().LoadAssetBundle("runtime_assets");
}

void GameStart_UserInit::take_over(const Reply& reply, Holdings what) {
    // A reply that says nothing of the account changes nothing of it.
    if (reply.accepted() && !reply->userdata.user_id.empty()) {
        take(reply, what);
    }
}

// Copies the parts whose bits are set in `what` and leaves the rest as it was. With `holding::gold
// | holding::cards`, for example, the gold and the cards change but the diamonds do not. Name only
// parts that the reply really carries, since a field is copied even when it is empty.
void GameStart_UserInit::take(const Reply& reply, Holdings what) {
    const protocol::Userdata& account = reply->userdata;
    const auto takes = [what](Holdings part) { return (what & part) != 0; };
    if (takes(holding::profile)) {
        Nickname = decoded(account.user_nickname);
        Gametutorial = account.user_gametutorial;
        Premiumpass_time = support::parse_date_time(account.user_premium);
        // Only the profile tells of a request to join; the clan's own replies leave it as it was.
        Clan_invite = account.user_clan_invite;
        Clan_invite_name = decoded(account.user_clan_invite_name);
    }
    if (takes(holding::level)) {
        Userlvl = account.user_lvl;
        User_exp = account.user_exp;
        User_uexp = account.user_uexp;
        Max_battery = account.user_battery_max;
    }
    if (takes(holding::looks)) {
        // The avatar comes as text; one that is not a number becomes 0.
        Player_profil = support::parse_int(account.user_profil).value_or(0);
        Player_ufo = account.user_ufo;
        Ufo_archiv = account.user_ufo_archiv;
    }
    if (takes(holding::account_links)) {
        User_email = account.user_email;
        User_fb = account.user_fbid;
        User_apple = account.user_apple;
    }
    take_belongings(reply, what);
    set_team_data(account, what);
    if (takes(holding::clan)) {
        Load_ClanDetails(reply, false);
    }
}

void GameStart_UserInit::take_belongings(const Reply& reply, Holdings what) {
    const protocol::Userdata& account = reply->userdata;
    const auto takes = [what](Holdings part) { return (what & part) != 0; };
    if (takes(holding::gold)) {
        Gold = account.user_gold;
    }
    if (takes(holding::diamonds)) {
        Diamand = account.user_diamand;
    }
    if (takes(holding::runes)) {
        Rune = account.user_rune;
    }
    if (takes(holding::event_points)) {
        User_eventpoints = account.user_eventpoints;
    }
    if (takes(holding::energy)) {
        // Energy and its time belong together: `spend_energy` works out the new time from both.
        Battery = account.user_battery;
        User_battery_task = support::parse_date_time(account.user_battery_task);
    }
    if (takes(holding::tickets)) {
        User_arena_energy = account.user_arena_energy;
        User_arena_task = support::parse_date_time(account.user_arena_task);
    }
    if (takes(holding::arena_rank)) {
        ArenaRank = account.user_arena_rank;
    }
    if (takes(holding::cards)) {
        Player_inventory = account.user_player_inventory;
        // Rebuilds the catalogue's map by unit id, so that it matches the list just taken. Should
        // a unit id occur twice, the map keeps the first.
        cards().registrate_playerinventory(Player_inventory);
    }
    if (takes(holding::card_archive)) {
        Player_archiv = account.user_player_archiv;
    }
    if (takes(holding::card_cap)) {
        User_playercap = account.user_playercap;
    }
    if (takes(holding::items)) {
        User_item_inventory = account.user_item_inventory;
    }
    if (takes(holding::fusions)) {
        Usertasks = account.user_task;
    }
    if (takes(holding::messages)) {
        UserMessages = account.user_player_presents;
    }
    if (takes(holding::story)) {
        UserStoryFinnished = account.user_story_finnished;
    }
    if (takes(holding::shop_bought)) {
        Shopstatistik = account.user_shop_buyed;
    }
}

void GameStart_UserInit::set_team_data(const protocol::Userdata& account, Holdings what) {
    // Kept as it is now, should the new number name no deck.
    if (names_a_deck(Team_selected)) {
        // Decks count from 1 and `Teams` from 0, so deck 2 is `Teams[1]`. This must come before
        // the loop, which may overwrite that very deck.
        last_active_team_ = Teams[Team_selected - 1];
    }
    for (int number = 1; number <= 3; ++number) {
        if ((what & holding::deck(number)) != 0) {
            Teams[number - 1] = account.team(number);
            // The line above copied the name as sent, so it is replaced by the decoded one.
            Teams[number - 1].Name = decoded(account.team(number).Name);
        }
    }
    if ((what & holding::active_deck) != 0) {
        Team_selected = account.user_team_selected;
    }
}

void GameStart_UserInit::Load_ClanDetails(const Reply& reply, bool profile) {
    const protocol::Userdata& account = reply->userdata;
    // Membership is read from the clan's name alone: an empty name means no clan, whatever the id
    // says.
    InClan = !account.clan_name.empty();
    // A profile without a clan says only that: the values of the last clan stay as they were.
    if (profile && !InClan) {
        return;
    }
    ClanName = decoded(account.clan_name);
    // Without a clan only a reply other than the profile gets this far. The id then becomes 0,
    // while leader, icon and description keep their last values.
    ClanId = InClan ? account.clan_id : 0;
    // The profile describes the clan it names; the join setting is the clan screen's to read.
    if (profile) {
        Clan_leader = reply->clan.clan_lead;
        Clan_icon = reply->clan.clan_icon;
        Clan_desc = reply->clan.clan_desc;
        return;
    }
    // Of the other replies only the clan requests describe the clan itself.
    if (InClan && !reply->clan.clan_lead.empty()) {
        Clan_leader = reply->clan.clan_lead;
        Clan_icon = reply->clan.clan_icon;
        Clan_desc = reply->clan.clan_desc;
        Clan_status = reply->clan.clan_status;
    }
}

// Works out how far the player is in the opening and stores it as preferences. Only wins at normal
// difficulty count. With mission 100 won but not 101, the first three flags are set, and
// "Tavrinel3D_STEP" is set only if a normal story battle is still running.
void GameStart_UserInit::store_step_flags(const Reply& reply) const {
    // Any entry of the mission counts, should the list hold it more than once.
    const auto won = [this](int mission) {
        return std::ranges::any_of(UserStoryFinnished, [mission](const protocol::StoryFinnished& entry) {
            return entry.mission == mission && entry.level.normal;
        });
    };
    const protocol::Rewards& running = reply->battledata.reward;
    const bool resumes_story =
        battle_load().AktiveBattle && running.reward_typ == "story" && running.reward_storyTyp == "normal";
    game().preferences.set_ints({{"StoryMissionen_STEP_1", won(opening_dialogue)},
                                 {"MainScreen_STEP", won(opening_dialogue)},
                                 {"StoryMissionen_STEP_2", won(opening_dialogue)},
                                 {"Tavrinel3D_STEP", won(first_battle) || resumes_story}});
}

std::string GameStart_UserInit::id() const {
    return game().preferences.get_text("GameID");
}

bool GameStart_UserInit::has_premium_pass() const {
    // The pass still counts at the very moment it ends. Without a time there is no pass, and the
    // first test keeps the empty optional from being read.
    return Premiumpass_time && game().utc_now() <= *Premiumpass_time;
}

int GameStart_UserInit::item_count(int item_id) const {
    // Of several stacks of one kind, the last one counts.
    const auto stacks = std::views::reverse(User_item_inventory);
    // Searches from the back and does not add up: stacks of 3 and then 5 of the same item give 5.
    // An item the player lacks gives 0.
    const auto stack = std::ranges::find(stacks, item_id, &protocol::Items::id);
    return stack == stacks.end() ? 0 : stack->value;
}

// Gives the first entry of the mission, or null if there is none. The pointer leads into
// `UserStoryFinnished`, so do not keep it beyond the next reply that replaces the story.
const protocol::FinnishedStory* GameStart_UserInit::finished(int mission_id) const {
    const auto entry = std::ranges::find(UserStoryFinnished, mission_id, &protocol::StoryFinnished::mission);
    return entry == UserStoryFinnished.end() ? nullptr : &entry->level;
}

void GameStart_UserInit::spend_energy(int amount) {
    // Taken before the energy is lowered, as the difference is needed below. Energy above the
    // maximum counts as nothing missing.
    const int missing_before = std::max(Max_battery - Battery, 0);
    Battery -= amount;
    const support::UtcTime now = game().utc_now();
    // Moves the time on by 300 seconds for each point newly missing. From 20 of 20, spending 5
    // gives now plus 1500 seconds; from 22 of 20 only 3 points are missing afterwards, so 900. A
    // time still ahead is extended, while one that has passed or is not set counts as now.
    User_battery_task = std::max(User_battery_task.value_or(now), now) +
                        (std::max(Max_battery - Battery, 0) - missing_before) * energy_period;
}

} // namespace client
