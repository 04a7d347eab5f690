/*
 * Sends the news table to the player and tracks what has been read as one number, the highest news
 * id sent so far. `read_news` raises that number in the account, and `mark_unread_news` compares
 * the table with it whenever a hub asks for its marks. A new item therefore needs a higher id than
 * the earlier ones to be marked as unread.
 */
#include "server/core/call.h"
#include "support/crypto.h"
#include "support/date_time.h"

#include <algorithm>

namespace server {
namespace {

/// The table counts back from the server's day.
std::string news_date(const Call& call, const tables::NewsItem& item) {
    // On 10 May, an item with `days_ago` 3 is dated 7 May, whatever the time of day.
    const auto day = std::chrono::floor<std::chrono::days>(call.now) - std::chrono::days(item.days_ago);
    return support::format_date(day) + " " + item.at;
}

void read_news(Call& call) {
    int& newest_read = call.account().newest_news_read;
    for (const tables::NewsItem& item : call.tables.news) {
        const auto title = [&](const char* code) { return support::base64_encode(item.title.in(code)); };
        call.reply.game_news.push_back({.news_id = item.id,
                                        .news_de = title("de"),
                                        .news_en = title("en"),
                                        .news_es = title("es"),
                                        .news_fr = title("fr"),
                                        .news_it = title("it"),
                                        .news_pt = title("pt"),
                                        .news_url = support::base64_encode(call.input.base_url + item.page),
                                        .news_date = news_date(call, item),
                                        .news_typ = item.typ});
        // Taking the maximum makes the order of the table irrelevant and keeps the mark from
        // falling.
        newest_read = std::max(newest_read, item.id);
    }
}

void mark_unread_news(Call& call) {
    const int newest_read = call.account().newest_news_read;
    call.reply.activities.activities_news = std::ranges::any_of(
        call.tables.news, [&](const tables::NewsItem& item) { return item.id > newest_read; });
}

} // namespace

void add_news(Features& features) {
    features.on(ApiLinks::SetGameNews, read_news);
    features.hub_status.add(mark_unread_news);
}

} // namespace server
