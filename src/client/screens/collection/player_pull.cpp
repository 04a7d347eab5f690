#include "client/battle/presentation/effect_catalogue.h"
#include "client/screens/collection/pull_again.h"
#include "client/widgets/box_opening.h"
#include "client/widgets/card_gestures.h"
#include "client/widgets/card_tile.h"

namespace client {

namespace {

constexpr int epic = 3, legendary = 4;
constexpr int cards_in_a_row = 5;
constexpr int single_card_panel = 10;
constexpr Vec2 card_pitch(290, 410);

// Seconds; each card takes the last three together. The controllers "pack_open", "pulled_card" and
// "spotlight" keep to them, and the cards are dealt out while the first one turns.
constexpr float waiting_time = 1.2f, tearing_time = 0.4f;
constexpr float half_turn_time = 0.2f, time_to_burst = 0.5f, admiring_time = 1;
constexpr float dealing_time = half_turn_time;

/// A box of the item inventory is opened again from there; any other is bought again in the shop, also one
/// from the classic hub's bag.
bool box_came_from_shop() {
    return user().ShopBoxopenScene != "Inventar";
}

/// Where the way back leads from the scene that the box came from. A box from anywhere else, such as the
/// classic hub's bag, leads home; only a pack bought again here makes the shop its origin.
struct WayBack {
    std::string_view origin;
    void (SwitchScenes::*jump)();
    /// The shop and the bag open their own wall after the box.
    bool owes_the_wall;
};

constexpr WayBack ways_back[] = {
    {"Laden", &SwitchScenes::Jump_To_Laden_Scene, true},
    {"Inventar", &SwitchScenes::Jump_To_Inventar_Scene, true},
};
constexpr WayBack way_home{"", &SwitchScenes::Jump_To_MainScreen_Scene, false};

/// The fewer the cards, the larger they are.
float card_scale(int count) {
    return count == 1 ? 1.8f : count <= 3 ? 1.55f : count <= cards_in_a_row ? 1.25f : 1;
}

/// One centred row, or two.
Vec3 card_place(int index, int count) {
    const bool two_rows = count > cards_in_a_row;
    const int upper = two_rows ? (count + 1) / 2 : count;
    const bool above = index < upper;
    const float column = above ? index - (upper - 1) / 2.f : index - upper - (count - upper - 1) / 2.f;
    const float row = two_rows ? (above ? 0.5f : -0.5f) : 0;
    return Vec3(Vec2(column, row) * card_pitch * card_scale(count), 0);
}

const CardFace& face_of(const Object& panel) {
    return panel["Tile"].get<CardTile>().face();
}

/// Opens the pack that `open_box` has handed over, card by card.
class PlayerPullHandler : public Component {
public:
    /// Turns every card at once; the button stays, and a second press does the same again.
    void openAllFast() {
        reveal_.stop();
        deal_.stop();
        spread_panels(1);
        explosion_normal_.destroy();
        Spotlight.hide();
        for (const Object& panel : BoxOpening.children()) {
            turn_over(panel);
        }
        offer_another();
    }

    void show_upgrade_player(const Object& card) const {
        user().Box_opening_active = true;
        open_card_details(face_of(card));
    }

    /// Both the offer and the fast button go first; a refusal leaves them gone, with the cards and the way
    /// back.
    Routine buyAgainBox() {
        PullAgain.hide();
        fastButton.hide();
        user().Box_opening_active = false;
        const int id = user().Box_opening_saveItem;
        const std::string link = box_came_from_shop() ? fill(ApiLinks::BuyShopItem, {{"ItemId", id}})
                                                      : fill(ApiLinks::UseItem, {{"ItemID", id}});
        const Reply reply = co_await ask_server(link);
        const Holdings bought = holding::cards | holding::card_archive |
                                (box_came_from_shop() ? holding::gold | holding::diamonds : holding::items);
        const bool box = reply->shopdata.typ == "card";
        if (accept(reply, box ? bought : holding::none) && box) {
            open_box(reply, box_came_from_shop() ? "Laden" : "Inventar", user().ShopBoxopenAnimation);
        }
    }

    void backToShop() const {
        user().Box_opening_active = false;
        const auto row = std::ranges::find(ways_back, user().ShopBoxopenScene, &WayBack::origin);
        const WayBack& way = row == std::end(ways_back) ? way_home : *row;
        user().Jump_from_Fusion |= way.owes_the_wall;
        (scenes().*way.jump)();
    }

