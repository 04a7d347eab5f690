/*
 * Plays the game at random from a seed and opens any scene ready for such play. Each act may first
 * arrange trouble on the line, then makes one gesture at a shuffled target or a random point,
 * waits a little, ends the troubles that are due and checks that something can still be tapped.
 * Choices come from one generator, so adding, dropping or reordering a draw changes what a seed
 * plays. Steps are noted along the way and go into the message when play fails.
 */
#include "journeys/harness/monkey.h"

#include "client/core/state/battle_load.h"
#include "client/core/state/card_database.h"
#include "client/screens/story/story_rows.h"
#include "client/widgets/card_tile.h"
#include "journeys/harness/battle_driver.h"
#include "protocol/json.h"
#include "server/account/belongings.h"
#include "server/core/call.h"
#include "support/files.h"
#include "support/text.h"
#include "testing/mutation.h"

namespace journey {

namespace {

/// What a careless or mischievous player types.
const std::string odd_texts[] = {"",
                                 "a",
                                 "Stargazer",
                                 "   ",
                                 "Ünïcødé ßpäß",
                                 "日本語のなまえ",
                                 "🐉🔥✨",
                                 "'; DROP TABLE accounts; --",
                                 "../../../etc/passwd",
                                 "%s%s%n{}{0}",
                                 "<b>&amp;</b>",
                                 "\"\\\t\n",
                                 "9999999999999999999999",
                                 "-1",
                                 std::string(120, 'x')};

constexpr Key odd_keys[] = {Key::escape,      Key::enter,        Key::backspace,   Key::erase,
                            Key::left,        Key::right,        Key::home,        Key::end,
                            Key::select_left, Key::select_right, Key::select_all, Key::cut};

// Goes depth first. An inactive object hides its whole subtree, while a disabled control is merely
// left out itself and its children are still looked at.
void collect_targets(const Object& object, std::vector<Object>& targets) {
    if (!object.active()) {
        return;
    }
    const Ref<Control> control = object.find_component<Control>();
    if ((control && control->enabled) || object.find_component<CardTile>()) {
        targets.push_back(object);
    }
    for (const Object& child : object.children()) {
        collect_targets(child, targets);
    }
}

/// Plenty to spend, a higher level, and pairs of cards to fuse, which it returns.
std::vector<server::Unit> make_rich(server::Account& account, const tables::Tables& tables) {
    account.level = 10;
    account.gold = account.diamonds = account.runes = 20000;
    account.energy.amount = 200;
    std::vector<server::Unit> units;
    // Two copies each of two cards, so that either pair can be fused.
    for (const int card : {1, 1, 13, 13}) {
        units.push_back(server::give_card(account, tables, card, 3));
    }
    return units;
}

/// As a pack from the shop would have left it.
void open_pack(std::vector<server::Unit> units) {
    constexpr int pack = 2;
    GameStart_UserInit& player = user();
    player.Box_player_save = std::move(units);
    player.Box_opening_saveItem = pack;
    player.ShopBoxopenAnimation = content().shop.at(pack).image;
    player.ShopBoxopenScene = "Laden";
}

} // namespace

const std::vector<std::string>& all_scenes() {
    static const std::vector<std::string> scenes = support::split(
        "GameStart_Userdata GameStart_Loading MainScreen HomeScreen StoryMissionen StoryController "
        "Tavrinel3D Tavrinel Reward TeamEditor TeamEdit PlayerDatabase PlayerEditor PlayerSell "
        "PlayerPull Fusion Inventar Laden Arena Event EventIdle EventStaffel TaskMissions Clan Online "
        "Settings Service Banned",
        ' ');
    return scenes;
}

void enter_scene(Player& player, const std::string& scene) {
    // Returns before the server is asked for an account, as none exists yet at the first start.
    if (scene == "GameStart_Userdata") {
        player.launch();
        return;
    }
    player.options.battle_scene = scene == "Tavrinel" ? "Tavrinel" : "Tavrinel3D";
    if (scene == "Tavrinel") {
        BattleDriver(player).skip_lessons();
    }
    // Declared out here because the server call fills it and the preparation given to start_at
    // reads it later.
    std::vector<server::Unit> units;
    player.with_account().server.run_as(player.credentials.user_id, [&](server::Call& call) {
        units = make_rich(call.account(), call.tables);
    });
    player.preferences.set_int("Animation", 2);
    if (scene == "GameStart_Loading") {
        player.load();
        return;
    }
    // The preparation sets what the scene reads on opening, so each branch stands in for the
    // screen that normally leads there.
    player.start_at(scene, [&] {
        // The start button would have gone into a battle that the server still runs; this goes past it.
        battle_load().AktiveBattle = false;
        if (scene.starts_with("Tavrinel")) {
            battle_load().save_missiondetails(101, "normal");
        } else if (scene == "StoryController") {
            Story_Load::GetInstance().mission = 100;
        } else if (scene == "PlayerEditor") {
            // The last unit given, which is the second copy of card 13.
            cards().Player_edit_key = units.back().unit_id;
        } else if (scene == "PlayerPull") {
            open_pack(units);
        }
    });
}

// The time is checked between gestures, so the last one may run past the end. A failure is thrown
// on as a runtime_error with the seed and the steps added to its message.
void Monkey::play(double seconds) {
    try {
        for (const double end = world().time.steady + seconds; world().time.steady < end;) {
            act();
        }
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}\nThe monkey of seed {} got there after these steps:\n{}",
                                             failure.what(), seed_, last_steps()));
    }
}

