/*
 * Maps each table name to the function that reads it and fills a `Tables` from the XML text that a
 * `TableSource` gives. `load_tables` reads everything in one go, while `TableLoader` does the same
 * work in pieces and keeps its place between calls. Both walk the map `readers`, so the tables
 * come in the sorted order of their names, not in the order in which the list is written.
 */
#include "tables/tables.h"

#include <optional>

#include "support/files.h"

namespace tables {
namespace {

using Fill = void (*)(Tables&, const Element&);

// Field and reader are template arguments, so each instance is a plain function that fits the
// pointer type `Fill`.
template <auto field, auto read>
void fill(Tables& all, const Element& root) {
    all.*field = read(root);
}

// Adds to what the field already holds, where `fill` replaces it.
template <auto field, auto add>
void fill_row(Tables& all, const Element& row) {
    add(all.*field, row);
}

struct Reader {
    Fill whole;
    /// For the large tables, whose rows may be read one at a time: how to read one, and the rows' name.
    Fill row = nullptr;
    // Empty takes every child element whatever its name, as for "language".
    std::string_view rows = {};
};

const std::map<std::string, Reader> readers{
    {"cards", {fill<&Tables::cards, read_cards>, fill_row<&Tables::cards, add_card>, "unit"}},
    {"levels", {fill<&Tables::levels, read_card_levels>}},
    {"playerlevel", {fill<&Tables::playerlevel, read_player_levels>}},
    {"starter", {fill<&Tables::starter, read_starter>}},
    {"league", {fill<&Tables::league, read_league>}},
    {"ufos", {fill<&Tables::ufos, read_ufos>}},
    {"messages", {fill<&Tables::messages, read_messages>}},
    {"news", {fill<&Tables::news, read_news>}},
    {"calendar", {fill<&Tables::calendar, read_calendar>}},
    {"items", {fill<&Tables::items, read_items>}},
    {"shop", {fill<&Tables::shop, read_shop>}},
    {"story", {fill<&Tables::story, read_story>}},
    {"story_player", {fill<&Tables::story_player, read_character_story>}},
    {"arena", {fill<&Tables::arena, read_arena>}},
    {"missions", {fill<&Tables::missions, read_missions>}},
    {"tutorial", {fill<&Tables::tutorial, read_tutorials>}},
    {"language", {fill<&Tables::language, read_interface_texts>, fill_row<&Tables::language, add_interface_text>}},
    {"skills_language", {fill<&Tables::skills_language, read_skill_texts>}},
    {"figures_language", {fill<&Tables::figures_language, read_figure_texts>}},
};

/// Reading a table's records takes about three times as long as parsing its text.
constexpr std::size_t reading_weight = 3;

} // namespace

TableSource folder_source(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& name) {
        const std::filesystem::path path = folder / (name + ".xml");
        std::optional<std::string> text = support::read_file(path);
        if (!text) {
            throw TableError(name, 0, "cannot read " + path.string());
        }
        return std::move(*text);
    };
}

Tables load_tables(const TableSource& source) {
    Tables all;
    for (const auto& [name, reader] : readers) {
        // The temporary `Document` lives until the statement ends, so the elements that refer to
        // it stay valid while the reader runs.
        reader.whole(all, Document(name, source(name)).root());
    }
    return all;
}

// A name without a reader passes unchecked. The records go into a scratch set that is dropped.
void check_format(const std::string& name, const Element& root) {
    if (const auto reader = readers.find(name); reader != readers.end()) {
        Tables scratch;
        reader->second.whole(scratch, root);
    }
}

/// The table being read: its text, once fetched, then its document and the rows still to read.
struct TableLoader::Open {
    std::string text;
    // Kept apart because parsing moves the text away, while the weight of the later pieces still
    // needs its length.
    std::size_t size = 0;
    std::optional<Document> document;
    // These refer to `document`, so the two must be dropped together.
    std::vector<Element> rows;
    std::size_t next_row = 0;
};

TableLoader::TableLoader(TableSource source) : source_(std::move(source)) {}
TableLoader::TableLoader(TableLoader&&) noexcept = default;
// Defaulted here, where `Open` is a complete type, which the `unique_ptr` needs to delete it.
TableLoader::~TableLoader() = default;

void TableLoader::read(std::size_t bytes) {
    for (std::size_t spent = 0; !done();) {
        const auto& [name, reader] = *std::next(readers.begin(), static_cast<std::ptrdiff_t>(next_));
        if (!open_) {
            open_ = std::make_unique<Open>();
            open_->text = source_(name);
            open_->size = open_->text.size();
            // Fetching adds nothing to `spent`. If the parsing then has to wait, the text stays in
            // `open_` for the next call.
            continue;
        }
        Open& table = *open_;
        // With 9000 bytes and 100 rows, parsing weighs 9000 and each row 3 * 9000 / 100 = 270. A
        // call with 1000 bytes then reads three rows (810), as a fourth would make 1080. The
        // maximum avoids a division by zero when there are no rows.
        const std::size_t cost =
            !table.document ? table.size
            : reader.row    ? reading_weight * table.size / std::max<std::size_t>(table.rows.size(), 1)
                            : reading_weight * table.size;
        // A piece that would overrun waits for the next call, unless it is the first.
        if (spent > 0 && spent + cost > bytes) {
            return;
        }
        spent += cost;
        if (!table.document) {
            table.document.emplace(name, std::move(table.text));
            if (reader.row) {
                table.rows = table.document->root().children(reader.rows);
            }
            continue;
        }
        if (reader.row && table.next_row < table.rows.size()) {
            reader.row(tables_, table.rows[table.next_row++]);
        } else if (!reader.row) {
            reader.whole(tables_, table.document->root());
        }
        // A row table without rows also ends here, having read nothing.
        if (!reader.row || table.next_row == table.rows.size()) {
            open_.reset();
            ++next_;
        }
    }
}

bool TableLoader::done() const {
    return next_ == readers.size();
}

Tables TableLoader::take() {
    // Moves the tables out, so it is meant to be called once.
    return std::move(tables_);
}

} // namespace tables
