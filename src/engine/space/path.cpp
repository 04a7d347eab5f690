/*
 * Turns path text into a row of points. PathReader consumes rest_ from the front while points_
 * grows: read takes the opening M and the command letters, follow carries out one command with its
 * numbers, and curve cuts a bezier into straight steps. The last point is the pen from which the
 * next command goes on.
 */
#include "engine/space/path.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr float radians_per_step = 0.4f;

class PathReader {
public:
    explicit PathReader(std::string_view text) : rest_(text) {}

    std::vector<Vec2> read() {
        if (!more() || rest_[0] != 'M') {
            throw Error("a path starts with M");
        }
        rest_.remove_prefix(1);
        points_.push_back(point());
        // A command holds until another letter comes, and L is the first. So "M 0 0 10 0 10 5"
        // draws two lines.
        for (char command = 'L'; more();) {
            if (std::isalpha(static_cast<unsigned char>(rest_[0]))) {
                command = rest_[0];
                rest_.remove_prefix(1);
            }
            follow(command);
        }
        // Neighbours that are equal would make segments without length, for instance when Z
        // follows a line back to the start.
        points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
        return points_;
    }

private:
    void follow(char command) {
        // A copy, because adding points may move the vector's storage.
        const Vec2 pen = points_.back();
        if (command == 'L') {
            points_.push_back(point());
        } else if (command == 'H') {
            points_.emplace_back(number(), pen.y);
        } else if (command == 'V') {
            points_.emplace_back(pen.x, number());
        } else if (command == 'Q') {
            const Vec2 control = point(), end = point();
            // These two control points give the cubic that is exactly the same curve as the
            // quadratic.
            curve(pen, glm::mix(pen, control, 2.f / 3), glm::mix(end, control, 2.f / 3), end);
        } else if (command == 'C') {
            const Vec2 first = point(), second = point(), end = point();
            curve(pen, first, second, end);
        } else if (command == 'Z' && !more()) {
            points_.push_back(points_.front());
        } else {
            throw Error("a path cannot go on with {} here", command);
        }
    }

    void curve(Vec2 start, Vec2 first, Vec2 second, Vec2 end) {
        const auto turn = [](Vec2 a, Vec2 b) {
            return std::abs(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
        };
        const float bend = turn(first - start, second - first) + turn(second - first, end - second);
        // A quarter turn of about 1.57 radians gives 4 steps. Control points that coincide add no
        // bend.
        const int steps = std::max(2, int(std::ceil(bend / radians_per_step)));
        // Starts at 1, since the start is already there as the pen.
        for (int step = 1; step <= steps; ++step) {
            const float t = float(step) / steps, s = 1 - t;
            points_.push_back(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second +
                              t * t * t * end);
        }
    }

    // Skips blanks and commas before it answers, so it changes rest_.
    bool more() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
        return !rest_.empty();
    }

    float number() {
        // from_chars does not skip leading blanks itself.
        more();
        float value = 0;
        const auto [end, failure] = std::from_chars(rest_.begin(), rest_.end(), value);
        if (failure != std::errc()) {
            throw Error("a path needs a number at \"{}\"", rest_.substr(0, 20));
        }
        rest_.remove_prefix(end - rest_.begin());
        return value;
    }

    Vec2 point() {
        const float x = number();
        return {x, number()};
    }

    std::string_view rest_;
    std::vector<Vec2> points_;
};

} // namespace

std::vector<Vec2> read_path(std::string_view text) {
    return PathReader(text).read();
}

} // namespace engine
