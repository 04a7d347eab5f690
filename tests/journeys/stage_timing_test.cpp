// The waits, sounds and popups of the 3D board, on a clock that each frame reads.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "rules/names.h"
#include "rules/skill_reach.h"

using namespace journey;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum rules::SkillType;

namespace {

/// What appeared on the 3D board and when: "sound <file>", the names of effects, "popup <text>",
/// "card <id>" and "mark" for the first skill mark of the flat board.
class Timeline {
public:
    explicit Timeline(Player& player) : player_(player) {}

    void look() {
        const double now = world().time.game;
        for (; sounds_ < player_.mixer.played.size(); ++sounds_) {
            events_.push_back({now, "sound " + player_.mixer.played[sounds_]});
        }
        if (const Object effects = player_.find("StageEffects")) {
            for (const Object& child : effects.children()) {
                if (std::ranges::find(seen_, child) == seen_.end()) {
                    seen_.push_back(child);
                    events_.push_back(
                        {now, child.name() == "value_popup" ? "popup " + child["Text"].text() : child.name()});
                }
            }
        }
        for (const PieceId id : watched) {
            const bool shown = bool(player_.find(fmt::format("Player_{}/3DPopup_Player", id)));
            if (shown && !cards_.contains(id)) {
                events_.push_back({now, fmt::format("card {}", id)});
            }
            if (shown) {
                cards_.insert(id);
            } else {
                cards_.erase(id);
            }
        }
        const bool marked = player_.sees(mark);
        if (marked && !marked_) {
            events_.push_back({now, "mark"});
        }
        marked_ = marked;
    }

    /// The event itself, or one of its kind: "popup" for any popup.
    static bool is(const std::string& event, const std::string& what) {
        return event == what || event.starts_with(what + " ");
    }

    /// When the first event that begins so happened at or after `after`; throws if none did.
    double at(const std::string& what, double after = 0) const {
        for (const auto& [time, event] : events_) {
            if (time >= after && is(event, what)) {
                return time;
            }
        }
        throw std::runtime_error("never seen: " + what + "\n" + dump());
    }
    bool saw(const std::string& what) const {
        return std::ranges::any_of(events_, [&](const auto& event) { return event.second.starts_with(what); });
    }
    std::vector<double> times(const std::string& what, double after, double before) const {
        std::vector<double> found;
        for (const auto& [time, event] : events_) {
            if (time >= after && time < before && is(event, what)) {
                found.push_back(time);
            }
        }
        return found;
    }
    std::vector<std::string> all(const std::string& what, double after, double before) const {
        std::vector<std::string> found;
        for (const auto& [time, event] : events_) {
            if (time >= after && time < before && is(event, what)) {
                found.push_back(event);
            }
        }
        return found;
    }
    std::string dump() const {
        std::string text;
        for (const auto& [time, event] : events_) {
            text += fmt::format("{:8.3f} {}\n", time, event);
        }
        return text;
    }
    void clear() {
        events_.clear();
        sounds_ = player_.mixer.played.size();
    }

    std::vector<PieceId> watched;
    std::string mark = "none";

private:
    Player& player_;
    std::vector<std::pair<double, std::string>> events_;
    size_t sounds_ = 0;
    std::vector<Object> seen_;
    std::set<PieceId> cards_;
    bool marked_ = false;
};

/// A frame at 45 a second, and a wait that ends in the frame after it.
constexpr double slack = 0.08;

class Stage : public ::testing::Test {
protected:
    Stage() {
        player.options.battle_scene = "Tavrinel3D";
        battle.skip_lessons();
        player.each_frame = [this] { timeline.look(); };
    }

