#pragma once

#include "client/core/screen.h"

namespace client {

/// The first scene: finds the server, shows the logos, and goes on with the stored account or asks for one.
class GameStart_Userdata : public Component {
public:
    /// A tap on a logo or on the notice.
    void scip_velmora() { waitCompany = false; }
    void scip_quorvel() { waitCompany = false; }

    Object CompanyLogo, CompanyLogoQuorvel, CompanyAppInfo, InternetConnection;
    bool testEnvoirment = false;

private:
    void on_start() override;

    Routine DownloadServerAsset();
    Routine NoConnectionToService(int title_id);
    Routine LoadPlayer();
    Routine wait_for_ShowCompany(Object panel, int counter);

    bool waitCompany = true;
};

} // namespace client
