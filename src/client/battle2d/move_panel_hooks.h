#pragma once

#include "engine/engine.h"

namespace client {

/// Clears the two bools of the move panel of one side when a state that carries it is left. It finds its panel
/// by name among the shown objects at each of the two steps, whichever animator it sits on; a panel that is
/// not there, or has no animator, ends it with an error to the animator, and what it had cleared stays clear.
class MovePanelHook : public engine::StateHook {
public:
    void on_exit(float length) override;

protected:
    MovePanelHook(const char* panel, const char* normal, const char* loaded)
        : panel_(panel), normal_(normal), loaded_(loaded) {}

private:
    const char *panel_, *normal_, *loaded_;
};

class PlayerMove_Normal : public MovePanelHook {
public:
    PlayerMove_Normal() : MovePanelHook("pnl_PlayerMove", "b_PlayerMove_normal", "b_PlayerMove_loaded") {}
};

class EnemyMove_Normal : public MovePanelHook {
public:
    EnemyMove_Normal() : MovePanelHook("pnl_EnemyMove", "b_EnemyMove_normal", "b_EnemyMove_loaded") {}
};

} // namespace client
