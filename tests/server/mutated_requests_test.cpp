#include "server/core/features.h"
#include "server/options.h"
#include "server_test.h"
#include "testing/mutation.h"

namespace server {
namespace {

/// In place of an id, a name or a number in a path.
const char* const odd_arguments[] = {"0",         "-1",         "2147483648", "1e9",      "abc", "%00",
                                     "../../etc", "null",       "[1,2,3]",    "{}",       "🐉",   " ",
                                     "1;2",       "Motivation", "story",      "3/4/5/6/7"};

class MutatedRequests : public ServerTest {};

/// Every endpoint, asked with odd arguments and damaged bodies by a player who is signed in, answers
/// without a crash or a logged error, and the server goes on serving.
TEST_F(MutatedRequests, NeverCrashTheServer) {
    strengthen();
    const Features features = all_features(Options{}, content());
    std::mt19937 random(15);
    const std::string sound_body =
        R"({"units":[{"unit_id":1,"card_id":1}],"name":"Nova","deck":[1,2,3],"text":"hi"})";
    for (const auto& [name, route] : features.routes) {
        SCOPED_TRACE(name);
        for (int round = 0; round < 12; ++round) {
            testing::Arguments arguments;
            const std::string_view pattern = route.endpoint.pattern;
            for (size_t open = pattern.find('{'); open != pattern.npos; open = pattern.find('{', open + 1)) {
                const std::string placeholder(pattern.substr(open + 1, pattern.find('}', open) - open - 1));
                if (placeholder != "USER_ID" && placeholder != "API_KEY") {
                    arguments.emplace_back(placeholder, odd_arguments[random() % std::size(odd_arguments)]);
                }
            }
            std::string body = sound_body;
            testing::mutate(body, random);
            const bool posts =
                route.endpoint.method == protocol::Method::Post ? round % 4 != 0 : round % 4 == 0;
            EXPECT_NE(player.fetch(player.path(route.endpoint, arguments), posts ? body : "").status, 0);
        }
    }
    EXPECT_THAT(profile(), Accepted());
}

} // namespace
} // namespace server
