/*
 * Shows pages of the game's own sites in a view over the scene and hands other addresses to the
 * system. A tapped link goes from the surface to follow(), which records the address and starts
 * the show() routine. That routine alternates between laying out and fetching until the painter
 * misses nothing, then paints. Documents and style sheets stay cached in the view, so going back
 * or resizing can lay a page out again without fetching it. The last entry of the history is the
 * page on screen or on its way, and Back and the relayout both rely on that.
 */
#include "client/screens/web/web_view.h"

#include "client/core/net/fetch.h"
#include "client/screens/web/page_address.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "support/log.h"

namespace client {

namespace {

constexpr int text_page_failed = 1089;

/// The game's site, which serves the pages, and the game's server, which names pages in its replies.
bool is_own_site(const std::string& address) {
    const std::string site = site_of(address);
    // An address without a site is refused before the comparison, since a configured address that
    // also yields an empty site would otherwise match it.
    return !site.empty() &&
           (site == site_of(game().options.site_url) || site == site_of(Api::GetInstance().API_Server));
}

/// The page under the pointer: a tap that neither moved nor scrolled follows the link under it.
class PageSurface : public Control {
public:
    Ref<WebView> view;
    PagePainter* painter = nullptr;

private:
    void on_create() override {
        Control::on_create();
        silent = true;
    }
    void on_drag(Vec2 point) override { point_ = point; }
    void on_release(bool clicked) override {
        const Vec2 size = object().size();
        // The stored point counts from the middle of the surface with y upwards, while the painter
        // counts from the top left corner with y downwards. On a surface of 800 by 600, (-400,
        // 300) becomes (0, 0) and (0, 0) becomes (400, 300).
        const std::string link =
            clicked ? painter->link_at({point_.x + size.x / 2, size.y / 2 - point_.y}) : "";
        if (!link.empty() && view) {
            view->follow(link);
        }
    }

    Vec2 point_{0};
};

} // namespace

bool open_in_page_view(const std::string& address) {
    if (!is_own_site(address)) {
        return false;
    }
    const Object view = world().assets.prefab("page_view").instantiate(nearest_object(scripts(), "Overlays"));
    view.get<WebView>().follow(address);
    return true;
}

void WebView::Back() {
    // Stopped first, so that a page still loading cannot paint over the one gone back to.
    loading_.stop();
    history_.pop_back();
    if (history_.empty()) {
        object().destroy();
    } else {
        const std::string previous = history_.back();
        // The previous address is taken off too, because follow() appends it again: from A, B, C
        // the history shrinks to A and ends as A, B. The copy above is needed because this call
        // destroys the string.
        history_.pop_back();
        follow(previous);
    }
}

void WebView::follow(const std::string& address) {
    if (!is_own_site(address)) {
        // A foreign address leaves the history and the page on screen as they are.
        game().open_web_address(address);
        return;
    }
    history_.push_back(address);
    loading_.stop();
    loading_ = run(show(address));
}

// Takes the address by value, since the routine goes on across frames after the caller's string
// may be gone.
Routine WebView::show(std::string address) {
    Loading.show();
    const PageAddress page = split_address(address);
    // Each round fetches what the last layout found missing; style sheets that bring in others take a few.
    for (int round = 0; round < 8; ++round) {
        std::vector<std::string> wanted;
        // A document that is not cached costs the first round, and layout starts with the next; a
        // cached one is laid out at once.
        if (!documents_.contains(page.document)) {
            wanted.push_back(page.document);
        } else {
            painter_.lay_out(documents_[page.document], page.document, page.fragment,
                             static_cast<int>(Page.size().x), static_cast<int>(Page.size().y));
            wanted = painter_.missing_sheets();
        }
        if (wanted.empty()) {
            break;
        }
        for (const std::string& missing : wanted) {
            const platform::HttpRequest request{.url = missing, .timeout = std::chrono::seconds(10)};
            const platform::HttpResponse response = co_await fetch(request);
            if (!response.ok()) {
                support::log::warning("page view: {} for \"{}\"", response.status, missing);
                show_message(tr(text_page_failed));
                // One failed request, even for a style sheet, closes the whole view. The routine
                // must end here, because its members go with the object.
                object().destroy();
                co_return;
            }
            (missing == page.document ? documents_[missing] : painter_.style_sheets[missing]) = response.body;
        }
    }
    Loading.hide();
    paint();
    Page.get<Scroller>().scroll_to(0);
}

void WebView::on_start() {
    // The surface sits on Content itself and not on a child, so it outlives the destroy_children()
    // of each paint.
    PageSurface& surface = Content.add<PageSurface>();
    surface.view = *this;
    surface.painter = &painter_;
}

void WebView::paint() {
    Content.destroy_children();
    painter_.paint(Content);
    painted_width_ = static_cast<int>(Page.size().x);
}

void WebView::on_late_frame() {
    // A window of a new shape lays the page out again.
    if (painted_width_ > 0 && loading_.done() && painted_width_ != static_cast<int>(Page.size().x)) {
        const PageAddress page = split_address(history_.back());
        painter_.lay_out(documents_[page.document], page.document, page.fragment,
                         static_cast<int>(Page.size().x), static_cast<int>(Page.size().y));
        paint();
    }
}

ENGINE_COMPONENT(WebView, Page, Content, Loading, Back);

} // namespace client
