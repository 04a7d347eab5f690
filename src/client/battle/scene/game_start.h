#pragma once

#include "client/battle/model/field_players.h"
#include "rules/turn.h"

namespace client {

/// What an online match adds to a battle. The controller tells it of each step.
class MatchLink : public Component {
public:
    /// The reply with the opening board, or a refusal.
    virtual Task<Reply> start() = 0;
    /// True once both devices are ready; false when the match has been called off.
    virtual Task<bool> ConnectDevices() = 0;
    virtual void own_turn_accepted() = 0;
    virtual void own_turn_refused() = 0;
    /// The opponent's move has come.
    virtual void playback_begins() = 0;
    /// The board is still again, and that side is to move.
    virtual void turn_begins(Side side) = 0;
    virtual void quit_accepted() = 0;
    virtual void match_is_over() = 0;
};

/// The battle scene's controller: starts or resumes a battle, sends the turns, and ends it.
class Tavrinel_GameStart : public Component {
public:
    Side own_side() const;
    /// The player may choose a turn now.
    bool awaits_player() const { return ready_ && !over_ && turn_.done() && to_move_ == own_side(); }
    bool is_over() const { return over_; }

    /// `FigureSwitchType` is the kind for a promotion, or empty.
    void m_battleTurn(const rules::Turn& turn, const std::string& FigureSwitchType);
    /// Plays or ends what is new in an online match's status, once any playback has ended.
    Routine m_get_OnlineTurn(Reply reply);
    /// Opens the end window, once.
    void startEndScene(Reply reply, bool win);

    // Buttons.
    void startAutoPlay();
    void change_speed();
    void openQuitpanel() const;
    Routine QuitMatch();

    Object SceneSwitchPanel, touchBlockScreen, TouchBlockEnd, quitPanel, anim_victory, anim_lose;
    Object speedButtons, autoplayButton_on, autoplayButton_off;
    Ref<MatchLink> online;

private:
    void on_start() override;

    Routine LoadBattleMap();
    Task<Reply> request_battle();
    Routine leave_with(std::string message);
    Routine battleTurn(std::string link);
    Routine play_round(Reply reply);
    Routine PlayEndWindow(Reply reply, bool win);
    Routine Play_CheckMate_LoseInfo(PieceId king);
    void begin_turn(const Reply& reply);
    void set_autoplay(bool on);
    void setSpeedUpDownSetting() const;

    Running turn_;
    Side to_move_ = Side::Player;
    /// The length of the history that the board shows.
    size_t entries_played_ = 0;
    bool ready_ = false, over_ = false;
    bool isAutoplayActive = false;
};

} // namespace client
