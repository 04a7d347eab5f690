/*
 * Turns the server's announcements into rows and keeps the full list apart from what a tab lets
 * through. open_news shows the window first, then asks the server, and an accepted reply goes to
 * load_Data, which rebuilds and sorts the full list. A tab press filters that list again without a
 * new request. A tapped row looks for the list among its parents and hands it the id.
 */
#include "client/widgets/hub/news.h"

#include <algorithm>
#include <ranges>

namespace client {

namespace {

constexpr Color admin_color{0, 0, 1}, event_color{0, 1, 0};

std::string title_of(const protocol::GameNews& news) {
    // Filled by position, in the order de, en, es, fr, it, pt. Only the text that tr picks is
    // decoded.
    const tables::LocalizedText encoded{
        {news.news_de, news.news_en, news.news_es, news.news_fr, news.news_it, news.news_pt}};
    return decoded(tr(encoded));
}

} // namespace

void ScrollerNews_CellView::SetData(const ScrollerNews_Data& row) {
    id_ = row.news_id;
    txt_newsTitel.set_text(row.news_titel);
    txt_newsDate.set_text(row.news_date);
    // A type of neither kind keeps the face that the recycled cell had.
    if (row.news_typ == "admin" || row.news_typ == "event") {
        buttonDesign.set_color(row.news_typ == "admin" ? admin_color : event_color);
        icon_admin.set_active(row.news_typ == "admin");
        icon_event.set_active(row.news_typ == "event");
    }
}

void ScrollerNews_Controller::load_Data(const std::vector<protocol::GameNews>& news) {
    complete_.clear();
    // The reversal settles ties: the sort below is stable, so of two announcements with the same
    // time the one later in the reply comes first.
    for (const protocol::GameNews& item : std::views::reverse(news)) {
        complete_.push_back({item.news_typ, title_of(item), decoded(item.news_url), item.news_date,
                             support::parse_date_time(item.news_date), item.news_id});
    }
    // An empty optional compares less than any time, so rows without a time end up last.
    std::ranges::stable_sort(complete_, std::greater{}, &ScrollerNews_Data::news_datetime);
    // Whatever tab is lit.
    show_rows(complete_);
}

void ScrollerNews_CellView::show_NewsView() const {
    for (Object up = object().parent(); up; up = up.parent()) {
        if (const Ref<ScrollerNews_Controller> list = up.find_component<ScrollerNews_Controller>()) {
            list->show_NewsView(id_);
            return;
        }
    }
}

void ScrollerNews_Controller::show_NewsView(int id) const {
    // Copied first: a page that opens may change the list.
    const std::vector<ScrollerNews_Data> rows = complete_;
    for (const ScrollerNews_Data& row : rows) {
        if (row.news_id == id) {
            game().open_web_address(in_own_language(row.news_link));
        }
    }
}

void ScrollerNews_Controller::edit_NewViewWindow(std::string button) {
    // An unknown name returns before tab_ changes, so the lit tab and the filter keep agreeing.
    if (button != "Tap_News" && button != "Tap_Events" && button != "Tap_Admin") {
        return;
    }
    tab_ = std::move(button);
    for (const Object& tab : pnl_newsTabs.children()) {
        tab["Focus"].set_active(tab.name() == tab_);
    }
    setData();
}

void ScrollerNews_Controller::setData() {
    std::vector<ScrollerNews_Data> shown = complete_;
    // "Tap_Events" drops the admin rows, "Tap_Admin" drops all others, and "Tap_News" equals
    // neither string, so nothing is dropped.
    std::erase_if(shown, [&](const ScrollerNews_Data& row) {
        return tab_ == (row.news_typ == "admin" ? "Tap_Events" : "Tap_Admin");
    });
    show_rows(std::move(shown));
}

void ScrollerNews_Controller::show_rows(std::vector<ScrollerNews_Data> rows) {
    // Emptiness is read before the rows are moved away.
    no_news.set_active(rows.empty());
    show(std::move(rows));
    scroller->scroll_to(0);
}

Routine MainScreen_News::open_news() {
    canvas_news.show();
    const std::string link = fill(ApiLinks::SetGameNews);
    const Reply reply = co_await ask_server_quietly(link);
    if (accept(reply, holding::none)) {
        mark_news.hide();
        ScrollerNews->load_Data(reply->game_news);
    }
}

ENGINE_COMPONENT(ScrollerNews_CellView, txt_newsTitel, txt_newsDate, buttonDesign, icon_admin, icon_event,
                 show_NewsView);
ENGINE_COMPONENT(ScrollerNews_Controller, scroller, pnl_newsTabs, no_news, edit_NewViewWindow);
ENGINE_COMPONENT(MainScreen_News, canvas_news, mark_news, ScrollerNews, open_news, close_news);

} // namespace client
