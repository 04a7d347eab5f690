#pragma once

#include <string>

namespace client {

/// An address as the page view follows it: the document to fetch and the part of it to show.
struct PageAddress {
    /// Without the part after "#".
    std::string document;
    /// What follows "#", or empty.
    std::string fragment;
};

PageAddress split_address(const std::string& address);

/// Where a link of a page leads, written as a page may write it: whole, from the root or relative.
std::string resolve_link(const std::string& link, const std::string& base);

/// "https://example.test:8080" of any http or https address; empty for any other.
std::string site_of(const std::string& address);

} // namespace client
