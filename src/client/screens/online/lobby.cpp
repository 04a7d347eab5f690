#include "client/screens/online/lobby.h"

#include "client/core/screen.h"
#include "client/widgets/card_tile.h"
#include "client/widgets/ufo.h"

namespace client {

std::string& lobby_notice() {
    static std::string notice;
    return notice;
}

namespace {

constexpr int text_no_league = 2404, text_points = 2405;

/// The online lobby: the player's league standing and the deck that will play.
class Online_Handler : public Component {
public:
    Object pnl_Deck, HomescreenUfo, hud_bottom;
    Object onlineLiga, onlineWins, onlineLost, txt_league, txt_points;

private:
    void on_start() override {
        if (!lobby_notice().empty()) {
            show_message(std::exchange(lobby_notice(), {}));
        }
        run(getOnlinePrfil());
        load_online_team();
        draw_own_ufo(HomescreenUfo);
    }

    Routine getOnlinePrfil() {
        const std::string link = fill(ApiLinks::GetOnlineProfilStatus);
        const Reply reply = co_await ask_server_quietly(link);
        if (!accept(reply, holding::none)) {
            co_return;
        }
        const protocol::Online& standing = reply->online;
        const int league = standing.online_liga;
        onlineWins.set_text(standing.online_liga_wins);
        onlineLost.set_text(standing.online_liga_lose);
        onlineLiga.set_picture(
            bundles().Load_ShopAsset(fmt::format("{}-{}", league, standing.online_liga_stage)));
        txt_league.set_text(league_name(league));
        txt_points.set_text(tr(text_points, standing.online_points));
        hud_bottom.show();
    }

    /// A league that the table does not name keeps its badge and counts, without a name beside them.
    static std::string league_name(int league) {
        const auto& names = content().league.names;
        if (league == 0) {
            return tr(text_no_league);
        }
        return league > 0 && league <= static_cast<int>(names.size()) ? tr(names[league - 1]) : "";
    }

    void load_online_team() const {
        for (const int number : protocol::Team::numbers()) {
            const protocol::Player& unit = user().active_team().Team[number];
            if (unit.card_id == 0) {
                continue;
            }
            const CardFace face = CardFace::of(unit.card_id, unit.card_lvl);
            const Object slot = pnl_Deck[fmt::format("pnl_player_{}", number)];
            slot["Scenery"].set_picture(
                bundles().SkillIconsLoad("card_back_" + support::to_lower(face.card().race)));
            slot["pnl_player_img_card"].set_color(rarity_color(unit.rarity));
            slot["pnl_player_img_figur"].set_picture(bundles().Load_Players_Front(unit.card_id));
            // The health of the level that the table writes as the slot's, as it writes it; of a level that it
            // lacks the scene's text stays.
            if (const GameStart_Carddata_Upgrade* stats = face.card().written_level(unit.card_lvl)) {
                slot["txt_player_life"].set_text(stats->health_text);
            }
        }
    }
};

ENGINE_COMPONENT(Online_Handler, pnl_Deck, HomescreenUfo, hud_bottom, onlineLiga, onlineWins, onlineLost,
                 txt_league, txt_points);

} // namespace

} // namespace client
