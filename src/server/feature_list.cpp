/*
 * Assembles the routes, pages and hooks of the server by passing one `Features` object through the
 * `add_` function of every feature in turn. The functions are declared here rather than in
 * headers, so a new feature needs both a declaration and a call in `all_features`. A signature
 * that differs from the definition shows up only when linking.
 */
#include "server/core/features.h"
#include "server/options.h"

namespace server {

// Each is defined beside its endpoints.
void add_pages(Features& features, const Options& options);
void add_bundles(Features& features, const Options& options);
void add_profile(Features& features, const Options& options);
void add_links(Features& features);
void add_shop(Features& features);
// Takes the tables at registration, while handlers otherwise reach them through their `Call`.
void add_pull_rates(Features& features, const tables::Tables& tables);
void add_collection(Features& features);
void add_fusions(Features& features);
void add_matchmaking(Features& features);
void add_online_battles(Features& features);
void add_league(Features& features);
void add_relay(Features& features);
void add_calendar(Features& features);
void add_inbox(Features& features);
void add_news(Features& features);
void add_ufos(Features& features);
void add_clan_membership(Features& features);
void add_clan_requests(Features& features);
void add_statistics(Features& features);
void add_solo_battles(Features& features);
void add_decks(Features& features);
void add_story_battles(Features& features);
void add_arena(Features& features);
void add_events(Features& features);
void add_idle_upgrades(Features& features);
void add_tasks(Features& features);
void add_ads(Features& features);
void add_dialogues_and_skips(Features& features);

// The order of these calls is the order in which listeners of a shared hook run. For example, the
// calendar's profile listener pays its gift before the one that `add_ufos` registers looks at the
// account's level.
Features all_features(const Options& options, const tables::Tables& tables) {
    Features features;
    add_pages(features, options);
    add_bundles(features, options);
    add_profile(features, options);
    add_links(features);
    add_shop(features);
    add_pull_rates(features, tables);
    add_collection(features);
    add_fusions(features);
    add_matchmaking(features);
    add_online_battles(features);
    add_league(features);
    add_relay(features);
    add_calendar(features);
    add_inbox(features);
    add_news(features);
    add_ufos(features);
    add_clan_membership(features);
    add_clan_requests(features);
    add_statistics(features);
    add_solo_battles(features);
    add_decks(features);
    add_story_battles(features);
    add_arena(features);
    add_events(features);
    add_idle_upgrades(features);
    add_tasks(features);
    add_ads(features);
    add_dialogues_and_skips(features);
    // The optional extension comes last, so it finds the built-in routes and pages in place and
    // its listeners run after theirs.
    if (options.extend) {
        options.extend(features);
    }
    return features;
}

} // namespace server
