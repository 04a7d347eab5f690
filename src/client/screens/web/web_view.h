#pragma once

#include "client/core/screen.h"
#include "client/screens/web/page_painter.h"

namespace client {

/// Opens one of the game's own pages in a new page view over the scene. False for an address of another
/// site, which the page view leaves to the system.
bool open_in_page_view(const std::string& address);

/// A page of the game's site, full-screen over the scene, with the pages that its links led to. Back goes
/// to the page before, and from the first page closes the view, leaving the scene as it was.
class WebView : public Component {
public:
    void Back();
    /// Shows the page of an address in the view, or hands the address to the system.
    void follow(const std::string& address);
    /// The address on screen, or on its way.
    const std::string& address() const { return history_.back(); }
    bool loading() const { return !loading_.done(); }

    Object Page, Content, Loading;

private:
    void on_start() override;
    void on_late_frame() override;

    Routine show(std::string address);
    void paint();

    PagePainter painter_;
    /// The addresses that the view has shown, the one on screen last.
    std::vector<std::string> history_;
    std::map<std::string, std::string> documents_;
    Running loading_;
    int painted_width_ = 0;
};

} // namespace client
