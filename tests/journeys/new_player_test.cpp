#include <gmock/gmock.h>

#include "journeys/new_player_spending.h"

using namespace journey;

namespace {

/// Someone who installs the game, lets autoplay fight the story on "normal" and spends whatever it wins on
/// packs, upgrades and a stronger deck. Nobody waits: energy is what refills while playing, and the energy
/// cells that were won.
class NewPlayer : public Spender {
protected:
    void install() {
        player.launch();
        player.tap("CompanyLogo");
        player.type("InputField_PlayerName", "Newcomer");
        player.tap("Toggle_gdpr");
        player.tap("Toggle_tos");
        player.tap("btn_create");
        player.tap("btn_needed");
        player.wait_for("StartPANEL");
        player.credentials = {std::stoi(player.preferences.get_text("GameID")),
                              player.preferences.get_text("ApiKey")};
        player.tap("StartPANEL");
    }

    /// Installs, plays the first battle that the game opens with and arrives at the hub.
    void start_fresh() {
        started_ = player.now();
        install();
        player.wait_for_scene("Tavrinel3D");
        player.wait_for("_Tutorial");
        read_pages();
        // The guide's hints give way to autoplay, which would not follow them.
        player.wait_for("Panel_Tutorial_STEP/Text");
        player.tap("autoplayButton_on");
        EXPECT_FALSE(player.sees("Panel_Tutorial_STEP/Text"));
        player.tap("autoplayButton_off");
        battle.wait_for_turn();
        EXPECT_TRUE(player.sees("Panel_Tutorial_STEP/Text"));
        fight();
        player.wait_for_scene("MainScreen");
        read_pages();
    }

    void fight() {
        battle.autoplay_to_reward();
        battle.leave_reward();
    }

    int level() const { return user().Userlvl; }

    Object mission_cell(int row) { return player.wait_for("missions").get<RecyclingList>().cell_at(row); }

    bool won_on_normal(int mission) const {
        const protocol::FinnishedStory* finished = user().finished(mission);
        return finished && finished->normal;
    }

    int mission_at(int row) { return std::stoi(mission_cell(row)["mission_id"].text()); }

    /// The row of the first listed mission that is still to be won; -1 when there is none.
    int row_to_play() {
        const RecyclingList& list = player.wait_for("missions").get<RecyclingList>();
        for (int row = 0; list.cell_at(row); ++row) {
            if (!won_on_normal(mission_at(row))) {
                return row;
            }
        }
        return -1;
    }

    /// From the hub to the newest mission of the main story.
    void open_story() {
        // Until the first dialogue is read, the hub's hints lead the way with buttons of their own.
        if (player.sees("hint_fight")) {
            player.tap("hint_fight");
            player.tap("hint_story");
        } else {
            player.tap("btn_fight");
            player.tap("btn_story");
        }
        player.wait_for_scene("StoryMissionen");
        read_pages();
        if (player.sees("missions") && row_to_play() < 0) {
            player.tap("btn_back");
            player.wait(0.5f);
        }
        if (!player.sees("missions")) {
            int row = 0;
            for (const tables::StoryChapter& chapter : content().story.chapters) {
                if (!std::ranges::all_of(chapter.missions, [&](int id) { return won_on_normal(id); })) {
                    break;
                }
                ++row;
            }
            const RecyclingList& chapters = player.wait_for("scroller_Story").get<RecyclingList>();
            player.tap(chapters.cell_at(row)["btn_chapter"]);
        }
    }

    /// Plays the first mission that is still to be won; false when the chapter has none left or it costs
    /// more energy than there is.
    bool play_next_mission() {
        const int row = row_to_play();
        if (row < 0) {
            return false;
        }
        const Object top = mission_cell(row);
        const int id = mission_at(row);
        if (!content().story.missions.at(id).is_battle()) {
            player.tap(top["btn_read"]);
            player.wait_for_scene("StoryController");
            player.tap("btn_menue");
            player.tap("btn_skip");
            player.wait_for_scene("StoryMissionen");
            return true;
        }
        short_of_energy_ = user().Battery < content().story.missions.at(id).levels[0].energy;
        if (short_of_energy_) {
            return false;
        }
        player.tap(top["normal"]["btn_fight"]);
        player.tap("btn_start");
        fight();
        player.wait_for_scene("StoryMissionen");
        return true;
    }

    /// Plays on until `done` holds, spending between battles.
    void play_story_until(const std::function<bool()>& done) {
        open_story();
        while (!done()) {
            if (!play_next_mission()) {
                if (short_of_energy_ && user().item_count(energy_cell) == 0) {
                    FAIL() << "out of energy at level " << level();
                }
                spend_winnings(short_of_energy_);
                open_story();
                continue;
            }
            if (user().Gold >= 1000) {
                spend_winnings();
                open_story();
            }
        }
    }

    bool short_of_energy_ = false;
    support::UtcTime started_;
};

TEST_F(NewPlayer, ReachesLevelEightWithoutWaitingForEnergy) {
    start_fresh();
    play_story_until([&] { return level() >= 8; });
    EXPECT_EQ(player.account().level, 8);
    EXPECT_EQ(cells_used_, 0);
    player.shot("level-8");
}

TEST_F(NewPlayer, FinishesTheMainStoryOnNormal) {
    start_fresh();
    const auto story_won = [&] {
        return std::ranges::all_of(content().story.missions, [&](const tables::StoryMission& mission) {
            return won_on_normal(mission.id);
        });
    };
    play_story_until(story_won);
    // Within the first evening, energy cells included.
    EXPECT_LT(player.now() - started_, std::chrono::minutes(90));
    EXPECT_LE(cells_used_, 1);
    player.shot("finished");
}

} // namespace
