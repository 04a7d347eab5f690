/*
 * Fills the large card template from a `CardFace`. `load_PlayerCard` stores the face first,
 * because the helpers for rarity, level and figure take no arguments and read `face_`. Texts,
 * icons, rarity and level are written afresh on each load, while figure and scenery are touched
 * only when the card id changes.
 */
#include "client/widgets/card_view.h"

#include "rules/card_levels.h"

namespace client {

namespace {

constexpr int text_level = 1020;
constexpr Color reached = Color::rgb(0xFFC23C);
constexpr Color unreached = Color::rgb(0x4A5494);

} // namespace

void CardView::load_PlayerCard(CardFace card_face) {
    // Has to be read before `face_` is overwritten. The same card at another level keeps its
    // figure, so its animation does not start over.
    const bool same_figure = face_.card_id == card_face.card_id;
    face_ = std::move(card_face);
    const Object view = object();
    view["txt_Name"].set_text(face_.card().name);
    // A card that the table lacks shows no pictures, nor a type of no kind its kind.
    view["Kind"].set_picture(tables::is_piece_kind(face_.kind) ? bundles().SkillIconsLoad(face_.kind + "W")
                                                               : Picture());
    view["Race"].set_picture(face_.card().race.empty() ? Picture()
                                                       : bundles().SkillIconsLoad(face_.card().race));
    view["Attack"]["Text_Value"].set_text(face_.shown_attack());
    view["Health"]["Text_Value"].set_text(face_.shown_health());
    view["Energy"]["Text_Value"].set_text(face_.shown_energy());
    fill_skill_lines(view["pnl_skills"], face_);
    show_rarity();
    show_level();
    if (!same_figure) {
        show_figure();
    }
}

void CardView::show_figure() const {
    const Object figure = object()["Figure"];
    const int id = face_.card_id;
    if (!cards().Dic_cards().contains(id)) {
        // The view is reused for card after card, so the empty picture and controller must replace
        // those of the card before.
        figure.set_picture(Picture());
        figure.get_or_add<Animator>().play(Controller());
        object()["Scenery"].set_picture(Picture());
        return;
    }
    // One test picks both picture and controller, since a controller from the card's bundle must
    // not drive the plain body picture.
    const bool downloaded = bool(bundles().LoadAssetBundle(card_bundle(id)));
    figure.set_picture(downloaded ? bundles().LoadActiveTouchedPlayerCard(id) : bundles().player_body(id));
    figure.get_or_add<Animator>().play(downloaded ? bundles().LoadRuntimeAnimatorController(id)
                                                  : Controller());
    object()["Scenery"].set_picture(
        bundles().SkillIconsLoad("card_back_" + support::to_lower(face_.card().race)));
}

void CardView::show_rarity() const {
    const int rarity = face_.card().rarity;
    for (const char* part : {"Aura", "Frame", "Rays"}) {
        object()[part].set_color(rarity_color(rarity));
    }
    // Stars count from 1 in child order: rarity 3 lights the first three and turns the others off.
    for (int stars = 0; const Object& star : object()["Stars"].children()) {
        star.set_active(++stars <= rarity);
    }
}

void CardView::show_level() const {
    const Object view = object();
    const int rarity = face_.card().rarity;
    const int tier_size = rules::tier_size(rarity);
    const int prestige = rules::get_prestige(rarity, face_.level);
    view["txt_level"].set_text(fmt::format("{} {}", tr(text_level), face_.level));
    // A card at level 0, whose level the table lacks, shows its tier full.
    const int reached_steps = face_.level == 0 ? tier_size : face_.level - prestige * tier_size;
    for (int step = 0; const Object& bar : view["LevelBar"].children()) {
        // Bars beyond the tier's size are hidden. `step` is raised here and read again below, so
        // these two lines must keep their order.
        bar.set_active(++step <= tier_size);
        bar.set_color(step <= reached_steps ? reached : unreached);
    }
    // The marks add up: prestige 1 colours the first, prestige 2 both.
    for (int tier = 1; tier <= 2; ++tier) {
        view[fmt::format("Prestige_{}", tier)].set_color(tier <= prestige ? Color() : unreached);
    }
    const Object flashes = view["Flashes"];
    flashes["Flash_top"].set_active(prestige >= 1);
    flashes["Flash_bottom"].set_active(prestige >= 1);
    flashes["Flash_left"].set_active(prestige >= 2);
    flashes["Flash_right"].set_active(prestige >= 2);
    flashes["Flash_player"].set_active(face_.level == rules::top_level(rarity));
    view["Rays"].set_alpha(face_.level == rules::top_level(rarity) ? 1 : 0.4f);
}

ENGINE_COMPONENT(CardView);

} // namespace client
