#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/core/node.h"
#include "engine/draw/letters.h"
#include "engine/ui/controls.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/hint_rest.h"
#include "server/battle/solo_battle.h"
#include "server/core/call.h"
#include "server/opponent/opponent.h"

using namespace journey;
using ::testing::IsEmpty;

namespace {

/// What each hint of the first battle points its hand at, in their order; empty for a hint without a hand.
constexpr std::string_view pointed_at[] = {
    "pnl_2_5", "pnl_4_5", "ATTACK_NORMAL",  "btn_go", "pnl_1_7", "pnl_3_6",  "btn_go", "pnl_1_6",
    "pnl_4_3", "btn_go",  "pnl_player_112", "",       "",        "ATTACK_1", "btn_go", "speedButtons"};

/// How far a bubble may stand from what it belongs to, in canvas units: not much more than a square of the
/// board, which is 174 wide.
constexpr float beside = 200;

/// How much room a button's face leaves between its label and its edge, in canvas units, for a finger to
/// touch the face beside the label rather than on it.
constexpr float own_label_room = 10;

float covered(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect common = a.intersection(b);
    return common.empty() ? 0 : common.size().x * common.size().y;
}

/// How far apart two rectangles are; 0 where they touch or overlap.
float apart(const engine::Rect& a, const engine::Rect& b) {
    return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0)));
}

