/*
 * Checks the game's tables against their formats, against each other and against the packed
 * assets. check_tables sets the order: formats and languages first, then ids and counting, which
 * need only the tables themselves, and last the references, which need a filled catalog. Most
 * helpers open the tables they need from the content folder by name, so complaints point at source
 * files instead of the merged tables. The whole run sits inside with_content_errors, and the first
 * complaint thrown ends it.
 */
#include "packer/table_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "packer/references.h"
#include "packer/table_files.h"
#include "packer/tutorial_checks.h"
#include "rules/card_levels.h"
#include "support/text.h"
#include "tables/tables.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using tables::Element;

/// The values of a field, none of which may occur twice.
std::set<std::string> unique_keys(const std::vector<Element>& rows, const char* field) {
    // The set is returned for callers that want the keys, but the callers here use only the check.
    std::set<std::string> keys;
    for (const Element& row : rows) {
        if (!keys.insert(row.text(field)).second) {
            row.fail(fmt::format("the {} {} occurs twice", field, row.text(field)));
        }
    }
    return keys;
}

void require_counting(const std::vector<Element>& rows, const char* field) {
    int expected = 0;
    for (const Element& row : rows) {
        // Rows must stand in order, starting at 1, which also rules out repeats: 1, 2, 4 fails at
        // the 4, where 3 is expected. An empty list passes, so a caller that needs a certain
        // number of rows has to check the size itself.
        if (row.number(field) != ++expected) {
            row.fail(fmt::format("a gap or a repeat: \"{}\" should be {} here", field, expected));
        }
    }
}

/// The game finds a row only by the plain decimal form of its key.
void require_plain_ids(const std::vector<Element>& rows, const char* field) {
    for (const Element& row : rows) {
        if (!tables::plain_id(row.text(field))) {
            row.fail(fmt::format("the {} \"{}\" is not a plain whole number", field, row.text(field)));
        }
    }
}

void check_formats_and_languages(const fs::path& content, const Catalog& catalog) {
    // The catalog supplies only the names: "tables/cards.xml" gives "cards", and the table is then
    // read again from its sources. Each root is checked by itself, so every file of a split table
    // has to meet the format and hold all the languages.
    for (const auto& [path, asset] : catalog.loose_files()) {
        if (path.starts_with("tables/")) {
            const std::string name = fs::path(path).stem().string();
            const TableFiles files(content, name);
            for (const Element& root : files.roots()) {
                tables::check_format(name, root);
                require_all_languages(root);
            }
        }
    }
}

void check_level_prices(const Element& entry) {
    const int rarity = entry.number("rarity");
    const int level = entry.number("level");
    // Both sides are yes-or-no answers, so the test fails in either direction: a price where no
    // upgrade is for sale, or an upgrade without a price. A missing cost is meant to count as
    // none.
    if ((entry.number_or("cost") > 0) != rules::check_update_option(level, rarity)) {
        entry.fail("a level has a \"cost\" exactly when runes buy the next one");
    }
    // The time belongs to the level that the fusion produces, so the rule is asked about the level
    // before: the entry for level 5 has a time exactly when level 4 can be fused.
    if ((entry.number_or("prestige_time") > 0) != rules::checkFusion(level - 1, rarity)) {
        entry.fail("a level has a \"prestige_time\" exactly when a fusion leads to it");
    }
}

void check_card_levels(const TableFiles& levels) {
    // Levels start again at 1 for each rarity, so the rows are grouped before they are counted.
    // Within a group they keep the order of the files and rows.
    std::map<int, std::vector<Element>> by_rarity;
    for (const Element& entry : levels.rows()) {
        by_rarity[entry.number("rarity")].push_back(entry);
    }
    for (const Element& root : levels.roots()) {
        for (int rarity = 1; rules::is_rarity(rarity); ++rarity) {
            // Indexing the map creates an empty group for a rarity without rows. That group passes
            // the counting and is then caught by the size test, unless the rules want no levels
            // for it.
            require_counting(by_rarity[rarity], "level");
            if (std::ssize(by_rarity[rarity]) != rules::top_level(rarity)) {
                root.fail(fmt::format("rarity {} needs {} levels", rarity, rules::top_level(rarity)));
            }
        }
    }
    for (const Element& entry : levels.rows()) {
        check_level_prices(entry);
    }
}

