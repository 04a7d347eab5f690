/*
 * Runs the dialog that founds a clan or changes the player's own. Planet and status are kept as
 * numbers in the component, name and description in their text fields. Both buttons check the
 * input and hand over to `post`, which sends it and waits for the reply. Once that is accepted,
 * the form closes and the sibling `HomeScreen_ClanHandler` loads the panel anew.
 */
#include "client/widgets/clan/clan_panel.h"
#include "protocol/body_text.h"
#include "rules/clans.h"
#include "support/crypto.h"

namespace client {

namespace {

constexpr int text_new_clan = 59, text_edit_clan = 66, text_choose = 2211, text_bad_description = 2212;
constexpr int text_too_few_diamonds = 3007, text_bad_name = 3417;

// A change has its own limit, apart from the one for founding: 149 units pass, 150 are refused.
constexpr int longest_edited_description = 149;

/// The dialog of the clan panel in which a clan is founded or changed.
class HomeScreen_ClanCreateHandler : public Component {
public:
    void Set_ClanCreate_Window() const { open(true); }

    void Edit_The_Clan() {
        Select_Planet(user().Clan_icon);
        // A status that cannot be read becomes 0, which `check_details` takes as not chosen, so
        // the player has to pick one before saving.
        Select_Status(support::parse_int(user().Clan_status).value_or(0));
        // `Clan_desc` is kept encoded, as the panel's last member reply brought it. It is decoded
        // for the field, and `post` encodes it again.
        inputClanDesc->set_value(decoded(user().Clan_desc));
        open(false);
    }

    /// The panel shows afresh, with its list asked for again.
    void Hide_ClanCreate_Window() const {
        clan_form.hide();
        sibling<HomeScreen_ClanHandler>().Show_clanInfo();
    }

    void Select_Planet(int id) {
        current_planet_ = id;
        activ_planet.set_picture(clan_planet(id));
        // Goes through all planets, so the earlier choice loses its mark. An id of 0 marks none.
        for (int planet = 1; planet <= rules::clan_planets; ++planet) {
            clan_form[fmt::format("planet_{}_s", planet)].set_active(planet == id);
        }
    }

    void Select_Status(int status) {
        current_stats_ = status;
        // The buttons carry no number of their own: the first child stands for `clan_open`, the
        // second for `clan_open + 1` and so on. Their order in the template must therefore follow
        // the status values.
        int each = rules::clan_open;
        for (const Object& button : pnl_status.children()) {
            button["Focus"].set_active(each++ == status);
        }
    }

    void Create_The_Clan() {
        // The tests run in turn and stop at the first failure, so one tap brings one message.
        // Trimming only finds out whether the name is blank; the length is measured on, and the
        // request carries, the name as typed. Length counts UTF-16 units, so an emoji outside the
        // basic plane takes two.
        if (support::trim(inputClanName->value).empty() ||
            support::utf16_length(inputClanName->value) > rules::longest_clan_name) {
            show_message(tr(text_bad_name));
        } else if (user().Diamand < rules::clan_price) {
            show_message(tr(text_too_few_diamonds));
        } else if (check_details(rules::longest_clan_description)) {
            run(post(fill(ApiLinks::CreateClan), true));
        }
    }

    void editButton_EditClan() {
        if (check_details(longest_edited_description)) {
            run(post(fill(ApiLinks::EditClan, {{"ClanId", user().ClanId}}), false));
        }
    }

    Object clan_form, founding_only, editing_only, activ_planet, pnl_status;
    Ref<TextField> inputClanName, inputClanDesc;

private:
    void open(bool founding) const {
        clan_form["Ribbon"]["Text"].set_text(tr(founding ? text_new_clan : text_edit_clan));
        editing_only["edited_name"].set_text(user().ClanName);
        founding_only.set_active(founding);
        editing_only.set_active(!founding);
        clan_form.show();
    }

    /// Tells the player what is still wrong.
    bool check_details(int longest_description) const {
        const int length = support::utf16_length(inputClanDesc->value);
        if (length == 0 || length > longest_description) {
            show_message(tr(text_bad_description, longest_description));
            return false;
        }
        // Planet and status share one message, so it appears when either is still 0.
        if (current_planet_ == 0 || current_stats_ == 0) {
            show_message(tr(text_choose));
            return false;
        }
        return true;
    }

    /// A founding names the clan; a change leaves the name out.
    Routine post(std::string link, bool founding) {
        // Details and body are complete before the wait below, so typing while the request runs
        // does not alter what is sent.
        const protocol::ClanBody details{support::base64_encode(inputClanName->value),
                                         support::base64_encode(inputClanDesc->value), current_planet_,
                                         current_stats_};
        const std::string body =
            founding ? protocol::clan_founding_body(details) : protocol::clan_change_body(details);
        const Reply reply = co_await ask_server(link, body);
        // A founding is paid for; a change costs nothing and leaves the diamonds alone.
        if (accept(reply, founding ? holding::clan | holding::diamonds : holding::clan)) {
            // The icon is copied from the reply here, for a founding and a change alike, before
            // the panel is drawn again from `user()`.
            user().Clan_icon = reply->clan.clan_icon;
            clan_form.hide();
            sibling<HomeScreen_ClanHandler>().Show_clanInfo();
        }
    }

    /// 0 while none is chosen.
    int current_planet_ = 0, current_stats_ = 0;
};

ENGINE_COMPONENT(HomeScreen_ClanCreateHandler, clan_form, founding_only, editing_only, activ_planet,
                 pnl_status, inputClanName, inputClanDesc, Set_ClanCreate_Window, Edit_The_Clan,
                 Hide_ClanCreate_Window, Select_Planet, Select_Status, Create_The_Clan, editButton_EditClan);

} // namespace

} // namespace client
