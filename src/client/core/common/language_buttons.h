#pragma once

#include "client/core/game.h"

namespace client {

/// Lights the lamp of one language in a `language_buttons` template below `panel`.
inline void mark_language_button(const Object& panel, std::string_view chosen) {
    constexpr std::pair<std::string_view, const char*> buttons[] = {
        {"de", "btn_Deutsch"}, {"en", "btn_Englisch"},    {"es", "btn_Spanisch"},
        {"fr", "btn_French"},  {"it", "btn_Italienisch"}, {"pt", "btn_Portugiesisch"}};
    for (const auto& [code, button] : buttons) {
        panel[button]["Lamp"].set_color(code == chosen ? Color::rgb(0x00FF0F) : Color());
        panel[button]["Focus"].set_active(code == chosen);
    }
}

} // namespace client
