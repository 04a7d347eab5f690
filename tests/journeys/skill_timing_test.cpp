#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "rules/names.h"
#include "rules/skill_reach.h"

using namespace journey;
using enum rules::SkillType;

namespace {

/// Something a player sees or hears, and when: a sound by its file, a popup by its text, or "health" when
/// the life of pieces changes.
struct Moment {
    float at;
    std::string what;
};

std::ostream& operator<<(std::ostream& stream, const Moment& moment) {
    return stream << fmt::format("{:.2f} {}", moment.at, moment.what);
}

/// Notes what a skill on the flat board does from the moment its first missile stops.
class Timeline {
public:
    explicit Timeline(Player& player) : player_(player) {}

    void each_frame() {
        const double now = world().time.steady;
        for (; sounds_ < player_.mixer.played.size(); ++sounds_) {
            note(now, player_.mixer.played[sounds_]);
        }
        for (const Object& popup : player_.find_all("value_popup")) {
            if (std::ranges::find(popups_, popup) == popups_.end()) {
                popups_.push_back(popup);
                note(now, popup["Text"].text());
            }
        }
        std::vector<int> health;
        for (const PieceId id : client::all_pieces()) {
            health.push_back(BattleDriver::board().piece(id).CARD_HEALTH);
        }
        if (!health_.empty() && health != health_) {
            note(now, "health");
        }
        health_ = health;
        for (auto& [name, shown] : watched_) {
            if (player_.sees(name) != shown) {
                shown = !shown;
                note(now, (shown ? "+" : "-") + name);
            }
        }
        for (const Object& missile : player_.find_all("fx_missile")) {
            const auto last = std::ranges::find(missiles_, missile, &std::pair<Object, Vec3>::first);
            if (last == missiles_.end()) {
                missiles_.emplace_back(missile, missile.position());
            } else if (!landed_ && last->second == missile.position()) {
                landed_ = now - 1.0 / world().time.frame_cap;
            } else {
                last->second = missile.position();
            }
        }
    }

    /// Notes "+name" when such an object shows, and "-name" when none is left.
    void watch(const std::string& name) { watched_.emplace_back(name, false); }

    /// Since the first moment of `what`, up to `seconds` after it.
    std::vector<Moment> moments_from(const std::string& what, float seconds) const {
        const auto first = std::ranges::find(noted_, what, &std::pair<double, std::string>::second);
        std::vector<Moment> after;
        for (const auto& [at, each] : noted_) {
            if (first != noted_.end() && at >= first->first && at <= first->first + seconds) {
                after.push_back({static_cast<float>(at - first->first), each});
            }
        }
        return after;
    }

    /// Since the landing, up to `seconds` after it.
    std::vector<Moment> moments(float seconds) const {
        std::vector<Moment> after;
        for (const auto& [at, what] : noted_) {
            if (landed_ && at >= *landed_ - 0.01 && at <= *landed_ + seconds) {
                after.push_back({static_cast<float>(at - *landed_), what});
            }
        }
        return after;
    }

private:
    void note(double at, std::string what) { noted_.emplace_back(at, std::move(what)); }

