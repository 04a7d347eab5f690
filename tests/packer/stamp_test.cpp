/*
 * Checks the depfile that is written next to the stamp, by which a build tool learns when the
 * content has to be packed again. The test packs a small folder, passes the report to write_stamp
 * and looks for sources, folders, bundles and fonts among the paths.
 */
#include "content_fixture.h"
#include "packer/depfile.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The paths of a depfile, one for each line after the first, without the line breaks.
std::vector<std::string> dependencies(const std::string& depfile) {
    std::vector<std::string> paths;
    std::istringstream lines(depfile);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // Drops the two characters of indent and, where the line goes on, the space and backslash
        // at its end: "  /a/b \" has 8 characters, of which 4 are kept. The last line has no
        // backslash and is taken to its end.
        paths.push_back(line.substr(2, line.ends_with(" \\") ? line.size() - 4 : std::string::npos));
    }
    return paths;
}

TEST(PackStamp, NamesEverythingThatTheContentWasMadeFromAndInto) {
    const ContentFolder folder({{"art/menu_assets/icons/red.svg", svg("")}, {"pages/two words.html", "<p>"}});
    const fs::path stamp = folder.out().parent_path() / "packed.stamp";
    packer::write_stamp({folder.content(), folder.out()}, folder.pack(), stamp);

    ASSERT_TRUE(fs::exists(stamp));
    const std::string depfile = support::read_file(stamp.string() + ".d").value_or("");
    EXPECT_THAT(depfile, testing::StartsWith(stamp.string() + ": \\\n"));
    const std::vector<std::string> paths = dependencies(depfile);
    for (const fs::path& path :
         {folder.content(), folder.content() / "art/menu_assets",
          folder.content() / "art/menu_assets/icons/red.svg", folder.out() / "builtin.bundle",
          folder.out() / "Battle_Assets/menu_assets.bundle"}) {
        EXPECT_THAT(paths, Contains(path.string()));
    }
    // In a depfile a bare space separates two paths, so one inside a name is written with a
    // backslash before it.
    EXPECT_THAT(paths, Contains((folder.content() / "pages/two\\ words.html").string()));
    EXPECT_THAT(paths, Contains(HasSubstr("/fonts/"))) << "the fonts come from outside the content";
    // This compares whole paths, so the bundles inside the folder may be listed while the folder
    // itself may not.
    EXPECT_THAT(paths, Not(Contains(folder.out().string())));
    EXPECT_THAT(paths, Not(Contains(HasSubstr("/.cache"))));
}

} // namespace
