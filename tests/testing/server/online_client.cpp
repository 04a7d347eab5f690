/*
 * Takes clients through an online match, from pairing to moves and chat. search stores the match,
 * the opponent and the role of this client, and the later calls fill their paths from those
 * fields, so a search has to find a match first. Chat also keeps the number of the last message,
 * which each listen sends and then updates.
 */
#include "testing/server/online_client.h"

#include <boost/json.hpp>

namespace testing {

using protocol::ApiLinks;
using protocol::ChatLinks;

server::Credentials create_online_account(server::Server& server, const std::string& name) {
    const server::Credentials credentials = server.create_account(name);
    server.edit_account(credentials.user_id, [](server::Account& account) { account.level = 8; });
    return credentials;
}

protocol::Data OnlineClient::search(const std::string& kind) {
    protocol::Data reply = ask(ApiLinks::SearchOnline, {{"TEAM", 1}, {"TYP", kind}});
    // An id of 0 means no match yet, and what an earlier search stored stays as it is.
    if (const protocol::Online& found = reply.online; found.online_matchID != 0) {
        match = found.online_matchID;
        is_host = found.online_hostID == std::to_string(id());
        // The opponent is whichever of the two ids isn't this client's: for client 7, host "7" and
        // target "9" give 9.
        opponent = std::stoi(is_host ? found.online_targetID : found.online_hostID);
        last_message = 0;
    }
    return reply;
}

protocol::Data OnlineClient::ask_match(const protocol::Endpoint& endpoint, const std::string& suffix) {
    return ask(path(endpoint, {{"MatchID", match}}) + suffix);
}

protocol::Data OnlineClient::move(int piece, int y, int x) {
    return ask(path(ApiLinks::BattleTurnOnline, {{"MatchID", match},
                                                 {"FigureID", piece},
                                                 {"FigureNewPOS_Y", y},
                                                 {"FigureNewPOS_X", x},
                                                 {"ATTACK", 0},
                                                 {"ATTACK_PosY", 0},
                                                 {"ATTACK_PosX", 0}}) +
               "/null");
}

bool OnlineClient::say(const std::string& text) {
    const std::string reply = fetch(path(ChatLinks::Send, {{"Recipient", opponent}, {"Text", text}})).body;
    // The answer is judged by its "last" field, not by the HTTP status; text that isn't JSON
    // throws.
    return boost::json::parse(reply).as_object().contains("last");
}

std::vector<std::string> OnlineClient::listen(bool wait) {
    const boost::json::value reply =
        boost::json::parse(fetch(path(ChatLinks::Poll, {{"After", last_message}, {"Wait", wait}})).body);
    // The next poll asks for what comes after this number, so no text is returned twice.
    last_message = reply.at("last").to_number<int>();
    std::vector<std::string> texts;
    for (const boost::json::value& message : reply.at("messages").as_array()) {
        texts.emplace_back(message.at("text").as_string());
    }
    return texts;
}

void start_match(OnlineClient& host, OnlineClient& guest) {
    // The guest's first search comes before the host has searched, so it needs a second one to
    // learn of the pairing. Both clients then know the match before the host starts it.
    guest.search();
    host.search();
    guest.search();
    if (host.ask_match(ApiLinks::StartOnlineBattle).Authentication != protocol::accepted) {
        throw std::runtime_error("the match has not started");
    }
}

} // namespace testing
