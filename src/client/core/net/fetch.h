#pragma once

#include "client/core/game.h"
#include "platform/http_client.h"

namespace client {

/// One plain HTTP exchange, without the retry window. It is cancelled when its routine ends.
/// `on_progress` is called every frame until it is done.
Task<platform::HttpResponse> fetch(platform::HttpRequest request,
                                   std::function<void(const platform::HttpProgress&)> on_progress = {});

} // namespace client
