#pragma once

#include "client/battle/scene/battle_guide.h"

namespace client {

/// The flat scene's first-time pages: the section "BATTLEINFO" of the tutorial table, each sequence once.
class BattleTutorial : public BattleGuide {
public:
    /// What a sequence is about: a skill, a passive or a kind. Its name replaces "(X)" on the first page,
    /// which also shows the icon. Without an icon the sequence is about none of them.
    struct Subject {
        std::string icon, name;
    };

    bool explain(const Selection& selection) override;
    Routine explain_end(bool win) override;
    void hideBattleTutorial() override;

    /// "_PLAYER" for the side that this device plays, and "_ENEMY" for the other.
    std::string suffix(Side side) const;
    /// Whether the reply's graveyard list of the pieces of that side, 1 to 16 or 101 to 116, names any: the
    /// board may say otherwise.
    bool has_lost_a_piece(Side side) const;
    /// Opens the sequence unless it has been read, and lasts until it is closed.
    Routine WaitforTutorial(std::string Typ, Subject subject);
    Routine WaitforTutorial(std::string Typ) { return WaitforTutorial(std::move(Typ), Subject()); }

    void battleTutorialButton();

    Object CanvasBattleTutorial;

private:
    void battleTutorial(const std::string& Typ, Subject subject);
    /// After the last page it stores the sequence's flag and closes.
    void show_page();

    std::string pagetyp, textpos = "middle";
    size_t currentstep = 0;
    Subject subject_;
};

} // namespace client
