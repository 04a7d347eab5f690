#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <ranges>
#include <string>

namespace protocol {

/// A string literal as a template argument.
template <std::size_t Size>
struct KeyPrefix {
    char text[Size]{};

    constexpr KeyPrefix(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
};

/// A record whose keys differ only by a number ("Player_1" to "Player_16"), indexed by that number.
template <class Value, KeyPrefix Prefix, int First, int Count>
class Numbered {
public:
    /// All valid numbers, in order.
    static constexpr auto numbers() { return std::views::iota(First, First + Count); }
    static constexpr bool has(int number) { return number >= First && number < First + Count; }
    static std::string key(int number) { return Prefix.text + std::to_string(number); }

    /// Throws `std::out_of_range` for a number that the record does not have.
    Value& operator[](int number) { return values_.at(static_cast<std::size_t>(number - First)); }
    const Value& operator[](int number) const { return values_.at(static_cast<std::size_t>(number - First)); }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    bool operator==(const Numbered&) const = default;

private:
    std::array<Value, Count> values_{};
};

} // namespace protocol
