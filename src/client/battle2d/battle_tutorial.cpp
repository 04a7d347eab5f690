/*
 * Opens a sequence of tutorial pages by its key, turns them with the button and stores a flag
 * after the last, which keeps the sequence from opening again. pagetyp holds the key of the open
 * sequence and is empty when none is open. explain and WaitforTutorial both go through
 * battleTutorial, which sets the state, and show_page, which draws the page or closes the
 * sequence. Closing clears pagetyp, and that also ends a running WaitforTutorial.
 */
#include "client/battle2d/battle_tutorial.h"

#include "client/battle/scene/game_start.h"
#include "client/core/common/tutorial.h"

namespace client {

namespace {

constexpr int text_ok = 1000, text_next = 1007;

/// The speech box of each text position.
constexpr std::pair<std::string_view, const char*> boxes[] = {
    {"left", "LeftDialog"}, {"right", "RightDialog"}, {"middle", "MiddleDialog"}};

// The preference that marks a sequence as read, such as "Tutorial_B_SKILLWAHL"; 0 means unread.
// With another prefix, sequences already read would open again.
std::string flag_of(const std::string& Typ) {
    return "Tutorial_B_" + Typ;
}

} // namespace

bool BattleTutorial::explain(const Selection& selection) {
    std::string key;
    Subject subject;
    if (selection.has_square()) {
        key = selection.chosen_skill() ? "SKILLEINSATZ" : "SKILLWAHL";
    } else if (selection.has_piece()) {
        key = sibling<Battle_FieldPlayers>().piece(selection.turn().piece).CARD_TYPE;
        subject = {key + "W", get_skillname_from_xml_for_skill(key)};
    }
    // The sequence is open already and stays at its current page instead of starting over.
    if (key == pagetyp) {
        return false;
    }
    // This comes first because battleTutorial returns early for a sequence that is read or
    // unknown, and the old page would then stay on the screen.
    hideBattleTutorial();
    battleTutorial(key, subject);
    return pagetyp == key;
}

Routine BattleTutorial::explain_end(bool win) {
    const std::string key = win ? "SCHACHMAT_PLAYER" : "SCHACHMAT_ENEMY";
    if (has_lost_a_piece(Side::Player)) {
        co_await WaitforTutorial(key);
    }
}

void BattleTutorial::hideBattleTutorial() {
    CanvasBattleTutorial.hide();
    pagetyp.clear();
}

std::string BattleTutorial::suffix(Side side) const {
    return side == sibling<Tavrinel_GameStart>().own_side() ? "_PLAYER" : "_ENEMY";
}

bool BattleTutorial::has_lost_a_piece(Side side) const {
    // Side::Player means player_graveyard whichever side this device plays, whereas suffix
    // compares the side with own_side().
    const protocol::Battledata& battle = sibling<Tavrinel_GameStart>().last_battle();
    return !(side == Side::Player ? battle.player_graveyard : battle.enemy_graveyard).empty();
}

Routine BattleTutorial::WaitforTutorial(std::string Typ, Subject subject) {
    battleTutorial(Typ, subject);
    // A page that is put away unread no longer holds the playback either.
    while (game().preferences.get_int(flag_of(Typ)) == 0 && pagetyp == Typ) {
        // The flag and the key are looked at once a second, so the wait can outlast the page by up
        // to about a second.
        co_await wait_seconds(1);
    }
}

void BattleTutorial::battleTutorial(const std::string& Typ, Subject subject) {
    const auto& sequences = content().tutorial.battle_sequences;
    const auto sequence = sequences.find(Typ);
    if (sequence == sequences.end() || game().preferences.get_int(flag_of(Typ)) != 0) {
        return;
    }
    // A sequence without pages has been read as soon as it opens.
    if (sequence->second.empty()) {
        game().preferences.set_int(flag_of(Typ), 1);
        hideBattleTutorial();
        return;
    }
    // textpos is not reset with the rest, so a first page without a position of its own takes the
    // last one used.
    pagetyp = Typ;
    currentstep = 0;
    subject_ = std::move(subject);
    show_page();
}

void BattleTutorial::battleTutorialButton() {
    ++currentstep;
    show_page();
}

void BattleTutorial::show_page() {
    const tables::TutorialPages& pages = content().tutorial.battle_pages(pagetyp);
    if (currentstep >= pages.size()) {
        // The flag has to be stored before the closing, which clears the pagetyp that its name is
        // made from.
        game().preferences.set_int(flag_of(pagetyp), 1);
        hideBattleTutorial();
        return;
    }
    const tables::TutorialPage& page = pages[currentstep];
    // A "text_pos" after the page's text holds from the next page on.
    const std::string box_pos =
        std::ranges::count(page.texts_before_pos, user().User_language) > 0 ? textpos : page.text_pos;
    // box_pos is taken before this update. With textpos at "middle" and a page that says "left", a
    // language listed in texts_before_pos still gets the middle box here, and the left one on a
    // next page that names none.
    if (!page.text_pos.empty()) {
        textpos = page.text_pos;
    }
    // Only the first page of a sequence about a skill, a passive or a kind names it and shows its icon.
    const bool first = currentstep == 0 && !subject_.icon.empty();
    const std::string text =
        first ? support::replace_all(tr(page.text), "(X)", subject_.name) : tr(page.text);
    const Object highlight = CanvasBattleTutorial["img_tutorial_square"];
    highlight.set_active(!page.square.empty());
    if (highlight.active()) {
        show_illustration(highlight, page.square);
    }
    for (const auto& [position, name] : boxes) {
        const Object box = CanvasBattleTutorial[name];
        box.set_active(position == (box_pos.empty() ? textpos : box_pos));
        if (!box.active()) {
            continue;
        }
        show_illustration(box["img_tutorial_back"], page.background);
        box["txt_tutorial_" + std::string(position)].set_text(text);
        // Of three pages, steps 0 and 1 get text_next and step 2 gets text_ok.
        box["btn_tutorial"]["Text"].set_text(tr(currentstep + 1 < pages.size() ? text_next : text_ok));
        // A box may come without a badge. On the first page of a sequence without an icon, the
        // badge is hidden and its old picture cleared.
        if (const Object badge = box.find("Badge"); badge && currentstep == 0) {
            badge.set_active(first);
            badge["Skill_img"].set_picture(first ? bundles().SkillIconsLoad(subject_.icon) : Picture());
        }
    }
    CanvasBattleTutorial.show();
}

ENGINE_COMPONENT(BattleTutorial, CanvasBattleTutorial, battleTutorialButton);

} // namespace client
