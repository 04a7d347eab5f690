#include "client/core/common/support_mail.h"
#include "client/core/screen.h"
#include "platform/device.h"

namespace client {

namespace {

constexpr int text_update = 1150, text_maintenance = 1151;

/// The end of the road while the server is in maintenance or wants a newer game.
class ServiceHandler : public Component {
public:
    void checkStatus() const { game().open_page(in_own_language("/tos/")); }
    void closeTheApp() const { game().quit(); }

    Object desc;

private:
    void on_start() override {
        // The test build's version lets a device in, but here only the release counts.
        const bool outdated =
            game().device.app_version() != Api::GetInstance().getObject().root().service.game_version;
        desc.set_text(tr(outdated ? text_update : text_maintenance));
    }
};

/// The end of the road for a locked account.
class BannedHandler : public Component {
public:
    void ticket() const { write_support_mail("Xarn Support: USER BAN", "SYSTEM: ANDROID"); }
    void closeTheApp() const { game().quit(); }
};

ENGINE_COMPONENT(ServiceHandler, desc, checkStatus, closeTheApp);
ENGINE_COMPONENT(BannedHandler, ticket, closeTheApp);

} // namespace

} // namespace client
