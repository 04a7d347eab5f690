#pragma once

#include "client/core/net/api.h"
#include "tables/tables.h"

namespace client {

/// The parts of the account that a reply can bring. Each call names the parts that its screen takes from its
/// reply, and nothing else is taken, so that a reply never undoes what another screen or the refill clock has
/// put in place.
using Holdings = unsigned;

namespace holding {
constexpr Holdings none = 0;
constexpr Holdings gold = 1u << 0, diamonds = 1u << 1, runes = 1u << 2, event_points = 1u << 3;
/// The energy with its refill time, and the arena tickets with theirs.
constexpr Holdings energy = 1u << 4, tickets = 1u << 5;
/// The level with its experience, and the energy cap that comes with it.
constexpr Holdings level = 1u << 6;
constexpr Holdings cards = 1u << 7, card_archive = 1u << 8, card_cap = 1u << 9, items = 1u << 10;
constexpr Holdings fusions = 1u << 11, messages = 1u << 12, story = 1u << 13, clan = 1u << 15;
/// Deck 1, 2 or 3, each with its name, and which of them is active.
constexpr Holdings deck_1 = 1u << 14, deck_2 = 1u << 21, deck_3 = 1u << 22, active_deck = 1u << 23;
constexpr Holdings decks = deck_1 | deck_2 | deck_3 | active_deck;
/// The deck of that number, 1 to 3.
constexpr Holdings deck(int number) {
    return number == 1 ? deck_1 : number == 2 ? deck_2 : number == 3 ? deck_3 : none;
}
/// The avatar and the UFO with the UFOs owned.
constexpr Holdings looks = 1u << 16;
constexpr Holdings arena_rank = 1u << 17, shop_bought = 1u << 18, account_links = 1u << 19;
/// The nickname, the premium pass, the tutorial flag and the open request to join a clan, which only the profile
/// load brings.
constexpr Holdings profile = 1u << 20;
constexpr Holdings everything = (1u << 24) - 1;
} // namespace holding

/// The signed-in player as the server last described them, and what one scene leaves for the next.
class GameStart_UserInit : public Singleton<GameStart_UserInit> {
public:
    /// Begins in the stored language, or in English.
    GameStart_UserInit();

    /// Reads the content tables from their bundle, a piece at a time.
    static tables::TableLoader table_loader();
    /// Puts the tables that `table_loader` has read, and their interface texts, in place of the old ones.
    void use_tables(tables::Tables tables);
    /// Takes over the profile reply, once the tables are in use.
    void initUserprofil(const Reply& reply);

    /// Takes over from an accepted reply what `what` names of the account; keeps the rest.
    void take_over(const Reply& reply, Holdings what);

    /// The stored "GameID".
    std::string id() const;
    bool has_premium_pass() const;
    /// The count of the last stack of that kind, 0 without one.
    int item_count(int item_id) const;
    /// Null when the mission has not been won on any difficulty.
    const protocol::FinnishedStory* finished(int mission_id) const;

    /// Deck 1, 2 or 3, its name decoded; for any other number the active deck.
    const protocol::TeamInfo& team(int number) const {
        return names_a_deck(number) ? Teams[number - 1] : active_team();
    }
    /// The deck that `Team_selected` names; when it names none, the active deck as it was when it last named
    /// one, or an empty one.
    const protocol::TeamInfo& active_team() const {
        return names_a_deck(Team_selected) ? Teams[Team_selected - 1] : last_active_team_;
    }
    static bool names_a_deck(int number) { return number >= 1 && number <= 3; }

    /// Takes energy ahead of the server, and puts off the time of being full to match.
    void spend_energy(int amount);

    std::string User_language;
    tables::Tables content;

    // Profile
    std::string Nickname;
    int Userlvl = 0, User_exp = 0, User_uexp = 0;
    /// The avatar's card id.
    int Player_profil = 0;
    int Player_ufo = 0;
    std::vector<protocol::PlayerArchiv> Player_archiv;
    std::vector<protocol::UfoArchiv> Ufo_archiv;
    std::string User_email, User_fb, User_apple;
    bool Gametutorial = false;
    std::optional<support::UtcTime> Premiumpass_time;
    int User_playercap = 0;

    // Currencies. The two times are those of being full again.
    int Gold = 0, Diamand = 0, Rune = 0, User_eventpoints = 0;
    int Battery = 0, Max_battery = 0, User_arena_energy = 0;
    std::optional<support::UtcTime> User_battery_task, User_arena_task;
    int ArenaRank = 0;

    // Collections
    std::vector<protocol::PlayerObj> Player_inventory;
    std::vector<protocol::Items> User_item_inventory;
    std::vector<protocol::Task> Usertasks;
    std::vector<protocol::Presents> UserMessages;
    std::vector<protocol::StoryFinnished> UserStoryFinnished;
    std::vector<protocol::ShopStatistik> Shopstatistik;
    std::array<protocol::TeamInfo, 3> Teams;
    /// As the server gave it, also when it names none of the three decks.
    int Team_selected = 1;

    // Clan. The description stays Base64.
    bool InClan = false;
    int ClanId = 0, Clan_icon = 0, Clan_invite = 0;
    std::string ClanName, Clan_leader, Clan_desc, Clan_status, Clan_invite_name;

    // From the profile alone
    protocol::TimeEvents AktiveEvents;
    protocol::OnlineEvents OnlineEvent, IdleEvent;
    protocol::LoginBonus CurrentLoginBonus;
    protocol::MissionTask MissionTasks;

    // From one scene to the next
    std::string Last_scene;
    bool Jump_from_Fusion = true;
    bool Tutorial_game_after_install = false;
    bool CompleteDownloadGame = false;
    bool Arena_upgrade = false;
    std::vector<std::string> EditorSearchMode;
    bool TeamEditSkillView = false;
    bool Box_opening_active = false;
    int Box_opening_saveItem = 0;
    std::vector<protocol::PlayerObj> Box_player_save;
    std::string ShopBoxopenAnimation, ShopBoxopenScene;
    int Storyholder = 0;
    std::string Storyholdtyp;

private:
    /// What `take_over` takes, from any reply.
    void take(const Reply& reply, Holdings what);
    void take_belongings(const Reply& reply, Holdings what);
    void set_team_data(const protocol::Userdata& account, Holdings what);
    /// The clan of a reply; `profile` for the profile load, whose rules differ.
    void Load_ClanDetails(const Reply& reply, bool profile);
    void store_step_flags(const Reply& reply) const;

    protocol::TeamInfo last_active_team_;
};

inline GameStart_UserInit& user() {
    return GameStart_UserInit::GetInstance();
}

/// The content tables; empty until the profile has been loaded.
inline const tables::Tables& content() {
    return user().content;
}

} // namespace client
