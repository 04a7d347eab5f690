#pragma once

#include <map>
#include <set>

#include "engine/sound/mixer.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/links.h"
#include "protocol/reply.h"
#include "support/build_info.h"

namespace journey {

/// A device whose facts a test sets.
struct TestDevice : platform::Device {
    std::int64_t free_storage_mb() const override { return storage_mb; }
    std::string system_language() const override { return language; }
    bool network_reachable() const override { return online; }
    std::string app_version() const override { return version; }
    void keep_awake(bool on) override { awake = on; }
    /// As for a new process: no wish to quit yet.
    void forget_quit() {
        static_cast<platform::Device&>(*this) = static_cast<const platform::Device&>(TestDevice());
    }

    std::int64_t storage_mb = 10000;
    std::string language = "en";
    bool online = true;
    std::string version = support::game_version();
    bool awake = false;
};

/// While it lives, the device says that it has no room, and every write of a file in this process fails as
/// on a full disk.
class FullDisk {
public:
    /// With `admitted` false the device still claims room, as when a write fails for another reason.
    explicit FullDisk(TestDevice& device, bool admitted = true);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    TestDevice& device_;
    std::int64_t storage_mb_;
};

/// Notes the addresses that the game opens, and fails at once or later when told to.
struct TestLinks : platform::Links {
    bool launch(const std::string& address) override {
        opened.push_back(address);
        return starts;
    }
    bool take_late_failure() override { return late_failures > 0 && late_failures-- > 0; }

    std::vector<std::string> opened;
    bool starts = true;
    int late_failures = 0;
};

/// Notes the names of the sounds that the game plays, and how loud each starts.
struct TestMixer : engine::Mixer {
    Voice play(const engine::Sound& sound, float volume, bool) override {
        played.push_back(sound.name());
        volumes.push_back(volume);
        return static_cast<Voice>(played.size());
    }
    void set_volume(Voice, float) override {}
    void stop(Voice) override {}

    std::vector<std::string> played;
    std::vector<float> volumes;
};

/// Real HTTP that notes each request and can spoil replies. An endpoint is the first segment of a path.
class TestNetwork : public platform::HttpClient {
public:
    struct Sent {
        std::string endpoint;
        platform::HttpRequest request;
    };

    platform::HttpHandle send(platform::HttpRequest request, Callback on_done) override;
    void pump() override;
    int pending() const override { return real_->pending(); }
    void wait(std::chrono::milliseconds limit) override { real_->wait(limit); }

    /// Changes the next `times` responses of an endpoint, after the server has carried the request out.
    void spoil(const std::string& endpoint, std::function<void(platform::HttpResponse&)> change,
               int times = 1);
    /// The same on the parsed reply.
    void edit_reply(const std::string& endpoint, std::function<void(protocol::RootObject&)> edit,
                    int times = 1);
    /// The server carries the request out, but its reply never arrives.
    void lose_reply(const std::string& endpoint, int times = 1);
    /// The server never sees the request, which is refused with that text id.
    void refuse(const std::string& endpoint, int text_id = 1080);

    /// Replies of that endpoint wait until it is released.
    void hold(const std::string& endpoint) { held_endpoints_.insert(endpoint); }
    void release(const std::string& endpoint) { held_endpoints_.erase(endpoint); }

    /// Ends all spoiling, refusing and holding back; held replies arrive with the next pump.
    void mend() {
        spoilers_.clear();
        refused_.clear();
        held_endpoints_.clear();
    }

    int count(const std::string& endpoint) const;

    std::vector<Sent> sent;

private:
    struct Held {
        std::string endpoint;
        std::weak_ptr<const platform::HttpProgress> handle;
        std::function<void()> deliver;
    };

    std::unique_ptr<platform::HttpClient> real_ = platform::make_http_client();
    std::map<std::string, std::pair<int, std::function<void(platform::HttpResponse&)>>> spoilers_;
    std::set<std::string> held_endpoints_, refused_;
    std::vector<Held> arrived_;
};

} // namespace journey
