/*
 * Lets the player try out a pilot and a UFO before saving the pair. A pick changes
 * `player_selected_` or `ufo_selected_`, and `show_selection` redraws lists, previews and bonus
 * from these two. The user state stays untouched until the server accepts the choice and
 * `keep_choice` copies it over. `openPanel` starts again from the user state, which drops picks
 * left from an earlier visit.
 */
#include "client/widgets/hub/hangar.h"

#include <algorithm>

#include "client/widgets/ufo.h"

namespace client {

namespace {

constexpr int text_next_ufo = 2106, text_more_gold = 2107, text_more_experience = 2108, text_for_race = 2109;

// A null `ufo` gives an empty text. Raising stats is tested before the effect, and whatever is
// neither that nor "GOLD" reads as more experience.
std::string describe_bonus(const tables::Ufo* ufo) {
    if (!ufo) {
        return {};
    }
    return tr(ufo->raises_stats()     ? text_for_race
              : ufo->effect == "GOLD" ? text_more_gold
                                      : text_more_experience);
}

// Takes the first UFO in table order whose level is above the player's, so it is the nearest one
// as long as the table rises by level. At level 10, a UFO of level 10 is passed over. With none
// left the text is empty.
std::string describe_next_ufo() {
    const auto next = std::ranges::find_if(content().ufos,
                                           [](const tables::Ufo& ufo) { return ufo.level > user().Userlvl; });
    return next == content().ufos.end() ? "" : tr(text_next_ufo, next->level);
}

} // namespace

void draw_ufo_bonus(const Object& panel, int ufo_id) {
    const tables::Ufo* ufo = content().ufos.find(ufo_id);
    if (!ufo) {
        return;
    }
    // A bonus of another kind shows no icon and keeps the value as it was.
    panel["bonus_target"].set_active(ufo->raises_stats());
    const bool known = ufo->raises_stats() || ufo->typ == "BONUS";
    panel["bonus_typ"].set_active(known);
    if (!known) {
        return;
    }
    if (ufo->raises_stats()) {
        panel["bonus_target"].set_picture(bundles().SkillIconsLoad(ufo->target));
        panel["bonus_typ"].set_picture(bundles().SkillIconsLoad(ufo->effect));
    } else {
        panel["bonus_typ"].set_picture(
            bundles().Load_ShopAsset(ufo->effect == "GOLD" ? "icon_coin" : "icon_exp"));
    }
    // A stat bonus is a plain amount and the other kind a percentage: a value of 5 reads "+5" or
    // "+5%".
    panel["bonus_val"].set_text(fmt::format("+{}{}", ufo->value, ufo->raises_stats() ? "" : "%"));
}

void PlayerProfil_CellView::SetData(const HangarChoice& choice) {
    player_id = choice.id;
    playername.set_text(cards().card(player_id).name);
    img_player.set_picture(bundles().Load_Players_Front(player_id));
    chosen.set_active(choice.chosen);
}

void PlayerProfil_Controller::setPlayerProfilData(int chosen_card) {
    std::vector<HangarChoice> pilots;
    // Walks the card table rather than the archive, so a card gives one row however often the
    // archive names it. The archive keeps its ids as strings, hence the conversion before
    // comparing.
    for (const GameStart_Carddata_Info& card : content().cards) {
        if (std::ranges::count(user().Player_archiv, std::to_string(card.id), &protocol::PlayerArchiv::id) >
            0) {
            pilots.push_back({card.id, card.id == chosen_card});
        }
    }
    // Compares names without regard to case; the stable sort leaves cards of equal name in table
    // order.
    std::ranges::stable_sort(
        pilots, {}, [](const HangarChoice& pilot) { return support::to_lower(cards().card(pilot.id).name); });
    show(std::move(pilots));
}

void PlayerUfo_CellView::SetData(const HangarChoice& choice) {
    ufo_id = choice.id;
    draw_ufo(object(), ufo_id, 0);
    draw_ufo_bonus(object(), ufo_id);
    chosen.set_active(choice.chosen);
}

void PlayerUfo_Controller::setPlayerUfoData(int chosen_ufo) {
    std::vector<HangarChoice> ufos;
    for (const protocol::UfoArchiv& owned : user().Ufo_archiv) {
        // An owned UFO that the table lacks gets no row; the others keep the order in which the
        // player's list has them.
        if (content().ufos.contains(owned.id)) {
            ufos.push_back({owned.id, owned.id == chosen_ufo});
        }
    }
    show(std::move(ufos));
}

void MainScreen_UfoPlayer::openPanel() {
    player_selected_ = user().Player_profil;
    ufo_selected_ = user().Player_ufo;
    next_ufo.set_text(describe_next_ufo());
    setPanelWindow("player");
    show_selection();
    _panelUfoPlayer.show();
}

void MainScreen_UfoPlayer::setPanelWindow(std::string window) const {
    panel_player.set_active(window == "player");
    focus_player.set_active(window == "player");
    panel_ufo.set_active(window == "ufo");
    focus_ufo.set_active(window == "ufo");
}

// Reads the id that `SetData` left in the row, so `row` has to be a filled cell of the pilot list.
void MainScreen_UfoPlayer::set_playerAvatar(Object row) {
    player_selected_ = row.get<PlayerProfil_CellView>().player_id;
    show_selection();
}

void MainScreen_UfoPlayer::set_playerUfo(Object row) {
    ufo_selected_ = row.get<PlayerUfo_CellView>().ufo_id;
    show_selection();
}

// Refills both lists at a pick, since the chosen mark is part of the row data and has to move from
// the old row to the new one.
void MainScreen_UfoPlayer::show_selection() const {
    playerProfilController->setPlayerProfilData(player_selected_);
    playerUfoController->setPlayerUfoData(ufo_selected_);
    draw_ufo(selected_ufo, ufo_selected_, player_selected_);
    if (previews_on_hub) {
        draw_ufo(HomescreenUfo, ufo_selected_, player_selected_);
    }
    draw_ufo_bonus(pnl_curentBonus, ufo_selected_);
    bonus_info.set_text(describe_bonus(content().ufos.find(ufo_selected_)));
}

// An unchanged choice closes the panel without asking the server. If the reply is not accepted,
// the panel stays open with the picks in place, and `saved` is not called.
Routine MainScreen_UfoPlayer::saveCurrent() {
    if (ufo_selected_ != user().Player_ufo || player_selected_ != user().Player_profil) {
        const std::string link =
            fill(ApiLinks::SaveSettings, {{"UFO", ufo_selected_}, {"PLAYER", player_selected_}});
        const Reply reply = co_await ask_server(link);
        if (!accept(reply, holding::none)) {
            co_return;
        }
        // Comes before `saved` and `closePanel`, so that both run with the new choice already in
        // the user state.
        keep_choice();
        saved.call(object());
    }
    closePanel();
}

// Unlike `saveCurrent`, leaves the panel's visibility alone, so it redraws the hub's UFO itself.
Routine MainScreen_UfoPlayer::send_choice() {
    if (ufo_selected_ == user().Player_ufo && player_selected_ == user().Player_profil) {
        co_return;
    }
    const std::string link =
        fill(ApiLinks::SaveSettings, {{"UFO", ufo_selected_}, {"PLAYER", player_selected_}});
    const Reply reply = co_await ask_server(link);
    if (accept(reply, holding::none)) {
        keep_choice();
        draw_own_ufo(HomescreenUfo);
        saved.call(object());
    }
}

void MainScreen_UfoPlayer::keep_choice() const {
    // The reply says nothing of the choice: a saved one is what was sent.
    user().Player_ufo = ufo_selected_;
    user().Player_profil = player_selected_;
}

// Draws the player's own UFO on the hub again, which replaces a preview that was not saved.
void MainScreen_UfoPlayer::closePanel() const {
    draw_own_ufo(HomescreenUfo);
    _panelUfoPlayer.hide();
}

ENGINE_COMPONENT(PlayerProfil_CellView, playername, img_player, chosen);
ENGINE_COMPONENT(PlayerProfil_Controller, scroller);
ENGINE_COMPONENT(PlayerUfo_CellView, chosen);
ENGINE_COMPONENT(PlayerUfo_Controller, scroller);
ENGINE_COMPONENT(MainScreen_UfoPlayer, _panelUfoPlayer, panel_player, panel_ufo, focus_player, focus_ufo,
                 selected_ufo, pnl_curentBonus, bonus_info, next_ufo, HomescreenUfo, playerProfilController,
                 playerUfoController, saved, previews_on_hub, openPanel, setPanelWindow, set_playerAvatar,
                 set_playerUfo, saveCurrent, closePanel);

} // namespace client
