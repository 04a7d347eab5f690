/*
 * Damages real bundles at random and reads them with the engine's own code, to show that bad data
 * ends in an exception or an empty result and not in a crash. Each round writes one damaged file
 * to a temporary folder, opens it and uses one entry in the way that suits its extension. The
 * bundles come from the packed content folder, which has to exist before the test runs.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "engine/draw/bitmap.h"
#include "engine/scene/xml_source.h"
#include "packer/zip_writer.h"
#include "support/build_info.h"
#include "support/files.h"
#include "tables/tables.h"
#include "testing/folders.h"
#include "testing/mutation.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string>;

Entries entries_of(const engine::Bundle& bundle) {
    Entries entries;
    for (const std::string& name : bundle.entries()) {
        // An entry that cannot be read becomes an empty one, so its name still takes part.
        entries[name] = bundle.read(name).value_or("");
    }
    return entries;
}

/// Reads the entry as the game would; a refusal is an exception or nothing.
void use(const engine::Bundle& bundle, const std::string& entry, const Entries& all) {
    const std::string stem = entry.substr(0, entry.rfind('.'));
    if (entry.ends_with(".png")) {
        if (const auto png = bundle.read(entry)) {
            engine::Bitmap::from_png(*png);
        }
    } else if (entry.ends_with(".controller")) {
        bundle.controller(stem);
    } else if (entry.ends_with(".xml") && all.contains("cards.xml")) {
        // A bundle with cards.xml holds the game's tables. These are loaded together through the
        // callback, so damage in one table is also met while the others are read.
        tables::load_tables([&](const std::string& name) { return bundle.text(name).value_or(""); });
    } else if (entry.ends_with(".xml") || entry.ends_with(".prefab")) {
        // The object is not used further: its constructor does the reading that is under test.
        const engine::XmlSource source(entry, bundle.read(entry).value_or(""));
    }
}

/// Bundles as a bad disk or a bad build might leave them: the whole file damaged, or one asset inside an
/// intact file. Each is refused or read, and nothing crashes.
TEST(DamagedBundle, IsRefusedOrReadButNeverCrashes) {
    const testing::TempFolder folder;
    // The fixed seed gives the same damage in each run, so a crash can be repeated. Changing the
    // list of bundles or the number of rounds shifts the damage in what follows.
    std::mt19937 random(15);
    for (const char* name : {"Battle_Assets/xml_files", "Player_Assets/player_1", "Battle_Assets/chess_icons",
                             "Battle_Assets/ui_animations", "Battle_Assets/story_100"}) {
        const fs::path original = support::content_folder() / (std::string(name) + ".bundle");
        const Entries entries = entries_of(engine::Bundle::open(original));
        ASSERT_FALSE(entries.empty()) << name;
        const std::string whole = support::read_file(original).value();
        for (int round = 0; round < 30; ++round) {
            const fs::path damaged =
                folder.path() / fmt::format("{}_{}.bundle", fs::path(name).stem().string(), round);
            Entries changed = entries;
            auto& [entry, bytes] = *std::next(changed.begin(), static_cast<long>(random() % changed.size()));
            // Rounds 0, 3, 6 and so on, 10 of the 30, damage the zip file itself. The other 20
            // damage one asset and zip it anew, so the archive is intact and the bad bytes get as
            // far as the PNG, controller or XML reader.
            if (round % 3 == 0) {
                std::string file = whole;
                testing::mutate(file, random);
                support::write_file(damaged, file);
            } else {
                // The reference points into the map, so the damaged bytes are what write_zip
                // stores.
                testing::mutate(bytes, random);
                packer::write_zip(damaged, changed);
            }
            // Only opening and reading stand inside the try. An exception while the damaged file
            // is being made fails the test and does not pass for a refusal.
            try {
                const engine::Bundle bundle = engine::Bundle::open(damaged);
                use(bundle, entry, changed);
            } catch (const std::exception&) {
                // Refused, as it should be.
            }
        }
    }
}

} // namespace
