#include "client/battle/scene/matchup.h"

#include "client/battle/presentation/flat_board.h"
#include "client/widgets/card_tile.h"
#include "rules/bonuses.h"
#include "support/crypto.h"

namespace client {

namespace {

constexpr std::string_view difficulties[] = {"normal", "hard", "veryhard", "extreme"};
/// The kinds of battle that have art of their own; any other keeps the board as the scene dresses it.
constexpr std::string_view dressed_battles[] = {"arena", "online", "story", "event", "idleEvent", "eventStaffel"};
constexpr int text_first_difficulty = 1060;
/// The bonus that a resumed story battle shows for each difficulty.
constexpr std::array<int, 4> resumed_story_bonus_percent{0, 5, 10, 15};

/// The art of a battle is named "<family>_Planet_<key>" and "<family>_Banner_<key>".
struct Scenery {
    std::string family, key;
};

Scenery scenery_of(const std::string& game_type, const std::string& background) {
    if (game_type == "story" || game_type == "event") {
        return {"Story", background};
    }
    const std::vector<std::string> parts = support::split(background, '_');
    const bool by_rank = game_type == "arena" || game_type == "online" || parts.size() < 3;
    return {"Arena", by_rank ? std::to_string(user().ArenaRank) : parts[2]};
}

std::string clan_name(const std::string& base64) {
    return support::base64_decode(base64).value_or(base64);
}

} // namespace

void Battle_GameMatchup::m_set_matchup(const Reply& reply, bool resumed) const {
    const protocol::BattleInfo& info = reply->battledata.battle_info;
    Battle_Load& record = battle_load();
    record.player_Name = decoded(info.player_name);
    record.enemy_Name = decoded(info.enemy_name);
    record.player_profil = support::parse_int(info.player_profil).value_or(0);
    record.enemy_profil = support::parse_int(info.enemy_profil).value_or(0);

    const int opposing_king = reply->battledata.piece(rules::king_of(Side::Enemy)).card_id;
    // The battle fetches only the player's avatar and the arena rival's among the avatars; an avatar that is not
    // on the device gives way to its side's king.
    const auto portrait = [&](int avatar, Side side) {
        const bool on_device = avatar != 0 && std::filesystem::exists(bundle_file(card_bundle(avatar)));
        return on_device ? avatar : reply->battledata.piece(rules::king_of(side)).card_id;
    };
    show_commander(PlayerSide, record.player_Name, portrait(record.player_profil, Side::Player),
                   record.online() ? clan_name(reply->online.online_hostClan) : user().ClanName);
    show_commander(EnemySide, record.enemy_Name, portrait(record.enemy_profil, Side::Enemy),
                   record.online() ? clan_name(reply->online.online_targetClan) : "");

    // The match-up shows the device's own avatar against the opposing king, online on the guest's device too,
    // beside the host's name; an arena rival shows its own.
    if (record.gameTyp == "arena" && record.arena_target_pic_id == 0) {
        record.arena_target_pic_id = record.enemy_profil;
    }
    show_face_off(Game_Matchup["LEFT"], record.player_Name, user().Player_profil);
    show_face_off(Game_Matchup["RIGHT"], record.enemy_Name,
                  record.gameTyp == "arena" ? portrait(record.arena_target_pic_id, Side::Enemy) : opposing_king);

    std::string banner;
    if (std::ranges::count(dressed_battles, record.gameTyp) > 0) {
        const auto [family, key] = scenery_of(record.gameTyp, info.battle_background);
        banner = family + "_Banner_" + key;
        BattleFieldImage.set_picture(bundles().Load_Planet(family + "_Planet_" + key + "_BattleField"));
        for (const Object& edge : BattleMap.children()) {
            edge.set_picture(bundles().Load_Planet(banner + "_Stage"));
        }
    }
    sibling<FlatBoard>().dress(banner);
    show_badges(reply->battledata, resumed);
}

void Battle_GameMatchup::show_face_off(const Object& half, const std::string& name, int card_id) {
    half["Name"].set_text(name);
    half["Portrait"].get<Animator>().play(bundles().LoadRuntimeAnimatorController(card_id));
}

void Battle_GameMatchup::show_commander(const Object& side, const std::string& name, int card_id,
                                        const std::string& clan) {
    show_face_off(side, name, card_id);
    side["Clan"].set_text(clan);
    side["Clan"].set_active(!clan.empty());
}

void Battle_GameMatchup::show_badges(const protocol::Battledata& battle, bool resumed) const {
    const Object badges[] = {eventBonus1, eventBonus2};
    for (size_t i = 0; i < std::min(battle.eventbonus.size(), std::size(badges)); ++i) {
        const protocol::EventBonus& bonus = battle.eventbonus[i];
        badges[i]["Skill"].set_picture(skill_icon(bonus.effect));
        badges[i]["Race"].set_picture(bonus.target.empty() ? Picture() : skill_icon(bonus.target));
        badges[i]["Val"].set_text(fmt::format("+{}%", bonus.value));
        badges[i].show();
    }
    if (battle_load().story()) {
        show_story_bonus(resumed ? battle.reward.reward_storyTyp : battle_load().typ, resumed);
    }
}

/// A new battle shows the bonus of the difficulty chosen, a resumed one that of the difficulty that the profile
/// names, smaller; a difficulty of another name leaves the badge's texts as they are.
void Battle_GameMatchup::show_story_bonus(const std::string& difficulty, bool resumed) const {
    constexpr std::array<int, 4> resumed_percent{0, 5, 10, 15};
    const auto found = std::ranges::find(difficulties, difficulty) - std::begin(difficulties);
    if (found < std::ssize(difficulties)) {
        storyBonus["StoryBonus_TYP"].set_text(tr(text_first_difficulty + static_cast<int>(found)));
        const int percent = (resumed ? resumed_percent : rules::story_bonus_percent)[found];
        for (const char* value : {"StoryBonus_ATT_VAL", "StoryBonus_HEALTH_VAL"}) {
            storyBonus[value].set_text(fmt::format("+{}%", percent));
        }
    }
    storyBonus.show();
}

Routine Battle_GameMatchup::introduce() const {
    co_await wait_seconds(4);
    Game_Matchup.hide();
    anim_LetsGo.show();
    co_await wait_seconds(2);
    anim_LetsGo.hide();
}

ENGINE_COMPONENT(Battle_GameMatchup, Game_Matchup, anim_LetsGo, BattleFieldImage, BattleMap, PlayerSide,
                 EnemySide, storyBonus, eventBonus1, eventBonus2);

} // namespace client
