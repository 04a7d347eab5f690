#pragma once

#include "client/core/screen.h"
#include "tables/dialogue.h"

namespace client {

/// The box in which a line is typed out beside its speaker.
class DialogueBox : public Component {
public:
    /// Replaces the line on show, however much of it has been typed; false when the line has no text in the
    /// player's language, so nothing is typed.
    bool show_message(const tables::DialogueLine& line);
    bool typing() const { return dialog_text->revealed >= 0; }
    void show_whole_line() const;

    Object dialog_box, dialog_name, dialog_player_1, dialog_player_2, img_more;
    Ref<Text> dialog_text;

private:
    void on_frame() override;

    double typing_since_ = 0;
};

/// Presents a card at full size on one side of the screen, before an effect.
class ShowcaseCard : public Component {
public:
    void present(const tables::DialogueView& view) const;

    /// Which side this one is on.
    bool right = false;
    Object Player_Sprite, Player_Type, Player_Name, Image_back, Image_Gradient, Image_Glow, Effect;

private:
    void show_effect(const std::string& name) const;
};

/// A card's look towards the left; none for the card 0, a speaker who has not been named.
Picture portrait_of(int card_id);

} // namespace client