    Player& player_;
    size_t sounds_ = 0;
    std::vector<Object> popups_;
    std::vector<int> health_;
    std::optional<double> landed_;
    std::vector<std::pair<Object, Vec3>> missiles_;
    std::vector<std::pair<std::string, bool>> watched_;
    std::vector<std::pair<double, std::string>> noted_;
};

/// Each expected moment within a frame or two of its time, and nothing else.
::testing::AssertionResult agree(std::vector<Moment> seen, const std::vector<Moment>& expected) {
    for (const Moment& moment : expected) {
        const auto match = std::ranges::find_if(seen, [&](const Moment& each) {
            // The flat board looks for a landing once a frame, and may go on a frame or two later.
            return each.what == moment.what && each.at > moment.at - 0.01f && each.at < moment.at + 0.11f;
        });
        if (match == seen.end()) {
            return ::testing::AssertionFailure()
                   << "missing " << moment << " in " << ::testing::PrintToString(seen);
        }
        seen.erase(match);
    }
    if (!seen.empty()) {
        return ::testing::AssertionFailure() << "also " << ::testing::PrintToString(seen);
    }
    return ::testing::AssertionSuccess();
}

/// A skill's sounds, popups and life change after its landing, as the 3D scene's flat overlays and as the
/// flat scene play it, for the own side.
struct Row {
    rules::SkillType skill;
    std::vector<Moment> overlays, narrated;
};

class SkillTiming : public ::testing::TestWithParam<const char*> {
protected:
    Player player;
    BattleDriver battle{player};
};

TEST_P(SkillTiming, EachSkillKeepsItsOwnBeats) {
    const bool narrated = std::string_view(GetParam()) == "Tavrinel";
    player.options.battle_scene = GetParam();
    battle.skip_lessons();
    // Files of the sounds, by their keys.
    const std::string bomb = "Card_Game_Skill_Bomb", heal = "Card_Game_Skill_Heal", shield = "Card_Game_Skill_Shield",
                      poison = "Mobile_Game_Skill_Poison", drink = "Card_Game_Skill_Energydrink",
                      motivation = "Card_Game_Skill_Motivation", downgrade = "Card_Game_Action_Air_Rush_02",
                      punch = "Card_Game_Skill_Punch";
    const std::vector<Moment> bomb_beats{{0, bomb}, {0.7f, "-30"}, {0.7f, "-30"}, {0.7f, "-30"}, {2.8f, "health"}};
    const std::vector<Moment> thunderforce_beats{
        {0.7f, heal}, {0.7f, "-30"}, {0.7f, "-30"}, {0.7f, "-30"}, {2.8f, "health"}};
    // Value 30; the damage skills aim at the pawn on (6, 5), the others at the queen herself on (4, 4).
    const std::vector<Row> rows{
        {Shield, {{0.2f, shield}, {0.2f, "+30"}}, {{0.2f, shield}, {0.2f, "+30"}}},
        {Motivation, {{0, motivation}, {0, "+30"}}, {{0, motivation}, {0, "+30"}}},
        {Poison, {{0, poison}, {0.7f, "+30"}}, {{0, poison}, {0.7f, "+30"}}},
        {Energydrink, {{0.2f, drink}, {0.2f, "+30"}}, {{0.2f, drink}, {0.2f, "+30"}}},
        {Statusheal, {{0.5f, shield}, {0.5f, "+30"}}, {{0.5f, shield}, {0.5f, "+30"}}},
        {Energykill, {{0, drink}, {0, "-30"}}, {{0, drink}, {0, "-30"}}},
        {Downgrade, {{0, downgrade}, {0, "-30"}}, {{0, downgrade}, {0, "-30"}}},
        {Heal, {{0.5f, heal}, {0.5f, "+30"}, {0.5f, "health"}}, {{0.5f, heal}, {0.5f, "+30"}, {0.5f, "health"}}},
        // Three hits each.
        {Bomb, bomb_beats, bomb_beats},
        {Thunderforce, thunderforce_beats, thunderforce_beats},
        // The flat scene's action panels tell the hits afterwards.
        {Bow, {{0, "-30"}, {0.7f, "health"}}, {{0, "-30"}}},
        {Punch, {{0, punch}, {0, "health"}, {0, "-30"}}, {{0, punch}}},
    };
    for (const Row& row : rows) {
        const std::string name(rules::name_of(row.skill));
        SCOPED_TRACE(name);
        battle.resume(1, [&](server::BattleRecord& record) {
            record.player.soldiers[12].skills = {{row.skill, rules::Kind::Queen, 30, 1}};
            record.player.soldiers[12].energy = 5;
            record.turns = {{12, {4, 4}}, {105, {6, 5}}};
        });
        const bool supportive = rules::is_supportive(row.skill);
        const Square target = supportive ? Square{4, 4} : Square{6, 5};
        Timeline timeline(player);
        player.each_frame = [&] { timeline.each_frame(); };
        battle.enter({13, {4, 5}, rules::Cast{row.skill, target}});
        player.wait(5);
        const std::vector<Moment>& expected = narrated ? row.narrated : row.overlays;
        EXPECT_TRUE(agree(timeline.moments(expected.back().at + 0.5f), expected));
        player.each_frame = {};
        battle.wait_for_turn();
    }
}

TEST_P(SkillTiming, AHealsPopupsStayForASecondAndThenGo) {
    player.options.battle_scene = GetParam();
    battle.skip_lessons();
    battle.resume(1, [&](server::BattleRecord& record) {
        record.player.soldiers[12].skills = {{Heal, rules::Kind::Queen, 30, 1}};
        record.player.soldiers[12].energy = 5;
        record.turns = {{12, {4, 4}}, {105, {6, 5}}};
    });
    battle.enter({13, {4, 5}, rules::Cast{Heal, {4, 4}}});
    player.wait_until("the popup", [&] { return !player.find_all("value_popup").empty(); });
    player.wait(0.95f);
    EXPECT_FALSE(player.find_all("value_popup").empty()) << "gone before its second";
    player.wait(0.1f);
    EXPECT_TRUE(player.find_all("value_popup").empty()) << "still there after its second";
    battle.wait_for_turn();
}

TEST_P(SkillTiming, ACheckShowsItsBannerFramesAndStrikeInTurn) {
    const bool narrated = std::string_view(GetParam()) == "Tavrinel";
    player.options.battle_scene = GetParam();
    battle.skip_lessons();
    // Without the bundle of the blasts the strike shows nothing and takes no time.
    for (const bool blasts : {true, false}) {
        SCOPED_TRACE(blasts);
        battle.resume(1, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {106, {6, 6}}}; });
        if (!blasts) {
            std::filesystem::remove(bundle_file("asset_explosions"));
        }
        Timeline timeline(player);
        for (const char* name : {"pnl_Chess", "check_frame", "explosion"}) {
            timeline.watch(name);
        }
        player.each_frame = [&] { timeline.each_frame(); };
        battle.enter({4, {5, 8}});
        player.wait_until("the check", [&] { return player.sees("pnl_Chess"); });
        player.wait(6);
        const int king = BattleDriver::board().piece(113).card_id;
        const float strike = blasts ? 1 : 0;
        std::vector<Moment> expected{{0, "+pnl_Chess"},
                                     {0, fmt::format("player_{}_sound_hit", king)},
                                     {2, "-pnl_Chess"},
                                     {2, "+check_frame"}};
        if (blasts) {
            expected.push_back({3, "+explosion"});
        }
        if (!narrated) {
            // The flat scene's panels tell the strike after this; here the king's life stays as it was.
            expected.push_back({3 + strike, "-check_frame"});
        }
        // The blast's own parts end by themselves.
        std::vector<Moment> seen = timeline.moments_from("+pnl_Chess", 3.05f + strike);
        std::erase_if(seen, [](const Moment& moment) { return moment.what == "-explosion"; });
        EXPECT_TRUE(agree(seen, expected));
        player.each_frame = {};
        battle.wait_for_turn();
    }
}

