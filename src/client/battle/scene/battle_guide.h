#pragma once

#include "client/battle/model/selection.h"

namespace client {

/// Explains a battle to a new player as it goes on. A scene may do without one.
class BattleGuide : public Component {
public:
    /// The player has chosen something, or taken it back. Says whether a page has opened for it.
    virtual bool explain(const Selection& selection) = 0;
    /// The end window waits for it.
    virtual Routine explain_end(bool win) = 0;
    /// Closes the open page, which then comes again at the next occasion.
    virtual void hideBattleTutorial() = 0;
};

} // namespace client
