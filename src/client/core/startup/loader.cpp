#include "client/core/startup/loader.h"

#include "client/core/net/fetch.h"

namespace client {

void GameStart_Loading::on_start() {
    run(UpdateCheckProzess());
}

Routine GameStart_Loading::UpdateCheckProzess() {
    const platform::HttpRequest request{.url = Api::GetInstance().url_of(fill(ApiLinks::CheckUpdates))};
    const platform::HttpResponse response = co_await fetch(request);
    BundleLists lists;
    lists.store_server_list(response.body);
    for (const ListedBundle& bundle : lists.offered()) {
        if (bundle.need && lists.is_needed(bundle)) {
            co_await BundleLists::downloadAsset(bundle);
        }
    }
    co_await InitUser();
}

Routine GameStart_Loading::InitUser() {
    const std::string link = fill(ApiLinks::GetUserProfil);
    const Reply reply = co_await ask_server(link);
    user().initUserprofil(reply);
    StartPANEL.show();
}

void GameStart_Loading::start_game() {
    if (std::exchange(user().Tutorial_game_after_install, false)) {
        battle_load().save_missiondetails(101, "normal");
        scenes().Jump_To_Battle_Scene();
    } else if (battle_load().AktiveBattle) {
        scenes().Jump_To_Battle_Scene();
    } else {
        scenes().Jump_To_MainScreen_Scene();
    }
}

ENGINE_COMPONENT(GameStart_Loading, StartPANEL, start_game);

} // namespace client
