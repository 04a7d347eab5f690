/*
 * Writes a test's files into a temporary content folder and reads back what the packer made of
 * them, as a complaint or as the unzipped entries of a bundle.
 */
#include "content_fixture.h"

#include <zip.h>

#include "support/text.h"

ContentFolder::ContentFolder(const Files& files) {
    // Made even when no files are given, so that a test can start with an empty folder and add to
    // it with write().
    std::filesystem::create_directories(content());
    for (const auto& [path, text] : files) {
        write(path, text);
    }
}

void ContentFolder::write(const std::string& path, const std::string& text) const {
    support::write_file(content() / path, text);
}

std::string ContentFolder::refusal() const {
    // Only a ContentError counts as a refusal. Any other exception passes through and fails the
    // test that called.
    try {
        pack();
        return "";
    } catch (const packer::ContentError& error) {
        return support::replace_all(error.what(), content().string() + "/", "");
    }
}

ContentFolder::Files ContentFolder::bundle(const std::string& path) const {
    Files entries;
    // The flag asks libzip for stricter checks of the archive. A bundle that cannot be opened has
    // no entries to count, so the result is an empty map.
    zip_t* archive = zip_open((out() / (path + ".bundle")).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t facts;
        zip_stat_index(archive, index, 0, &facts);
        std::string& bytes = entries[facts.name];
        bytes.resize(facts.size);
        zip_file_t* entry = zip_fopen_index(archive, index, 0);
        zip_fread(entry, bytes.data(), bytes.size());
        zip_fclose(entry);
    }
    // Closes the archive without writing to it. The names and bytes have been copied into the map
    // by then.
    zip_discard(archive);
    return entries;
}

std::string svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)" + body + "</svg>";
}
