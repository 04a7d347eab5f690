#pragma once

#include <set>

#include "journeys/harness/battle_driver.h"

namespace journey {

/// What appeared on the 3D board and when: "sound <file>", the names of effects and "end <name>" when they
/// go, "popup <text>", "card <id>" and "hide <id>" for the watched pieces, "grave <id>" when one of them has
/// reached its graveyard, and "mark" for the chosen mark of the flat board.
class Timeline {
public:
    explicit Timeline(Player& player) : player_(player) {}

    void look() {
        const double now = world().time.game;
        for (; sounds_ < player_.mixer.played.size(); ++sounds_) {
            events_.push_back({now, "sound " + player_.mixer.played[sounds_]});
        }
        if (const Object effects = player_.find("StageEffects")) {
            for (const Object& child : effects.children()) {
                if (std::ranges::find(seen_, child, &Seen::object) == seen_.end()) {
                    seen_.push_back({child, child.name()});
                    events_.push_back(
                        {now, child.name() == "value_popup" ? "popup " + child["Text"].text() : child.name()});
                }
            }
        }
        for (auto gone = seen_.begin(); gone != seen_.end();) {
            if (gone->object) {
                ++gone;
            } else {
                events_.push_back({now, "end " + gone->name});
                gone = seen_.erase(gone);
            }
        }
        for (const PieceId id : watched) {
            const bool shown = bool(player_.find(fmt::format("Player_{}/3DPopup_Player", id)));
            if (shown != cards_.contains(id)) {
                events_.push_back({now, fmt::format("{} {}", shown ? "card" : "hide", id)});
            }
            if (shown) {
                cards_.insert(id);
            } else {
                cards_.erase(id);
            }
            const Object figure = player_.find(fmt::format("Player_{}", id));
            const Object grave = player_.find(
                fmt::format("ChessBoard3DGrave{}/{}", rules::side_of(id) == Side::Player ? "Player" : "Enemy", id));
            const bool buried = figure && grave && glm::distance(figure.position(), grave.position()) < 1;
            if (buried && !buried_.contains(id)) {
                events_.push_back({now, fmt::format("grave {}", id)});
                buried_.insert(id);
            }
        }
        const bool marked = player_.sees(mark);
        if (marked && !marked_) {
            events_.push_back({now, "mark"});
        }
        marked_ = marked;
    }

    /// The event itself, or one of its kind: "popup" for any popup.
    static bool is(const std::string& event, const std::string& what) {
        return event == what || event.starts_with(what + " ");
    }

    /// When the first event that begins so happened at or after `after`; throws if none did.
    double at(const std::string& what, double after = 0) const {
        for (const auto& [time, event] : events_) {
            if (time >= after && is(event, what)) {
                return time;
            }
        }
        throw std::runtime_error("never seen: " + what + "\n" + dump());
    }
    /// The first event of that kind at or after `after`, such as "card 105".
    std::string first(const std::string& what, double after) const {
        for (const auto& [time, event] : events_) {
            if (time >= after && is(event, what)) {
                return event;
            }
        }
        throw std::runtime_error("never seen: " + what + "\n" + dump());
    }
    /// When the card shown first at or after `after` goes again.
    double hidden(double after) const {
        return at("hide " + first("card", after).substr(5), after);
    }
    bool saw(const std::string& what, double after, double before) const {
        return !times(what, after, before).empty();
    }
    std::vector<double> times(const std::string& what, double after, double before) const {
        std::vector<double> found;
        for (const auto& [time, event] : events_) {
            if (time >= after && time < before && is(event, what)) {
                found.push_back(time);
            }
        }
        return found;
    }
    std::vector<std::string> all(const std::string& what, double after, double before) const {
        std::vector<std::string> found;
        for (const auto& [time, event] : events_) {
            if (time >= after && time < before && is(event, what)) {
                found.push_back(event);
            }
        }
        return found;
    }
    std::string dump() const {
        std::string text;
        for (const auto& [time, event] : events_) {
            text += fmt::format("{:8.3f} {}\n", time, event);
        }
        return text;
    }
    void clear() {
        events_.clear();
        buried_.clear();
        sounds_ = player_.mixer.played.size();
    }

    std::vector<PieceId> watched;
    /// An object of the flat board.
    std::string mark = "none";

private:
    Player& player_;
    std::vector<std::pair<double, std::string>> events_;
    size_t sounds_ = 0;
    struct Seen {
        Object object;
        std::string name;
    };
    std::vector<Seen> seen_;
    std::set<PieceId> cards_, buried_;
    bool marked_ = false;
};

} // namespace journey