TEST_F(SkillTiming, TheQuickestModeOnlyMarksASkillsSquares) {
    player.options.battle_scene = "Tavrinel3D";
    battle.skip_lessons();
    for (const rules::SkillType skill : {Bow, Bomb}) {
        SCOPED_TRACE(rules::name_of(skill));
        battle.resume(2, [&](server::BattleRecord& record) {
            record.player.soldiers[12].skills = {{skill, rules::Kind::Queen, 30, 1}};
            record.player.soldiers[12].energy = 5;
            record.turns = {{12, {4, 4}}, {105, {6, 5}}};
        });
        battle.enter({13, {4, 5}, rules::Cast{skill, {6, 5}}});
        player.wait_until("the marks", [&] { return player.sees("pnl_6_5_mark_skill"); });
        EXPECT_EQ(player.mixer.played.back(), "Card_Game_Skill_Punch");
        EXPECT_TRUE(player.sees("pnl_4_5_mark"));
        // A skill that marks each square it hits marks its target's move mark too; Bow only its skill mark.
        EXPECT_EQ(player.sees("pnl_6_5_mark"), skill == Bomb);
        EXPECT_FALSE(player.sees("fx_missile"));
        player.wait(0.7f);
        EXPECT_TRUE(player.sees("pnl_6_5_mark_skill"));
        player.wait(0.1f);
        EXPECT_FALSE(player.sees("pnl_6_5_mark_skill"));
        EXPECT_FALSE(player.sees("pnl_4_5_mark"));
        battle.wait_for_turn();
    }
}

TEST_F(SkillTiming, TheActionPanelsTellAHitAtTheirOwnPace) {
    player.options.battle_scene = "Tavrinel";
    battle.skip_lessons();
    battle.resume(1, [](server::BattleRecord& record) {
        BattleDriver::arm_for_a_duel(record);
        record.turns = {{13, {4, 5}}, {104, {5, 4}}, {12, {3, 4}}, {101, {6, 1}}};
    });
    Timeline timeline(player);
    player.each_frame = [&] { timeline.each_frame(); };
    const int defender = BattleDriver::board().piece(104).card_id;
    battle.enter({13, {5, 4}});
    player.wait(12);
    // Each modifier 0.7 s after the one before; the defender's clip, 0.5 s, and 1 s of counting, after which
    // the board takes the blow. Leech at once, Rage and Recoil after 0.7 s, each counted for 0.7 s and followed
    // by 0.7 s; the Leech finds the attacker's life full.
    const std::vector<Moment> expected{{0, "Mobile_Game_Alert_Attack"},
                                       {0, "-12"},
                                       {0.7f, "+5"},
                                       {1.4f, "-2"},
                                       {1.4f, fmt::format("player_{}_sound_hit", defender)},
                                       {2.9f, "health"},
                                       {2.9f, "+3"},
                                       {5.0f, "+4"},
                                       {7.1f, "-7"},
                                       {7.8f, "health"}};
    EXPECT_TRUE(agree(timeline.moments_from("-12", 7.9f), expected));
    player.each_frame = {};
    battle.wait_for_turn();
}

INSTANTIATE_TEST_SUITE_P(In, SkillTiming, ::testing::Values("Tavrinel3D", "Tavrinel"));

} // namespace
