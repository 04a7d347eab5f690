#pragma once

#include "client/core/screen.h"

namespace client {

/// Fills a template "ufo". The pilot is a card id, or 0 for an empty seat.
inline void draw_ufo(const Object& ufo, int ufo_id, int pilot) {
    ufo["ufo_back"].set_picture(bundles().Load_Ufo(ufo_id, "back"));
    ufo["ufo_front"].set_picture(bundles().Load_Ufo(ufo_id, "front"));
    ufo["ufo_player"].set_picture(pilot == 0 ? Picture() : bundles().Load_Players_Front(pilot));
}

inline void draw_own_ufo(const Object& ufo) {
    draw_ufo(ufo, user().Player_ufo, user().Player_profil);
}

} // namespace client
