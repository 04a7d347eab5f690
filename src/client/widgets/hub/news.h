#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/core/screen.h"

namespace client {

/// An announcement, readable and in the player's language.
struct ScrollerNews_Data {
    std::string news_typ, news_titel, news_link, news_date;
    std::optional<support::UtcTime> news_datetime;
    int news_id = 0;
};

/// One announcement's row; a tap opens the pages of every announcement with its id.
class ScrollerNews_CellView : public Component {
public:
    void SetData(const ScrollerNews_Data& row);
    void show_NewsView() const;

    Object txt_newsTitel, txt_newsDate, buttonDesign, icon_admin, icon_event;

private:
    int id_ = 0;
};

/// The announcements, the newest first: all of them when they arrive, then those of the chosen tab.
class ScrollerNews_Controller : public ScrollerController<ScrollerNews_Data, ScrollerNews_CellView> {
public:
    void load_Data(const std::vector<protocol::GameNews>& news);
    /// `button` is "Tap_News", "Tap_Events" or "Tap_Admin".
    void edit_NewViewWindow(std::string button);
    /// Opens the page of every announcement with that id, in the order of the whole list, each over the one
    /// before.
    void show_NewsView(int id) const;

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
