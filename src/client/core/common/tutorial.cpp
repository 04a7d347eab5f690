#include "client/core/common/tutorial.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/core/state/asset_bundle_handler.h"
#include "client/core/state/texts.h"
#include "client/core/state/user_state.h"
#include "platform/preferences.h"

namespace client {

namespace {

constexpr int first_battle = 101;
constexpr std::string_view battle_scene = "Tavrinel3D";

/// The stored flags of a scene's pages and of its hints.
struct Flags {
    std::string_view scene, first_visit, steps;
};

/// The older screens, whose pages close themselves after the last one and offer no repeat.
constexpr std::string_view dialog_scenes[] = {"Tavrinel", "TeamEdit", "HomeScreen"};

constexpr Flags flags_by_scene[] = {
    {"MainScreen", "T_Homescreen", "MainScreen_STEP"},
    {"StoryMissionen", "T_Story", "StoryMissionen_STEP_1"},
    {battle_scene, "T_Battle", "Tavrinel3D_STEP"},
    {"Tavrinel", "T_Battle"},
    {"Fusion", "T_Fusion"},
    {"PlayerSell", "T_Sell"},
    {"TeamEditor", "T_Team"},
    {"TeamEdit", "T_Team"},
    {"HomeScreen", "T_Homescreen"},
    {"PlayerEditor", "T_Player"},
    {"Online", "T_Online"},
    {"Laden", "T_Laden"},
    {"Arena", "T_Arena"},
};

Flags flags_of(std::string_view scene) {
    const auto row = std::ranges::find(flags_by_scene, scene, &Flags::scene);
    return row == std::end(flags_by_scene) ? Flags() : *row;
}

bool still_due(std::string_view flag) {
    return !flag.empty() && game().preferences.get_int(std::string(flag)) == 0;
}

/// The battle's hints that begin a turn; the others follow a press at once.
bool waits_for_battle(size_t hint) {
    return hint == 0 || hint == 4 || hint == 7 || hint == 10 || hint >= 15;
}

/// A press that clicks: on an element whose own or parent's control exists, enabled or not, also when the
/// press at once hid the button, as a quick click does.
bool button_pressed() {
    return world().pointer().pressed && world().controls().press_landing().on_control;
}

Object scene_object(std::string_view name) {
    const Object found = Object(&world().root()).find(name);
    return found && found.shown() ? found : Object();
}

float overlap(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return common.empty() ? 0 : common.size().x * common.size().y;
}

/// The spot for a bubble of `size` in `window` nearest to `wanted` where it covers least of `keep`.
Vec2 free_spot(Vec2 size, const Rect& window, Vec2 wanted, const std::vector<Rect>& keep) {
    constexpr int steps = 16;
    constexpr float margin = 12;
    const Vec2 low = window.min + size / 2.f + margin, high = window.max - size / 2.f - margin;
    const auto within = [&](Vec2 spot) {
        return Vec2{low.x > high.x ? window.centre().x : std::clamp(spot.x, low.x, high.x),
                    low.y > high.y ? window.centre().y : std::clamp(spot.y, low.y, high.y)};
    };
    // The drawn spot first, which wins where it covers nothing; then a grid over the window.
    std::vector<Vec2> spots{within(wanted)};
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            spots.push_back(within(low + (high - low) * Vec2(i, j) / float(steps)));
        }
    }
    Vec2 best = spots.front();
    float best_score = std::numeric_limits<float>::max();
    for (const Vec2 spot : spots) {
        float covered = 0;
        for (const Rect& rect : keep) {
            covered += overlap(Rect::around(spot, size), rect);
        }
        // Any bit covered outweighs any way from the drawn spot.
        const float score = covered * 1000 + glm::length(spot - wanted);
        if (score < best_score) {
            best_score = score;
            best = spot;
        }
    }
    return best;
}

} // namespace

std::string first_visit_flag(std::string_view scene) {
    return std::string(flags_of(scene).first_visit);
}

void show_illustration(const Object& frame, const std::string& name) {
    frame.destroy_children();
    bundles().Load_TutorialPrefabAsset(name).instantiate(frame);
}

void Common_Tutorial::on_start() {
    check_for_tutorial();
}

const tables::TutorialPages& Common_Tutorial::pages() const {
    return content().tutorial.pages(world().scene_name());
}

bool Common_Tutorial::is_dialog() const {
    return std::ranges::find(dialog_scenes, world().scene_name()) != std::end(dialog_scenes);
}

void Common_Tutorial::check_for_tutorial() {
    const Flags flags = flags_of(world().scene_name());
    const bool in_battle = flags.first_visit == "T_Battle";
    if (still_due(flags.first_visit)) {
        // The battle shows its first page once its board stands.
        next_button();
        if (in_battle) {
            next_battle_step = true;
        } else {
            _Tutorial.show();
        }
    } else if (still_due(flags.steps) && hints_.done() && !(in_battle && user().finished(first_battle))) {
        hints_ = run(show_hints(std::string(flags.steps)));
    }
}

void Common_Tutorial::show_Fusion_Tutorial() {
    if (is_dialog()) {
        // The older screens' help starts their pages again.
        counter = 0;
    }
    // Elsewhere the help goes on where the pages were left: after they were all read, the last one
    // and the repeat button.
    next_button();
    _Tutorial.show();
}

void Common_Tutorial::show_Tavrinel3D_Tutorial() {
    if (still_due(first_visit_flag(world().scene_name()))) {
        _Tutorial.show();
    }
}

