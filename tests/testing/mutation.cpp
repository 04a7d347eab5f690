/*
 * Damages a string in place, with the caller's generator deciding both the kind of damage and its
 * position.
 */
#include "testing/mutation.h"

#include <iterator>

namespace testing {

namespace {

constexpr const char* odd_values[] = {"-1", "0",    "2147483648", "1e308",       "null",     "\"\"", "[]",
                                      "{}", "true", "\"../x\"",   "\"\\u0000\"", "\"&#0;\"", "<x>"};

} // namespace

void mutate(std::string& bytes, std::mt19937& random) {
    if (bytes.empty()) {
        // There is no byte to pick here, and a remainder by a size of zero is undefined.
        bytes = "{";
        return;
    }
    const size_t at = random() % bytes.size();
    switch (random() % 5) {
        case 0:
            for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
                bytes[random() % bytes.size()] ^= static_cast<char>(1 << (random() % 8));
            }
            break;
        case 1:
            bytes.resize(at);
            break;
        case 2:
            // The value after a key, or an attribute's, becomes something else.
            if (const size_t value = bytes.find_first_of(":=", at); value != bytes.npos) {
                // In {"a":12,"b":3} with `at` 0, the colon is at 4 and the comma at 7, so the two
                // bytes of 12 are replaced. Without an end mark, the odd value is inserted and the
                // old one stays behind it.
                const size_t end = bytes.find_first_of(",}] \n", value + 1);
                bytes.replace(value + 1, end == bytes.npos ? 0 : end - value - 1,
                              odd_values[random() % std::size(odd_values)]);
            }
            break;
        case 3:
            bytes.insert(at, bytes.substr(random() % bytes.size(), random() % 64));
            break;
        default:
            bytes.erase(at, random() % 16);
    }
}

} // namespace testing
