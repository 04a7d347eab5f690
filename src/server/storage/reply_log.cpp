/*
 * Stores replies packed with zlib and looks them up by the SHA-256 of their request. Adding seals
 * the API key inside the reply, packs the text, inserts it and prunes older rows; finding unpacks
 * and unseals. The request text itself is not written, yet it is what unseals the key.
 */
#include "server/storage/reply_log.h"

#include "server/storage/database.h"
#include "support/crypto.h"
#include "support/text.h"

#include <zlib.h>

namespace server {
namespace {

constexpr int replies_per_account = 32;

/// Mixes a key's hex digits with a pad drawn from `secret`. Doing it twice gives the key back.
std::string toggle_seal(std::string key, const std::string& secret) {
    constexpr std::string_view digits = "0123456789abcdef";
    // The prefix keeps the pad different from the stored fingerprint, which is the plain SHA-256
    // of the same request. Without it the table would hold the pad itself.
    const std::string pad = support::sha256_hex("seal/" + secret);
    for (std::size_t index = 0; index < key.size(); ++index) {
        // XOR of two digits stays within 0 to 15: key digit a (10) with pad digit 3 gives 9, and 9
        // with 3 gives a again. Any character but a lower-case hex digit, or a key longer than the
        // pad's 64 digits, makes at() throw.
        key[index] = digits.at(digits.find(key[index]) ^ digits.find(pad.at(index)));
    }
    return key;
}

// Works in both directions: `add` passes the plain key and `find` the sealed one, and each is
// replaced by its counterpart.
std::string toggle_seal_within(const std::string& reply, const std::string& key, const std::string& secret) {
    return key.empty() ? reply : support::replace_all(reply, key, toggle_seal(key, secret));
}

/// A battle's reply shrinks to about a tenth.
std::vector<Bytef> pack(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::vector<Bytef> packed(size);
    // `size` goes in as the room available and comes out as the length used, to which the buffer
    // is then cut.
    if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(),
                  Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("cannot pack a reply");
    }
    packed.resize(size);
    return packed;
}

// `size` is the unpacked length, which the packed data does not tell zlib's caller; too small a
// value fails and throws.
std::string unpack(const SQLite::Column& packed, uLongf size) {
    std::string text(size, '\0');
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size, static_cast<const Bytef*>(packed.getBlob()),
                   static_cast<uLong>(packed.getBytes())) != Z_OK) {
        throw std::runtime_error("a stored reply is unreadable");
    }
    return text;
}

} // namespace

std::optional<std::string> ReplyLog::find(const std::string& request) {
    auto row = query(database_, "SELECT packed, size, sealed_key FROM replies WHERE fingerprint = ?",
                     support::sha256_hex(request));
    if (!row.executeStep()) {
        return std::nullopt;
    }
    return toggle_seal_within(unpack(row.getColumn(0), row.getColumn(1).getUInt()),
                              row.getColumn(2).getString(), request);
}

void ReplyLog::add(const std::string& request, int account, const std::string& reply,
                   const std::string& api_key) {
    const std::vector<Bytef> packed = pack(toggle_seal_within(reply, api_key, request));
    // Sealing keeps the key's length, so the size of the unsealed reply is also the size that
    // `unpack` needs.
    auto insert =
        query(database_, "INSERT INTO replies VALUES (NULL, ?, ?, ?, ?, ?)", support::sha256_hex(request),
              account, toggle_seal(api_key, request), static_cast<int>(reply.size()));
    insert.bind(5, packed.data(), static_cast<int>(packed.size()));
    insert.exec();
    // Runs after the insert so that the new reply counts. LIMIT -1 means no limit, and the offset
    // skips the newest 32: with 33 rows, the one with the lowest serial goes.
    query(database_, R"(
        DELETE FROM replies WHERE serial IN
            (SELECT serial FROM replies WHERE account = ? ORDER BY serial DESC LIMIT -1 OFFSET ?))",
          account, replies_per_account)
        .exec();
}

} // namespace server
