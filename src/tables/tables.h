#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tables/account.h"
#include "tables/cards.h"
#include "tables/hub.h"
#include "tables/items.h"
#include "tables/league.h"
#include "tables/progression.h"
#include "tables/shop.h"
#include "tables/story.h"
#include "tables/texts.h"
#include "tables/tutorial.h"

namespace tables {

/// Gives the XML text of the table of that name: the client reads a bundle, the server a folder.
using TableSource = std::function<std::string(const std::string& name)>;

/// Reads `<folder>/<name>.xml`.
TableSource folder_source(std::filesystem::path folder);

/// Parses a single table with its reader: `load_table(source, "language", read_interface_texts)`.
template <typename Read>
auto load_table(const TableSource& source, const std::string& name, Read read) {
    const Document document(name, source(name));
    return read(document.root());
}

/// All content tables, each under its own name.
struct Tables {
    Cards cards;
    CardLevels levels;
    PlayerLevels playerlevel;
    Starter starter;
    League league;
    Table<Ufo> ufos;
    Messages messages;
    Table<NewsItem> news;
    Table<ItemStack> calendar;
    ItemTable items;
    Shop shop;
    Story story;
    Story story_player;
    ArenaStages arena;
    TaskKinds missions;
    Tutorials tutorial;
    InterfaceTexts language;
    SkillTexts skills_language;
    FigureTexts figures_language;

    /// The story table that a mission belongs in.
    const Story& story_of(int mission_id) const {
        return is_character_mission(mission_id) ? story_player : story;
    }
};

/// Throws a `TableError` that names the table and line of the first fault.
Tables load_tables(const TableSource& source);

/// Loads the tables piece by piece, so that the work can be spread over frames: a piece is the fetching and
/// parsing of one table's text, or the reading of one of its rows or of all of it. A piece is weighed by the
/// bytes of text that it covers, not by the clock, so that each call reads the same pieces in every run.
class TableLoader {
public:
    explicit TableLoader(TableSource source);
    TableLoader(TableLoader&&) noexcept;
    ~TableLoader();

    /// Works through pieces as long as they weigh no more than `bytes` together, but at least one, or until
    /// all is read. Throws what `load_tables` throws.
    void read(std::size_t bytes);
    bool done() const;
    /// All tables, once done.
    Tables take();

private:
    struct Open;

    TableSource source_;
    Tables tables_;
    std::size_t next_ = 0;
    std::unique_ptr<Open> open_;
};

/// Throws what loading would throw for this table, or for a file that holds some of its rows.
void check_format(const std::string& name, const Element& root);

} // namespace tables
