/*
 * Presents the speakers of a dialogue, either as a box that types a line out or as a full-size
 * showcase card. `show_message` starts a line and `on_frame` reveals it by game time until
 * `show_whole_line` ends the typing. The text's `revealed` count is also the typing state: zero or
 * more means typing, -1 means that the whole line is shown. Voices and motions come from a card's
 * own bundle and are left out without it.
 */
#include "client/screens/story/speakers.h"

#include <algorithm>

namespace client {

namespace {

constexpr double seconds_per_character = 0.05;

/// Where the effects of one family stand behind the left and the right card.
struct EffectPlace {
    std::string_view family;
    Vec2 left, right;
};

constexpr EffectPlace effect_places[] = {
    {"System_failure", {0, 0}, {0, 0}},
    {"Circles_", {-402, -48}, {349, -48}},
    {"Horizontal_lines_", {-987, -534}, {914, -534}},
};

const std::map<std::string, Controller (AssetBundleHandler::*)(int)> motions = {
    {"attack", &AssetBundleHandler::LoadRuntimeAnimatorController_Att},
    {"die", &AssetBundleHandler::LoadRuntimeAnimatorController_Die},
    {"walk", &AssetBundleHandler::LoadRuntimeAnimatorController_Walk},
    {"idle", &AssetBundleHandler::LoadRuntimeAnimatorController}};

/// A card's own bundle is not fetched for a dialogue: without it the card is silent and stands still.
bool is_on_device(int card_id) {
    return bool(bundles().LoadAssetBundle(card_bundle(card_id)));
}

// Other kinds, including an empty one, play nothing.
void play_voice(int card_id, const std::string& kind) {
    if ((kind == "voice" || kind == "die" || kind == "hit") && is_on_device(card_id)) {
        play_sound(bundles().LoadPlayerSoundFromBundle(card_id, kind));
    }
}

// Sets the scale outright instead of flipping it, so repeating a call changes nothing.
void mirror(const Object& object, bool mirrored) {
    object.set_scale({mirrored ? -1 : 1, 1, 1});
}

/// `hex` has 3, 4, 6 or 8 digits; anything else leaves the colour as it is.
void tint(const Object& object, std::string hex) {
    if (hex.size() == 3 || hex.size() == 4) {
        // Each digit of the short form is doubled: "f80" becomes "ff8800". `std::exchange` empties
        // `hex` and hands the old digits to the loop, so appending does not disturb the iteration.
        for (const char digit : std::exchange(hex, {})) {
            hex.append(2, digit);
        }
    }
    // An empty string passes this test as well; the length check below is what rejects it. The
    // digit is taken as unsigned because `std::isxdigit` is undefined for negative values.
    const bool all_digits =
        std::ranges::all_of(hex, [](unsigned char digit) { return std::isxdigit(digit); });
    if (all_digits && (hex.size() == 6 || hex.size() == 8)) {
        object.set_color(parse<Color>("#" + hex));
    }
}

} // namespace

Picture portrait_of(int card_id) {
    return card_id == 0 ? Picture() : bundles().Load_Players_Front(card_id);
}

bool DialogueBox::show_message(const tables::DialogueLine& line) {
    // A name written in the line wins over the card's own. With neither a name nor a card, the
    // name is cleared.
    dialog_name.set_text(line.pname.empty() && line.unit != 0 ? cards().card(line.unit).name : line.pname);
    for (const Object& portrait : {dialog_player_1, dialog_player_2}) {
        portrait.set_picture(portrait_of(line.unit));
        // A line that names no view or no side keeps what an earlier line set. Both portraits get
        // the picture, so either can be the one on show.
        if (!line.pview.empty()) {
            mirror(portrait, line.pview == "right");
        }
    }
    if (!line.pside.empty()) {
        const bool on_the_right = line.pside == "right";
        dialog_player_1.set_active(!on_the_right);
        dialog_player_2.set_active(on_the_right);
        // The writing lies in the box, so it is turned back.
        for (const Object& part : {dialog_box, dialog_name, dialog_text->object()}) {
            mirror(part, on_the_right);
        }
    }
    object().show();
    // A line without a text in the player's language leaves the line before in the box, untyped and unvoiced.
    if (tr(line.text).empty()) {
        return false;
    }
    dialog_text->text = tr(line.text);
    // Zero puts the box into the typing state, and `typing_since_` is the moment from which
    // `on_frame` counts.
    dialog_text->revealed = 0;
    typing_since_ = world().time.game;
    img_more.hide();
    play_voice(line.unit, line.sound);
    return true;
}

void DialogueBox::show_whole_line() const {
    dialog_text->revealed = -1;
    img_more.show();
}

void DialogueBox::on_frame() {
    if (typing()) {
        // Counted from the start of the line and not added up per frame, so a slow frame loses no
        // characters. At 0.05 seconds each, one second reveals about 20.
        dialog_text->revealed = static_cast<int>((world().time.game - typing_since_) / seconds_per_character);
        if (std::cmp_greater_equal(dialog_text->revealed, dialog_text->layout().characters())) {
            show_whole_line();
        }
    }
}

void ShowcaseCard::present(const tables::DialogueView& view) const {
    const tables::Showcase& showcase = view.showcase;
    const GameStart_Carddata_Info& card = cards().card(showcase.unit);
    const auto motion = motions.find(showcase.animation);
    // An unknown animation name or an absent bundle gives an empty controller, which replaces the
    // motion of the card shown before. The map entry is only read when `moves` is true.
    const bool moves = motion != motions.end() && is_on_device(showcase.unit);
    Player_Sprite.get_or_add<Animator>().play(moves ? (bundles().*motion->second)(showcase.unit)
                                                    : Controller());
    Player_Sprite.set_picture(bundles().player_body(showcase.unit));
    Player_Type.set_picture(bundles().SkillIconsLoad(card.type + "W"));
    // A text type wraps the name in a tag: "b" gives <b>Name</b>.
    Player_Name.set_text(showcase.text_type.empty()
                             ? card.name
                             : fmt::format("<{0}>{1}</{0}>", showcase.text_type, card.name));
    tint(Image_back, showcase.b_color);
    tint(Image_Gradient, showcase.gradiand_color);
    tint(Player_Name, showcase.text_color);
    tint(Image_Glow, showcase.text_glow);
    show_effect(view.background);
    object().show();
    play_voice(showcase.unit, showcase.sound);
}

void ShowcaseCard::show_effect(const std::string& name) const {
    // Done before the search, so a background of no known family still removes the previous
    // effect.
    Effect.destroy_children();
    for (const EffectPlace& place : effect_places) {
        // The family is a prefix, so one entry places all its variants. A name starting with
        // "Circles_" stands at (349, -48) and mirrored on the right card, at (-402, -48) on the
        // left.
        if (name.starts_with(place.family)) {
            const Object effect = world().assets.prefab("Showcase_" + name).instantiate(Effect);
            effect.move_to(right ? place.right : place.left);
            mirror(effect, right);
        }
    }
}

ENGINE_COMPONENT(DialogueBox, dialog_box, dialog_name, dialog_player_1, dialog_player_2, img_more,
                 dialog_text);
ENGINE_COMPONENT(ShowcaseCard, right, Player_Sprite, Player_Type, Player_Name, Image_back, Image_Gradient,
                 Image_Glow, Effect);

} // namespace client
