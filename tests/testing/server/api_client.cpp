/*
 * Speaks to a server through one libcurl handle that is used again for each request. fetch makes
 * the request and reports a failed transfer as status 0, while ask turns an unusable answer into
 * an exception. The steps of an account or a battle are built on ask. create_account stores the
 * new credentials, which later paths then carry.
 */
#include "testing/server/api_client.h"

#include "protocol/json.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace testing {
namespace {

using protocol::ApiLinks;

constexpr long timeout_seconds = 120;

// Curl may call this several times for one body. Its size argument is always 1, so `count` is the
// length in bytes, and returning another number would abort the transfer.
std::size_t append_to_text(char* bytes, std::size_t, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, count);
    return count;
}

} // namespace

ApiClient::ApiClient(std::string server_url, server::Credentials player)
    : url(std::move(server_url)),
      credentials(std::move(player)),
      curl_(curl_easy_init(), curl_easy_cleanup) {}

std::string ApiClient::path(const protocol::Endpoint& endpoint, Arguments arguments) const {
    arguments.emplace_back("USER_ID", credentials.user_id);
    arguments.emplace_back("API_KEY", credentials.api_key);
    return protocol::fill(endpoint, arguments);
}

server::HttpResponse ApiClient::fetch(const std::string& path, const std::string& body) {
    // Curl doesn't copy the list, so it has to live until the transfer is over.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, ("Idempotency-Key: " + idempotency_key).c_str()), curl_slist_free_all);
    server::HttpResponse response{.status = 0, .content_type = ""};
    CURL* curl = curl_.get();
    // Clears the options of the last request, such as a POST body that would turn the next GET
    // into a POST, but keeps open connections.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, (url + path).c_str());
    // Otherwise curl would resolve "/../" itself and the server would never see it.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeout_seconds);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, idempotency_key.empty() ? nullptr : headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_to_text);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    if (!body.empty()) {
        // Setting this makes the request a POST. Curl keeps only the pointer, so `body` must
        // outlast the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    }
    if (curl_easy_perform(curl) == CURLE_OK) {
        long status = 0;
        char* type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        response.status = static_cast<int>(status);
        // The type's memory belongs to the handle, so it is copied before the next request.
        response.content_type = type != nullptr ? type : "";
    }
    return response;
}

protocol::Data ApiClient::ask(const std::string& path, const std::string& body) {
    const server::HttpResponse response = fetch(path, body);
    std::optional<protocol::RootObject> reply = protocol::from_json<protocol::RootObject>(response.body);
    // An empty game_time marks JSON that parsed but isn't a full reply.
    if (response.status != 200 || !reply || reply->service.game_time.empty()) {
        throw std::runtime_error(
            fmt::format("{} gave HTTP {}: {:.200}", path, response.status, response.body));
    }
    return std::move(reply->data);
}

protocol::Data ApiClient::create_account(const std::string& name) {
    protocol::Data reply =
        ask(ApiLinks::CreateUser, {{"USER_NAME", name}, {"HASH", protocol::account_hash(name)}});
    // A refused name doesn't throw: the caller gets the reply, and the old credentials stay.
    if (reply.Authentication == protocol::accepted) {
        credentials = {std::stoi(reply.userdata.user_id), reply.userdata.user_key};
    }
    return reply;
}

protocol::Data ApiClient::start_mission(int mission, const std::string& difficulty) {
    return ask(ApiLinks::StartBattle, {{"MissionID", mission}, {"Type", difficulty}});
}

protocol::Data ApiClient::play(const std::string& turn) {
    return ask(fmt::format("/battleTurn/{}/{}/{}", credentials.user_id, credentials.api_key, turn));
}

protocol::Data ApiClient::play_to_the_end() {
    // At least one turn is sent, since the status is known only from a reply.
    protocol::Data reply = autoplay();
    while (reply.battledata.battle_info.battle_status == 1) {
        reply = autoplay();
    }
    return reply;
}

} // namespace testing
