#include "client/core/common/sign_in.h"

#include "client/core/state/texts.h"
#include "platform/preferences.h"
#include "platform/sign_in_id.h"
#include "support/crypto.h"
#include "support/text.h"

namespace client {

namespace {

constexpr int shortest_passphrase = 8;
constexpr int text_stand_in_title = 1140;

} // namespace

std::string FaceBookData::email_hash() const {
    return support::sha256_hex(email);
}

Task<std::optional<std::string>> SignInDialog::SignInWithApple() {
    const std::optional<FaceBookData> identity = co_await ask("Apple");
    if (!identity) {
        co_return std::nullopt;
    }
    game().preferences.set_text("AppleUserId", identity->id);
    co_return identity->id;
}

Task<std::optional<FaceBookData>> SignInDialog::ask(std::string provider) {
    confirmed_ = false;
    Field_email->set_value("");
    check_entries();
    object()["Ribbon"]["Text"].set_text(tr(text_stand_in_title, provider));
    object().show();
    Field_email->focus();
    co_await wait_until([&] { return !object().active(); });

    const std::string email = support::to_lower(std::string(support::trim(Field_email->value)));
    const std::string passphrase = Field_passphrase->value;
    Field_passphrase->set_value("");
    if (!confirmed_) {
        co_return std::nullopt;
    }
    co_return FaceBookData{email, platform::derive_sign_in_id(provider, email, passphrase)};
}

void SignInDialog::check_entries() const {
    btn_sign_in->set_enabled(Field_email->value.find('@') != std::string::npos &&
                             support::utf16_length(Field_passphrase->value) >= shortest_passphrase);
}

void SignInDialog::confirm() {
    if (btn_sign_in->enabled) {
        confirmed_ = true;
        object().hide();
    }
}

ENGINE_COMPONENT(SignInDialog, Field_email, Field_passphrase, btn_sign_in, check_entries, confirm);

} // namespace client