bool within(Object object, const Object& ancestor) {
    for (; object; object = object.parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

/// Round the letters of the text on `object`, as they land on the canvas.
engine::Rect letters_of(const Object& object) {
    const engine::TextLayout& layout = object.get<engine::Text>().layout();
    const engine::Rect box = layout.lines().bounds;
    return {Vec2(object.to_world(Vec3(box.min, 0))), Vec2(object.to_world(Vec3(box.max, 0)))};
}

/// The shown objects named "Caption" at or below `object`.
void captions_within(const Object& object, std::vector<Object>& found) {
    if (object.name() == "Caption" && object.shown()) {
        found.push_back(object);
    }
    for (const Object& child : object.children()) {
        captions_within(child, found);
    }
}

/// Follows the hints of the first battle frame by frame: each bubble leaves in sight the object that its hand
/// points at, the marked squares and the chosen piece's, the move menu and the buttons, and the squares of
/// the round just played, and stands beside its hand, or beside what its words speak of; each hand points at
/// its object; and no hint stays while a move plays.
struct HintWatch {
    Player& player;
    BattleDriver& battle;
    std::vector<std::string> last_round;
    std::set<std::string> faults;
    /// How far each bubble stood at most from the nearest of what it belongs to.
    std::map<int, float> farthest;

    /// The faults, and the bubbles that stood too far.
    std::set<std::string> all_faults() const {
        std::set<std::string> all = faults;
        for (const auto& [index, distance] : farthest) {
            if (distance > beside) {
                all.insert(
                    fmt::format("hint {} stands {:.0f} units away from what it belongs to", index, distance));
            }
        }
        return all;
    }

    /// The hint that the journey waits for next; of hints with the same text, the next from it counts.
    int awaited = 0;

    /// The index of the hint in sight, or -1.
    int shown() const {
        const Object panel = player.find("Panel_Tutorial_STEP");
        const auto& hints = content().tutorial.pages("Tavrinel3D_STEP");
        for (const Object& hint : panel ? panel.children() : std::vector<Object>()) {
            const Object text = hint.find("Text");
            if (!text || !text.shown()) {
                continue;
            }
            for (size_t n = 0; n < hints.size(); ++n) {
                const size_t i = (awaited + n) % hints.size();
                if (tr(hints[i].text) == text.text()) {
                    return static_cast<int>(i);
                }
            }
        }
        return -1;
    }

    /// The hand points at its object: at the square of a piece, or at a button, or up or down at it from
    /// beyond the words beside it; and it leaves in sight the words beside it, those that stand outside their
    /// buttons, as captions do, and those on the buttons round it, though not the pieces' lives.
    void check_hand(int index, const Object& hand, const Object& object) {
        const Vec2 tip(hand.position());
        const engine::Rect at = object.bounds();
        const std::vector<Object> under = world().hit_test(tip);
        if (object.name().starts_with("pnl_player_")) {
            const rules::Battle board = battle.state();
            const auto square = [&](int y, int x) { return player.find(fmt::format("pnl_{}_{}", y, x)); };
            bool on_piece = false;
            for (int y = 1; y <= 8; ++y) {
                for (int x = 1; x <= 8; ++x) {
                    on_piece |= square(y, x).bounds().contains(tip) && !under.empty() &&
                                within(under.front(), square(y, x)) && board.grid.at({y, x}) > 100;
                }
            }
            if (!on_piece) {
                faults.insert(fmt::format("the hand of hint {} points at no opposing piece", index));
            }
        } else if (const bool beyond = tip.x > at.min.x && tip.x < at.max.x && !at.contains(tip) &&
                                       apart({tip, tip}, at) < 250;
                   !beyond && (under.empty() || !within(under.front(), object))) {
            faults.insert(fmt::format("the hand of hint {} points at {}", index,
                                      under.empty() ? "nothing" : under.front().path()));
        }
        const engine::Rect finger = hand.find("Finger").bounds();
        const Object hint = player.find("Panel_Tutorial_STEP"), lives = player.find("pnl_Player");
        world().root().search([&](engine::Node& node) {
            const Object words(&node);
            if (node.shown && words.find_component<engine::Text>() && !words.text().empty() &&
                !within(words, hint) && !within(words, lives)) {
                const engine::Rect letters = letters_of(words);
                const auto outside = [&](const engine::Rect& rect) {
                    return letters.intersection(rect) != letters;
                };
                if (covered(letters, finger) > 1 && outside(at)) {
                    faults.insert(
                        fmt::format("the hand of hint {} covers the words \"{}\"", index, words.text()));
                }
                // Its own label too, where its face leaves room for the finger beside the label on the side
                // that the hand comes from.
                const bool from_above = finger.centre().y > letters.centre().y;
                const float room = from_above ? at.max.y - letters.max.y : letters.min.y - at.min.y;
                if (within(words, object) && !outside(at) && room >= own_label_room &&
                    covered(letters, finger) > 1) {
                    faults.insert(fmt::format("the hand of hint {} covers its button's own words \"{}\"",
                                              index, words.text()));
                }
            }
            return false;
        });
    }

    void check() {
        const int index = shown();
        if (index < 0) {
            return;
        }
        const Object hint = player.find("Panel_Tutorial_STEP").children().front(),
                     drawn = hint.find("Bubble");
        if (!drawn) {
            return;
        }
        // As large as it will be once it has popped up.
        const engine::Rect bubble =
            engine::Rect::around(drawn.bounds().centre(), drawn.size() * Vec2(drawn.parent().world_scale()));
        const auto keep_clear = [&](const Object& object, const std::string& what) {
            if (object && object.shown() && covered(bubble, object.bounds()) > 1) {
                faults.insert(fmt::format("hint {} covers {}", index, what));
            }
        };
        const Object object =
            pointed_at[index].empty() ? Object() : player.find(std::string(pointed_at[index]));
        keep_clear(object, "the object it points at");
        for (const char* marks : {"pnl_PossibleSteps", "pnl_PossibleStepsSkill"}) {
            const Object layer = player.find(marks);
            for (const Object& mark : layer ? layer.children() : std::vector<Object>()) {
                keep_clear(mark, "a mark " + mark.name());
            }
        }
        // Of the move menu, what it says and offers; a bubble may stand in the room that they leave.
        if (const Object menu = player.find("pnl_AttackMenue"); menu && menu.shown()) {
            for (const char* part : {"1200_your_move", "ATTACK_NORMAL", "ATTACK_1", "ATTACK_2", "ATTACK_3",
                                     "btn_go", "btn_return"}) {
                keep_clear(menu.find(part), fmt::format("the move menu's {}", part));
            }
        }
        keep_clear(player.find("pnl_player_marker"), "the chosen piece's square");
        keep_clear(player.find("Buttons"), "the buttons");
        for (const std::string& square : last_round) {
            keep_clear(player.find(square), "the last round's " + square);
        }
        // The card that a panel shows, and its skills, stay in sight beside the bubble.
        for (const char* name : {"_PlayerInfo", "_EnemyInfo"}) {
            const Object panel = player.find(name);
            if (!panel) {
                continue;
            }
            keep_clear(panel.find("Card"), fmt::format("the card of {}", name));
            for (const Object& row : panel.find("_Skills").children()) {
                keep_clear(row, fmt::format("the skill {} of {}", row.name(), name));
            }
        }
        const Object hand = hint.find("Hand");
        // What the bubble stands beside: the hand and its object; without a hand, the player's own pieces,
        // which it leaves in sight, and then the squares marked for the one chosen.
        std::vector<engine::Rect> belongs_to;
        for (const Object& part : {object, hand ? hand.find("Finger") : Object()}) {
            if (part && part.shown()) {
                belongs_to.push_back(part.bounds());
            }
        }
        if (index == 11) {
            for (int id = 1; id <= 16; ++id) {
                const Object piece = player.find(fmt::format("pnl_player_{}", id));
                keep_clear(piece, "a piece of the player's");
                if (piece && piece.shown()) {
                    belongs_to.push_back(piece.bounds());
                }
            }
        } else if (index == 12) {
            for (const Object& mark : player.find("pnl_PossibleSteps").children()) {
                if (mark.shown()) {
                    belongs_to.push_back(mark.bounds());
                }
            }
        }
        float nearest = std::numeric_limits<float>::max();
        for (const engine::Rect& part : belongs_to) {
            nearest = std::min(nearest, apart(bubble, part));
        }
        if (!belongs_to.empty()) {
            farthest[index] = std::max(farthest[index], nearest);
        }
        if (const Object finger = hand ? hand.find("Finger") : Object(); finger && finger.shown()) {
            const engine::Rect window = engine::Rect::around({0, 0}, world().visible_size());
            if (window.intersection(finger.bounds()) != finger.bounds()) {
                faults.insert(fmt::format("the hand of hint {} reaches out of the window", index));
            }
            if (const Object back = player.find("btn_return");
                back && pointed_at[index] == "btn_go" && covered(finger.bounds(), back.bounds()) > 1) {
                faults.insert(fmt::format("the hand of hint {} covers the way back", index));
            }
        }
        if (object && object.shown() && hand && hand.shown()) {
            check_hand(index, hand, object);
        }
        // The captions under the buttons stay clear of an open card panel and of its close button.
        for (const char* panel : {"_PlayerInfo", "_EnemyInfo"}) {
            const Object open = player.find(panel);
            if (!open || !open.shown()) {
                continue;
            }
            std::vector<Object> captions;
            captions_within(player.find("Buttons"), captions);
            for (const Object& caption : captions) {
                for (const Object& part : {open, open.find("btn_close")}) {
                    if (covered(letters_of(caption.children().front()), part.bounds()) > 1) {
                        faults.insert(fmt::format("a caption lies over {}", part.path()));
                    }
                }
            }
        }
        if (const Object block = player.find("touchBlockScreen"); block && block.shown()) {
            faults.insert(fmt::format("hint {} stays while a move plays", index));
        }
    }
};

/// The squares whose piece changed from one board to the other.
std::vector<std::string> changed(const rules::Battle& before, const rules::Battle& after) {
    std::vector<std::string> squares;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            if (before.grid.at({y, x}) != after.grid.at({y, x})) {
                squares.push_back(fmt::format("pnl_{}_{}", y, x));
            }
        }
    }
    return squares;
}
} // namespace

