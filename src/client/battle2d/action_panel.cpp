/*
 * Moves, fills and counts one card of a duel. The frame step slides it by one fraction, opened_,
 * which fades and places it alike. fill copies the piece into piece_, and count then changes that
 * copy through value_of while show_values rewrites the rows, so the caller's piece keeps its own
 * values. Popups and the slide inwards need panel_mode().
 */
#include "client/battle2d/action_panel.h"

#include "client/battle/playback/step_controller.h"
#include "client/widgets/card_tile.h"

namespace client {

namespace {

constexpr float slide_seconds = 0.35f, slide_distance = 1300;

} // namespace

bool panel_mode() {
    return animation_mode() == 1;
}

void ActionPanel::on_frame() {
    // The share of the slide that this frame covers: a frame of 0.035 s gives 0.1, so a full slide
    // takes ten of them.
    const float step = world().time.delta / slide_seconds;
    opened_ = std::clamp(opened_ + (show && panel_mode() ? step : -step), 0.0f, 1.0f);
    Card.set_active(opened_ > 0);
    Card.set_alpha(std::min(2 * opened_, 1.0f));
    // The cube makes the card slow down as it arrives. At opened_ 0.5 it is 0.125 * 1300 = 162.5
    // from its place, and already opaque.
    Card.set_local_position({side * slide_distance * std::pow(1 - opened_, 3), 0, 0});
}

void ActionPanel::fill(const protocol::Player& piece, const std::string& usedSkill) {
    piece_ = piece;
    Card["Name"].set_text(piece.CARD_NAME);
    Card["Scenery"].set_picture(bundles().SkillIconsLoad("card_back_" + support::to_lower(piece.CARD_RACE)));
    Card["Kind"].set_picture(bundles().SkillIconsLoad((side < 0 ? "sW" : "sB") + piece.CARD_TYPE));
    Card["usedSkill"].set_active(!usedSkill.empty());
    // The empty picture replaces the icon of an earlier fill.
    Card["usedSkill_img"].set_picture(usedSkill.empty() ? Picture() : skill_icon(usedSkill));
    play(bundles().LoadRuntimeAnimatorController(piece.card_id));
    show_values();
}

void ActionPanel::play(const Controller& motion) const {
    Card["Portrait"].get<Animator>().play(motion);
}

void ActionPanel::show_effect(const std::string& name) const {
    if (Card.shown()) {
        create_effect(name, Card["Hit"], Card["Hit"].position());
    }
}

void ActionPanel::createStatsChangePopup(Stat stat, const std::string& textvalue, const std::string& icon,
                                         Color theBoxColor) const {
    if (panel_mode()) {
        const Popup popup{.status = icon, .icon = icon, .color = theBoxColor};
        create_popup(popup, pnl_AnimationField, row_of(stat)["Popup"].position())["Text"].set_text(textvalue);
    }
}

// Each value is worked out from start and not from the one before, so rounding errors do not add
// up. From 5 with a change of -8, t = 0.5 gives 1, and t = 1 gives 0 instead of -3.
Routine ActionPanel::count(Stat stat, int change, float seconds) {
    const int start = value_of(stat);
    co_await tween(panel_mode() ? seconds : 0, [&](float t) {
        value_of(stat) = std::max(start + static_cast<int>(std::lrint(change * t)), 0);
        show_values();
    });
}

int& ActionPanel::value_of(Stat stat) {
    return stat == Stat::ATT      ? piece_.CARD_ATTACK
           : stat == Stat::HEALTH ? piece_.CARD_HEALTH
                                  : piece_.CARD_ENERGY;
}

Object ActionPanel::row_of(Stat stat) const {
    // The names must stay in the order of Stat, whose value is the index.
    constexpr const char* rows[] = {"Stats_ATT", "Stats_HEALTH", "Stats_ENERGY"};
    return Card[rows[static_cast<size_t>(stat)]];
}

void ActionPanel::show_values() {
    for (const Stat stat : {Stat::ATT, Stat::HEALTH, Stat::ENERGY}) {
        row_of(stat)["Value"].set_text(value_of(stat));
    }
    // A life that has run out reads "0" in the colour that it had last.
    if (piece_.CARD_HEALTH >= 1) {
        row_of(Stat::HEALTH)["Value"].set_color(life_color(piece_));
    }
}

ENGINE_COMPONENT(ActionPanel, side, Card, pnl_AnimationField);

} // namespace client