void check_figures(const TableFiles& figures) {
    unique_keys(figures.rows(), "typ");
    // The classic team screen tells the kinds apart by these names.
    for (const std::string_view language : tables::languages) {
        unique_keys(figures.rows(), (std::string(language) + "_s").c_str());
    }
}

void check_card_references(const fs::path& content, const References& references) {
    const TableFiles skills(content, "skills_language");
    unique_keys(skills.rows(), "name");
    // A page is found by its name letter for letter: as the cards spell the type, and as a battle does.
    std::set<std::string> described;
    // A page can carry several names, and each of them counts as described.
    for (const Element& page : skills.rows()) {
        for (const Element& name : page.children("name")) {
            described.insert(name.text());
        }
    }
    const TableFiles cards(content, "cards");
    for (const Element& card : cards.rows()) {
        references.require_asset(card, "player_" + card.text("id"), "Player_" + card.text("id") + ".png");
        for (const char* kind : {"skill", "passiv"}) {
            for (const Element& ability : card.children(kind)) {
                const std::string type = ability.text("type");
                // Both spellings have to be present: a type "heal" needs the names "heal" and
                // "Heal". The icon below is looked up only under the capitalised one.
                for (const std::string& spelled : {type, support::FirstLetterToUpper(type)}) {
                    if (!described.contains(spelled)) {
                        ability.fail("skills_language has no page named " + spelled);
                    }
                }
                references.require_asset(ability, "skill_icons", support::FirstLetterToUpper(type) + ".png");
            }
        }
    }
}

void check_account_references(const fs::path& content, const References& references) {
    const TableFiles items(content, "items");
    for (const Element& item : items.rows()) {
        references.require_asset(item, "shop_asset", item.text("name") + ".png");
    }
    const TableFiles levels(content, "playerlevel");
    for (const Element& level : levels.rows()) {
        // Level 1 is exempt, so its row needs no reward item.
        if (level.number("lvl") > 1) {
            references.require_item(level, level.number("item"));
        }
    }
    const TableFiles starter(content, "starter");
    for (const Element& root : starter.roots()) {
        references.require_deck(root.child("deck"));
        references.require_card(root, root.number("avatar"));
        for (const int card_id : root.numbers("spare_cards")) {
            references.require_card(root, card_id);
        }
        for (const Element& stack : root.children("item")) {
            references.require_item(stack, stack.number("id"));
        }
    }
}

/// A collector's box needs a card of every rarity that it can draw.
void check_box(const Element& source, const tables::Offer& offer, const References& references) {
    // Works on a copy of the rates and sets the rate of each rarity found in the box to zero. A
    // rate left above zero belongs to a rarity that could be drawn without a card to give. With
    // rates beginning 70, 20, 10 and cards of rarity 1 and 3 only, the 20 remains and the box is
    // refused. An empty box is not held to this.
    auto rates_left = offer.rates;
    for (const int card_id : offer.box) {
        // Rarities count from 1 and the rates from index 0, hence the minus one.
        rates_left.at(static_cast<std::size_t>(references.require_card(source, card_id).rarity - 1)) = 0;
    }
    if (!offer.box.empty() && std::ranges::max(rates_left) > 0) {
        source.fail("the box has a rate for a rarity that it holds no card of");
    }
}

void check_shop(const fs::path& content, const References& references) {
    const TableFiles shop(content, "shop");
    // Gathers the ids of the offers that contain cards while the shop is read. The item check at
    // the end needs the complete set, so it cannot move into this loop.
    std::set<int> packs;
    for (const Element& source : shop.rows()) {
        const tables::Offer offer = tables::read_offer(source);
        references.require_asset(source, "shop_asset", offer.image + ".png");
        // The game shows any currency, but ours sells only for gold and diamonds.
        if (offer.type != tables::OfferType::Unlisted && offer.cost_type == tables::Currency::Other) {
            source.fail("\"cost_type\" is \"coin\" or \"gem\"");
        }
        for (const tables::ItemStack& stack : offer.items) {
            references.require_item(source, stack.id);
        }
        check_box(source, offer, references);
        if (offer.cards > 0) {
            packs.insert(offer.id);
        }
    }
    const TableFiles items(content, "items");
    for (const Element& item : items.rows()) {
        // A pack item and its offer are tied together by sharing one id. An offer with that id but
        // no cards does not count.
        if (item.text_or("effect") == "pack" && !packs.contains(item.number("id"))) {
            item.fail("the shop has no pack of this id");
        }
    }
}

