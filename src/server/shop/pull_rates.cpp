/*
 * Writes a public page for each card pack and language that shows the chance of each rarity and
 * the cards behind it. `add_pull_rates` registers the addresses, and `pull_rate_page` builds the
 * HTML anew at each request from texts, rates and the result of `cards_in`.
 */
#include "server/shop/packs.h"
#include "support/text.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int text_rarity = 1026, text_cards = 1029, text_before_rarities = 1040;
constexpr int text_pull_rates = 1801, text_chance = 1802, text_about_packs = 1803, text_about_box = 1804;

// fmt fills the named fields, so a literal brace in this text would have to be doubled.
constexpr const char* page_pattern = R"(<!DOCTYPE html>
<html lang="{language}">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>Tavrinel: {title}</title>
  <link rel="stylesheet" href="/style.css">
</head>
<body>
  <h1>{title}</h1>
  <h2>{pack}</h2>
  <p>{about}</p>
  <table>
    <tr><th>{rarity}</th><th>{chance}</th><th>{cards}</th></tr>
{rows}  </table>
</body>
</html>
)";

// The ampersand goes first; otherwise the one in a fresh "&lt;" would be escaped again. Quotes
// stay as they are, so the result suits text between tags, not attributes.
std::string escaped(std::string text) {
    return support::replace_all(support::replace_all(std::move(text), "&", "&amp;"), "<", "&lt;");
}

std::string pull_rate_page(const tables::Offer& pack, const tables::Tables& tables,
                           std::string_view language) {
    const auto text = [&](int id) { return escaped(tables.language.text(id, language)); };
    std::string rows;
    for (int rarity = 1; rarity <= std::ssize(pack.rates); ++rarity) {
        const float rate = pack.rates[static_cast<std::size_t>(rarity - 1)];
        if (rate == 0) {
            continue;
        }
        std::vector<std::string> names;
        for (const int card_id : cards_in(pack, rarity, tables.cards)) {
            names.push_back(escaped(tables.cards.at(card_id).name));
        }
        // The rate is printed as it stands, while the draw weighs it against the sum of the rates.
        // The two agree as long as the rates add up to 100. The name of rarity 1 is text 1041.
        rows += fmt::format("    <tr><td>{}</td><td>{:g}%</td><td>{}</td></tr>\n",
                            text(text_before_rarities + rarity), rate, fmt::join(names, ", "));
    }
    return fmt::format(fmt::runtime(page_pattern), fmt::arg("language", language),
                       fmt::arg("title", text(text_pull_rates)),
                       fmt::arg("pack", escaped(pack.des.in(language))),
                       fmt::arg("about", text(pack.box.empty() ? text_about_packs : text_about_box)),
                       fmt::arg("rarity", text(text_rarity)), fmt::arg("chance", text(text_chance)),
                       fmt::arg("cards", text(text_cards)), fmt::arg("rows", rows));
}

} // namespace

/// The pages are written from the very rates and cards that `open_pack` draws from.
void add_pull_rates(Features& features, const tables::Tables& tables) {
    // The handlers keep references to the pack and the tables, so both must outlive the registered
    // pages.
    for (const tables::Offer& pack : tables.shop) {
        if (pack.type != tables::OfferType::Card) {
            continue;
        }
        for (const std::string_view language : tables::languages) {
            features.pages[fmt::format("/pull-rates/{}/{}", language, pack.id)] = [&pack, &tables, language](
                                                                                      const std::string&) {
                return HttpResponse{200, "text/html; charset=utf-8", pull_rate_page(pack, tables, language)};
            };
        }
    }
}

} // namespace server
