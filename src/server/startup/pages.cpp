/*
 * Serves the files below the content folder's "pages" as web pages, plus two fixed addresses that
 * answer with the server's base URL. The folder is walked once at startup to register addresses,
 * but a file's text is read at each request.
 */
#include "server/core/features.h"
#include "server/options.h"
#include "support/files.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// The keys also decide what is served: files with other extensions are skipped, so `at` finds a
// type for each page.
const std::map<fs::path, std::string> content_types{
    {".html", "text/html; charset=utf-8"}, {".css", "text/css; charset=utf-8"}, {".svg", "image/svg+xml"}};

/// "tos.html" and "tos/index.html" are both "/tos"; "style.css" is "/style.css".
std::string address_of(fs::path file) {
    // The topmost index.html leaves an empty path and becomes "/".
    if (file.filename() == "index.html") {
        file = file.parent_path();
    } else if (file.extension() == ".html") {
        file.replace_extension();
    }
    return "/" + file.generic_string();
}

void add_page(Features& features, const fs::path& folder, const fs::path& file) {
    // An edited file shows at the next request, but a new one needs a restart.
    const auto serve = [file, type = content_types.at(file.extension())](const std::string&) {
        std::optional<std::string> text = support::read_file(file);
        return text ? HttpResponse{200, type, std::move(*text)} : plain_text(404, "The page is gone.\n");
    };
    const std::string address = address_of(file.lexically_relative(folder));
    features.pages[address] = serve;
    features.pages["/pages" + address] = serve;
}

} // namespace

void add_pages(Features& features, const Options& options) {
    for (const char* address : {"/games/xarn", "/games/xarn_test"}) {
        features.pages[address] = [](const std::string& base_url) { return plain_text(200, base_url); };
    }
    const fs::path folder = options.content_dir / "pages";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (content_types.contains(entry.path().extension())) {
            add_page(features, folder, entry.path());
        }
    }
}

} // namespace server