void check_message_rewards(const Element& element, const References& references) {
    // Rewards may sit at any depth of a message, so each element is tested before its children are
    // visited.
    if (element.has("reward_id")) {
        references.require_item(element, element.number("reward_id"));
    }
    for (const Element& child : element.children()) {
        check_message_rewards(child, references);
    }
}

void check_hub_references(const fs::path& content, const References& references) {
    const TableFiles ufos(content, "ufos"), calendar(content, "calendar"), messages(content, "messages");
    for (const Element& ufo : ufos.rows()) {
        references.require_asset(ufo, "ufo_asset", "ufo_" + ufo.text("id") + "_front.png");
    }
    for (const Element& gift : calendar.rows()) {
        references.require_item(gift, gift.number("id"));
    }
    for (const Element& message : messages.rows()) {
        check_message_rewards(message, references);
    }
}

void check_arena(const TableFiles& arena, const References& references) {
    require_counting(arena.rows(), "lvl");
    for (const Element& stage : arena.rows()) {
        // The game does without them, but the server needs them of our own stages.
        static_cast<void>(stage.text("world"));
        // The values are thrown away; the reads are there so that a stage lacking one of these
        // fields is refused.
        for (const char* field : {"deck_level", "strength", "gold", "exp"}) {
            static_cast<void>(stage.number(field));
        }
        references.require_asset(stage, "planet_asset", "Arena_Planet_" + stage.text("lvl") + ".png");
    }
}

void check_task_rewards(const Element& element, const References& references) {
    // Searches the whole group, so an item element at any depth counts as a reward, not only one
    // directly inside a task.
    if (element.name() == "item") {
        references.require_item(element, element.number("id"));
    }
    for (const Element& child : element.children()) {
        check_task_rewards(child, references);
    }
}

/// What the server needs of our own tasks, which the game does without.
void check_goals(const Element& unit) {
    static_cast<void>(unit.text("deed"));
    for (const Element& task : unit.children("task")) {
        const std::string page = task.text("page");
        if (page != "daily" && page != "free" && page != "timeevent") {
            task.fail("unknown page \"" + page + "\"");
        }
        static_cast<void>(task.number("value"));
        // Six rewards pass and a seventh is refused. Only items directly inside the task are
        // counted.
        if (task.children("item").size() > 6) {
            task.fail("a task has room for six rewards");
        }
    }
}

void check_missions(const TableFiles& missions, const References& references) {
    for (const Element& group : missions.rows()) {
        check_task_rewards(group, references);
        for (const Element& unit : group.children("unit")) {
            check_goals(unit);
        }
    }
}

} // namespace

void check_tables(const fs::path& content, const Catalog& catalog) {
    with_content_errors([&] {
        check_formats_and_languages(content, catalog);
        const TableFiles language(content, "language");
        unique_keys(language.rows(), "id");
        require_plain_ids(language.rows(), "id");
        // The game gets by with a repeated id and passes over a padded one; our own tables have neither.
        for (const char* name : {"items", "messages"}) {
            const TableFiles table(content, name);
            unique_keys(table.rows(), "id");
            require_plain_ids(table.rows(), "id");
        }
        const TableFiles missions(content, "missions");
        // Ids have to be unique across all groups, so the units are collected into one list first.
        // Checking group by group would miss an id shared by two groups.
        std::vector<Element> units;
        for (const Element& group : missions.rows()) {
            std::ranges::copy(group.children("unit"), std::back_inserter(units));
        }
        unique_keys(units, "id");
        require_plain_ids(units, "id");
        const TableFiles cards(content, "cards");
        // The counting compares numbers, so the spelling of the ids needs this check of its own.
        // Together the two leave exactly 1, 2, 3 and so on, without repeats.
        require_plain_ids(cards.rows(), "id");
        require_counting(cards.rows(), "id");
        require_counting(TableFiles(content, "playerlevel").rows(), "lvl");
        check_card_levels(TableFiles(content, "levels"));
        check_figures(TableFiles(content, "figures_language"));

        const References references(catalog);
        check_card_references(content, references);
        check_account_references(content, references);
        check_shop(content, references);
        check_hub_references(content, references);
        check_tutorials(TableFiles(content, "tutorial"), references);
        check_arena(TableFiles(content, "arena"), references);
        check_missions(TableFiles(content, "missions"), references);
    });
}

} // namespace packer
