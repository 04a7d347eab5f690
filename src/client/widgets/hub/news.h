#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/core/screen.h"

namespace client {

/// An announcement, readable and in the player's language.
struct ScrollerNews_Data {
    std::string news_typ, news_titel, news_link, news_date;
    std::optional<support::UtcTime> news_datetime;
};

/// One announcement's row; a tap opens its page.
class ScrollerNews_CellView : public Component {
public:
    void SetData(const ScrollerNews_Data& row);
    void show_NewsView() const { game().open_web_address(in_own_language(link_)); }

    Object txt_newsTitel, txt_newsDate, buttonDesign, icon_admin, icon_event;

private:
    std::string link_;
};

/// The announcements, the newest first: all of them when they arrive, then those of the chosen tab.
class ScrollerNews_Controller : public ScrollerController<ScrollerNews_Data, ScrollerNews_CellView> {
public:
    void load_Data(const std::vector<protocol::GameNews>& news);
    /// `button` is "Tap_News", "Tap_Events" or "Tap_Admin".
    void edit_NewViewWindow(std::string button);

    Object pnl_newsTabs, no_news;

private:
    void setData();
    void show_rows(std::vector<ScrollerNews_Data> rows);

    std::vector<ScrollerNews_Data> complete_;
    std::string tab_ = "Tap_News";
};

/// Opens and closes the template "news_window".
class MainScreen_News : public Component {
public:
    Routine open_news();
    void close_news() const { canvas_news.hide(); }

    Object canvas_news, mark_news;
    Ref<ScrollerNews_Controller> ScrollerNews;
};

} // namespace client
