/*
 * Checks by example how a link is made whole against the page it stands on, and how an address is
 * cut down to the site that tells one origin from another.
 */
#include <gtest/gtest.h>

#include "client/screens/web/page_address.h"

using client::resolve_link;
using client::site_of;

TEST(PageAddress, LinksResolveAgainstThePageTheyStandOn) {
    const std::string page = "http://127.0.0.1:8080/info/arena/#de";
    // The page's own #de never survives, not even for an empty link. A relative link goes below
    // the last slash, and one with two slashes keeps the scheme alone.
    const std::pair<const char*, const char*> cases[] = {
        {"/tos/#de", "http://127.0.0.1:8080/tos/#de"},
        {"#en", "http://127.0.0.1:8080/info/arena/#en"},
        {"stages/", "http://127.0.0.1:8080/info/arena/stages/"},
        {"//other.example/a", "http://other.example/a"},
        {"https://other.example/b", "https://other.example/b"},
        {"mailto:help@example.org", "mailto:help@example.org"},
        {"", "http://127.0.0.1:8080/info/arena/"},
    };
    for (const auto& [link, whole] : cases) {
        EXPECT_EQ(resolve_link(link, page), whole) << link;
    }
    EXPECT_EQ(resolve_link("style.css", "http://127.0.0.1:8080"), "http://127.0.0.1:8080/style.css");
}

TEST(PageAddress, ASiteIsSchemeHostAndPortAlone) {
    EXPECT_EQ(site_of("HTTP://Example.org:81/tos/#de"), "http://example.org:81");
    EXPECT_EQ(site_of("https://example.org#x"), "https://example.org");
    // An address that only starts like ours is another site.
    EXPECT_NE(site_of("http://127.0.0.1:8080.evil.example/"), site_of("http://127.0.0.1:8080/"));
    // Addresses without a web host have no site, which is told by an empty text.
    for (const char* other : {"mailto:a@example.org", "file:///etc/passwd", "javascript:x", ""}) {
        EXPECT_EQ(site_of(other), "") << other;
    }
}
