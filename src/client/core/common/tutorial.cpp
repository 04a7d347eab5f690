#include "client/core/common/tutorial.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/core/state/asset_bundle_handler.h"
#include "client/core/state/texts.h"
#include "client/core/state/user_state.h"
#include "platform/preferences.h"
#include "support/log.h"

namespace client {

namespace {

constexpr int first_battle = 101;
constexpr std::string_view battle_scene = "Tavrinel3D", flat_battle_scene = "Tavrinel";
/// What the battle scenes show while they load.
constexpr std::string_view loading_panel = "SceneSwitchPanel";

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

} // namespace

bool button_pressed() {
    return world().pointer().pressed && world().controls().press_landing().on_control;
}

void set_text_unless_missing(const Object& field, const tables::LocalizedText& text) {
    // A page without the player's language keeps what the field showed before.
    if (const std::string& words = tr(text); !words.empty()) {
        field.set_text(words);
    }
}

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
    const bool in_battle = world().scene_name() == battle_scene;
    if (still_due(flags.first_visit)) {
        if (world().scene_name() == flat_battle_scene) {
            run(waitForShow());
            return;
        }
        next_button();
        if (in_battle) {
            // The battle shows its first page once its board stands.
            next_battle_step = true;
        } else {
            _Tutorial.show();
        }
    } else if (still_due(flags.steps) && hints_.done() && !(in_battle && user().finished(first_battle))) {
        hints_ = run(show_hints(std::string(flags.steps)));
    }
}

Routine Common_Tutorial::waitForShow() {
    do {
        co_await wait_seconds(1);
    } while (world().find(loading_panel));
    next_button();
    _Tutorial.show();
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
    // The flat battle shows its pages by itself, once it has loaded.
    if (world().scene_name() == battle_scene && still_due(first_visit_flag(world().scene_name()))) {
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
        // A page without a picture leaves the one before.
        if (!page.background.empty()) {
            show_illustration(_Tutorial["info_img"], page.background);
        }
        set_text_unless_missing(_Tutorial["info_text"], page.text);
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
    // A sequence without hints shows nothing and stays due.
    if (hints.empty()) {
        co_return;
    }
    // In the battle the end of the hints, like some of them, waits until the battle takes a move again.
    for (size_t i = 0;; ++i) {
        if (world().scene_name() == battle_scene && waits_for_battle(i)) {
            // The battle's word is looked for every half second.
            while (!next_battle_step) {
                support::log::debug("Schleife");
                co_await wait_seconds(0.5f);
            }
        }
        next_battle_step = false;
        if (i == hints.size()) {
            support::log::debug("Ende Step tutorial");
            break;
        }
        if (i == 0 && world().scene_name() == "StoryMissionen") {
            support::log::debug("HIER1");
        }
        support::log::debug("Build STEP");
        const Object panel =
            bundles().Load_TutorialPrefabAsset(hints[i].background).instantiate(Panel_Tutorial_STEP);
        set_text_unless_missing(panel["Text"], hints[i].text);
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

ENGINE_COMPONENT(Common_Tutorial, _Tutorial, Panel_Tutorial_STEP, next_button, repeat_button, check_button,
                 show_Fusion_Tutorial);

} // namespace client
