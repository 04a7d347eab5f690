#include "client/core/common/scroller_controller.h"
#include "client/core/screen.h"
#include "client/widgets/ufo.h"

namespace client {

namespace {

constexpr int text_victory = 61, text_defeat = 63;
constexpr int opening_dialogue = 100;

/// A kind of reward by its icon, and by its name under the amount.
struct RewardLook {
    std::string icon;
    int name = 0;
};

const std::map<std::string, RewardLook> reward_looks = {
    {"COIN", {"icon_coin", 1030}},       {"DIAMANT", {"icon_gem", 1031}},
    {"EVENT", {"event_cur", 1233}},      {"EXP", {"icon_exp", 1033}},
    {"TANK", {"icon_tank", 1234}},       {"TROPHY", {"icon_medalie", 1235}},
    {"STAGE_EXP", {"event_cur2", 1236}}, {"IDLEPOINTS", {"event_cur3", 1236}}};
constexpr int text_new_arena = 1237;

const std::map<std::string, void (SwitchScenes::*)()> ways_back = {
    {"arena", &SwitchScenes::Jump_To_Arena_Scene},
    {"story", &SwitchScenes::Jump_To_StoryMissions_Scene},
    {"online", &SwitchScenes::Jump_To_Online_Screen},
    {"event", &SwitchScenes::Jump_To_Event_Scene},
    {"eventStaffel", &SwitchScenes::Jump_To_Event_Scene_Staffel},
    {"idleEvent", &SwitchScenes::Jump_To_Idle_Event_Scene}};

Picture item_picture(int item_id) {
    const tables::Item* item = content().items.find(item_id);
    return item ? bundles().Load_ShopAsset(item->name) : Picture();
}

std::string item_name(int item_id) {
    const tables::Item* item = content().items.find(item_id);
    return item ? tr(item->title) : std::string();
}

/// Adds to a balance on the device, which stops where the server's stops.
void add(int& balance, int amount) {
    constexpr std::int64_t most = 2'000'000'000;
    balance = static_cast<int>(std::min(std::int64_t{balance} + amount, most));
}

/// Gold, diamonds and runes given as items go to their balances, as the server gives them; every other item
/// lies in the inventory, which the battle's last reply has brought.
void add_item(int item_id, int count) {
    const tables::Item* item = content().items.find(item_id);
    GameStart_UserInit& player = user();
    if (item && item->effect == tables::ItemEffect::Gold) {
        add(player.Gold, count);
    } else if (item && item->effect == tables::ItemEffect::Diamonds) {
        add(player.Diamand, count);
    } else if (item && item->effect == tables::ItemEffect::Runes) {
        add(player.Rune, count);
    }
}

/// What the battle earned, added to the account on the device once, as the screen opens: the battle's last
/// reply and a skip's have left these balances as the player had them.
void add_earnings(const std::vector<protocol::Reward>& rewards) {
    namespace kind = protocol::reward_kind;
    GameStart_UserInit& player = user();
    for (const protocol::Reward& reward : rewards) {
        if (reward.typ == kind::coin) {
            add(player.Gold, reward.value);
        } else if (reward.typ == kind::diamond) {
            add(player.Diamand, reward.value);
        } else if (reward.typ == kind::event_points) {
            add(player.User_eventpoints, reward.value);
        } else if (reward.typ == kind::item) {
            add_item(reward.id, reward.value);
        }
    }
}

/// One thing that was earned.
class RewardCellView : public Component {
public:
    void SetData(const protocol::Reward& reward) const {
        const bool promotion = reward.typ == protocol::reward_kind::arena_rank;
        const auto plain = reward_looks.find(reward.typ);
        // A promotion reads "Unlock" in every language.
        value.set_text(promotion ? std::string("Unlock") : std::to_string(reward.value));
        icon.set_picture(promotion ? bundles().Load_Planet(fmt::format("Arena_Planet_{}", user().ArenaRank + 1))
                         : plain != reward_looks.end() ? bundles().Load_ShopAsset(plain->second.icon)
                                                       : item_picture(reward.id));
        caption.set_text(promotion                     ? tr(text_new_arena)
                         : plain != reward_looks.end() ? tr(plain->second.name)
                                                       : item_name(reward.id));
    }

    Object icon, value, caption;
};

class RewardScrollerController : public ScrollerController<protocol::Reward, RewardCellView> {};

/// The outcome of a battle and what it earned. The battle's last reply has brought the items and the missions
/// won; the screen adds the rest of what it shows: the coins, diamonds and event points as it opens, and the
/// experience or the level-ups at the leave button.
class RewardHandler : public Component {
public:
    /// The first press shows a level-up, if the experience earned reached the next level; the next leaves.
    void jump_back() {
        Battle_Load& battle = battle_load();
        if (!lvl_up_allready_show && raise_level(battle)) {
            lvl_up_allready_show = true;
            show_levelUP(battle.Levelups.back());
            return;
        }
        battle.Items.clear();
        battle.Levelups.clear();
        const std::string game_type = std::exchange(battle.gameTyp, "");
        const protocol::FinnishedStory* opening = user().finished(opening_dialogue);
        const auto way = ways_back.find(game_type);
        const bool to_hub = way == ways_back.end() || (game_type == "story" && !(opening && opening->normal));
        (scenes().*(to_hub ? &SwitchScenes::Jump_To_MainScreen_Scene : way->second))();
    }