void Common_Tutorial::next_button() {
    if (counter_views != 0 && counter == counter_views) {
        if (is_dialog()) {
            // The older screens' pages close with the press after the last one.
            _Tutorial.hide();
            store_first_visit();
        } else {
            _Tutorial["pnl_repeat"].show();
            _Tutorial["pnl_next"].hide();
        }
    }
    const tables::TutorialPages& all = pages();
    if (all.empty()) {
        return;
    }
    counter_views = all.size();
    if (counter < all.size()) {
        const tables::TutorialPage& page = all[counter];
        show_illustration(_Tutorial["info_img"], page.background);
        _Tutorial["info_text"].set_text(tr(page.text));
        _Tutorial["info_page"].set_text(fmt::format("{} / {}", counter + 1, all.size()));
        ++counter;
    }
}

void Common_Tutorial::repeat_button() {
    counter_views = 0;
    counter = 0;
    _Tutorial["pnl_repeat"].hide();
    _Tutorial["pnl_next"].show();
    next_button();
}

void Common_Tutorial::check_button() {
    _Tutorial.hide();
    store_first_visit();
    check_for_tutorial();
}

void Common_Tutorial::store_first_visit() {
    if (const std::string flag = first_visit_flag(world().scene_name()); !flag.empty()) {
        game().preferences.set_int(flag, 1);
    }
}

Routine Common_Tutorial::show_hints(std::string step_story_info) {
    const tables::TutorialPages hints = content().tutorial.pages(step_story_info);
    for (size_t i = 0; i < hints.size(); ++i) {
        if (world().scene_name() == battle_scene && waits_for_battle(i)) {
            co_await wait_until([&] { return next_battle_step; });
        }
        next_battle_step = false;
        const Object panel =
            bundles().Load_TutorialPrefabAsset(hints[i].background).instantiate(Panel_Tutorial_STEP);
        panel["Text"].set_text(tr(hints[i].text));
        co_await next_frame();
        const auto placement = panel.find_component<Common_HintPlacement>();
        // A hint ends with its step: a press, its object gone from sight, or the move under way.
        co_await wait_until([&] {
            return button_pressed() || (placement && placement->target_gone()) || (step_over && step_over());
        });
        // Its words and hand go at once; the hint may hold the pressed button, which has to last until it
        // is let go.
        for (const char* part : {"Bubble", "Hand"}) {
            if (const Object drawn = panel.find(part)) {
                drawn.hide();
            }
        }
        co_await wait_seconds(0.2f);
        co_await wait_until([] { return !world().pointer().held; });
        panel.destroy();
    }
    game().preferences.set_int(step_story_info, 1);
}

Object Common_HintPlacement::target_object() const {
    return target.empty() ? Object() : scene_object(target);
}

std::vector<Rect> Common_HintPlacement::keep_in_sight() const {
    std::vector<Rect> keep;
    std::vector<std::string> names = clear;
    names.push_back(target);
    if (const auto tutorial = scripts().find_component<Common_Tutorial>()) {
        names.insert(names.end(), tutorial->keep_in_sight.begin(), tutorial->keep_in_sight.end());
        names.insert(names.end(), tutorial->last_move.begin(), tutorial->last_move.end());
    }
    for (const std::string& name : names) {
        // "layer/*" stands for the layer's children in sight, as the board's marks are.
        if (name.empty()) {
            continue;
        }
        const bool children = name.ends_with("/*");
        const Object object = scene_object(children ? name.substr(0, name.size() - 2) : name);
        if (!object) {
            continue;
        }
        for (const Object& part : children ? object.children() : std::vector{object}) {
            if (part.shown()) {
                keep.push_back(part.bounds());
            }
        }
    }
    return keep;
}

void Common_HintPlacement::on_late_frame() {
    const Object bubble = object().find("Bubble"), hand = object().find("Hand");
    if (!bubble || !bubble.active()) {
        // Destroyed this frame, or its step is done.
        return;
    }
    if (!drawn_at_) {
        drawn_at_ = Vec2(bubble.position());
    }
    std::vector<Rect> keep = keep_in_sight();
    if (const Object pointed = target_object(); hand && !target.empty()) {
        seen_ |= bool(pointed);
        hand.set_active(bool(pointed));
        if (pointed) {
            hand.move_to(pointed.bounds().centre());
            // Near the window's foot the hand hangs from above, upside down.
            const Object finger = hand["Finger"];
            // The finger's own flip must not count, or it would turn back and forth from frame to frame.
            const float below = finger.size().y * std::abs(finger.world_scale().y) * 1.2f;
            const bool flipped = pointed.bounds().centre().y - below < -world().visible_size().y / 2;
            finger.set_local_position({24, flipped ? 104.f : -104.f, 0});
            finger.set_scale({1, flipped ? -1.f : 1.f, 1});
            keep.push_back(finger.bounds());
        }
    } else if (hand) {
        keep.push_back(hand["Finger"].bounds());
    }
    const Vec2 size = bubble.size() * Vec2(bubble.world_scale());
    bubble.move_to(free_spot(size, Rect::around({0, 0}, world().visible_size()), *drawn_at_, keep));
}

ENGINE_COMPONENT(Common_HintPlacement, target, clear);

ENGINE_COMPONENT(Common_Tutorial, _Tutorial, Panel_Tutorial_STEP, next_button, repeat_button, check_button,
                 show_Fusion_Tutorial);

} // namespace client
