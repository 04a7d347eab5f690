/*
 * Hashes the name with the salt directly after it, without a separator.
 */
#include "protocol/account_hash.h"

#include "support/crypto.h"

namespace protocol {

std::string account_hash(std::string_view name, std::string_view salt) {
    return support::sha256_hex(std::string(name).append(salt));
}

} // namespace protocol
