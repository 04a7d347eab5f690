#include "server/battle/solo_battle.h"

#include "protocol/json_codec.h"
#include "server/account/belongings.h"
#include "server/battle/battledata.h"
#include "server/core/call.h"
#include "server/opponent/opponent.h"

namespace server {
namespace {

constexpr int no_battle = 3047;
constexpr int battle_moved_on = 3048;

constexpr opponent::Strength autoplay_strength = opponent::Strength::Normal;

/// A stored battle and its board.
struct Running {
    SoloBattle stored;
    Battle battle;
};

std::optional<Running> running_battle(Call& call) {
    std::optional<SoloBattle> stored = call.store.find<SoloBattle>(call.user_id());
    std::optional<Battle> battle = stored ? Battle::replay(stored->record) : std::nullopt;
    if (!battle || battle->state().result) {
        return std::nullopt;
    }
    return Running{std::move(*stored), std::move(*battle)};
}

void show(Call& call, const Running& running, std::size_t new_entries, protocol::Rewards reward = {}) {
    reward.reward_typ = running.stored.kind;
    reward.reward_storyTyp = running.stored.difficulty;
    call.reply.battledata = battledata_of(running.battle, new_entries, call.tables);
    call.reply.battledata.reward = std::move(reward);
}

/// Records the end and returns what the battle's kind offers for it.
RewardList finish(Call& call, const Running& running, bool won) {
    const auto& [stored, battle] = running;
    call.store.erase<SoloBattle>(call.user_id());
    report_battle(call, call.account(), battle, rules::Side::Player, stored.kind, won);
    return call.features.battle_endings.at(stored.kind)(call, {stored, battle.state(), won});
}

/// The player's turn and, unless that ends the battle, the computer's. Autoplay asks for the piece 0.
void play_round(Running& running, const rules::Turn& asked) {
    auto& [stored, battle] = running;
    const bool autoplay = asked.piece == 0 && asked.to == rules::Square{} && !asked.cast;
    battle.play(autoplay ? opponent::choose_turn(battle.state(), autoplay_strength, stored.seed) : asked);
    if (!battle.state().result) {
        battle.play(
            opponent::choose_turn(battle.state(), opponent::strength_for(stored.strength), stored.seed));
    }
}

void battle_turn(Call& call) {
    const rules::Turn asked = requested_turn(call);
    std::optional<Running> running = running_battle(call);
    require(running, no_battle);
    auto& [stored, battle] = *running;

    call.outside_transaction([&] { play_round(*running, asked); });
    const std::optional<SoloBattle> latest = call.store.find<SoloBattle>(call.user_id());
    require(latest && latest->seed == stored.seed && latest->record.turns == stored.record.turns,
            battle_moved_on);

    const std::size_t new_entries = battle.history().size() - stored.record.turns.size();
    stored.record = battle.record();
    protocol::Rewards reward;
    if (const std::optional<rules::Result>& result = battle.state().result) {
        const bool won = result->winner == rules::Side::Player;
        reward = grant_battle_rewards(call, call.account(), finish(call, *running, won));
        reward.reward_result = won ? "Win" : "Lose";
    } else {
        call.store.save(call.user_id(), stored);
    }
    show(call, *running, new_entries, std::move(reward));
}

void quit(Call& call) {
    const std::optional<Running> running = running_battle(call);
    require(running, no_battle);
    finish(call, *running, false);
    show(call, *running, 0, {.reward_result = "Lose"});
    call.reply.battledata.battle_info.battle_status = 0;
}

void end_match(Call& call) {
    const auto handler = call.features.quit_match.find(call.text("TYP"));
    require(handler != call.features.quit_match.end(), refusal::bad_request);
    handler->second(call);
}

void resume(Call& call) {
    if (const std::optional<Running> running = running_battle(call)) {
        show(call, *running, 0);
    }
}

} // namespace

Army own_army(Call& call) {
    Army army = army_of(call.account(), call.tables);
    call.features.own_army(call, call.account(), army);
    return army;
}

void abandon_solo_battle(Call& call) {
    if (const std::optional<Running> running = running_battle(call)) {
        finish(call, *running, false);
    }
}

void start_solo_battle(Call& call, SoloBattle battle) {
    abandon_solo_battle(call);
    battle.seed = call.random();
    call.store.save(call.user_id(), battle);
    show(call, {battle, Battle::replay(battle.record).value()}, 0);
}

void add_solo_battles(Features& features) {
    features.on(ApiLinks::BattleTurn, battle_turn).optional_segment = promotion_segment;
    features.on(ApiLinks::EndMatch, end_match);
    features.quit_match["normal"] = quit;
    features.profile.add(resume);
}

} // namespace server
