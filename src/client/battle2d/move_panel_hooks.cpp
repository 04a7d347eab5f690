#include "client/battle2d/move_panel_hooks.h"

namespace client {

namespace {

/// The animator of the shown object of that name; an error when there is none, or it has no animator.
engine::Animator& animator_of(const char* panel) {
    const engine::Object found = engine::world().find(panel);
    if (!found) {
        throw engine::Error("no shown object \"{}\"", panel);
    }
    return found.get<engine::Animator>();
}

} // namespace

void MovePanelHook::on_exit(float) {
    animator_of(panel_).set_bool(normal_, false);
    animator_of(panel_).set_bool(loaded_, false);
}

ENGINE_COMPONENT(PlayerMove_Normal);
ENGINE_COMPONENT(EnemyMove_Normal);

} // namespace client
