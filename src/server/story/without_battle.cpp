// The two ways to be paid for a mission without fighting: reading a dialogue, and skip tickets.

#include "server/account/belongings.h"
#include "server/battle/battledata.h"
#include "server/core/call.h"
#include "server/story/progress.h"

namespace server {
namespace {

constexpr int not_a_dialogue = 3100;
constexpr int not_won_yet = 3101;

void finnish_story(Call& call) {
    Account& account = call.account();
    const tables::StoryMission& mission = open_mission(account, call.number("MissionID"), call.tables);
    require(!mission.is_battle(), not_a_dialogue);
    // The entry in `account.story` is the sign that the dialogue was read before. The loop below
    // creates it, so this test has to come first; reading again succeeds but pays nothing.
    if (!account.story.contains(mission.id)) {
        credit(account.diamonds, mission.diamonds);
    }
    // A dialogue must not keep its chapter from earning the medal of any difficulty.
    for (std::size_t difficulty = 0; difficulty < tables::difficulties.size(); ++difficulty) {
        mark_won(account, mission.id, difficulty);
    }
}

void skip_battle(Call& call) {
    Account& account = call.account();
    const int count = call.number("Count");
    // The count multiplies both cost and rewards, so zero and negative values are refused before
    // either is worked out. "Type" must be "story" here, while the difficulty comes in
    // "MissionTyp"; when a battle is started, "Type" holds the difficulty.
    require(count > 0 && call.text("Type") == "story", refusal::bad_request);
    const tables::StoryMission& mission = open_battle(account, call.number("MissionID"), call.tables);
    const std::size_t difficulty = difficulty_named(call.text("MissionTyp"));
    // The win must be on this very difficulty: one on normal does not allow skipping hard.
    require(won_difficulties(account, mission.id)[difficulty], not_won_yet);

    const tables::MissionDifficulty& level = mission.levels[difficulty];
    take_item(account, {tables::skip_ticket_item, count});
    spend_energy(call, account, level.energy * count);
    // The check above means that this is never a first win, so no diamonds are included.
    RewardList rewards = mission_rewards(level, false);
    for (protocol::Reward& reward : rewards) {
        // Three skips of a level that pays 200 coins give one reward of 600, not three rewards.
        reward.value *= count;
    }

    protocol::Battledata& battle = call.reply.battledata;
    // No fight takes place, but the reply still describes both sides.
    battle.battle_info =
        battle_info_of(army_of(account, call.tables), mission_army(mission, call.tables));
    // Replaces the whole reward, so the fields below have to be set after it.
    battle.reward = grant_battle_rewards(call, account, std::move(rewards));
    battle.reward.reward_result = "Win";
    battle.reward.reward_typ = "story";
    battle.reward.reward_storyTyp = tables::difficulties[difficulty];
}

} // namespace

void add_dialogues_and_skips(Features& features) {
    features.on(ApiLinks::FinnishStory, finnish_story);
    features.on(ApiLinks::SkipBattle, skip_battle);
}

} // namespace server
