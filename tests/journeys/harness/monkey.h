#pragma once

#include <deque>
#include <random>
#include <set>

#include "journeys/harness/player.h"

namespace journey {

/// Taps, drags and types at random wherever the game leads, while replies get lost, refused or held back
/// for a while. It throws, as the player does, when the game shows nothing that a tap could reach for
/// longer than anything takes, or when the balances shown differ from the server's.
class Monkey {
public:
    Monkey(Player& player, unsigned seed) : player_(player), random_(seed), seed_(seed) {}

    /// Plays for that many virtual seconds. The scenes that close the game are launched again. A failure
    /// says the seed and the last steps, so that the round can be played again up to it.
    void play(double seconds);
    /// One gesture, and now and then some trouble on the line.
    void act();

    /// Ends the trouble and lets every held reply arrive.
    void calm_down();
    /// What differs between the balances and level that the screen shows and the server's account; this
    /// scene's status bar is read, or the hub's when it has none.
    std::vector<std::string> balance_differences();

    /// Every scene that was open after a gesture.
    const std::set<std::string>& visited() const { return visited_; }
    /// The last gestures and troubles, oldest first, one a line.
    std::string last_steps() const;

    /// Spoil replies as well as lose, refuse and delay them.
    bool mutates_replies = false;
    /// Trouble comes before one gesture in so many.
    unsigned trouble_odds = 30;
    /// Now and then the device forgets that it has this bundle, and the game goes through the loader, as on
    /// a new day, which fetches it again.
    std::string refetched_bundle;
    /// The longest wait with nothing to tap that the game may ask for.
    double patience = 45;

private:
    /// A held reply, or the end of a time offline with no endpoint.
    struct Delayed {
        std::string endpoint;
        double until;
    };

    bool one_in(unsigned n) { return random_() % n == 0; }
    void make_trouble();
    void refetch_bundle();
    void note(const std::string& step);
    void release_due();
    void type_into(const Object& field);
    void note_way_on();
    /// The controls that a tap now would reach, in a random order.
    std::vector<Object> reachable_targets();
    Vec2 anywhere();

    Player& player_;
    std::mt19937 random_;
    unsigned seed_;
    std::deque<std::string> steps_;
    std::vector<Delayed> delayed_;
    std::set<std::string> visited_;
    double stuck_since_ = -1;
};

/// Every scene of the game, the first start's first.
const std::vector<std::string>& all_scenes();

/// Opens that scene with the account made rich and what the scene before would have left for it. The
/// first start's scene is opened on an empty device, with an account yet to be made.
void enter_scene(Player& player, const std::string& scene);

} // namespace journey
