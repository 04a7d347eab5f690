/*
 * Sends requests to the game server and decides what each reply means for the whole game. The free
 * functions pass a link to `Api::ApiRequest`, which repeats it until a readable reply comes, hands
 * that to `receive` and then returns it to the caller. `receive` keeps the reply and the server's
 * time, and may load another scene for maintenance, an outdated game, a lock or a new day.
 */
#include "client/core/net/api.h"

#include "client/core/net/api_repeat.h"
#include "client/core/net/fetch.h"
#include "client/core/state/battle_load.h"
#include "client/core/state/texts.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "protocol/json.h"
#include "support/crypto.h"
#include "support/log.h"

namespace client {

namespace {

constexpr int text_error = 1080;
constexpr auto reply_timeout = std::chrono::seconds(15);

// The time is cut to whole days first, as the calendar type takes no hours: 23:59 on the 14th
// gives 14.
unsigned day_of_month(support::UtcTime time) {
    return static_cast<unsigned>(
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time)).day());
}

Task<Reply> send(std::string link, std::optional<std::string> body, bool blocking) {
    return Api::GetInstance().ApiRequest({std::move(link), std::move(body), blocking});
}

} // namespace

// Tries three sources in turn: the translation of the error's id, the server's own `info`, and the
// general error text.
std::string Reply::refusal() const {
    const protocol::Error& error = root_->data.error;
    const std::string& translated =
        LanguageSearch_Singelton::GetInstance().get_text_from_xml_for_language(error.id, language());
    return !translated.empty() ? translated : !error.info.empty() ? error.info : tr(text_error);
}

Task<Reply> Api::ApiRequest(Request request) {
    // Only the endpoint is logged: the rest of a link may be enough to take an account over.
    const std::string endpoint = request.link.substr(0, request.link.find('/', 1));
    platform::HttpRequest http{.url = url_of(request.link), .body = request.body, .timeout = reply_timeout};
    // Made once, before the loop, so every repeat carries the same key and can be recognised as
    // the same request. A new key for each attempt could let a purchase count twice.
    http.headers["Idempotency-Key"] = support::random_hex(16);

    const Ref<Common_ApiRepeat> window = scripts().get<Common_ApiRepeat>();
    // Lives as long as this coroutine, so the cover also stays up between attempts, while the
    // retry window waits.
    const Common_ApiRepeat::Cover cover(request.blocking ? window : Ref<Common_ApiRepeat>());
    for (;;) {
        support::log::debug("request {}", endpoint);
        const platform::HttpResponse response = co_await fetch(http);
        auto root = protocol::from_json<protocol::RootObject>(response.body);
        // A refusal by the server is a readable reply too: it ends the loop and is left to the
        // caller, who asks `accepted()`. Only a failed status or an unreadable body leads to the
        // retry window.
        if (response.ok() && root) {
            const Reply reply(std::move(*root));
            receive(reply);
            co_return reply;
        }
        support::log::warning(
            "{}: {}", endpoint,
            response.status == 0 ? response.error : "Fehler bei der WebResponse Umwandlung in ein Objekt");
        // The leading slash is dropped: "/login" is passed on as "login".
        co_await window->repeate_Request_INFO(endpoint.substr(1));
    }
}

bool Api::receive(const Reply& reply) {
    last_reply_ = reply;
    const std::string& game_time = reply.root().service.game_time;
    bool new_day = false;
    // The first reply of a run has nothing to be compared with, and its time is kept as it came.
    if (!current_datetime_.empty()) {
        const auto before = support::parse_date_time(current_datetime_),
                   now = support::parse_date_time(game_time);
        // A time that cannot be read is taken as it is, without the checks that follow.
        if (!before || !now) {
            support::log::warning("game time \"{}\" after \"{}\" cannot be read as a date", game_time,
                                  current_datetime_);
            return true;
        }
        // An online match cannot be resumed, so the new day waits until it is over.
        if (battle_load().online() && world().scene_name() == game().options.battle_scene) {
            // `current_datetime_` keeps its old value here, so the first reply after the match is
            // still compared with the time before it and finds the new day then.
            return check_gates(reply, false);
        }
        const unsigned previous = day_of_month(*before), day = day_of_month(*now);
        // From the 14th to the 15th the first test holds, from the 31st to the 1st the second. Two
        // replies on the same day fail both.
        new_day = previous < day || (day == 1 && previous > 1);
    }
    // Stored before the gates are checked, so the next reply is compared with this one and the
    // same new day is not found twice.
    current_datetime_ = game_time;
    return check_gates(reply, new_day);
}

namespace {

/// The gate scene that a reply leads to, if any: maintenance and an outdated game (with `versions`) before a
/// locked account.
const char* gate_scene(const Reply& reply, bool versions) {
    if (reply->error.info == protocol::in_maintenance ||
        (versions && !version_is_accepted(reply.root().service))) {
        return "Service";
    }
    return reply->error.info == protocol::account_locked ? "Banned" : nullptr;
}

} // namespace

bool Api::check_gates(const Reply& reply, bool new_day) {
    const char* scene = gate_scene(reply, true);
    // A gate wins over the new day, whose loading scene is used only when nothing else stops the
    // player.
    if (!scene && new_day) {
        scene = "GameStart_Loading";
    }
    if (scene) {
        world().load_scene(scene);
    }
    return !scene;
}

bool Api::gate(const Reply& reply, bool versions) {
    const char* scene = gate_scene(reply, versions);
    if (!scene) {
        return true;
    }
    // Kept before the scene is loaded, because that scene reads it through `getObject`.
    last_reply_ = reply;
    world().load_scene(scene);
    return false;
}

std::string Api::url_of(const std::string& link) const {
    // The account is read anew at each call, but `ApiRequest` calls this once, so its repeats go
    // out with the account of the first attempt.
    const platform::Preferences& stored = game().preferences;
    return API_Server +
           fill(link, {{"USER_ID", stored.get_text("GameID")}, {"API_KEY", stored.get_text("ApiKey")}});
}

Task<Reply> ask_server(std::string link) {
    return send(std::move(link), std::nullopt, true);
}

Task<Reply> ask_server(std::string link, std::string body) {
    return send(std::move(link), std::move(body), true);
}

Task<Reply> ask_server_quietly(std::string link) {
    return send(std::move(link), std::nullopt, false);
}

// The texts must be equal, so "1.2" does not match "1.2.0", and a newer game is turned away just
// like an older one.
bool version_is_accepted(const protocol::ServiceData& service) {
    const std::string version = game().device.app_version();
    return version == service.game_version || version == service.game_version_test;
}

std::string decoded(std::string_view base64) {
    return support::base64_decode(base64).value_or("");
}

} // namespace client
