#pragma once

#include "client/battle/model/field_players.h"
#include "client/battle/model/selection.h"
#include "rules/turn.h"

namespace client {

/// What an online match adds to a battle. The controller tells it of each step.
class MatchLink : public Component {
public:
    /// The reply with the opening board, or a refusal.
    virtual Task<Reply> start() = 0;
    /// True once both devices are ready; false when the match is being called off.
    virtual Task<bool> ConnectDevices() = 0;
    /// The reply to calling the match off, once it has come; none when the match was not called off.
    virtual Task<std::optional<Reply>> deletion() = 0;
    /// Stops the own clock, and rings the opponent unless the move has not won a match that it ended.
    virtual void own_turn_accepted(bool tell_opponent) = 0;
    virtual void own_turn_refused() = 0;
    /// The opponent's move has come.
    virtual void playback_begins() = 0;
    /// The board is still again, and that side is to move; the turn mark stands on the side that the reply names.
    virtual void turn_begins(Side side, Side marked) = 0;
    virtual void quit_accepted() = 0;
    virtual void match_is_over() = 0;
};

/// The waits around the start, which the two battle scenes keep differently.
struct StartRhythm {
    /// Before every start request; before a resumed battle is loaded.
    float before_request;
    /// Before the host's call that starts an online match.
    float before_host_start;
    /// The guest's own wait before each of its start requests, and after a refused one.
    float guest_wait, guest_retry;
    /// Between a resumed board and its match-up.
    float before_resumed_matchup;
};

/// Whether a graveyard list of a reply names the piece.
bool lists(const std::vector<protocol::Grave>& graveyard, PieceId id);

/// The battle scene's controller: starts or resumes a battle, sends the turns, and ends it.
class Tavrinel_GameStart : public Component {
public:
    const StartRhythm& rhythm() const;

    Side own_side() const;
    /// The player may choose a turn now.
    bool awaits_player() const { return ready_ && !over_ && turn_.done() && to_move_ == own_side(); }
    bool is_over() const { return over_; }
    /// The battle as the last reply to be played or loaded tells it. Its graveyard lists, not the board, say
    /// who has fallen.
    const protocol::Battledata& last_battle() const { return last_reply_->battledata; }

    /// `FigureSwitchType` is the kind for a promotion, or empty.
    void m_battleTurn(const TurnRequest& turn, const std::string& FigureSwitchType);
    /// Plays or ends what is new in an online match's status, once any playback has ended. `rung` when the
    /// status answers the opponent's move or quit message.
    Routine m_get_OnlineTurn(Reply reply, bool rung = false);
    /// Opens the end window, once.
    void startEndScene(Reply reply, bool win, bool quit = false);

    // Buttons.
    void startAutoPlay();
    /// The button at that place among the speed buttons stores the mode after its own.
    void change_speed(int button);
    void openQuitpanel() const;
    void closeQuitpanel() const;
    Routine QuitMatch();

    Object SceneSwitchPanel, touchBlockScreen, TouchBlockEnd, quitPanel, anim_victory, anim_lose, storyBonus;
    Object speedButtons, autoplayButton_on, autoplayButton_off;
    Ref<MatchLink> online;
    /// The flat battle scene, which has a rhythm of its own.
    bool flat = false;

private:
    void on_start() override;
    /// How long the routine that sends an endpoint's request waits before it sends it again after the retry
    /// window.
    float lead_in(std::string_view endpoint) const;

    Routine LoadBattleMap();
    Task<Reply> request_battle();
    Routine leave_with(std::string message);
    Routine battleTurn(std::string link);
    Routine play_round(Reply reply);
    /// A player who quits sees the defeat at once, and the music stays silent.
    Routine PlayEndWindow(Reply reply, bool win, bool quit);
    Routine Play_CheckMate_LoseInfo(PieceId king);
    void begin_turn(const Reply& reply);
    void set_autoplay(bool on);
    void setSpeedUpDownSetting() const;

    Running turn_;
    Reply last_reply_;
    Side to_move_ = Side::Player;
    /// The length of the history that the board shows.
    size_t entries_played_ = 0;
    bool ready_ = false, over_ = false;
    /// The quit has been confirmed and the server not yet answered.
    bool quitting_ = false;
    bool isAutoplayActive = false;
    /// From the player's confirmed move until the next turn begins.
    bool own_move_playing_ = false;
};

} // namespace client
