/*
 * Plays the computer opponent against itself to check that a higher strength beats the next lower
 * one and that a turn is found quickly enough. For the first, every pairing runs a hundred games
 * on a thread of its own, and the tallies are then collected in order and held against their
 * goals. For the second, one strength plays itself until enough turn times are in. Both draw their
 * decks from a seed made of the game's number, so another run meets the same decks, and both share
 * tables that are loaded once.
 */
#include <fmt/core.h>

#include <future>
#include <random>
#include <set>

#include "bench.h"
#include "server/battle/army.h"
#include "support/build_info.h"
#include "testing/battles.h"

namespace {

using opponent::Strength;

constexpr const char* strength_names[] = {"beginner", "novice",    "easy",   "normal",
                                          "hard",     "very hard", "extreme"};

const char* name_of(Strength strength) {
    return strength_names[static_cast<std::size_t>(strength)];
}

const tables::Tables& content() {
    // Several threads may come here at once; the language lets the first one load the tables while
    // the others wait, and later calls reuse them.
    static const tables::Tables all =
        tables::load_tables(tables::folder_source(support::content_folder() / "tables"));
    return all;
}

/// Both sides get the same random deck of the game's cards, at a level that every card can have.
rules::Battle equal_decks(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    const int level = 1 + static_cast<int>(random() % 9);
    tables::Deck deck;
    for (std::size_t slot = 0; slot < deck.size(); ++slot) {
        std::vector<int> fitting;
        for (const auto& card : content().cards) {
            if (card.type == tables::slot_kinds[slot]) {
                fitting.push_back(card.id);
            }
        }
        deck[slot] = {fitting[random() % fitting.size()], level};
    }
    const server::Army army = server::army_from(deck, deck[0].card_id, content());
    return rules::start_battle(cards_of(army, rules::Side::Player), cards_of(army, rules::Side::Enemy));
}

/// What one strength made of a hundred games.
struct Tally {
    int wins = 0;
    std::set<rules::SkillType> skills;
};

/// Each deck is played twice, once from either side.
Tally hundred_games(Strength first, Strength second) {
    Tally tally;
    for (std::uint64_t game = 0; game < 100; ++game) {
        const auto note_skill = [&](const rules::Battle& before, const rules::Entry& entry, double) {
            // In game 0 this keeps the entries at turn counts 0, 2, 4, in game 1 those at 1, 3, 5:
            // the sides swap from game to game, and one strength's skills are wanted.
            if (entry.skill && !entry.rochade && before.turns_played % 2 == static_cast<int>(game % 2)) {
                tally.skills.insert(entry.skill->type);
            }
        };
        // Games 0 and 1 share deck 0, games 98 and 99 share deck 49, so a deck that favours one
        // side helps both strengths alike.
        tally.wins += testing::wins_against(first, second, equal_decks(game / 2), game, note_skill);
    }
    return tally;
}

void strength(const bench::Arguments&) {
    struct Match {
        Strength first;
        Strength second;
        int goal;
        // The games start as soon as a Match is built from its three other values. This
        // initializer reads first and second, so they must be declared above it.
        std::future<Tally> tally = std::async(std::launch::async, hundred_games, first, second);
    };
    std::vector<Match> matches;
    matches.push_back({Strength::Extreme, Strength::Beginner, 90});
    for (int step = static_cast<int>(Strength::Extreme); step > 0; --step) {
        matches.push_back({static_cast<Strength>(step), static_cast<Strength>(step - 1), 51});
    }

    std::set<rules::SkillType> skills;
    for (Match& match : matches) {
        Tally tally = match.tally.get();
        bench::at_least(fmt::format("opponent: {} beats {}", name_of(match.first), name_of(match.second)),
                        tally.wins, match.goal, "of 100");
        if (match.first == Strength::Extreme) {
            skills.merge(tally.skills);
        }
    }
    bench::at_least("opponent: different skills used by extreme", static_cast<double>(skills.size()), 12,
                    "skills");
}

/// Times the best opponent that the story has on one difficulty.
void time_turns(std::string_view difficulty, double goal_ms) {
    int rating = 1;
    for (const tables::Story* story : {&content().story, &content().story_player}) {
        for (const tables::StoryMission& mission : story->missions) {
            rating = std::max(rating, mission.levels[tables::find_difficulty(difficulty).value()].strength);
        }
    }
    const Strength strength = opponent::strength_for(rating);
    std::vector<double> times;
    // The count is looked at between games, so the last game is played out and there may be more
    // than 300 times.
    for (std::uint64_t game = 0; times.size() < 300; ++game) {
        testing::wins_against(
            strength, strength, equal_decks(game), game,
            [&](const rules::Battle&, const rules::Entry&, double ms) { times.push_back(ms); });
    }
    bench::at_most(fmt::format("opponent: a turn on \"{}\", 99th percentile", difficulty),
                   bench::percentile(times, 99), goal_ms, "ms");
}

void speed(const bench::Arguments&) {
    time_turns("normal", 50);
    time_turns("extreme", 150);
}

const bench::Benchmark strength_benchmark("opponent-strength", strength);
const bench::Benchmark speed_benchmark("opponent-speed", speed);

} // namespace
