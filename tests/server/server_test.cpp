/*
 * Sets up the fixture that the server tests derive from: a fixed clock and seed, error logs turned
 * into test failures until the destructor removes the listener, and whole accounts compared around
 * a refusal.
 */
#include "server_test.h"

#include "protocol/json_codec.h"
#include "support/log.h"

namespace server {
namespace {

Options with_test_clock(Options options, const std::atomic<support::UtcTime>& now) {
    // Holds a reference, so that a later pass() moves the server's time too; now_ is declared
    // before server and therefore outlives it.
    options.clock = [&now] { return now.load(); };
    options.seed = 1;
    return options;
}

} // namespace

ServerTest::ServerTest(Options options)
    : now_(*support::parse_date_time("2025-03-05 12:00:00")),
      server(with_test_clock(std::move(options), now_)) {
    support::log::listen([](support::log::Level level, std::string_view line) {
        EXPECT_NE(level, support::log::Level::error) << line;
    });
}

ServerTest::~ServerTest() {
    support::log::listen({});
}

const tables::Tables& ServerTest::content() {
    static const tables::Tables loaded =
        tables::load_tables(tables::folder_source(support::content_folder() / "tables"));
    return loaded;
}

void ServerTest::expect_refusal(int text_id, const std::function<protocol::Data()>& request) {
    const std::string before = protocol::to_json(account());
    EXPECT_THAT(request(), Refused(text_id));
    EXPECT_EQ(protocol::to_json(account()), before);
}

void ServerTest::strengthen() {
    edit([](Account& account) {
        for (Unit& unit : account.units) {
            unit.card_lvl = content().cards.at(unit.card_id).top_level();
        }
    });
}

} // namespace server
