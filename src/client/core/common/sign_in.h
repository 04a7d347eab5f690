#pragma once

#include <functional>
#include <map>

#include "client/core/game.h"

namespace client {

/// What a Facebook login tells the game.
struct FaceBookData {
    std::string email, id;

    /// The server never sees the address itself.
    std::string email_hash() const;
};

/// The game's own stand-in for both sign-in providers: an e-mail address and a passphrase made up for it give
/// the same user id on every device. Each login gives nothing when the player closes the dialog.
class SignInDialog : public Component {
public:
    Task<std::optional<FaceBookData>> FacebookLogin() { return ask("Facebook"); }
    /// Gives the Apple user identifier.
    Task<std::optional<std::string>> SignInWithApple();

    void check_entries() const;
    void confirm();

    // The Facebook side as the settings use it: a login that is started and then looked at.
    /// Clears the last login, then asks; `loginstatus` and `Data` follow the player's answer.
    void StartFacebookLogin();
    const std::optional<FaceBookData>& Data() const { return data_; }
    /// Asks for the friends: the stand-in knows of none.
    void GetFriendsPlayingThisGame();
    /// Leaves the link to the account as it is.
    void FacebookLogout();

    Ref<TextField> Field_email, Field_passphrase;
    Ref<Button> btn_sign_in;
    /// The last Facebook login succeeded.
    bool loginstatus = false;
    /// The names of the last friends reply, from 0 on.
    std::map<int, std::string> FriendsText;

    Task<std::optional<FaceBookData>> ask(std::string provider);

private:
    Routine facebook_login();

    bool confirmed_ = false;
    std::optional<FaceBookData> data_;
    Running login_;
};

/// What the stand-in answers about an Apple identifier.
enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

/// The Apple sign-in panel over the stand-in. Its states tell the player what the service is doing; a
/// successful sign-in hands the user identifier to `receiver`.
class AppleSignIn : public Component {
public:
    /// Opens the panel; nothing is asked yet.
    void start_login();
    /// Looks at the identifier of the last sign-in on this device, or else tries a quick login.
    void InitializeLoginMenu();
    /// A sign-in whose errors leave no trace.
    void start_Auth() { run(login(false)); }
    void SignInWithApple() { run(login(true)); }
    void closeAppleINfo() const;

    void SetupLoginMenuForUnsupportedPlatform() const;
    void SetupLoginMenuForCheckingCredentials() const;
    void SetupLoginMenuForQuickLoginAttempt() const;
    void SetupLoginMenuForSignInWithApple() const;

    /// The revoked notice of the service.
    void credentials_revoked(const std::string& reason);

    /// Whether this device offers Sign in with Apple.
    bool supported = true;
    Object LoginView, GameView, LoadingMessage;
    Ref<Button> btn_apple_sign_in;
    Ref<SignInDialog> dialog;
    std::function<void(const std::string&)> receiver;

private:
    Routine CheckCredentialStatusForUserId(std::string id);
    Routine AttemptQuickLogin();
    Routine login(bool report_errors);
    void SetupGameMenu(const std::string& id) const;
    void set_state(bool button_shown, bool button_enabled, const char* message) const;

    /// Only there once the panel was opened on a device that offers the service.
    bool manager_ = false;
    bool notice_registered_ = false;
};

} // namespace client
