#include "client/battle/scene/game_help.h"

#include "client/battle/scene/move_handler.h"
#include "client/core/common/tutorial.h"
#include "client/widgets/card_tile.h"
#include "support/log.h"

namespace client {

void GameHelp::show_tutorial_game() {
    sibling<Tavrinel_MoveHandler>().hide_info_panels();
    turn_page(0);
}

void GameHelp::switchTutorial(std::string type) {
    if (type == "tutorial") {
        game().open_page("/pages/tutorial/" + language());
        return;
    }
    if (type == "game" || type == "skill") {
        on_skills_ = type == "skill";
        turn_page(0);
    }
}

void GameHelp::turn_page(int step) {
    const auto& skills = content().skills_language.pages;
    const tables::TutorialPages& rules = content().tutorial.game_help;
    const int count = static_cast<int>(on_skills_ ? skills.size() : rules.size());
    int& index = on_skills_ ? counter_s : counter_g;
    if (count == 0) {
        show_page({}, {}, -1, 0);
        return;
    }
    index = (index + step + count) % count;
    if (on_skills_) {
        // Browsed without a piece, a page has no reach and no value to fill in: its words stand as written.
        GameTutorialHelp["img_gameinfoPic2"].set_picture(skill_icon(skills[index].name));
        show_page(tr(skills[index].title), tr(skills[index].desc), index, count);
    } else {
        show_illustration(GameTutorialHelp["img_gameinfoPic"], rules[index].background);
        show_page(tr(rules[index].titel), tr(rules[index].text), index, count);
    }
}

void GameHelp::setGameInfoViewWithValues(const std::string& type, const std::string& dir, int val) {
    support::log::debug("{} {}", dir, val);
    const tables::SkillTexts& skills = content().skills_language;
    on_skills_ = true;
    if (skills.pages.empty()) {
        show_page({}, {}, -1, 0);
        return;
    }
    // A type without a page of its own opens the first one.
    const auto found = skills.page_of.find(type);
    const size_t index = found == skills.page_of.end() ? 0 : found->second;
    const tables::SkillText& page = skills.pages[index];
    const std::string text = support::replace_all(tr(page.desc), "{Y}", get_desc_from_xml_for_figure(dir));
    support::log::debug("{}ddddff", page.name);
    GameTutorialHelp["img_gameinfoPic2"].set_picture(skill_icon(page.name));
    show_page(tr(page.title), support::replace_all(text, "{X}", std::to_string(val)), static_cast<int>(index),
              static_cast<int>(skills.pages.size()));
}

void GameHelp::show_page(const std::string& title, const std::string& text, int index, int count) {
    const Object panel = GameTutorialHelp;
    panel["tap_game"]["Focus"].set_active(!on_skills_);
    panel["tap_skill"]["Focus"].set_active(on_skills_);
    panel["img_gameinfoPic"].set_active(!on_skills_);
    panel["img_gameinfoPic2"].set_active(on_skills_);
    // A page without the player's language leaves the words of the one before.
    if (!title.empty()) {
        panel["txt_tutorial_title"].set_text(title);
    }
    if (!text.empty()) {
        panel["txt_tutorial"].set_text(text);
    }
    if (count > 0) {
        panel["txt_tutorial_page"].set_text(fmt::format("{}/{}", index + 1, count));
    }
    panel.show();
}

ENGINE_COMPONENT(GameHelp, GameTutorialHelp, show_tutorial_game, switchTutorial, left_step_tutorial_game,
                 right_step_tutorial_game);

} // namespace client
