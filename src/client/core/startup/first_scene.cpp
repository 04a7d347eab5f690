#include "client/core/startup/first_scene.h"

#include <algorithm>

#include "client/core/net/fetch.h"
#include "platform/device.h"
#include "support/log.h"

namespace client {

namespace {

constexpr int text_no_network = 1110, text_no_service = 1111, text_try_later = 1112;

constexpr std::pair<const char*, int> notice_texts[] = {{"txtHInweis", 75},
                                                        {"txtHinweisInfo", 76},
                                                        {"txtEltern", 77},
                                                        {"txtElternInfo", 78},
                                                        {"txtElternInfo2", 81}};

} // namespace

void GameStart_Userdata::on_start() {
    for (const auto& [name, id] : notice_texts) {
        CompanyAppInfo[name].set_text(tr(id));
    }
    run(game().device.network_reachable() ? DownloadServerAsset() : NoConnectionToService(text_no_network));
}

Routine GameStart_Userdata::DownloadServerAsset() {
    const platform::HttpRequest request{
        .url = game().options.site_url + (testEnvoirment ? "/games/xarn_test" : "/games/xarn"),
        .timeout = std::chrono::seconds(10)};
    const platform::HttpResponse response = co_await fetch(request);
    if (!response.ok()) {
        co_await NoConnectionToService(text_no_service);
        co_return;
    }
    Api::GetInstance().API_Server = response.body;
    support::log::debug("server {}", response.body);
    co_await LoadPlayer();
}

Routine GameStart_Userdata::NoConnectionToService(int title_id) {
    const std::string system_language = game().device.system_language();
    user().User_language =
        std::ranges::count(tables::languages, system_language) > 0 ? system_language : "en";
    InternetConnection["txtHInweis"].set_text(tr(title_id));
    InternetConnection["txtHinweis2"].set_text(tr(text_try_later));
    InternetConnection.show();
    co_await wait_seconds(5);
    game().quit();
}

Routine GameStart_Userdata::LoadPlayer() {
    co_await wait_for_ShowCompany(CompanyLogo, 4);
    co_await wait_for_ShowCompany(CompanyLogoQuorvel, 4);
    if (game().preferences.has("GameID") && game().preferences.has("ApiKey")) {
        co_await wait_for_ShowCompany(CompanyAppInfo, 5);
        scenes().Jump_To_GameLoading();
    } else {
        support::log::debug("Spieler nicht gefunden");
        open_form();
    }
}

Routine GameStart_Userdata::wait_for_ShowCompany(Object panel, int counter) {
    panel.show();
    for (waitCompany = true; counter > 0 && waitCompany; --counter) {
        co_await wait_seconds(1);
    }
    panel.hide();
}

ENGINE_COMPONENT(GameStart_Userdata, CompanyLogo, CompanyLogoQuorvel, CompanyAppInfo, InternetConnection,
                 FormCreateUser, SyncPlayer, InputField_PlayerName, toogle_gdpr, toogle_tos, Login_pannel,
                 testEnvoirment, scip_velmora, scip_quorvel, setlanguages, CreatePlayerAccount, open_GDPR,
                 open_TOS, check_Facebook_Account, check_AppleAccount, start_sync, close_sync);

} // namespace client
