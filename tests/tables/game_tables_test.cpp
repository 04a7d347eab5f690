// The promises that the game's own tables make to the player: variety, balance and pacing.

#include <gmock/gmock.h>

#include <set>

#include "rules/names.h"
#include "rules/skill_facts.h"
#include "support/build_info.h"
#include "tables/tables.h"

namespace tables {
namespace {

// Loads the tables on the first call and keeps them for the whole run, so the tests share one copy
// and may hold references into it.
const Tables& game() {
    static const Tables packed = load_tables(folder_source(support::content_folder() / "tables"));
    return packed;
}

// Copies the upgrade of the given level from each card of a kind, in table order. Each of those
// cards must have that level, since at() is asked without a check; a kind that no card has gives
// an empty list.
std::vector<GameStart_Carddata_Upgrade> cards_of(std::string_view kind, int level) {
    std::vector<GameStart_Carddata_Upgrade> found;
    for (const GameStart_Carddata_Info& card : game().cards) {
        if (card.type == kind) {
            found.push_back(card.upgrades.at(level));
        }
    }
    return found;
}

TEST(GameTables, EveryRaritySkillAndPassiveOccurs) {
    std::set<int> rarities;
    std::set<rules::SkillType> skills;
    std::set<rules::PassiveType> passives;
    std::map<std::string, int> per_race_and_kind;
    for (const GameStart_Carddata_Info& card : game().cards) {
        rarities.insert(card.rarity);
        ++per_race_and_kind[card.race + card.type];
        // Only the top level of a card is searched, so a skill that a card has at lower levels
        // alone would not count as occurring.
        for (const auto& skill : card.upgrades.at(card.top_level()).skills) {
            // value() makes a type that the rules cannot parse end the test instead of being
            // passed over.
            skills.insert(rules::parse_skill(skill.type).value());
        }
        for (const auto& passive : card.upgrades.at(card.top_level()).passiv) {
            passives.insert(rules::parse_passive(passive.type).value());
        }
    }
    EXPECT_EQ(rarities.size(), 5u);
    // A castling skill comes with its passive.
    for (const rules::SkillFacts& facts : rules::skill_facts) {
        EXPECT_TRUE(facts.castling ? passives.contains(*facts.castling) : skills.contains(facts.type))
            << rules::name_of(facts.type);
    }
    // The list of enumerators comes from the enum's description at compile time, so a passive
    // added there must also appear on some card before this passes.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<rules::PassiveType>>(
        [&](auto passive) { EXPECT_TRUE(passives.contains(passive.value)) << passive.name; });
    // The keys join race and type, so 24 pairs with two cards each also fix the number of cards at
    // 48.
    EXPECT_THAT(per_race_and_kind,
                testing::AllOf(testing::SizeIs(24), testing::Each(testing::Pair(testing::_, 2))));
}

TEST(GameTables, BetweenEqualLevelsABattleFeelsLikeChess) {
    for (const int level : {1, 9}) {
        for (const auto& pawn : cards_of("Pawns", level)) {
            for (const auto& rook : cards_of("Rook", level)) {
                // A rook fells a pawn in one blow, while a pawn needs exactly two for a rook. With
                // a pawn's attack of 30, a rook's health may be 31 to 60.
                EXPECT_GE(rook.attack, pawn.health);
                EXPECT_LT(pawn.attack, rook.health);
                EXPECT_GE(2 * pawn.attack, rook.health);
            }
            for (const auto& queen : cards_of("Queen", level)) {
                EXPECT_GE(queen.attack, pawn.health);
            }
        }
    }
}

TEST(GameTables, EverySkillCanBeCastAndNoUpgradePaysForItself) {
    for (const GameStart_Carddata_Info& card : game().cards) {
        for (const GameStart_Carddata_Upgrade& upgrade : card.upgrades) {
            for (const auto& skill : upgrade.skills) {
                EXPECT_LE(skill.ecost, upgrade.energy) << card.name;
            }
            const GameStart_Carddata_SaleInfo& now = game().levels.at(card.rarity, upgrade.level);
            // A cost of 0 means that no upgrade is sold from here, so the level above is not
            // looked up; it need not exist.
            if (now.cost > 0) {
                // Selling after an upgrade must bring less than selling before it plus the price.
                // A card that sells for 10 and costs 50 to raise must then sell for less than 60.
                EXPECT_LT(game().levels.at(card.rarity, upgrade.level + 1).sale, now.sale + now.cost);
            }
        }
    }
}

TEST(GameTables, ANewPlayerReachesLevelEightOnTheStartingEnergy) {
    int level = 1;
    int exp = 0;
    int battles = 0;
    // This is all the energy the player gets: nothing below refills it, not even a new level.
    int energy = game().playerlevel.at(1).max_eng;
    for (const StoryMission& mission : game().story.missions) {
        const MissionDifficulty& normal = mission.levels[0];
        if (!mission.is_battle()) {
            continue;
        }
        // The energy is taken before the test, so the battle that cannot be paid for ends the run
        // without giving its experience.
        if ((energy -= normal.energy) < 0) {
            break;
        }
        // One battle can bring several levels, and the surplus carries over. With 130 points at a
        // level that needs 100, 30 remain for the next. The body must subtract the current level's
        // need before the level is raised.
        for (exp += normal.exp; exp >= game().playerlevel.at(level).uexp; ++level) {
            exp -= game().playerlevel.at(level).uexp;
        }
        if (++battles == 3) {
            EXPECT_GE(level, 2);
        }
    }
    EXPECT_GE(level, 8);
}

TEST(GameTables, ReadInSlicesTheyEqualWhatIsReadAtOnce) {
    const TableSource files = folder_source(support::content_folder() / "tables");
    TableLoader loader(files);
    int calls = 0;
    for (; !loader.done(); ++calls) {
        loader.read(64 << 10);
    }
    // Shows that the tables really came in many slices; a loader that read everything in its first
    // call would pass the comparisons below.
    EXPECT_GT(calls, 10);
    const Tables sliced = loader.take();
    ASSERT_EQ(sliced.cards.size(), game().cards.size());
    for (const GameStart_Carddata_Info& card : game().cards) {
        const GameStart_Carddata_Info& copy = sliced.cards.at(card.id);
        EXPECT_EQ(copy.desc.in("pt"), card.desc.in("pt"));
        // Asserted, because the lines below look up this level in both copies.
        ASSERT_EQ(copy.top_level(), card.top_level());
        EXPECT_EQ(copy.upgrades.at(card.top_level()).attack, card.upgrades.at(card.top_level()).attack);
        EXPECT_EQ(copy.upgrades.at(card.top_level()).skills.size(),
                  card.upgrades.at(card.top_level()).skills.size());
    }
    ASSERT_EQ(sliced.language.entries.size(), game().language.entries.size());
    for (const auto& [id, text] : game().language.entries) {
        EXPECT_EQ(sliced.language.text(id, "de"), text.in("de"));
    }
    EXPECT_EQ(sliced.shop.size(), game().shop.size());
    EXPECT_EQ(sliced.tutorial.game_help.size(), game().tutorial.game_help.size());

    // A fault in a table read row by row still names its line.
    TableLoader broken([&](const std::string& name) {
        // Only the card table is replaced; the other names still go to the real folder. The bad id
        // stands on the third line, after two good cards.
        return name == "cards" ? "<cards><unit id='1'/>\n<unit id='2'/>\n<unit id='x'/></cards>"
                               : files(name);
    });
    try {
        while (!broken.done()) {
            broken.read(1);
        }
        // Reached only if the loader finishes without throwing.
        ADD_FAILURE() << "the broken card was taken";
    } catch (const TableError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("cards:3: "));
    }
}

} // namespace
} // namespace tables
