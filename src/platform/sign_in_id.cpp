/*
 * Stretches a passphrase into a user id with PBKDF2, salted with provider and address; the same
 * three inputs give the same id.
 */
#include "platform/sign_in_id.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "support/crypto.h"
#include "support/text.h"

namespace platform {

std::string derive_sign_in_id(std::string_view provider, std::string_view email,
                              std::string_view passphrase) {
    // Changing any of this would part every player from their linked account.
    constexpr int iterations = 600'000;
    // Trimming and lower-casing cover the address but not the provider, whose capitals do change
    // the id.
    const std::string salt =
        "tavrinel/" + std::string(provider) + "/" + support::to_lower(std::string(support::trim(email)));

    // 16 bytes, which to_hex turns into 32 digits.
    std::string id(16, '\0');
    // OpenSSL returns 1 on success; anything else throws, so no id of zero bytes gets out.
    if (PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(id.size()),
                          reinterpret_cast<unsigned char*>(id.data())) != 1) {
        throw std::runtime_error("the sign-in id could not be derived");
    }
    return support::to_hex(id);
}

} // namespace platform
