/*
 * Shows what the next level of the card under edit brings and costs, and buys it. Each opening
 * reads the unit afresh from the account by Player_edit_key and derives one level state, which
 * decides what is visible. A purchase that is accepted runs the same setup again, so the open
 * window moves on to the following level, the fusion hint or the maximum.
 */
#include "client/screens/collection/player_editor.h"

namespace client {

/// The window of the card's scene in which its next level is bought for runes.
class PlayerEditor_Upgrade : public Component {
public:
    void setup_upgrade_window() const {
        using enum rules::LevelState;
        const protocol::PlayerObj& unit = cards().Dic_invenarPlayer.at(cards().Player_edit_key);
        const rules::LevelState state = rules::level_state(unit.card_lvl, unit.rarity);
        show_side("From", unit, unit.card_lvl);
        // Only a buyable level is previewed: a buyable card at level 4 shows 4 and 5, while in the
        // other states both sides get the current level.
        show_side("To", unit, unit.card_lvl + (state == Buyable ? 1 : 0));
        _upgrade["Text_Price"].set_text(cards().prices(unit).cost);

        for (const char* part : {"To_Player", "CostInfo", "Button_LevelUpUse"}) {
            _upgrade[part].set_active(state == Buyable);
        }
        for (const char* part : {"Text_Fusion", "Button_Fusion"}) {
            _upgrade[part].set_active(state == FusionNeeded);
        }
        // At the maximum this slider stays, drawn for the current level beside the MAX text.
        _upgrade["To_Slider"].set_active(state != FusionNeeded);
        _upgrade["Text_MAX"].set_active(state == Max);
        _upgrade.show();
    }

    void close_upgrade_window() const { _upgrade.hide(); }

    Routine buy_upgrade() const {
        const std::string link = fill(ApiLinks::UpgradeCard, {{"INCardID", cards().Player_edit_key}});
        const Reply reply = co_await ask_server(link);
        // The decks hold the card at its new level; which of them is active stays as it was.
        const Holdings decks = holding::deck_1 | holding::deck_2 | holding::deck_3;
        // This comes before the redraw, which reads level and price from the account. After a
        // refusal the window stays as it was.
        if (accept(reply, holding::runes | holding::cards | decks)) {
            play_sound("runtime_assets/playerupgrade");
            world().assets.prefab("card_fanfare").instantiate(_upgrade["From_Player"]);
            object().get<PlayerEditor>().show_own_level();
            setup_upgrade_window();
        }
    }

    Object _upgrade;

private:
    void show_side(const std::string& side, const protocol::PlayerObj& unit, int level) const {
        _upgrade[side + "_Player"].get<CardTile>().set_player(CardFace::of(unit.card_id, level));
        show_level_progress(_upgrade[side + "_Slider"], level, unit.rarity, rules::ProgressStyle::Popup);
    }
};

ENGINE_COMPONENT(PlayerEditor_Upgrade, _upgrade, setup_upgrade_window, close_upgrade_window, buy_upgrade);

} // namespace client
