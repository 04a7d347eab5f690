#pragma once

#include "engine/draw/frame_items.h"

namespace engine {

/// Whether the item adds light to what lies below it (`Blend::add`) rather than blending over it.
bool adds_light(const FlatItem& item);

/// True when `light`, which adds, lies right on `below`, a copy of the same picture that blends normally, and
/// the two together stay within that copy's opacity in every channel. Whatever lay under the copy, the light
/// then never makes a channel saturate: the copy leaves `1 - opacity` of it, and the two add at most
/// `opacity` to that. Adding it over the copy alone is then adding it over the window.
bool adds_within(const FlatItem& light, const FlatItem& below);

} // namespace engine
