#pragma once

#include "client/core/common/sign_in.h"
#include "client/core/screen.h"

namespace client {

/// The first scene: finds the server, shows the logos, and goes on with the stored account or asks for one.
class GameStart_Userdata : public Component {
public:
    /// A tap on a logo or on the notice.
    void scip_velmora() { waitCompany = false; }
    void scip_quorvel() { waitCompany = false; }

    // The account form.
    void setlanguages(std::string language_id);
    Routine CreatePlayerAccount();
    void open_GDPR() const;
    void open_TOS() const;

    // Restoring an account.
    Routine check_Facebook_Account();
    Routine check_AppleAccount();
    void start_sync();
    void close_sync();

    Object CompanyLogo, CompanyLogoQuorvel, CompanyAppInfo, InternetConnection;
    Object FormCreateUser, SyncPlayer;
    Ref<TextField> InputField_PlayerName;
    Ref<Toggle> toogle_gdpr, toogle_tos;
    Ref<SignInDialog> Login_pannel;
    bool testEnvoirment = false;

private:
    void on_start() override;

    Routine DownloadServerAsset();
    Routine NoConnectionToService(int title_id);
    Routine LoadPlayer();
    Routine wait_for_ShowCompany(Object panel, int counter);
    /// The account form, in English.
    void open_form();

    /// The text id of the last rule that the form breaks; 0 when it breaks none.
    int broken_rule() const;
    Routine find_account(std::string link);
    /// Stores the account and the first settings, then the given flags, and goes on to the loader.
    void store_account(const std::string& user_id, const std::string& key, int voice,
                       std::initializer_list<const char*> flags, int flag_value) const;

    bool waitCompany = true;
    /// The account that was found, until the player confirms or cancels.
    std::string syncID, syncKey;
};

} // namespace client
