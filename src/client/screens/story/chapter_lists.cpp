/*
 * Fills the two chapter lists and, when the account names a chapter in Storyholder, scrolls to it
 * and opens it. Story::on_start fills both lists first, because reopen_chapter searches their
 * rows. A cell's open_story and the reopening both end in StoryHandler, which receives the
 * chapter's row.
 */
#include "client/screens/story/chapter_lists.h"

#include "client/screens/story/mission_list.h"

namespace client {

namespace {

/// The quote under every chapter's name.
constexpr int text_chapter_quote = 54;

/// A character chapter opens once the slide to its list is under way.
constexpr float character_chapter_delay = 0.5f;

} // namespace

void StoryCellView::SetData(const StoryData& data) {
    data_ = data;
    const tables::StoryChapter& chapter = *data.chapter;
    // The colour comes from the first mission, so a chapter needs at least one.
    img_hud_box.set_color(story_color(chapter.missions.front()));
    story_img.set_picture(bundles().Load_StoryMissionsImage(chapter.picture));
    story_id.set_text(chapter.id);
    story_name.set_text(tr(chapter.desc));
    story_tagline.set_text(tr(text_chapter_quote));
    // won needs an entry for each medal, since at() throws on a missing one.
    for (size_t difficulty = 0; difficulty < medals.size(); ++difficulty) {
        medals[difficulty].set_active(data.won.at(difficulty));
    }
    // Tested first because a view may be set up without this object.
    if (blockStrory) {
        blockStrory.set_active(!data.show);
    }
}

void StoryCellView::open_story() const {
    scripts().get<StoryHandler>().open_story(data_);
}

void Story::on_start() {
    scroller_Story->show(chapter_rows(content().story));
    scroller_StoryPlayer->show(chapter_rows(content().story_player));
    if (user().Storyholder != 0 && (user().Storyholdtyp == "Story" || user().Storyholdtyp == "Player")) {
        run(reopen_chapter(user().Storyholdtyp == "Story"));
    }
}

Routine Story::reopen_chapter(bool main_story) {
    const StoryScrollerController& list = main_story ? *scroller_Story : *scroller_StoryPlayer;
    const auto row = std::ranges::find(list.rows(), user().Storyholder,
                                       [](const StoryData& data) { return data.chapter->id; });
    if (row == list.rows().end()) {
        co_return;
    }
    list.scroller->jump_to(static_cast<int>(row - list.rows().begin()));
    switch_story(main_story);
    if (!main_story) {
        co_await wait_seconds(character_chapter_delay);
    }
    // row still points into the list's rows after the wait, so the list must not be filled again
    // during that half second.
    sibling<StoryHandler>().open_story(*row);
}

void Story::switch_story(bool dir) {
    // exchange stores the new side and returns the old one, so asking for the list already in
    // front triggers no second slide.
    if (std::exchange(main_story_in_front_, dir) != dir) {
        canvas.trigger(dir ? "Down" : "Up");
        btn_up["Focus"].set_active(dir);
        btn_down["Focus"].set_active(!dir);
    }
}

ENGINE_COMPONENT(StoryCellView, img_hud_box, story_img, story_id, story_name, story_tagline, blockStrory,
                 medals, open_story);
ENGINE_COMPONENT(StoryScrollerController, scroller);
ENGINE_COMPONENT(Story, scroller_Story, scroller_StoryPlayer, canvas, btn_up, btn_down, switch_story);

} // namespace client