    Object BoxToOpen, BoxLight, BoxBurst, BoxOpening, Spotlight, fastButton, PullAgain, Finished;
    Template card_panel;

private:
    void on_start() override {
        if (const tables::Offer* pack = content().shop.find(user().Box_opening_saveItem)) {
            BoxLight.set_color(Color::rgb(pack->tint, 0.4f));
        }
        if (user().Box_opening_active) {
            LoadPlayerBox();
        } else {
            reveal_ = run(ShowPlayerBox());
        }
    }

    Routine ShowPlayerBox() {
        co_await wait_seconds(waiting_time);
        const Object pack = BoxToOpen["img_box"];
        pack.set_picture(bundles().Load_ShopAsset(user().ShopBoxopenAnimation));
        BoxToOpen.show();
        pack.get<Animator>().play(bundles().Load_ShopAssetAnim("pack_open"));
        co_await wait_seconds(tearing_time);

        BoxToOpen.hide();
        BoxBurst.show();
        make_panels();
        deal_ = run(tween(dealing_time, [this](float progress) { spread_panels(progress); }));
        fastButton.show();
        for (const Object& panel : BoxOpening.children()) {
            co_await reveal(panel);
        }
        offer_another();
    }

    /// The box as it was left for a card's detail, its cards at the levels that it brought them.
    void LoadPlayerBox() {
        make_panels();
        openAllFast();
    }

    /// A single card has a panel of its own, number 10; more are numbered from 0 in the box's order.
    void make_panels() const {
        const std::vector<protocol::PlayerObj>& drawn = user().Box_player_save;
        int number = drawn.size() == 1 ? single_card_panel : 0;
        for (const protocol::PlayerObj& unit : drawn) {
            const Object panel = card_panel.instantiate(BoxOpening);
            panel.set_name(fmt::format("pnl_player_{}", number++));
            load_player(panel, unit);
        }
    }

    static void load_player(const Object& panel, const protocol::PlayerObj& unit) {
        panel["Tile"].get<CardTile>().set_player(CardFace::of(unit));
        describe(panel, face_of(panel).card());
        panel["Rays"].set_active(unit.rarity >= epic);
    }

    /// The name and the light of a card's panel or of the spotlight.
    static void describe(const Object& panel, const GameStart_Carddata_Info& card) {
        const Color tint = rarity_color(card.rarity);
        panel["Name"].set_text(card.name);
        panel["Rarity"].set_text(rarity_text(card.rarity));
        panel["Rarity"].set_color(mix(tint, Color(), 0.45f));
        panel["Glow"].set_color(tint);
        panel["Rays"].set_color(mix(tint, Color(), 0.25f));
    }

    /// Moves the cards from the pack's place (0) to their own (1).
    void spread_panels(float progress) const {
        const float eased = 1 - std::pow(1 - progress, 3.f);
        const std::vector<Object> panels = BoxOpening.children();
        const int count = static_cast<int>(panels.size());
        for (int i = 0; i < count; ++i) {
            panels[i].set_local_position(card_place(i, count) * eased);
            panels[i].set_scale(Vec3(card_scale(count) * eased));
        }
    }

    Routine reveal(Object panel) {
        const GameStart_Carddata_Info& card = face_of(panel).card();
        play_sound("sounds/Card_Game_Skill_Bomb");
        // Without the bundle of the blasts the cards turn up without them.
        const bool blasts = explosions_bundle_present();
        if (const Template gathering = blasts ? bundles().LoadExplosions("Explosion") : Template()) {
            explosion_normal_ = gathering.instantiate(panel);
        }
        panel["Card"].trigger("turn");
        co_await wait_seconds(half_turn_time);
        turn_over(panel);
        co_await wait_seconds(time_to_burst);

        if (explosion_normal_) {
            explosion_normal_.destroy();
        }
        if (const Template blast = blasts ? bundles().LoadExplosions(random_blast_name()) : Template()) {
            blast.instantiate(panel);
        }
        if (card.rarity >= legendary) {
            describe(Spotlight, card);
            Spotlight["Figure"].set_picture(bundles().player_body(card.id));
            Spotlight.show();
        }
        co_await wait_seconds(admiring_time);
        Spotlight.hide();
    }

    static void turn_over(const Object& panel) {
        panel["playercard_back"].hide();
        for (const char* part : {"Tile", "Aura", "Caption"}) {
            panel[part].show();
        }
    }

    void offer_another() const {
        offer_pull_again(PullAgain, user().Box_opening_saveItem);
        Finished.show();
    }

    Running reveal_, deal_;
    Object explosion_normal_;
};

ENGINE_COMPONENT(PlayerPullHandler, BoxToOpen, BoxLight, BoxBurst, BoxOpening, Spotlight, fastButton,
                 PullAgain, Finished, card_panel, openAllFast, show_upgrade_player, buyAgainBox, backToShop);

} // namespace

} // namespace client