/// The computer answers the first moves as it does with `seed`.
void answer_as_with(Player& player, std::uint64_t seed) {
    player.server.run_as(player.credentials.user_id, [&](server::Call& call) {
        server::SoloBattle battle = call.store.find<server::SoloBattle>(call.user_id()).value();
        battle.seed = seed;
        call.store.save(call.user_id(), battle);
    });
}

/// A first battle: its window, how the computer answers where that is not as it does by default, the
/// player's free move, where it is not one that the computer would choose for the player, and what tells its
/// pictures from those of another battle in the same window.
struct FirstBattle {
    Vec2 window;
    std::optional<std::uint64_t> seed;
    std::optional<rules::Turn> free_move;
    std::string pictures;
};

TEST(Battle, EveryHintOfTheFirstBattleStandsBesideItsObjectInEveryWindowShapeAndGoesWithItsStep) {
    // The queen keeps her square, or leaves it in the second round; the free move attacks, or takes the
    // g-pawn or the h-pawn two steps, to the squares beside the move menu, which leave the least room beside
    // Go!.
    const FirstBattle battles[] = {{{1280, 720}, 4, rules::Turn{15, {4, 7}}},
                                   {{1280, 720}, 4, rules::Turn{16, {4, 8}}, "-h4"},
                                   {{960, 720}, {}, {}},
                                   {{405, 720}, 4, {}}};
    for (const auto& [window, seed, free_move, pictures] : battles) {
        SCOPED_TRACE(fmt::format("a window of {}x{}", window.x, window.y));
        Player player;
        player.window_size = window;
        BattleDriver battle(player);
        battle.start_first_battle_with_hints();
        HintWatch watch{player, battle};
        player.each_frame = [&] { watch.check(); };
        rules::Battle before;
        const auto hint = [&](int index) {
            watch.awaited = index;
            player.wait_until(fmt::format("hint {}", index), [&] { return watch.shown() == index; });
            // A hint stays where it is put.
            for (const std::string& move : hint_moves_at_rest(player)) {
                watch.faults.insert(move);
            }
            if (index == 0 || index == 2 || index == 4 || index == 7 || index == 10 || index == 13 ||
                index == 14 || index == 15) {
                player.shot(fmt::format("hint-{}-{}x{}{}", index, window.x, window.y, pictures), 0.4f);
            }
        };
        // The round just played, with the moves of both sides.
        const auto next_turn = [&] {
            battle.wait_for_turn();
            const rules::Battle after = battle.state();
            watch.last_round = changed(before, after);
            before = after;
        };
        hint(0);
        if (seed) {
            answer_as_with(player, *seed);
        }
        before = battle.state();
        for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
            hint(index);
            if (pointed_at[index] == "btn_go") {
                // A quick click, whose button is gone before the frame ends.
                player.click("btn_go");
                next_turn();
            } else if (pointed_at[index] == "pnl_player_112") {
                battle.tap_square(battle.board().square_of(112));
            } else {
                player.tap(std::string(pointed_at[index]));
            }
        }
        hint(11);
        const rules::Turn turn =
            free_move.value_or(opponent::choose_turn(battle.state(), opponent::strength_for(6), 1));
        battle.tap_square(battle.board().square_of(turn.piece));
        hint(12);
        battle.tap_square(turn.to);
        hint(13);
        player.tap("ATTACK_NORMAL");
        hint(14);
        player.tap("btn_go");
        next_turn();
        hint(15);
        player.tap("speedupButton");
        player.wait(0.5f);
        EXPECT_EQ(watch.shown(), -1);
        // Like the hints that begin a turn, their end waits until the battle takes a move again.
        EXPECT_EQ(player.preferences.get_int("Tavrinel3D_STEP"), 0);
        battle.play(opponent::choose_turn(battle.state(), opponent::strength_for(6), 1));
        player.wait(0.5f);
        EXPECT_EQ(player.preferences.get_int("Tavrinel3D_STEP"), 1);
        player.each_frame = {};
        EXPECT_THAT(watch.all_faults(), IsEmpty());
    }
}
