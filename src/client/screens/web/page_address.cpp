/*
 * Splits, classifies and resolves web addresses as plain strings. resolve_link tries the forms of
 * a link from the most complete to the least, and each test relies on the earlier ones having
 * failed.
 */
#include "client/screens/web/page_address.h"

namespace client {

namespace {

bool has_scheme(const std::string& link) {
    const size_t colon = link.find(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    // A slash fails this test, so the colon in "a/b:c" belongs to a path and makes no scheme.
    for (size_t i = 0; i < colon; ++i) {
        const char c = link[i];
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) {
            return false;
        }
    }
    return true;
}

} // namespace

PageAddress split_address(const std::string& address) {
    const size_t hash = address.find('#');
    if (hash == std::string::npos) {
        return {address, {}};
    }
    return {address.substr(0, hash), address.substr(hash + 1)};
}

std::string site_of(const std::string& address) {
    std::string site = address.substr(0, address.find_first_of("/?#", address.find("//") + 2));
    for (char& c : site) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return site.starts_with("http://") || site.starts_with("https://") ? site : "";
}

std::string resolve_link(const std::string& link, const std::string& base) {
    if (has_scheme(link)) {
        return link;
    }
    const std::string document = split_address(base).document;
    if (link.empty()) {
        return document;
    }
    if (link.starts_with('#')) {
        return document + link;
    }
    if (link.starts_with("//")) {
        return document.substr(0, document.find("//")) + link;
    }
    const std::string site = site_of(document);
    if (site.empty()) {
        return link;
    }
    if (link.starts_with('/')) {
        return site + link;
    }
    // The query goes first, since a slash inside it would mislead the rfind below: after the site,
    // "/a/b?x=/y" with the link "c" gives "/a/c". A base that is only a site gets a slash added.
    std::string folder = document.substr(0, document.find_first_of("?", site.size()));
    folder = folder.size() > site.size() ? folder.substr(0, folder.rfind('/') + 1) : site + "/";
    return folder + link;
}

} // namespace client
