/*
 * Fills the rows of the clan lists and supplies `clan_planet` and `time_away`, which the clan
 * panel uses too. A member's row leaves name, level and avatar to the `ClanPersonView` beside it
 * and adds absence, crown and remove button. Names are decoded for display, and numbers that come
 * as text are parsed with 0 as the fallback. The rows also keep the data that the panel's button
 * handlers look up later.
 */
#include "client/widgets/clan/clan_lists.h"

#include "rules/clans.h"
#include "support/text.h"

namespace client {

namespace {

using namespace std::chrono_literals;

constexpr int text_minutes = 2202, text_hours = 2203, text_days = 2204, text_members = 2205;
// These two read the same in every language.
constexpr const char* level_text = "Level: {X}";
constexpr const char* online_text = "ONLINE";
constexpr Color green{0, 1, 0}, yellow{1, 0.92f, 0.016f}, red{1, 0, 0};

bool is_known_language() {
    return std::ranges::count(tables::languages, language()) > 0;
}

/// In a language of its own the count stands alone.
std::string count_of(int text, int count) {
    return is_known_language() ? tr(text, count) : std::to_string(count);
}

// Counts are rounded down to whole units: 14 minutes read as online, 59 minutes as 59 minutes,
// 23.5 hours as 23 hours and 49 hours as 2 days. A time ahead of the clock gives a negative span
// and so reads as online. Without a time the text is empty.
std::pair<std::string, Color> describe_absence(std::optional<std::chrono::seconds> away) {
    if (!away) {
        return {};
    }
    if (*away < 15min) {
        return {online_text, green};
    }
    if (*away < 1h) {
        return {count_of(text_minutes, static_cast<int>(*away / 1min)), yellow};
    }
    if (*away < 24h) {
        return {count_of(text_hours, static_cast<int>(*away / 1h)), yellow};
    }
    return {count_of(text_days, static_cast<int>(*away / 24h)), red};
}

} // namespace

Picture clan_planet(int number) {
    // Callers pass 0 for an icon that cannot be read; that and numbers past the last planet give
    // an empty picture.
    const bool exists = number >= 1 && number <= rules::clan_planets;
    return exists ? bundles().Load_Planet(fmt::format("planet_{}", number)) : Picture();
}

std::optional<std::chrono::seconds> time_away(const protocol::ClanData& member) {
    const std::optional<support::UtcTime> last = support::parse_date_time(member.user_activity_time);
    return last ? std::optional(game().utc_now() - *last) : std::nullopt;
}

void ClanPersonView::SetData(const protocol::ClanData& new_person) {
    // The whole record is kept, not just what is shown: the panel finds this row from a tapped
    // button and reads the person's id and name from it.
    person = new_person;
    clanUsername.set_text(decoded(person.user_nickname));
    clanlvl.set_text(support::replace_all(level_text, "{X}", person.user_lvl));
    // An avatar is the id of a card, and one that the catalogue lacks leaves the picture empty.
    const int avatar = support::parse_int(person.user_profil).value_or(0);
    clanUserProfil.set_picture(content().cards.contains(avatar) ? bundles().Load_Players_Front(avatar)
                                                                : Picture());
}

void ScrollerClanUserView::SetData(const protocol::ClanData& member) const {
    // The row's object must carry a `ClanPersonView` as well. This call also stores the member
    // that the remove button later acts on.
    sibling<ClanPersonView>().SetData(member);
    const auto [text, color] = describe_absence(time_away(member));
    clanUserActivityTime.set_text(text);
    clanUserActivityTime.set_color(color);
    const bool is_leader = member.user_id == user().Clan_leader;
    leader_crown.set_active(is_leader);
    // The leader's own row is known by the name, so a namesake of the leader cannot be removed either.
    KickButton.set_active(user().Clan_leader == user().id() &&
                          decoded(member.user_nickname) != user().Nickname);
}

void ScrollerClansView::SetData(const protocol::Clans& clan) {
    // Kept for the join button, whose handler reads it from the row.
    clanId = clan.clan_id;
    theclanName.set_text(decoded(clan.clan_name));
    // In a language of its own the row keeps the words that its template carries.
    if (members_template_.empty()) {
        // Taken once, before the first text is written. After that the label holds a number
        // instead of "{X}", and a second clan in the same row would find nothing to replace.
        members_template_ = theClanMembers.text();
    }
    theClanMembers.set_text(is_known_language()
                                ? tr(text_members, clan.clan_usercount)
                                : support::replace_all(members_template_, "{X}", clan.clan_usercount));
    theClanplanet.set_picture(clan_planet(support::parse_int(clan.clan_icon).value_or(0)));
}

ENGINE_COMPONENT(ClanPersonView, clanUsername, clanlvl, clanUserProfil);
ENGINE_COMPONENT(ScrollerClanUserView, clanUserActivityTime, KickButton, leader_crown);
ENGINE_COMPONENT(ScrollerClansView, theclanName, theClanMembers, theClanplanet);
ENGINE_COMPONENT(ScrollerClanUserController, scroller);
ENGINE_COMPONENT(HomeScreen_ClanInviteScrollerController, scroller);
ENGINE_COMPONENT(ScrollerClansController, scroller);

} // namespace client
