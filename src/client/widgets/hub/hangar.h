#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/core/screen.h"

namespace client {

/// Fills a template "ufo_bonus". A UFO that the table lacks leaves it as it is.
void draw_ufo_bonus(const Object& panel, int ufo_id);

/// A pilot or a UFO on offer.
struct HangarChoice {
    int id = 0;
    bool chosen = false;
};

/// A card that can be the pilot.
class PlayerProfil_CellView : public Component {
public:
    void SetData(const HangarChoice& choice);

    Object playername, img_player, chosen;
    int player_id = 0;
};

/// Every card that the player has ever owned, by name.
class PlayerProfil_Controller : public ScrollerController<HangarChoice, PlayerProfil_CellView> {
public:
    void setPlayerProfilData(int chosen_card);
};

/// A UFO with its bonus.
class PlayerUfo_CellView : public Component {
public:
    void SetData(const HangarChoice& choice);

    Object chosen;
    int ufo_id = 0;
};

/// The UFOs that the player owns.
class PlayerUfo_Controller : public ScrollerController<HangarChoice, PlayerUfo_CellView> {
public:
    void setPlayerUfoData(int chosen_ufo);
};

/// The template "hangar_window": previews a pilot and a UFO, also on the hub's own, and saves both at once.
class MainScreen_UfoPlayer : public Component {
public:
    void openPanel();
    /// `window` is "player" or "ufo".
    void setPanelWindow(std::string window) const;
    void set_playerAvatar(Object row);
    void set_playerUfo(Object row);
    Routine saveCurrent();
    /// Sends a changed choice; once the server has taken it, the hub's UFO shows it and `saved` is called.
    Routine send_choice();
    void closePanel() const;

    Object _panelUfoPlayer, panel_player, panel_ufo, focus_player, focus_ufo;
    Object selected_ufo, pnl_curentBonus, bonus_info, next_ufo, HomescreenUfo;
    Ref<PlayerProfil_Controller> playerProfilController;
    Ref<PlayerUfo_Controller> playerUfoController;
    /// Called once the server has taken a new choice.
    Handler saved;
    /// Whether a pick shows at once on the hub's UFO too.
    bool previews_on_hub = true;

private:
    void show_selection() const;
    void keep_choice() const;

    int player_selected_ = 0, ufo_selected_ = 0;
};

} // namespace client
