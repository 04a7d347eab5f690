/*
 * Turns the tables of ships, inbox messages, news and calendar gifts into structs. Small row
 * readers do the field work and refuse bad ships and news, and the public functions hand them to
 * the shared list and table helpers. Messages go into a plain vector in file order instead, so an
 * id may repeat there. Message::rewards runs later, on the parsed data alone, to choose what an
 * entry pays.
 */
#include "tables/hub.h"

#include <algorithm>
#include <iterator>

#include "support/date_time.h"
#include "tables/cards.h"

namespace tables {
namespace {

// The effects allowed depend on the kind: "STATS" with "GOLD" is refused, and so is "BONUS" with
// "Attack". The target has to be a known race for "STATS" and is not looked at for "BONUS".
bool is_known_bonus(const Ufo& ufo) {
    if (ufo.raises_stats()) {
        return std::ranges::count(races, ufo.target) > 0 &&
               (ufo.effect == "Attack" || ufo.effect == "Health" || ufo.effect == "Energy");
    }
    return ufo.typ == "BONUS" && (ufo.effect == "GOLD" || ufo.effect == "EXP");
}

Ufo read_ufo(const Element& row) {
    Ufo ufo{.id = row.number("id"),
            .level = row.number("level"),
            .typ = row.text("typ"),
            .target = row.text_or("target"),
            .effect = row.text("effect"),
            .value = row.number("value")};
    if (!is_known_bonus(ufo)) {
        row.fail("unknown bonus");
    }
    return ufo;
}

ItemStack read_reward_item(const Element& item) {
    return {.id = item.number("reward_id"), .value = item.number("reward_value")};
}

RankReward read_bracket(const Element& bracket) {
    return {.rank_from = bracket.number("rank_from"),
            .rank_to = bracket.number("rank_to"),
            .items = read_list(bracket.children("item"), read_reward_item)};
}

Message read_message(const Element& message) {
    const Element reward = message.child("reward");
    return {.id = message.number("id"),
            .title = message.localized("name_*"),
            .text = message.localized("msg_*"),
            .items = read_list(reward.children("item"), read_reward_item),
            .ranks = read_list(reward.children("rank_reward"), read_bracket)};
}

NewsItem read_news_item(const Element& item) {
    const std::string at = item.text("at");
    // The parser takes a date and a time together, so a fixed date is put in front. The length is
    // tested as well, which refuses "9:00:00" with its seven characters whatever the parser makes
    // of it.
    if (item.number("days_ago") < 0 || at.size() != 8 || !support::parse_date_time("2000-01-01 " + at)) {
        item.fail("days_ago must not be negative and at must be a time of day such as 09:00:00");
    }
    return {.id = item.number("id"),
            .typ = item.text("typ"),
            .days_ago = item.number("days_ago"),
            .at = at,
            .page = item.text("page"),
            .title = item.localized()};
}

} // namespace

std::vector<ItemStack> Message::rewards(bool event, int rank) const {
    // Searching from the back makes the last match win: with brackets 1 to 10 and then 5 to 20,
    // rank 7 is paid from the second.
    const auto bracket = std::find_if(ranks.rbegin(), ranks.rend(), [rank](const RankReward& each) {
        return each.rank_from != 0 && each.rank_to != 0 && each.rank_from <= rank && rank <= each.rank_to;
    });
    std::vector<ItemStack> paid;
    // For an event this test also guards the dereference below; for other messages the search
    // result is ignored.
    if (!event || bracket != ranks.rend()) {
        std::ranges::copy_if(event ? bracket->items : items, std::back_inserter(paid),
                             [](const ItemStack& item) { return item.id != 0 && item.value != 0; });
    }
    return paid;
}

Table<Ufo> read_ufos(const Element& root) {
    return read_table(root.children(), read_ufo);
}

Messages read_messages(const Element& root) {
    Messages messages;
    for (const Element& element : root.children()) {
        // Tested before the message is read, so an entry without a plain id is skipped instead of
        // having its fields demanded.
        if (plain_id(element.text_or("id"))) {
            messages.push_back(read_message(element));
        }
    }
    return messages;
}

Table<NewsItem> read_news(const Element& root) {
    return read_table(root.children(), read_news_item);
}

Table<ItemStack> read_calendar(const Element& root) {
    Table<ItemStack> gifts = read_table(root.children(), read_item_stack, "day");
    // Looks for gaps only from day 1 to calendar_days; a later day is not refused here.
    for (int day = 1; day <= calendar_days; ++day) {
        if (!gifts.contains(day)) {
            root.fail("day " + std::to_string(day) + " has no gift");
        }
    }
    return gifts;
}

} // namespace tables