void Monkey::act() {
    // Held replies carry end times on the old clock, so they are dropped and the line is mended
    // before the launch.
    if (player_.device.quit_requested()) {
        // The new game's clock begins at nought.
        calm_down();
        note("the game is launched again");
        player_.launch();
    }
    make_trouble();
    const std::vector<Object> targets = reachable_targets();
    // The targets are shuffled, so looking at the first alone is a random pick. Typing happens
    // when that pick is a text field and the one in eight draw succeeds.
    if (!targets.empty() && one_in(8) && targets.front().find_component<TextField>()) {
        type_into(targets.front());
    } else if (one_in(40)) {
        const Key key = odd_keys[random_() % std::size(odd_keys)];
        note(fmt::format("presses the key {}", static_cast<int>(key)));
        player_.press_key(key);
    } else {
        // With no targets the press always goes to a random point, which also keeps front() from
        // being called on an empty list.
        const bool anywhere_at_all = targets.empty() || one_in(10);
        // The press may end the scene that the targets are in.
        const Vec2 from = anywhere_at_all ? anywhere() : targets.front().bounds().centre();
        // A drag ends on a second, different target about half the time when there is one,
        // otherwise at a random point.
        const Vec2 to = targets.size() > 1 && one_in(2) ? targets[1].bounds().centre() : anywhere();
        const std::string on = anywhere_at_all ? "" : " on " + targets.front().path();
        player_.press(from);
        if (one_in(6)) {
            note(fmt::format("drags from {} {}{} to {} {}", from.x, from.y, on, to.x, to.y));
            player_.move(to);
        } else if (one_in(20)) {
            note(fmt::format("holds {} {}{}", from.x, from.y, on));
            player_.wait(1.1f);
        } else {
            note(fmt::format("taps {} {}{}", from.x, from.y, on));
        }
        // Tap, hold and drag share the press above and this release; they differ in what happens
        // between.
        player_.release();
    }
    // Waits 0 to 0.4 s, in tenths.
    player_.wait(static_cast<float>(random_() % 5) / 10);
    release_due();
    visited_.insert(world().scene_name());
    note_way_on();
}

// Nothing can be troubled before the first request, since the endpoint is picked from those
// already made.
void Monkey::make_trouble() {
    if (!one_in(trouble_odds) || player_.requests().empty()) {
        return;
    }
    const std::string endpoint = player_.requests()[random_() % player_.requests().size()].endpoint;
    if (!refetched_bundle.empty() && one_in(10)) {
        refetch_bundle();
        return;
    }
    // Without mutates_replies the draw stops at 3, so the default case is out of reach.
    switch (random_() % (mutates_replies ? 5 : 4)) {
        case 0:
            note(endpoint + " will lose its reply");
            player_.network.lose_reply(endpoint);
            break;
        case 1:
            note(endpoint + " will be refused");
            player_.network.refuse(endpoint);
            break;
        case 2:
            // The remainder is taken before the division, so a draw of 37 gives 3.7 and the hold
            // lasts 4.2 s. The range is 0.5 to 8.4 s.
            delayed_.push_back({endpoint, world().time.steady + 0.5 + random_() % 80 / 10.0});
            note(fmt::format("{} holds its replies until {:.1f}", endpoint, delayed_.back().until));
            player_.network.hold(endpoint);
            break;
        case 3:
            // The connection drops for a while.
            delayed_.push_back({"", world().time.steady + 0.5 + random_() % 50 / 10.0});
            note(fmt::format("the connection drops until {:.1f}", delayed_.back().until));
            player_.device.online = false;
            break;
        default:
            note(endpoint + " will spoil its reply");
            // The seed is drawn now and kept in the callback, so the spoiling does not depend on
            // when the reply comes and takes no draws from the monkey's own generator.
            player_.network.spoil(endpoint, [seed = random_()](platform::HttpResponse& response) {
                std::mt19937 random(seed);
                testing::mutate(response.body, random);
            });
    }
}

