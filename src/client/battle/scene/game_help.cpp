/*
 * Fills and shows one help panel from the loaded content tables, switching it between pages of
 * rules and pages of skills. Browsing goes through turn_page, which moves a separate counter for
 * each tab, while a piece's own skill is opened by place and leaves both counters alone. Both ways
 * end in show_page, which sets the tab, writes the words and only then shows the panel. Texts
 * travel as optionals, so that a missing translation is told apart from an empty one.
 */
#include "client/battle/scene/game_help.h"

#include "client/battle/scene/move_handler.h"
#include "client/core/common/tutorial.h"
#include "client/widgets/card_tile.h"
#include "support/log.h"

namespace client {

namespace {

/// A page's words in the player's language; none when the page lacks that language, and the field keeps
/// what it showed.
std::optional<std::string> words(const tables::LocalizedText& text) {
    return text.has(language()) ? std::optional(tr(text)) : std::nullopt;
}

} // namespace

void GameHelp::show_tutorial_game() {
    sibling<Tavrinel_MoveHandler>().hide_info_panels();
    // A step of 0 draws the current page again, in the player's present language.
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
    } else if (type == "skillinfo") {
        on_skills_ = true;
        show_tab();
    }
}

// Works on the counter of the tab that on_skills_ names, so the flag must be set before the call.
void GameHelp::turn_page(int step) {
    const auto& skills = content().skills_language.pages;
    const tables::TutorialPages& rules = content().tutorial.game_help;
    const int count = static_cast<int>(on_skills_ ? skills.size() : rules.size());
    int& index = on_skills_ ? counter_s : counter_g;
    // This has to come before the remainder below, which would divide by zero. The panel still
    // opens, with its former words and page number.
    if (count == 0) {
        show_page({}, {}, -1, 0);
        return;
    }
    // Adding count keeps the sum from going negative, since % keeps the sign in C++. With 5 pages,
    // -1 from index 0 gives 4 % 5 = 4, and +1 from index 4 gives 10 % 5 = 0.
    index = (index + step + count) % count;
    if (on_skills_) {
        // Browsed without a piece, a page has no reach and no value to fill in: its words stand as written.
        // A page without a name leaves the icon before.
        if (!skills[index].name.empty()) {
            GameTutorialHelp["img_gameinfoPic2"].set_picture(skill_icon(skills[index].name));
        }
        show_page(words(skills[index].title), words(skills[index].desc), index, count);
    } else {
        show_illustration(GameTutorialHelp["img_gameinfoPic"], rules[index].background);
        show_page(words(rules[index].titel), words(rules[index].text), index, count);
    }
}

int GameHelp::set_couter_to_Skill(const std::string& typ) const {
    const tables::SkillTexts& skills = content().skills_language;
    const auto found = skills.page_of.find(typ);
    return found == skills.page_of.end() ? 0 : static_cast<int>(found->second);
}

void GameHelp::setGameInfoViewWithValues(int counter, const std::string&, const std::string& dir, int val) {
    support::log::debug("{} {}", dir, val);
    const std::vector<tables::SkillText>& pages = content().skills_language.pages;
    on_skills_ = true;
    // The sign is tested on its own because cmp_greater_equal compares true values, and a negative
    // counter would pass it.
    if (counter < 0 || std::cmp_greater_equal(counter, pages.size())) {
        show_page({}, {}, -1, 0);
        return;
    }
    const tables::SkillText& page = pages[counter];
    std::optional<std::string> text = words(page.desc);
    // A missing text stays none, so show_page leaves the field as it is.
    if (text) {
        text = support::replace_all(*text, "{Y}", get_desc_from_xml_for_figure(dir));
        text = support::replace_all(*text, "{X}", std::to_string(val));
    }
    if (!page.name.empty()) {
        support::log::debug("{}ddddff", page.name);
        GameTutorialHelp["img_gameinfoPic2"].set_picture(skill_icon(page.name));
    }
    show_page(words(page.title), text, counter, static_cast<int>(pages.size()));
}

void GameHelp::show_tab() const {
    const Object panel = GameTutorialHelp;
    panel["tap_game"]["Focus"].set_active(!on_skills_);
    panel["tap_skill"]["Focus"].set_active(on_skills_);
    panel["img_gameinfoPic"].set_active(!on_skills_);
    panel["img_gameinfoPic2"].set_active(on_skills_);
}

void GameHelp::show_page(const std::optional<std::string>& title, const std::optional<std::string>& text,
                         int index, int count) {
    show_tab();
    const Object panel = GameTutorialHelp;
    // A page without the player's language leaves the words of the one before.
    if (title) {
        panel["txt_tutorial_title"].set_text(*title);
    }
    if (text) {
        panel["txt_tutorial"].set_text(*text);
    }
    // The index counts from 0 and the label from 1: index 0 of 5 reads "1/5".
    if (count > 0) {
        panel["txt_tutorial_page"].set_text(fmt::format("{}/{}", index + 1, count));
    }
    panel.show();
}

ENGINE_COMPONENT(GameHelp, GameTutorialHelp, show_tutorial_game, switchTutorial, left_step_tutorial_game,
                 right_step_tutorial_game);

} // namespace client
