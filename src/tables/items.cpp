#include "tables/items.h"

namespace tables {
namespace {

ItemEffect read_effect(const Element& item) {
    static const std::map<std::string, ItemEffect> effects{
        {"none", ItemEffect::None},     {"pack", ItemEffect::Pack},
        {"energy", ItemEffect::Energy}, {"arena_tickets", ItemEffect::ArenaTickets},
        {"gold", ItemEffect::Gold},     {"diamonds", ItemEffect::Diamonds},
        {"runes", ItemEffect::Runes}};
    const std::string name = item.text_or("effect", "none");
    const auto found = effects.find(name);
    if (found == effects.end()) {
        item.fail("unknown effect \"" + name + "\"");
    }
    return found->second;
}

Item read_item(const Element& item) {
    return {.id = item.number("id"),
            .name = item.text("name"),
            .title = item.localized("name_*"),
            .desc = item.localized("desc_*"),
            .effect = read_effect(item),
            .amount = item.number_or("amount", 1),
            .takes = item.number_or("takes", 1)};
}

} // namespace

ItemTable read_items(const Element& root) {
    // An item is found by its id as written, "7" and never "007" or " 7"; of several items of one id the
    // first that names a picture counts, but the task list shows the picture of the last.
    std::map<int, std::string> last_names;
    for (const Element& element : root.children()) {
        if (const std::optional<int> id = plain_id(element.text_or("id")); id && element.has("name")) {
            last_names[*id] = element.text("name");
        }
    }
    ItemTable items;
    for (const Element& element : root.children()) {
        const std::optional<int> id = plain_id(element.text_or("id"));
        if (id && element.has("name") && !items.contains(*id)) {
            Item item = read_item(element);
            item.last_name = last_names.at(*id);
            items.add(element, *id, std::move(item));
        }
    }
    return items;
}

ItemStack read_item_stack(const Element& stack) {
    return {.id = stack.number("id"), .value = stack.number("value")};
}

} // namespace tables
