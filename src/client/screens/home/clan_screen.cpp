#include "client/widgets/clan/clan_panel.h"

namespace client {

namespace {

/// The clan screen, which is the clan panel and a way back.
class Clan : public Component {
public:
    Ref<HomeScreen_ClanHandler> clanInfo;

private:
    void on_start() override { clanInfo->Show_clanInfo(); }
};

ENGINE_COMPONENT(Clan, clanInfo);

} // namespace

} // namespace client
