#pragma once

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

    Ref<TextField> Field_email, Field_passphrase;
    Ref<Button> btn_sign_in;

private:
    Task<std::optional<FaceBookData>> ask(std::string provider);

    bool confirmed_ = false;
};

} // namespace client
