/*
 * Plays battles through taps and reads the outcome back from the server's stored record, the last
 * reply and the objects in the scene. The launching methods set preferences, and where needed the
 * server's battle, before the game loads, because the scene picks its battle up from there. enter
 * taps one turn in the order the screen asks for it, and play adds the wait for the playback.
 * differences and camera_faults return lines of text instead of failing, so a test decides when to
 * look and what to do with them.
 */
#include "journeys/harness/battle_driver.h"

#include "client/battle/presentation/camera_rig.h"
#include "client/battle/presentation/flat_board.h"
#include "engine/scene/library.h"
#include "engine/space/mesh_renderer.h"
#include "rules/names.h"
#include "server/battle/solo_battle.h"
#include "server/core/call.h"
#include "support/build_info.h"

namespace journey {

// The keys come from the content tables, so a lesson added there is covered without a change here.
// A test that wants one page back removes its key afterwards, before the battle loads.
void BattleDriver::skip_lessons() {
    const tables::Tables all =
        tables::load_tables(tables::folder_source(support::content_folder() / "tables"));
    for (const auto& [key, pages] : all.tutorial.battle_sequences) {
        player_.preferences.set_int("Tutorial_B_" + key, 1);
    }
}

void BattleDriver::start_first_battle_with_hints() {
    skip_lessons();
    player_.wants_hints = true;
    player_.with_account().preferences.set_int("T_Battle", 1);
    player_.load();
    // Set after loading and before the tap on StartPANEL, since that tap chooses the scene to go
    // to. The wait below names Tavrinel3D outright, so options.battle_scene has no say here.
    user().Tutorial_game_after_install = true;
    player_.tap("StartPANEL");
    player_.wait_for_scene("Tavrinel3D");
}

void BattleDriver::start_mission(int mission, int animation_mode) {
    player_.with_account().preferences.set_int("Animation", animation_mode);
    player_.start_at(player_.options.battle_scene,
                     [&] { battle_load().save_missiondetails(mission, "normal"); });
    wait_for_turn();
}

// The account has to exist first, because run_as needs its user id, and the battle has to be on
// the server before load. prepare runs after the defaults are filled in, so it can overwrite them,
// the enemy's name included, but not the mission, which stays 101.
void BattleDriver::resume(int animation_mode, const std::function<void(server::BattleRecord&)>& prepare,
                          int strength) {
    player_.with_account().preferences.set_int("Animation", animation_mode);
    player_.server.run_as(player_.credentials.user_id, [&](server::Call& call) {
        server::BattleRecord record{server::own_army(call), server::own_army(call), "1"};
        record.enemy.name = "Sparring";
        record.enemy.avatar = 12;
        prepare(record);
        server::start_solo_battle(call, {.kind = "story",
                                         .difficulty = "normal",
                                         .details = {{"mission", 101}},
                                         .strength = strength,
                                         .record = record});
    });
    player_.load();
    player_.tap("StartPANEL");
    player_.wait_for_scene(player_.options.battle_scene);
    wait_for_turn();
}

// A finished battle ends the wait too; otherwise a turn that mates would run into the limit of
// 120. Callers that go on tapping check is_over first.
void BattleDriver::wait_for_turn() {
    player_.wait_until(
        "the player's turn", [] { return controller().awaits_player() || controller().is_over(); }, 120);
}

void BattleDriver::tap_square(Square square) {
    player_.tap(square_name(square));
}

void BattleDriver::enter(const rules::Turn& turn) {
    // The turn names a piece, not a square, so its present square is looked up on the board; the
    // piece must still stand there.
    tap_square(board().square_of(turn.piece));
    tap_square(turn.to);
    if (turn.cast) {
        const auto& skills = board().piece(turn.piece).CARD_Skills;
        // The skill buttons are numbered from 1 in the order of the piece's skills: a skill at
        // index 0 is ATTACK_1, one at index 2 is ATTACK_3. The piece has to hold the skill that
        // the turn casts.
        const auto slot =
            std::ranges::find(skills, rules::name_of(turn.cast->skill), &protocol::CARDSkills::SKILL_TYP);
        player_.tap(fmt::format("ATTACK_{}", slot - skills.begin() + 1));
        tap_square(turn.cast->target);
    }
    player_.tap("btn_go");
    // The choice of a new piece shows up only after the confirmation, so turn.promotion is read
    // just for turns that open the panel.
    if (player_.sees("PawnSwitchPanel")) {
        player_.tap(fmt::format("btn_{}", rules::name_of(turn.promotion)));
    }
}

void BattleDriver::play(const rules::Turn& turn) {
    enter(turn);
    wait_for_turn();
}

void BattleDriver::autoplay_to_reward() {
    player_.wait_for_scene(player_.options.battle_scene);
    wait_for_turn();
    player_.preferences.set_int("Animation", 2);
    // The wait above also returns for a battle that is already over, and then autoplay is not
    // switched on.
    if (!controller().is_over()) {
        player_.tap("autoplayButton_on");
    }
    player_.wait_for("TouchBlockEnd", 3000);
    player_.tap("btn_continue");
    player_.wait_for_scene("Reward");
}

void BattleDriver::leave_reward() {
    // Taps until a scene change begins, however many taps that takes, and returns while it is
    // still running. The caller waits for the arrival.
    while (!scenes().switching()) {
        player_.tap("btn_leave");
    }
}

// Replays the stored record instead of asking the client, so it can be held against what the
// screen shows. The user must have a solo battle in the store.
rules::Battle BattleDriver::state() const {
    rules::Battle state;
    player_.server.run_as(player_.credentials.user_id, [&](server::Call& call) {
        state = server::Battle::replay(call.store.find<server::SoloBattle>(call.user_id()).value().record)
                    ->state();
    });
    return state;
}

std::vector<std::string> BattleDriver::differences() const {
    const protocol::Battledata& battle = Api::GetInstance().getObject()->battledata;
    const FlatBoard& flat = scripts().get<FlatBoard>();
    std::map<PieceId, Square> squares;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            // Fields are indexed row first and from 1. Should an id stand on two fields, the later
            // one in this order wins.
            squares[battle.chess_field[y][x].Field_Player] = {y, x};
        }
    }
    std::vector<std::string> found;
    for (const PieceId id : all_pieces()) {
        // Collects the complaint and carries on, so one call reports all that is wrong with a
        // piece.
        const auto expect = [&](bool holds, const char* what) {
            if (!holds) {
                found.push_back(fmt::format("piece {}: {}", id, what));
            }
        };
        const Object panel = flat.panel(id), figure = world().find(fmt::format("Player_{}", id));
        // Fails both ways: for a fallen piece whose panel still shows and for a standing one whose
        // panel is hidden.
        expect(panel.active() == squares.contains(id), "its panel is shown or hidden wrongly");
        if (squares.contains(id)) {
            expect(glm::distance(panel.position(), flat.position_of(squares[id])) < 1,
                   "its panel is off its square");
            expect(panel[fmt::format("txt_player_{}_life", id)].text() ==
                       std::to_string(battle.piece(id).CARD_HEALTH),
                   "its life text is wrong");
            // A piece without a figure in the world passes, which lets the same check run where
            // only the flat board is drawn.
            expect(!figure || glm::distance(figure.position(), stage_position(squares[id])) < 1,
                   "its figure is off its square");
            if (figure) {
                const Model kind = world().assets.library().model("figure_" + battle.piece(id).CARD_TYPE);
                expect(figure["Figure"].get<MeshRenderer>().model.mesh == kind.mesh,
                       "its figure is of another kind");
                expect(figure["txt_life"].text() == std::to_string(battle.piece(id).CARD_HEALTH),
                       "its figure's life is wrong");
            }
        }
    }
    return found;
}

