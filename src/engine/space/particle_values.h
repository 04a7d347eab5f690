#pragma once

#include <vector>

#include "engine/core/values.h"

namespace engine {

/// Each particle draws its own number from this: "low high", or one number for all.
struct Range {
    float low = 0, high = 0;
};

/// A value that changes in straight lines over a particle's life, from 0 to 1. It is written as evenly
/// spaced values, "0 1 1 0", or with their moments, "0: 0; 0.1: 1; 1: 0".
template <class T>
struct Curve {
    struct Key {
        float moment;
        T value;
    };

    /// Never empty.
    std::vector<Key> keys;

    T at(float moment) const {
        using glm::mix;
        for (size_t next = 1; next < keys.size(); ++next) {
            const Key &from = keys[next - 1], &to = keys[next];
            if (moment < to.moment) {
                return mix(from.value, to.value,
                           std::max(moment - from.moment, 0.f) / (to.moment - from.moment));
            }
        }
        return keys.back().value;
    }
};

void read(Range& value, const Attribute& from);
void read(Curve<float>& value, const Attribute& from);
void read(Curve<Color>& value, const Attribute& from);

} // namespace engine
