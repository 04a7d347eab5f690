#include "server/core/features.h"

#include <stdexcept>

namespace server {

Route& Features::on(const protocol::Endpoint& endpoint, Handler handler) {
    const auto [route, added] = routes.emplace(endpoint.name(), Route{endpoint, std::move(handler)});
    if (!added) {
        throw std::logic_error("two routes for " + route->first);
    }
    return route->second;
}

} // namespace server
