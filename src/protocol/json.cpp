/*
 * Compiles the two JSON templates here for five records, so other sources need only their
 * declarations.
 */
#include "protocol/json_codec.h"
#include "protocol/reply.h"
#include "protocol/request_bodies.h"

PROTOCOL_JSON_FOR(protocol::RootObject);
PROTOCOL_JSON_FOR(protocol::Updatedata);
PROTOCOL_JSON_FOR(protocol::DeckNameBody);
PROTOCOL_JSON_FOR(protocol::ClanBody);
PROTOCOL_JSON_FOR(protocol::RecycleBody);
