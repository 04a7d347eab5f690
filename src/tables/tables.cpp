#include "tables/tables.h"

#include "support/files.h"

namespace tables {
namespace {

template <auto field, auto read>
void fill(Tables& all, const Element& root) {
    all.*field = read(root);
}

const std::map<std::string, void (*)(Tables&, const Element&)> readers{
    {"cards", fill<&Tables::cards, read_cards>},
    {"levels", fill<&Tables::levels, read_card_levels>},
    {"playerlevel", fill<&Tables::playerlevel, read_player_levels>},
    {"starter", fill<&Tables::starter, read_starter>},
    {"league", fill<&Tables::league, read_league>},
    {"ufos", fill<&Tables::ufos, read_ufos>},
    {"messages", fill<&Tables::messages, read_messages>},
    {"news", fill<&Tables::news, read_news>},
    {"calendar", fill<&Tables::calendar, read_calendar>},
    {"items", fill<&Tables::items, read_items>},
    {"shop", fill<&Tables::shop, read_shop>},
    {"story", fill<&Tables::story, read_story>},
    {"story_player", fill<&Tables::story_player, read_story>},
    {"arena", fill<&Tables::arena, read_arena>},
    {"missions", fill<&Tables::missions, read_missions>},
    {"tutorial", fill<&Tables::tutorial, read_tutorials>},
    {"language", fill<&Tables::language, read_interface_texts>},
    {"skills_language", fill<&Tables::skills_language, read_skill_texts>},
    {"figures_language", fill<&Tables::figures_language, read_figure_texts>},
};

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
    for (const auto& [name, read] : readers) {
        read(all, Document(name, source(name)).root());
    }
    return all;
}

void check_format(const std::string& name, const Element& root) {
    if (const auto reader = readers.find(name); reader != readers.end()) {
        Tables scratch;
        reader->second(scratch, root);
    }
}

} // namespace tables
