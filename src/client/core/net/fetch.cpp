#include "client/core/net/fetch.h"

#include "platform/device.h"

namespace client {

Task<platform::HttpResponse> fetch(platform::HttpRequest request,
                                   std::function<void(const platform::HttpProgress&)> on_progress) {
    std::optional<platform::HttpResponse> response;
    platform::HttpHandle handle;
    if (game().device.network_reachable()) {
        handle = game().http.send(std::move(request), [&](auto ended) { response = std::move(ended); });
    } else {
        response.emplace().error = "no network";
    }
    while (!response) {
        if (on_progress) {
            on_progress(*handle);
        }
        co_await next_frame();
    }
    co_return std::move(*response);
}

} // namespace client
