/*
 * Covers the three kinds of text exchanged with the server: paths filled with values, replies read
 * from JSON and request bodies written as JSON. Replies are read leniently where something is
 * absent and strictly where a type is wrong. Bodies are compared character by character, so even a
 * blank after a colon matters.
 */
#include "protocol/api_links.h"
#include "protocol/body_text.h"
#include "protocol/json.h"
#include "protocol/reply.h"
#include "protocol/request_bodies.h"

#include <gmock/gmock.h>

namespace protocol {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(Endpoint, EachValueFillsOneSegmentAndOtherPlaceholdersStay) {
    // USER_ID takes a number as well as a text would. TEAM has no place in this pattern and is
    // dropped, and API_KEY has no value, so its placeholder stays.
    EXPECT_EQ(fill(ApiLinks::SearchClan, {{"USER_ID", 7}, {"ClanName", "a/+ ë{API_KEY}"}, {"TEAM", 1}}),
              "/searchClan/7/{API_KEY}/a%2F+%20%C3%AB%7BAPI_KEY%7D");
    EXPECT_EQ(ApiLinks::BattleTurn.name(), "battleTurn");
}

TEST(Reply, ReadsNumberedKeysAndDefaultsWhatIsAbsentOrNull) {
    const auto reply = from_json<RootObject>(R"({"unknown": [1], "service": null, "data": {
        "Authentication": "accepted",
        "userdata": {"user_gold": null, "user_task": [{"task_end": 17}]},
        "loginbonus": {"bonus": {"d28": {"id": 5, "val": 2}}},
        "battledata": {"chess_field": {"Y_2": {"X_5": {"Field_Player": 13, "Field_Effekt": 0}}},
                       "enemy_team": {"Player_113": {"CARD_HEALTH": 40}}}}})");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->accepted());
    EXPECT_EQ(reply->data.userdata.user_gold, 0);
    EXPECT_EQ(reply->data.userdata.user_task.at(0).task_end, 17.0);
    // The number is taken from the key: "d28" becomes index 28, just as "Y_2" and "X_5" below lead
    // to row 2 and column 5, and "Player_113" to piece 113.
    EXPECT_EQ(reply->data.loginbonus.bonus[28].val, 2);
    EXPECT_EQ(reply->data.battledata.chess_field[2][5].Field_Player, 13);
    EXPECT_EQ(reply->data.battledata.piece(113).CARD_HEALTH, 40);
    EXPECT_EQ(reply->service, ServiceData{});
}

TEST(Reply, AWrongTypeFailsTheWholeParse) {
    // One bad value deep inside gives no reply at all rather than a partly filled one. Nothing is
    // converted: "7" is not a number, 1.5 is not rounded, and 2147483648 is one more than a 32-bit
    // int can hold.
    for (const char* text :
         {"", "null", "[]", "<html>", R"({"data": 1})", R"({"data": {"game_news": {}}})",
          R"({"data": {"userdata": {"user_id": 7}}})", R"({"data": {"userdata": {"user_gold": "7"}}})",
          R"({"data": {"userdata": {"user_gold": 1.5}}})",
          R"({"data": {"userdata": {"user_gold": 2147483648}}})",
          R"({"data": {"loginbonus": {"login_checked": 1}}})"}) {
        EXPECT_FALSE(from_json<RootObject>(text)) << text;
    }
}

TEST(Reply, WritesFilledSectionsWholeAndReadsThemBack) {
    RootObject reply;
    // One changed member is enough for its section to be written in full, zeros and empty lists
    // included. The arena section is untouched and has to be left out.
    reply.data.userdata.team(2).Team[16].CARD_NAME = "\"Zoë\"";
    reply.data.battledata.move_history.push_back({.ID = 9, .FROM = {2, 1}, .TO = {4, 1}});
    const std::string text = to_json(reply);
    EXPECT_EQ(from_json<RootObject>(text), reply);
    EXPECT_THAT(text, HasSubstr(R"("battle_status":0)"));
    EXPECT_THAT(text, HasSubstr(R"("user_shop_buyed":[])"));
    EXPECT_THAT(text, HasSubstr(R"("SKILL_MOVE":{"typ":"")"));
    EXPECT_THAT(text, Not(HasSubstr("arenadata")));
}

TEST(RequestBody, ASaleOfOneUnitIsStillAList) {
    EXPECT_EQ(to_json(RecycleBody{{41}}), R"([{"id":41}])");
}

TEST(RequestBody, IsWrittenBlankForBlank) {
    const ClanBody clan{"TmlnaHQ=", "SG9vdA==", 2, 3};
    // The blanks differ on purpose: "clan_name" has none after its colon while "clan_Desc" has
    // one. The change body carries the same clan without its name.
    for (const auto& [written, expected] : std::initializer_list<std::pair<std::string, std::string>>{
             {deck_name_body({"QWxwaGE="}), R"({"deck_name": "QWxwaGE="})"},
             {clan_founding_body(clan), R"({"clan_name":"TmlnaHQ=","clan_Desc": "SG9vdA==","clan_Icon": 2,"clan_Status": 3})"},
             {clan_change_body(clan), R"({"clan_Desc": "SG9vdA==","clan_Icon": 2,"clan_Status": 3})"},
             {recycle_body({{41}, {7}, {19}}), R"([{"id":41},{"id":7},{"id":19}])"},
             {recycle_body({}), "[]"},
             {BodyText().text("a\"b", "c\\d").str(), R"({"a\"b":"c\\d"})"},
         }) {
        EXPECT_EQ(written, expected);
    }
    EXPECT_EQ(from_json<ClanBody>(clan_founding_body(clan)), clan);
}

} // namespace
} // namespace protocol