    Player player;
    BattleDriver battle{player};
    Timeline timeline{player};
};

TEST_F(Stage, EachSkillKeepsItsOwnWaitsBetweenImpactCardsPopupsAndMarks) {
    /// The sound of the missile's landing, which the impact follows as soon as the sequence looks. From the
    /// impact to the target's card, from the card to its first popup, and from the end of the last
    /// popup to the marks, which a sequence that looks every half second sees up to half a second late. The
    /// first popup tells the skill's own value.
    struct Timing {
        rules::SkillType skill;
        const char *impact, *landing_sound;
        double to_card, to_popup, to_marks;
        const char* popup;
        bool polled = false;
    };
    constexpr double frame = 1.0 / 45;
    const Timing timings[] = {
        {Bow, "prefab_bow", "Card_Game_Skill_Bow", 0.25, 0.25, 1, "-30"},
        {Downgrade, "prefab_downgrade", "Card_Game_Action_Air_Rush_02", 1.25, 0.25, 0, "-30"},
        {Energydrink, "prefab_energydrink", "Card_Game_Skill_Energydrink", 0.75, 1.5, frame, "+30"},
        {Energykill, "prefab_energykill", "Card_Game_Skill_Shield", 0.75, 0.25, frame, "-30"},
        {Motivation, "prefab_motivation", "Card_Game_Skill_Heal", 0.5, 0.25, frame, "+30"},
        {Poison, "prefab_poison", "Mobile_Game_Skill_Poison_hit", 1.25, 0.25, 0, "+30"},
        {Shield, "prefab_shield", "Card_Game_Skill_Shield", 0, 0.25, frame, "+30"},
        {Statusheal, "prefab_statusheal", "Card_Game_Skill_Heal", 0, 1.5, frame, "+30"},
        {Heal, "prefab_heal", "Card_Game_Skill_Heal", 0, 0.25, 0.25 + frame, "+30"},
        {Bomb, "prefab_bomb", "Card_Game_Skill_Bomb", 1.5, 0.25, 1, "-30", true},
        {Punch, "prefab_punch", "Card_Game_Skill_Punch", 1, 0.25, 2, "-30", true},
        {Thunderforce, "prefab_thunderforce", "Card_Game_Passiv_FireBlast", 1.2, 0.25, 2, "-30", true},
    };
    for (const Timing& timing : timings) {
        const std::string name(rules::name_of(timing.skill));
        SCOPED_TRACE(name);
        battle.resume(0, [&](server::BattleRecord& record) {
            record.player.soldiers[12].skills = {{timing.skill, rules::Kind::Queen, 30, 1}};
            record.player.soldiers[12].energy = 5;
            record.turns = {{12, {4, 4}}, {105, {6, 5}}};
        });
        const bool supports = rules::is_supportive(timing.skill);
        const Square target = supports ? Square{4, 4} : Square{6, 5};
        const PieceId aimed = supports ? 12 : 105;
        timeline.watched = {aimed};
        timeline.mark = fmt::format("pnl_{}_{}_mark_skill", target.y, target.x);
        timeline.clear();
        battle.enter({13, {4, 5}, rules::Cast{timing.skill, target}});
        battle.wait_for_turn();

        const double impact = timeline.at(timing.impact);
        const double landing = timeline.at(fmt::format("sound {}", timing.landing_sound), impact - 0.5 - slack);
        EXPECT_LE(landing, impact) << timeline.dump();
        const double card = timeline.at(fmt::format("card {}", aimed), impact);
        EXPECT_NEAR(card - impact, timing.to_card, slack) << timeline.dump();
        const double popup = timeline.at("popup", card);
        EXPECT_NEAR(popup - card, timing.to_popup, slack) << timeline.dump();
        const double marks = timeline.at("mark", popup);
        const std::vector popups = timeline.all("popup", card, marks);
        const double after_popups = marks - (timeline.times("popup", card, marks).back() + 0.75);
        if (timing.polled) {
            EXPECT_GE(after_popups, timing.to_marks - slack) << timeline.dump();
            EXPECT_LE(after_popups, timing.to_marks + 0.5 + slack) << timeline.dump();
        } else {
            EXPECT_NEAR(after_popups, timing.to_marks, slack) << timeline.dump();
        }
        EXPECT_EQ(popups.front(), fmt::format("popup {}", timing.popup)) << timeline.dump();
    }
}

} // namespace
