/*
 * Plays a story mission's script view by view and reports the mission when it ends. touch_Handler
 * is the step forward, driven from the scene or by on_frame when an automatic pause runs out: it
 * completes a typing line, closes the opening, ends the story or has play_step show the next
 * piece. view_counter and current_message mark the place in the script, and play_step's result
 * decides when the view moves on. At the end, end_story leaves at once if the mission was finished
 * before, and otherwise saves it first.
 */
#include "client/screens/story/dialogue_player.h"

#include "client/screens/story/story_rows.h"

namespace client {

namespace {

using tables::ViewKind;

constexpr float automatic_pause = 0.7f, reward_time = 3;

} // namespace

void StoryController_Handler::on_start() {
    mission_ = Story_Load::GetInstance().mission;
    const tables::Document file(story_bundle(mission_), bundles().LoadXmlStoryTextFiles(mission_));
    dialogue_ = tables::read_dialogue(file.root());
    play_music(bundles().StoryMusikFiles(mission_, dialogue_.backroundMusik));
    story_opening["world"].set_text(dialogue_.chapter);
    story_opening["titel"].set_text(tr(dialogue_.title));
    // The first view's scenery already stands behind the opening. play_step sets it again after
    // clear_stage, which removes the first animation, so no second copy joins it.
    if (!dialogue_.views.empty()) {
        set_scenery(dialogue_.views.front());
    }
}

void StoryController_Handler::on_frame() {
    if (line_under_way_ && !story_dialogbox->typing()) {
        line_under_way_ = false;
        // Reached when the line has finished typing, by itself or through show_whole_line. The
        // mode is read here, so turning it on later takes effect from the next line.
        pause_left_ = automatic_story ? std::optional(automatic_pause) : std::nullopt;
    } else if (pause_left_ && !story_log.active()) {
        *pause_left_ -= world().time.delta;
        // touch_Handler clears pause_left_, so one pause gives one step. With frames of 0.25
        // seconds, 0.7 falls to 0.45, 0.2 and -0.05, and the third frame steps.
        if (*pause_left_ <= 0) {
            touch_Handler();
        }
    }
}

void StoryController_Handler::touch_Handler() {
    pause_left_.reset();
    story_intro.hide();
    if (story_end) {
        return;
    }
    if (story_dialogbox->typing()) {
        story_dialogbox->show_whole_line();
    } else if (story_opening.active()) {
        story_opening.hide();
    } else if (dialogue_.ends_after(view_counter)) {
        story_end = true;
        end_story();
    } else if (view_counter < dialogue_.views.size() && play_step(dialogue_.views[view_counter])) {
        // Reached when play_step reports the view as done; otherwise the next step plays the same
        // view from current_message.
        ++view_counter;
        current_message = 0;
    }
}

bool StoryController_Handler::play_step(const tables::DialogueView& view) {
    if (current_message == 0) {
        clear_stage();
        set_scenery(view);
    }
    line_under_way_ = false;
    switch (view.typ) {
        case ViewKind::Intro:
            if (!view.musik.empty()) {
                play_music(bundles().StoryMusikFiles(mission_, view.musik));
            }
            // Without a text in the player's language the page never comes, and the scene stops here.
            if (tr(view.text).empty()) {
                return false;
            }
            story_intro["text"].set_text(tr(view.text));
            story_intro.show();
            return true;
        case ViewKind::Text:
            // A line missing from the count holds the view where it is.
            if (current_message == view.lines.size()) {
                return false;
            }
            line_under_way_ = story_dialogbox->show_message(view.lines[current_message]);
            // In a view of two lines the first step leaves current_message at 1 and returns false;
            // the second makes it 2 and returns true, and the caller resets it to 0.
            return ++current_message == view.line_count;
        case ViewKind::Animation:
        case ViewKind::ShowcaseLeft:
        case ViewKind::ShowcaseRight:
            break;
    }
    if (view.typ == ViewKind::ShowcaseLeft) {
        showcase_left->present(view);
    } else if (view.typ == ViewKind::ShowcaseRight) {
        showcase_right->present(view);
    }
    return true;
}

void StoryController_Handler::clear_stage() const {
    story_intro.hide();
    story_dialogbox->object().hide();
    showcase_left->object().hide();
    showcase_right->object().hide();
    story_animation_field.destroy_children();
}

void StoryController_Handler::set_scenery(const tables::DialogueView& view) const {
    // A view without a background keeps the picture of an earlier one, as clear_stage leaves
    // story_background alone.
    if (view.background.empty()) {
        return;
    }
    if (view.typ == ViewKind::Animation) {
        bundles().StoryPrefabFiles(mission_, view.background).instantiate(story_animation_field);
    } else if (view.typ == ViewKind::Intro || view.typ == ViewKind::Text) {
        story_background.set_picture(bundles().StoryImageFiles(mission_, view.background));
    }
}

void StoryController_Handler::show_menu(bool open) const {
    pnl_menue.set_active(open);
    btn_menue.set_active(!open);
}

void StoryController_Handler::btn_automatic_handler() {
    automatic_story = !automatic_story;
    btn_automatic["Icon"].set_color(Color::rgb(automatic_story ? 0x00FF00 : 0xFFFFFF));
}

void StoryController_Handler::btn_log_handler() {
    touch_handler.hide();
    // Noted before hiding, because btn_closeLog restores the showcases from these two flags.
    showcase_left_b = showcase_left->object().active();
    showcase_right_b = showcase_right->object().active();
    showcase_left->object().hide();
    showcase_right->object().hide();
    story_log.show();
    story_log_controller->load_data(dialogue_, view_counter + 1, current_message);
}

void StoryController_Handler::btn_closeLog() const {
    showcase_left->object().set_active(showcase_left_b);
    showcase_right->object().set_active(showcase_right_b);
    story_log.hide();
    touch_handler.show();
}

void StoryController_Handler::end_story() {
    // reporting_ covers the wait for the reply and leaving_ the time after an accepted one. After
    // a refusal both are false, so the report can be sent again.
    if (reporting_ || leaving_) {
        return;
    }
    if (user().finished(mission_)) {
        back_to_missions();
    } else {
        run(SavePlayedStoryMission());
    }
}

void StoryController_Handler::back_to_missions() {
    leaving_ = true;
    play_music(bundles().LoadSoundFromBundle("background_menu"));
    scenes().Jump_To_StoryMissions_Scene();
}

Routine StoryController_Handler::SavePlayedStoryMission() {
    reporting_ = true;
    // Read before the request, since the accepted reply brings the new balance into the account:
    // 120 before and 150 after shows "+30".
    const int diamonds_before = user().Diamand;
    showDiamands["reward_view"].hide();
    showDiamands["reward_refused"].hide();
    showDiamands.show();
    const std::string link = fill(ApiLinks::FinnishStory, {{"MissionID", mission_}});
    const Reply reply = co_await ask_server(link);
    reporting_ = false;
    if (!accept(reply, holding::story | holding::diamonds)) {
        // The panel stays without its reward, and the menu's skip sends the report again.
        showDiamands["reward_refused"].show();
        co_return;
    }
    showDiamands["txt_diamonds"].set_text(fmt::format("+{}", user().Diamand - diamonds_before));
    showDiamands["reward_view"].show();
    // Set before the wait, as reporting_ is already false and end_story could otherwise run again
    // during the three seconds.
    leaving_ = true;
    co_await wait_seconds(reward_time);
    back_to_missions();
}

ENGINE_COMPONENT(StoryController_Handler, story_opening, story_background, story_intro, story_animation_field,
                 story_dialogbox, showcase_left, showcase_right, btn_menue, pnl_menue, btn_automatic,
                 story_log, story_log_controller, showDiamands, touch_handler, touch_Handler, btn_menue_handler,
                 btn_close_handler, btn_automatic_handler, btn_log_handler, btn_closeLog, btn_skip_handler);

} // namespace client
