/*
 * Signs the player in through one dialog that turns an e-mail address and a passphrase into a user
 * id, for Facebook and Apple alike. Each login goes through `ask`, which shows the dialog, waits
 * until it is inactive, and gives an identity only when `confirm` closed it. The Apple panel
 * builds on that: `start_login` must come before `InitializeLoginMenu` or a login, since it alone
 * sets `manager_`. The preference "AppleUserId" carries the identifier to a later start, where it
 * is checked again before `receiver` gets it.
 */
#include "client/core/common/sign_in.h"

#include <algorithm>

#include "client/core/state/texts.h"
#include "platform/preferences.h"
#include "platform/sign_in_id.h"
#include "support/crypto.h"
#include "support/log.h"
#include "support/text.h"

#include <boost/json.hpp>

namespace client {

namespace {

constexpr int shortest_passphrase = 8;
constexpr int text_stand_in_title = 1140;

/// How long the stand-in takes to answer the Apple panel, so that its states can be read.
constexpr float apple_answer_seconds = 0.5f;

/// The stand-in's reply to "/me/friends": it keeps no list of friends.
constexpr const char* stand_in_friends_reply = R"({"data":[]})";

/// The stand-in knows an identifier that it could have given: 32 lower-case hex digits.
CredentialState stand_in_credential_state(const std::string& id) {
    // Only the shape is checked, not whether the id was ever given out: 31 digits, or a single
    // upper-case "A" among 32, make it NotFound.
    const bool ours = id.size() == 32 && std::ranges::all_of(id, [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                      });
    return ours ? CredentialState::Authorized : CredentialState::NotFound;
}

} // namespace

std::string FaceBookData::email_hash() const {
    // An address that came through `ask` is already trimmed and in lower case, so its spelling at
    // the keyboard does not change the hash.
    return support::sha256_hex(email);
}

Task<std::optional<std::string>> SignInDialog::SignInWithApple() {
    const std::optional<FaceBookData> identity = co_await ask("Apple");
    if (!identity) {
        co_return std::nullopt;
    }
    // Written only after a confirmed dialog, so a cancelled one leaves the earlier identifier in
    // place.
    game().preferences.set_text("AppleUserId", identity->id);
    co_return identity->id;
}

Task<std::optional<FaceBookData>> SignInDialog::ask(std::string provider) {
    confirmed_ = false;
    Field_email->set_value("");
    // The address was just emptied and so holds no "@", which makes the button start disabled.
    check_entries();
    object()["Ribbon"]["Text"].set_text(tr(text_stand_in_title, provider));
    object().show();
    Field_email->focus();
    // Hiding the dialog in whatever way ends this wait; `confirmed_` then tells a confirmed close
    // from a cancelled one.
    co_await wait_until([&] { return !object().active(); });

    const std::string email = support::to_lower(std::string(support::trim(Field_email->value)));
    const std::string passphrase = Field_passphrase->value;
    // Cleared before the cancel check, so the passphrase stays in the field after neither outcome.
    Field_passphrase->set_value("");
    if (!confirmed_) {
        co_return std::nullopt;
    }
    co_return FaceBookData{email, platform::derive_sign_in_id(provider, email, passphrase)};
}

void SignInDialog::StartFacebookLogin() {
    // An earlier login may still be waiting on the same dialog; without the stop both would take
    // its result.
    login_.stop();
    login_ = run(facebook_login());
}

Routine SignInDialog::facebook_login() {
    // Reset before the dialog opens, so a cancelled login ends with false and no data instead of
    // the previous account.
    loginstatus = false;
    data_.reset();
    const std::optional<FaceBookData> profile = co_await ask("Facebook");
    if (!profile) {
        support::log::info("User cancelled login");
        co_return;
    }
    loginstatus = true;
    data_ = profile;
}

void SignInDialog::GetFriendsPlayingThisGame() {
    support::log::info("Friends are so much: {}", FriendsText.size());
    const boost::json::value reply = boost::json::parse(stand_in_friends_reply);
    int key = 0;
    for (const boost::json::value& entry : reply.at("data").as_array()) {
        if (const auto* name = entry.as_object().if_contains("name"); name && name->is_string()) {
            FriendsText[key] = std::string(name->as_string());
        }
        // Counts entries without a name too, so a key is the entry's position in the reply: a
        // nameless first entry would leave key 0 unset.
        ++key;
    }
}

void SignInDialog::FacebookLogout() {
    loginstatus = false;
    data_.reset();
}

void SignInDialog::check_entries() const {
    // The length is counted in UTF-16 units, not bytes: seven "ü" take 14 bytes in UTF-8 but count
    // as 7, and the button stays disabled.
    btn_sign_in->set_enabled(Field_email->value.find('@') != std::string::npos &&
                             support::utf16_length(Field_passphrase->value) >= shortest_passphrase);
}

void SignInDialog::confirm() {
    // With incomplete entries the call does nothing and the dialog stays open.
    if (btn_sign_in->enabled) {
        confirmed_ = true;
        object().hide();
    }
}

void AppleSignIn::start_login() {
    // Once true it stays true for the life of this component, even if `supported` is switched off
    // later.
    manager_ = manager_ || supported;
    object().show();
    LoginView.show();
    GameView.hide();
}

void AppleSignIn::InitializeLoginMenu() {
    object().show();
    LoginView.show();
    GameView.hide();
    if (!manager_) {
        SetupLoginMenuForUnsupportedPlatform();
        return;
    }
    // From here on `credentials_revoked` takes effect; before this it returns without touching the
    // panel or the stored identifier.
    notice_registered_ = true;
    const std::string stored = game().preferences.get_text("AppleUserId");
    if (!stored.empty()) {
        SetupLoginMenuForCheckingCredentials();
        run(CheckCredentialStatusForUserId(stored));
    } else {
        SetupLoginMenuForQuickLoginAttempt();
        run(AttemptQuickLogin());
    }
}

void AppleSignIn::credentials_revoked(const std::string& reason) {
    if (!notice_registered_) {
        return;
    }
    support::log::info("Received revoked callback {}", reason);
    SetupLoginMenuForSignInWithApple();
    game().preferences.remove("AppleUserId");
}

Routine AppleSignIn::CheckCredentialStatusForUserId(std::string id) {
    co_await wait_seconds(apple_answer_seconds);
    switch (stand_in_credential_state(id)) {
    case CredentialState::Revoked:
    // A stored id that fails the check is forgotten, so the next `InitializeLoginMenu` takes the
    // quick login path instead of checking it again.
    case CredentialState::NotFound:
        SetupLoginMenuForSignInWithApple();
        game().preferences.remove("AppleUserId");
        break;
    case CredentialState::Authorized:
        SetupGameMenu(id);
        break;
    case CredentialState::Transferred:
        break;
    }
}

Routine AppleSignIn::AttemptQuickLogin() {
    co_await wait_seconds(apple_answer_seconds);
    // The stand-in keeps no credential that it could give without asking.
    support::log::warning("Quick Login Failed NoCredential The sign-in keeps no credential on this device");
    // The quick attempt always ends with the enabled button, from where the player signs in by
    // hand.
    SetupLoginMenuForSignInWithApple();
}

Routine AppleSignIn::login(bool report_errors) {
    if (!manager_) {
        SetupLoginMenuForUnsupportedPlatform();
        co_return;
    }
    // Only the identifier is kept: the address that the player gave is dropped here.
    const std::optional<FaceBookData> identity = co_await dialog->ask("Apple");
    if (!identity) {
        // With false, a closed dialog leaves the panel in whatever state it had.
        if (report_errors) {
            support::log::warning("Sign in with Apple failed Canceled The player closed the sign-in");
            SetupLoginMenuForSignInWithApple();
        }
        co_return;
    }
    game().preferences.set_text("AppleUserId", identity->id);
    SetupGameMenu(identity->id);
}

void AppleSignIn::closeAppleINfo() const {
    LoginView.hide();
    GameView.hide();
    object().hide();
}

void AppleSignIn::SetupGameMenu(const std::string& id) const {
    // The panel is closed first, so whatever `receiver` opens is not hidden by this call.
    closeAppleINfo();
    // Calling an empty `std::function` would throw, so a panel without a receiver just closes.
    if (receiver) {
        receiver(id);
    }
}

// The login states all pass through here, so each sets button and message in full and inherits
// nothing from the state before. `message` must not be null; an empty one hides the label.
void AppleSignIn::set_state(bool button_shown, bool button_enabled, const char* message) const {
    object().show();
    LoginView.show();
    GameView.hide();
    btn_apple_sign_in->object().set_active(button_shown);
    btn_apple_sign_in->set_enabled(button_enabled);
    LoadingMessage.set_text(message);
    LoadingMessage.set_active(*message != '\0');
}

void AppleSignIn::SetupLoginMenuForUnsupportedPlatform() const {
    set_state(false, false, "Unsupported platform");
}

void AppleSignIn::SetupLoginMenuForCheckingCredentials() const {
    set_state(true, false, "Checking Apple Credentials");
}

void AppleSignIn::SetupLoginMenuForQuickLoginAttempt() const {
    set_state(true, false, "Attempting Quick Login");
}

void AppleSignIn::SetupLoginMenuForSignInWithApple() const {
    set_state(true, true, "");
}

ENGINE_COMPONENT(SignInDialog, Field_email, Field_passphrase, btn_sign_in, check_entries, confirm,
                 GetFriendsPlayingThisGame, FacebookLogout);
ENGINE_COMPONENT(AppleSignIn, supported, LoginView, GameView, LoadingMessage, btn_apple_sign_in, dialog,
                 start_login, InitializeLoginMenu, start_Auth, SignInWithApple, closeAppleINfo);

} // namespace client
