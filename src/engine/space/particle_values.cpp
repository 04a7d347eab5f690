/*
 * Reads ranges and curves from attribute text. Both curve readers go through parse_curve, which
 * takes a colon as the sign that moments are written out and otherwise spaces the values evenly.
 */
#include "engine/space/particle_values.h"

#include "engine/core/error.h"
#include "support/text.h"

namespace engine {

namespace {

template <class T>
Curve<T> parse_curve(std::string_view text) {
    Curve<T> curve;
    if (text.find(':') == text.npos) {
        const std::vector<T> values = parse<std::vector<T>>(text);
        for (const T& value : values) {
            // Four values land at 0, 1/3, 2/3 and 1. A single one gets 0, as the divisor is held
            // at 1 or more.
            curve.keys.push_back({curve.keys.size() / std::max(values.size() - 1.f, 1.f), value});
        }
    } else {
        for (const std::string& key : support::split(text, ';')) {
            const std::vector<std::string> halves = support::split(key, ':');
            const float moment = parse<float>(support::trim(halves[0]));
            // Strictly rising moments keep Curve::at from dividing by zero between two keys.
            if (halves.size() != 2 || (!curve.keys.empty() && moment <= curve.keys.back().moment)) {
                throw Error("\"{}\" is not a list of \"moment: value\" in rising order", text);
            }
            curve.keys.push_back({moment, parse<T>(support::trim(halves[1]))});
        }
    }
    // Curve::at falls back on the last key, so there must be one.
    if (curve.keys.empty()) {
        throw Error("a curve needs a value");
    }
    return curve;
}

} // namespace

void read(Range& value, const Attribute& from) {
    const Vec2 ends = parse<Vec2>(from.text);
    value = {ends.x, ends.y};
}

void read(Curve<float>& value, const Attribute& from) {
    value = parse_curve<float>(from.text);
}

void read(Curve<Color>& value, const Attribute& from) {
    value = parse_curve<Color>(from.text);
}

} // namespace engine
