/*
 * Opens and closes the arena's side panels: the list of all ranks, and the highscores with one tab
 * for the dome and one for the event. Arena_Buttons makes a panel visible and then has the
 * matching list controller load its rows. The player's ArenaRank decides which planets are locked,
 * where the rank list scrolls to and whether the dome tab can be used.
 */
#include "client/screens/progression/event_screen.h"
#include "client/widgets/ranking_list.h"
#include "rules/events.h"

namespace client {

namespace {

constexpr int text_rank = 1907;

/// One planet of the list of all ranks.
class ArenaStage_CellView : public Component {
public:
    void SetData(const tables::ArenaStage& stage) const {
        // At rank 4 the stages 1 to 4 are unlocked, stage 4 carries the "here" mark, and stage 5
        // and above are dimmed and locked.
        const bool planet_locked = user().ArenaRank < stage.lvl;
        planetname.set_text(stage.world);
        planetrank.set_text(tr(text_rank, stage.lvl));
        planetpic.set_picture(arena_planet(stage.lvl));
        // Written in both cases, so a cell that is filled again does not keep the dimming of its
        // former stage.
        planetpic.set_alpha(planet_locked ? 0.2f : 1);
        lock.set_active(planet_locked);
        here.set_active(user().ArenaRank == stage.lvl);
    }

    Object planetname, planetrank, planetpic, lock, here;
};

class ArenaStage_ScrollerController : public ScrollerController<tables::ArenaStage, ArenaStage_CellView> {
public:
    void load_arenastages() {
        show({content().arena.begin(), content().arena.end()});
        // Rows count from 0 and ranks from 1, so rank 4 jumps to row 3. This holds only while the
        // arena table lists its stages in ascending order without gaps.
        scroller->jump_to(user().ArenaRank - 1, 0.5f);
    }
};

/// The arena's side panels.
class Arena_Buttons : public Component {
public:
    void f_showArenaInfo() const {
        open(arenaInfo, true);
        sibling<ArenaStage_ScrollerController>().load_arenastages();
    }
    void f_closeArenaInfo() const { open(arenaInfo, false); }

    void f_showHighscore() const {
        // The panel opens on the dome tab for players in the dome and on the event tab for
        // everyone else.
        mark_tab(in_the_dome());
        // The dome's own list opens with the dome; until then its tab shows a lock.
        arenaHighscore["Top_Highscore"].get<Button>().set_enabled(in_the_dome());
        arenaHighscore["Top_Highscore"]["dome_lock"].set_active(!in_the_dome());
        open(arenaHighscore, true);
        ranking().load_BattleDomeRanking();
        // In the dome the rankings take its place.
        if (in_the_dome()) {
            BattleDome.hide();
        }
    }
    void f_hideHighscore() const {
        open(arenaHighscore, false);
        // Brings back what f_showHighscore hid. Below the dome rank BattleDome was not touched, so
        // it must not be shown here either.
        if (in_the_dome()) {
            BattleDome.show();
        }
    }

    /// "Dome", which only the dome's players may choose, or "Event".
    void f_switchHigscoreList(const std::string& typ) const {
        // Any other text, or "Dome" below the dome rank, leaves both the tab and the list as they
        // are.
        if ((typ == "Dome" && in_the_dome()) || typ == "Event") {
            mark_tab(typ == "Dome");
            ranking().set_rankinglist(support::to_lower(typ));
        }
    }

    void f_showArenaWebsite() const { game().open_page(in_own_language(website)); }

    Object arenaInfo, arenaHighscore, Ufo_beams, BattleDome;
    /// The path of the information page on the game's site.
    std::string website;

private:
    static bool in_the_dome() { return user().ArenaRank == rules::dome_rank; }

    BattleDomeScore_ScrollerController& ranking() const {
        return arenaHighscore.get<BattleDomeScore_ScrollerController>();
    }

    // Both panels go through here, so the beams go off when one opens and come back when one
    // closes.
    void open(const Object& panel, bool opened) const {
        panel.set_active(opened);
        Ufo_beams.set_active(!opened);
    }

    // Writes both marks together, so exactly one tab has the focus.
    void mark_tab(bool dome) const {
        arenaHighscore["Top_Highscore"]["Focus"].set_active(dome);
        arenaHighscore["Top_Highscore_Event"]["Focus"].set_active(!dome);
    }
};

ENGINE_COMPONENT(ArenaStage_CellView, planetname, planetrank, planetpic, lock, here);
ENGINE_COMPONENT(ArenaStage_ScrollerController, scroller);
ENGINE_COMPONENT(Arena_Buttons, arenaInfo, arenaHighscore, Ufo_beams, BattleDome, website, f_showArenaInfo,
                 f_closeArenaInfo, f_showHighscore, f_hideHighscore, f_switchHigscoreList,
                 f_showArenaWebsite);

} // namespace

} // namespace client
