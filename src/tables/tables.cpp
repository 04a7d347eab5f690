#include "tables/tables.h"

#include "support/files.h"

namespace tables {

TableSource folder_source(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& name) {
        const std::filesystem::path path = folder / (name + ".xml");
        std::optional<std::string> text = support::read_file(path);
        if (!text) {
            throw TableError(name + ": cannot read " + path.string());
        }
        return std::move(*text);
    };
}

Tables load_tables(const TableSource& source) {
    Tables all;
    all.cards = load_table(source, "cards", read_cards);
    all.levels = load_table(source, "levels", read_card_levels);
    all.playerlevel = load_table(source, "playerlevel", read_player_levels);
    all.starter = load_table(source, "starter", read_starter);
    all.items = load_table(source, "items", read_items);
    all.story = load_table(source, "story", read_story);
    all.story_player = load_table(source, "story_player", read_story);
    all.tutorial = load_table(source, "tutorial", read_tutorials);
    all.language = load_table(source, "language", read_interface_texts);
    all.skills_language = load_table(source, "skills_language", read_skill_texts);
    all.figures_language = load_table(source, "figures_language", read_figure_texts);
    return all;
}

} // namespace tables