void Monkey::refetch_bundle() {
    note("the device forgets " + refetched_bundle + ", and the loader comes as on a new day");
    const std::filesystem::path list = player_.folder.path() / "AssetData" / "AssetBundleVerions_Client.json";
    std::optional<protocol::RootObject> root =
        protocol::from_json<protocol::RootObject>(support::read_file(list).value_or(""));
    // A list that cannot be read as JSON is left as it is, and the loader is opened all the same.
    if (root) {
        // The bundle may stand in either list, so its name is removed from both.
        for (auto* entries : {&root->data.updatedata.Player_Assets, &root->data.updatedata.Battle_Assets}) {
            std::erase_if(*entries, [this](const protocol::BundleEntry& entry) {
                return entry.name == refetched_bundle;
            });
        }
        support::write_file(list, protocol::to_json(*root));
    }
    world().load_scene("GameStart_Loading");
    // So that the gesture that follows is aimed at the loader.
    player_.frame();
}

void Monkey::note(const std::string& step) {
    constexpr size_t kept = 40;
    steps_.push_back(fmt::format("{:9.1f} s {}: {}", world().time.steady, world().scene_name(), step));
    // The oldest step goes once there are more than 40, which keeps a failure message short
    // however long the play.
    if (steps_.size() > kept) {
        steps_.pop_front();
    }
}

std::string Monkey::last_steps() const {
    std::string lines;
    for (const std::string& step : steps_) {
        lines += step + "\n";
    }
    return lines;
}

void Monkey::release_due() {
    // The predicate also does the releasing. erase_if calls it once for each entry, so an entry
    // that is due is released once and then removed.
    std::erase_if(delayed_, [this](const Delayed& delayed) {
        if (delayed.until > world().time.steady) {
            return false;
        }
        if (delayed.endpoint.empty()) {
            player_.device.online = true;
        }
        player_.network.release(delayed.endpoint);
        return true;
    });
}

// Forgetting the delays first means release_due has nothing left to end later. The two seconds
// give held replies time to arrive and be handled.
void Monkey::calm_down() {
    delayed_.clear();
    player_.network.mend();
    player_.device.online = true;
    player_.wait(2);
}

void Monkey::type_into(const Object& field) {
    const std::string& text = odd_texts[random_() % std::size(odd_texts)];
    const bool enter = one_in(2);
    // Notes the text's index in odd_texts, not its wording, which may hold line breaks or be
    // blank: "types text 2" means "Stargazer".
    note(fmt::format("types text {} into {}{}", &text - odd_texts, field.path(), enter ? " and enter" : ""));
    // A late reply may end the field's scene while it is tapped.
    if (player_.type_unless_gone(field, text) && enter) {
        player_.press_key(Key::enter);
    }
}

// stuck_since_ is -1 while something can be tapped, otherwise the time when that was first found
// untrue. With a patience of 45, a game stuck since 100 s is given up at the first check after 145
// s. One reachable target resets the count.
void Monkey::note_way_on() {
    if (!reachable_targets().empty()) {
        stuck_since_ = -1;
    } else if (stuck_since_ < 0) {
        stuck_since_ = world().time.steady;
    } else if (world().time.steady - stuck_since_ > patience) {
        player_.give_up(fmt::format("nothing to tap for {} s", patience));
    }
}

// Controls that are covered or off screen are dropped by can_reach. The shuffle lets callers take
// the first and second entries as two random, distinct targets.
std::vector<Object> Monkey::reachable_targets() {
    std::vector<Object> targets;
    for (const Object& root : world().roots()) {
        collect_targets(root, targets);
    }
    std::erase_if(targets, [this](const Object& object) { return !player_.can_reach(object); });
    std::ranges::shuffle(targets, random_);
    return targets;
}

Vec2 Monkey::anywhere() {
    const Vec2 size = world().visible_size();
    return Vec2(static_cast<float>(random_() % 1000) / 1000 - 0.5f,
                static_cast<float>(random_() % 1000) / 1000 - 0.5f) *
           size;
}

} // namespace journey
