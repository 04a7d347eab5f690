/*
 * Looks up the built-in typefaces among the fonts that fontconfig knows and uses the result twice:
 * add_fonts copies one file per role into the built-in bundle, and restrict_drawings_to_game_fonts
 * installs a configuration made of these families alone. Both walk the game_fonts table and rely
 * on installed_files_of, which queries whatever configuration is current. The restriction replaces
 * that configuration, yet add_fonts still finds its files afterwards, because all files of the
 * families are carried over.
 */
#include "packer/fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>
#include <set>

#include "packer/source_files.h"
#include "packer/sources.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// A font file that ships in the built-in bundle.
struct GameFont {
    const char* role;
    const char* family;
    const char* file_stem;
};

// The family is what fontconfig is asked for, the stem picks one file of that family, and the role
// names the entry, as in "fonts/bold.ttf". Lato stands here twice, for two weights.
constexpr GameFont game_fonts[] = {
    {"display", "League Spartan", "LeagueSpartan-ExtraBold"},
    {"text", "Lato", "Lato-Medium"},
    {"bold", "Lato", "Lato-Black"},
    {"fallback", "DejaVu Sans", "DejaVuSans"},
};

/// Any other family that a drawing asks for, "sans-serif" for one, becomes the text face.
constexpr char default_family_rule[] = R"(<fontconfig><match target="pattern">
    <edit name="family" mode="append_last"><string>Lato</string></edit>
</match></fontconfig>)";

const FcChar8* fontconfig_text(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

std::set<fs::path> installed_files_of(const char* family) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
        FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);

    std::set<fs::path> files;
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
        FcChar8* file = nullptr;
        // The string still belongs to the pattern, so it is copied into the set before the font
        // set is destroyed.
        if (FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) == FcResultMatch) {
            files.insert(reinterpret_cast<const char*>(file));
        }
    }
    return files;
}

fs::path installed_file_of(const GameFont& font) {
    // The set is sorted by path, so if several files match, the first path wins.
    for (const fs::path& file : installed_files_of(font.family)) {
        if (file.stem() == font.file_stem && (file.extension() == ".ttf" || file.extension() == ".otf")) {
            return file;
        }
    }
    throw std::runtime_error(std::string("the font ") + font.file_stem + " is not installed");
}

} // namespace

void add_fonts(const fs::path& /*content*/, Catalog& catalog) {
    for (const GameFont& font : game_fonts) {
        const fs::path file = installed_file_of(font);
        catalog.add_file(builtin_bundle, std::string("fonts/") + font.role + file.extension().string(),
                         read_source(file), {file});
    }
}

void restrict_drawings_to_game_fonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Collected before the new configuration becomes current, since the query would otherwise
        // run against the still empty one.
        std::set<fs::path> files;
        for (const GameFont& font : game_fonts) {
            files.merge(installed_files_of(font.family));
        }
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
        // The family is appended last, so a drawing that names "DejaVu Sans" still gets it, and
        // Lato serves just as the fallback.
        FcConfigParseAndLoadFromMemory(config.get(), fontconfig_text(default_family_rule), FcTrue);
        for (const fs::path& file : files) {
            FcConfigAppFontAddFile(config.get(), fontconfig_text(file.c_str()));
        }
        FcConfigSetCurrent(config.get());
    });
}

} // namespace packer
