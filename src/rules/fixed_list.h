/*
 * Entries sit in an array of full capacity, and a counter marks how many of them are in use.
 * Appending fills the next slot, while iteration and comparison stop at the counter. The unused
 * slots hold real objects too, so T needs a default constructor.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace rules {

/// A list stored in place, so that a whole battle stays trivially copyable. Overfilling it throws.
template <typename T, std::size_t Capacity>
class FixedList {
public:
    using value_type = T;
    static constexpr std::size_t capacity = Capacity;

    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> items) {
        // Going through `push_back` makes an initializer list that is too long throw as well.
        for (const T& item : items) {
            push_back(item);
        }
    }

    constexpr void push_back(const T& item) {
        // The test comes before the write, so a full list is left unchanged when it throws.
        if (size_ == Capacity) {
            throw std::length_error("too many entries for a fixed list");
        }
        items_[size_++] = item;
    }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    // The index is not checked and must be below `size()`.
    constexpr T& operator[](std::size_t index) { return items_[index]; }
    constexpr const T& operator[](std::size_t index) const { return items_[index]; }
    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return items_.data() + size_; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }

    friend constexpr bool operator==(const FixedList& a, const FixedList& b) {
        // Slots beyond the size are ignored, and lists of different lengths are unequal.
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<T, Capacity> items_{};
    std::uint32_t size_ = 0;
};

} // namespace rules
