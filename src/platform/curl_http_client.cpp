/*
 * Implements HttpClient on libcurl's multi interface, with one Transfer for each request. Sending
 * and pumping both let libcurl work and note which transfers have ended, but only pumping reports
 * them to their callbacks. The caller holds the sole lasting reference to the progress, so a
 * transfer whose weak pointer has expired is cancelled.
 */
#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "platform/http_client.h"
#include "support/build_info.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// Large, because the socket is read only once a frame.
constexpr long receive_buffer_bytes = 512 * 1024;
constexpr long most_redirects = 5;

// The colon after the host is part of the test, so a longer host name that merely begins with
// localhost does not match, and neither does an address without a port.
bool is_on_this_machine(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

/// One request while libcurl works on it.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, HttpClient::Callback on_done,
             std::weak_ptr<HttpProgress> progress)
        : multi_(multi),
          request_(std::move(request)),
          on_done_(std::move(on_done)),
          progress_(std::move(progress)) {
        configure();
        curl_multi_add_handle(multi_, easy_);
    }
    // libcurl keeps the address of this object for its callbacks, so a transfer must stay where it
    // was built. A std::list allows that.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The handle has to leave the multi handle before it is freed. The header list goes last,
    // since libcurl uses it without copying it.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    static Transfer& of(CURL* easy) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *transfer;
    }

    bool cancelled() const { return progress_.expired(); }
    bool awaited() const { return !cancelled() && !request_.long_poll; }
    // Ends by libcurl's result or by silence. With a timeout of 4 seconds, a reply that brings
    // some bytes every 3 seconds goes on, while one that stops is given up after 4.
    bool ended() const { return result_ || Clock::now() - last_sign_of_life_ > request_.timeout; }
    void end(CURLcode result) { result_ = result; }

    void report() {
        const auto progress = progress_.lock();
        if (!progress) {
            return;
        }
        // Set before the callback, which may already look at its handle.
        progress->done = true;
        // An empty result also differs from CURLE_OK, so a transfer that ended by silence comes
        // here and is reported as timed out.
        if (result_ != CURLE_OK) {
            on_done_({.error = curl_easy_strerror(result_.value_or(CURLE_OPERATION_TIMEDOUT))});
            return;
        }
        // An HTTP error such as 404 is still a complete reply: it arrives with its status and
        // body, and without an error text.
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        on_done_({.status = static_cast<int>(status), .body = std::move(body_)});
    }

private:
    void configure() {
        // "Expect:" spares a large POST the wait for the server's permission to go on.
        headers_ = curl_slist_append(headers_, "Expect:");
        for (const auto& [name, value] : request_.headers) {
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        // The temporary text may go at once, because libcurl copies string options. The body and
        // the header list below and above are the exceptions.
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, ("Tavrinel/" + support::game_version()).c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, most_redirects);
        curl_easy_setopt(easy_, CURLOPT_PATH_AS_IS, 1L); // A player's name may be all dots.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, receive_buffer_bytes);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        if (request_.body) {
            // The size is given apart, so the body may contain zero bytes. libcurl reads the body
            // in place, which is why the request stays a member until the transfer is destroyed.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request_.body->size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body->data());
        }
        if (is_on_this_machine(request_.url)) {
            curl_easy_setopt(easy_, CURLOPT_PROXY,
                             ""); // The system's proxy cannot reach the game's own server.
        }
    }

    static std::size_t receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* receiver) {
        Transfer& transfer = *static_cast<Transfer*>(receiver);
        transfer.body_.append(bytes, count);
        transfer.last_sign_of_life_ = Clock::now();
        if (const auto progress = transfer.progress_.lock()) {
            curl_off_t expected = 0;
            curl_easy_getinfo(transfer.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
            // libcurl reports -1 for an unknown length, which becomes the 0 that HttpProgress uses
            // for it.
            progress->expected_bytes = std::max<curl_off_t>(expected, 0);
            progress->received_bytes = std::ssize(transfer.body_);
        }
        // Any other number would make libcurl abort the transfer.
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    HttpClient::Callback on_done_;
    std::weak_ptr<HttpProgress> progress_;
    std::string body_;
    // Empty until libcurl has finished with the request.
    std::optional<CURLcode> result_;
    // Starts at creation, so the wait for the first byte counts as silence too.
    Clock::time_point last_sign_of_life_ = Clock::now();
};

/// Drives libcurl's multi interface.
class CurlHttpClient final : public HttpClient {
public:
    HttpHandle send(HttpRequest request, Callback on_done) override {
        auto progress = std::make_shared<HttpProgress>();
        transfers_.emplace_back(multi_.get(), std::move(request), std::move(on_done), progress);
        // A request that fails right here only has its result noted; its callback waits for the
        // next pump.
        perform(); // Setting off at once saves a frame.
        return progress;
    }

    void pump() override {
        // Goes first, so that no more work is spent on requests that nobody holds.
        transfers_.remove_if(std::mem_fn(&Transfer::cancelled));
        perform();
        // Ended transfers move to a list of their own before any callback runs, since a callback
        // may send a request and so add to transfers_. Splicing relinks the nodes without moving
        // the transfers, whose addresses libcurl still knows.
        std::list<Transfer> ended;
        for (auto next = transfers_.begin(); next != transfers_.end();) {
            // The iterator steps on before the splice, after which the old one belongs to the
            // other list.
            if (const auto transfer = next++; transfer->ended()) {
                ended.splice(ended.end(), transfers_, transfer);
            }
        }
        for (Transfer& transfer : ended) {
            // Locks the progress again, so a callback can still cancel a transfer that stands
            // later in this list.
            transfer.report();
        }
    }

    int pending() const override {
        return static_cast<int>(std::ranges::count_if(transfers_, &Transfer::awaited));
    }

    void wait(std::chrono::milliseconds limit) override {
        // A transfer that has ended already gives pump something to do, and libcurl would not wake
        // up for it.
        if (std::ranges::none_of(transfers_, &Transfer::ended)) {
            curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
        }
    }

private:
    void perform() {
        int unused_count = 0;
        curl_multi_perform(multi_.get(), &unused_count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &unused_count)) {
            // Only notes the result, because removing the handle here would invalidate the
            // message.
            Transfer::of(message->easy_handle).end(message->data.result);
        }
    }

    // Declared before the transfers and so destroyed after them: each transfer still needs it to
    // take its handle out.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> transfers_;
};

} // namespace

std::unique_ptr<HttpClient> make_http_client() {
    // A static local is initialised once, even with several threads, and here before the first
    // client creates a handle.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlHttpClient>();
}

} // namespace platform