    Object player, enemy, player_pic, enemy_pic, HomescreenUfo, info;
    Object img_banner, img_glow, img_sparkles, img_lightstrap_big;
    Object EndValueScreen, NoRewards, LevelUp, txt_level, img_item, txt_itemValue;

private:
    /// Takes each experience reward that reaches the next level from where the player stood to the battle's
    /// last level-up, with the gold, diamonds and runes that its levels gave. Without one the experience is
    /// only added, and the press leaves.
    bool raise_level(const Battle_Load& battle) const {
        GameStart_UserInit& player = user();
        bool raised = false;
        int earned = 0;
        for (const protocol::Reward& reward : battle.Items) {
            if (reward.typ != protocol::reward_kind::experience) {
                continue;
            }
            if (!battle.Levelups.empty() && player.User_exp + reward.value >= player.User_uexp) {
                const protocol::LevelUp& level = battle.Levelups.back();
                player.User_exp = level.exp;
                player.Userlvl = level.lvl;
                player.User_uexp = level.uexp;
                player.Max_battery = level.max_eng;
                raised = true;
            } else {
                earned += reward.value;
            }
        }
        if (!raised) {
            player.User_exp += earned;
            return false;
        }
        for (const protocol::LevelUp& level : battle.Levelups) {
            add_item(level.item, level.itemV);
        }
        return true;
    }

    void on_start() override {
        const Battle_Load& battle = battle_load();
        // As the battle had them: online, the host stands left on both devices.
        player.set_text(battle.player_Name);
        enemy.set_text(battle.enemy_Name);
        player_pic.set_picture(
            battle.player_profil == 0 ? Picture() : bundles().Load_Players_Front(battle.player_profil));
        enemy_pic.set_active(battle.enemy_profil != 0);
        if (battle.enemy_profil != 0) {
            enemy_pic.set_picture(bundles().Load_Players_Front(battle.enemy_profil));
        }
        draw_own_ufo(HomescreenUfo);
        show_result(battle.Result != "Lose");
        add_earnings(battle.Items);
        show_rewards(battle.Items);
    }

    void show_result(bool won) const {
        const std::string hue = won ? "green" : "yellow";
        info.set_text(tr(won ? text_victory : text_defeat));
        img_banner.set_picture(bundles().Load_MenueAsset(won ? "banner44" : "banner40"));
        img_banner.set_color(Color::rgb(won ? 0x4CD964 : 0xFF5D6C));
        img_lightstrap_big.set_picture(bundles().Load_MenueAsset("rays_" + hue));
        img_glow.set_picture(bundles().Load_MenueAsset("glow_" + hue));
        img_sparkles.set_picture(bundles().Load_MenueAsset("Sparkles_" + hue));
    }

    void show_rewards(const std::vector<protocol::Reward>& rewards) const {
        user().Arena_upgrade |=
            std::ranges::count(rewards, protocol::reward_kind::arena_rank, &protocol::Reward::typ) > 0;
        NoRewards.set_active(rewards.empty());
        // A short list stands in the middle of its box.
        RewardScrollerController& list = sibling<RewardScrollerController>();
        const float needed =
            static_cast<float>(rewards.size()) * (list.scroller->cell.size().x + list.scroller->gap.x);
        list.scroller->padding = std::max((list.scroller->object().size().x - needed) / 2, 0.f);
        list.show(rewards);
    }

    void show_levelUP(const protocol::LevelUp& level) const {
        txt_level.set_text(user().Userlvl);
        // An item that the table does not hold leaves the panel's picture as it is.
        if (content().items.find(level.item)) {
            img_item.set_picture(item_picture(level.item));
        }
        txt_itemValue.set_text(level.itemV);
        EndValueScreen.hide();
        LevelUp.show();
    }

    bool lvl_up_allready_show = false;
};

ENGINE_COMPONENT(RewardCellView, icon, value, caption);
ENGINE_COMPONENT(RewardScrollerController, scroller);
ENGINE_COMPONENT(RewardHandler, player, enemy, player_pic, enemy_pic, HomescreenUfo, info, img_banner,
                 img_glow, img_sparkles, img_lightstrap_big, EndValueScreen, NoRewards, LevelUp, txt_level,
                 img_item, txt_itemValue, jump_back);

} // namespace

} // namespace client
