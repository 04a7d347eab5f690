/*
 * Derives a darker and a lighter shade from a #RRGGBB colour by splitting it into channels,
 * changing each and writing it back. Both changes keep channels within 0 to 255, so two hex digits
 * each suffice.
 */
#include "packer/characters/tones.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace packer {
namespace {

using Channels = std::array<double, 3>;

// Factors for red, green and blue; blue loses least. "#336699" becomes "#274881".
constexpr Channels shadow_filter = {0.76, 0.71, 0.84};
constexpr double highlight_share = 0.45;

// Expects text that is_colour accepts; it skips the '#' without checking.
Channels channels_of(std::string_view colour) {
    const int packed = std::stoi(std::string(colour.substr(1)), nullptr, 16);
    return {static_cast<double>(packed >> 16), static_cast<double>(packed >> 8 & 0xFF),
            static_cast<double>(packed & 0xFF)};
}

std::string text_of(const Channels& colour) {
    return fmt::format("#{:02X}{:02X}{:02X}", std::lround(colour[0]), std::lround(colour[1]),
                       std::lround(colour[2]));
}

} // namespace

bool is_colour(std::string_view text) {
    return text.size() == 7 && text.front() == '#' &&
           text.find_first_not_of("0123456789ABCDEFabcdef", 1) == text.npos;
}

std::string dark_tone(std::string_view colour) {
    Channels channels = channels_of(colour);
    for (std::size_t index = 0; index < channels.size(); ++index) {
        channels[index] *= shadow_filter[index];
    }
    return text_of(channels);
}

std::string light_tone(std::string_view colour) {
    Channels channels = channels_of(colour);
    for (double& channel : channels) {
        // Moves each channel 45 percent of the way to white: 51 becomes 142.8, rounded to 143.
        channel = std::lerp(channel, 255.0, highlight_share);
    }
    return text_of(channels);
}

} // namespace packer