std::vector<std::string> BattleDriver::camera_faults() const {
    std::vector<std::string> found;
    // Without the stage camera there is nothing to judge, so an empty result does not prove that
    // the 3D view was showing.
    if (!player_.sees("StageCamera")) {
        return found;
    }
    const StageBoard& stage = scripts().get<StageBoard>();
    const CameraPose& pose = scripts().get<Tavrinel_CameraHandler>().pose();
    for (const PieceId id : all_pieces()) {
        const Pillar figure = stage.figure(id).pillar();
        // Measured to the top of the figure: with a foot at height 0, a height of 200 and the
        // camera at 800 straight above, the distance is 600 and is reported. A figure that is
        // faded even slightly does not count.
        if (glm::distance(pose.position(), figure.foot + Vec3(0, figure.height, 0)) < 700 &&
            stage.figure(id).opacity() == 1) {
            found.push_back(fmt::format("the camera looks into piece {}", id));
        }
    }
    std::vector<ScreenBox> popups;
    for (const Object& effect : stage.StageEffects.children()) {
        // The absolute value lets one comparison serve opposite edges: (-0.97, 0.2) becomes (0.97,
        // 0.2), which is beyond 0.95.
        const Vec2 seen = glm::abs(pose.project(effect.position()));
        const bool matters = effect.name() == "value_popup" || effect.name() == "HIT_PREFAB";
        if (matters && std::max(seen.x, seen.y) > 0.95f) {
            found.push_back(effect.name() + " is out of sight");
        }
        if (effect.name() == "value_popup") {
            const ScreenBox box =
                screen_box(pose, effect.position(), effect["Plate"].size() * effect.world_scale().x);
            // Compared with the earlier popups only, and at most one line for each: three that all
            // cover one another give two lines.
            if (std::ranges::any_of(popups, [&](const ScreenBox& other) { return box.overlaps(other); })) {
                found.push_back("value popups cover each other");
            }
            popups.push_back(box);
        }
    }
    return found;
}

void BattleDriver::arm_for_a_duel(server::BattleRecord& record) {
    using enum rules::PassiveType;
    // Indices count from 0, so soldiers[12] is piece 13 and soldiers[11] piece 12. Assigning the
    // passives drops those the army came with, which keeps the sum of modifiers known.
    server::Soldier &attacker = record.player.soldiers[12], &defender = record.enemy.soldiers[11];
    attacker.passives = {{Leech, 3}, {Rage, 4}};
    attacker.attack = 12;
    attacker.health = 30;
    record.player.soldiers[11].passives = {{Cheer, 5}};
    defender.passives = {{Intimidate, 2}, {Recoil, 7}};
    defender.health = 40;
}

} // namespace journey
