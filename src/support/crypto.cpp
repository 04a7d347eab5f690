/*
 * Wraps OpenSSL for Base64, SHA-256, random bytes and comparison of secrets, with std::string
 * holding raw bytes as well as text. Digests and random bytes leave as hex through `to_hex`.
 * Unusable input gives an empty optional, while a failure to get random bytes throws.
 */
#include "support/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace support {

namespace {

// OpenSSL writes straight into the string, which must already have the full size.
unsigned char* raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

} // namespace

std::string base64_encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the zero that
    // EVP_EncodeBlock appends; five bytes need 9, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(raw(text), raw(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(raw(bytes), raw(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as decoded bytes: "TQ==" gives 3, less 2 leaves the single
    // byte "M". Its -1 for bad text is below any padding and so gives nothing.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (length < padding) {
        return std::nullopt;
    }
    bytes.resize(length - padding);
    return bytes;
}

std::string to_hex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // Unsigned, because a negative char would shift to a negative index.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string sha256_hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(raw(bytes), bytes.size(), raw(digest));
    return to_hex(digest);
}

std::optional<std::string> sha256_hex_of_file(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!stream || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        return std::nullopt;
    }
    // A piece at a time: a bundle may be larger than the memory it would be worth spending on it.
    std::string piece(64 << 10, '\0');
    while (stream) {
        stream.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        // The last piece is usually short and puts the stream in a failed state, yet its bytes
        // count and must be hashed before the loop tests the stream again.
        const auto read = static_cast<size_t>(stream.gcount());
        if (read > 0 && EVP_DigestUpdate(context.get(), piece.data(), read) != 1) {
            return std::nullopt;
        }
    }
    // The loop also ends on a read error; only the end of the file proves that the digest covers
    // everything.
    if (!stream.eof()) {
        return std::nullopt;
    }
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (EVP_DigestFinal_ex(context.get(), raw(digest), nullptr) != 1) {
        return std::nullopt;
    }
    return to_hex(digest);
}

std::string random_hex(int bytes) {
    std::string random(bytes, '\0');
    // On failure the buffer could still hold its predictable zeros, so no key may be made from it.
    if (RAND_bytes(raw(random), bytes) != 1) {
        throw std::runtime_error("the system has no random numbers to give");
    }
    return to_hex(random);
}

bool equal_in_constant_time(std::string_view a, std::string_view b) {
    // Different lengths return at once, so the length itself is not hidden; the SHA-256 digests
    // compared by `Store::is_key_of` all have the same one.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace support
