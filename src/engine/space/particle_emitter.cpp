/*
 * Sends out particles and draws them as sprites. on_late_frame moves the clock on, makes the
 * particles that have come due since the last frame and drops those whose life is over.
 * make_particle draws all random values at the birth, so draw can work out place and looks from
 * the age alone, with position_at. play and stop only set flags, which on_late_frame and is_due
 * act on.
 */
#include "engine/space/particle_emitter.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/component_type.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace engine {

namespace {

constexpr size_t most_particles = 2000;
constexpr double never = std::numeric_limits<double>::infinity();

float draw_from(Range range) {
    return world().random_float(range.low, range.high);
}

/// On the canvas circles lie in the x-y plane; in space they lie level.
Vec3 random_on_circle(bool in_3d) {
    const float radians = draw_from({0, glm::two_pi<float>()});
    return in_3d ? Vec3(std::cos(radians), 0, std::sin(radians))
                 : Vec3(std::cos(radians), std::sin(radians), 0);
}

/// Evenly spread over all directions that are at most `degrees` off `axis`.
Vec3 random_direction(Vec3 axis, float degrees, bool in_3d) {
    const float radians = glm::radians(degrees);
    if (!in_3d) {
        // In 2D the direction swings to either side within the canvas plane, so an even angle is
        // enough.
        return glm::angleAxis(draw_from({-radians, radians}), Vec3(0, 0, 1)) * axis;
    }
    // Bands of equal height on a sphere have equal area, so the cosine is drawn evenly, not the
    // angle. At 180 degrees it runs from -1 to 1 and covers the whole sphere.
    const float along = draw_from({std::cos(radians), 1});
    return look_rotation(axis) * (random_on_circle(false) * std::sqrt(1 - along * along) + Vec3(0, 0, along));
}

Vec3 random_in_box(Vec3 size) {
    return size * Vec3{draw_from({-0.5f, 0.5f}), draw_from({-0.5f, 0.5f}), draw_from({-0.5f, 0.5f})};
}

/// Calls `visit` with each emitter of the subtree that is shown.
void for_each_emitter(const Object& object, const std::function<void(ParticleEmitter&)>& visit) {
    for (const auto& component : object.components()) {
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get())) {
            visit(*emitter);
        }
    }
    // A child that is not active hides everything below it too.
    for (const Object& child : object.children()) {
        if (child.active()) {
            for_each_emitter(child, visit);
        }
    }
}

} // namespace

void read(ParticleEmitter::Shape& shape, const Attribute& from) {
    // The names must stand in the order of the enum, since the choice is cast straight to it.
    shape = ParticleEmitter::Shape(
        read_choice(from, {"point", "area", "box", "sphere", "shell", "disc", "ring"}));
}

void read(Sprites::Facing& facing, const Attribute& from) {
    facing = Sprites::Facing(read_choice(from, {"camera", "upright", "ground"}));
}

void ParticleEmitter::play() {
    // With running_ cleared, the next late frame calls begin and sets up a new schedule.
    running_ = stopped_ = false;
}

void ParticleEmitter::stop() {
    for_each_emitter(object(), [](ParticleEmitter& emitter) { emitter.stopped_ = true; });
}

bool ParticleEmitter::finished() const {
    // Without a rate, next_single_ says nothing about a coming birth and is left out. Before begin
    // has run, the moments are stale, hence the test of running_ below.
    const double next = std::min(rate > 0 ? next_single_ : never, next_burst_);
    return particles_.empty() && (stopped_ || (running_ && !is_due(next)));
}

void ParticleEmitter::on_shown(bool shown) {
    // Clearing up when hidden lets the next showing start with no old particles and a new
    // schedule.
    if (!shown) {
        particles_.clear();
        play();
    }
}

void ParticleEmitter::begin(Vec3 origin) {
    running_ = true;
    last_origin_ = origin;
    // Prewarming puts the start one longest life into the past, and the first frame catches up on
    // all births since. At clock 5 with no delay and life "1 2", births begin at 3.
    began_ = clock_ + delay - (prewarm ? life.high : 0);
    next_single_ = began_;
    next_burst_ = burst > 0 ? began_ : never;
}

bool ParticleEmitter::is_due(double moment) const {
    // The first moment always counts, so a burst works even with a duration of 0. The end is
    // exclusive, and the margin absorbs rounding: at rate 10 and duration 1, ten steps of 0.1 add
    // up to just below 1 and would let an eleventh particle through.
    return !stopped_ && moment != never && (loop || moment == began_ || moment - began_ < duration - 1e-5);
}

void ParticleEmitter::on_late_frame() {
    Mat4 transform(1);
    in_3d_ = false;
    // Going up to the root, each parent's transform is put in front. One node in 3D on the way
    // makes the emitter 3D.
    for (const Node* node = &object().node(); node; node = node->parent) {
        transform = node->posed_transform() * transform;
        in_3d_ |= node->in_3d;
    }
    const Vec3 origin = transform[3];
    if (!running_) {
        begin(origin);
    }
    const float delta = world().time.delta;
    clock_ += delta;

    // Births are spread along the way of the last frame, so that a fast object leaves an even trail.
    const auto emit = [&](double birth) {
        // The share of the frame that has passed since the birth: 0.005 s ago in a frame of 0.02 s
        // gives 0.25, a quarter of the way back to the last origin. Prewarmed births are older
        // than the frame and stop at 1; a frame without time uses the present origin.
        const float since = delta > 0 ? std::min(float(clock_ - birth) / delta, 1.f) : 0;
        // A birth beyond the limit is dropped, not put off, as the loops below move on regardless.
        if (particles_.size() < most_particles) {
            particles_.push_back(make_particle(birth, glm::mix(origin, last_origin_, since), transform));
        }
    };
    for (; rate > 0 && next_single_ <= clock_ && is_due(next_single_); next_single_ += 1.0 / rate) {
        emit(next_single_);
    }
    if (rate <= 0) {
        // Without a rate the next moment keeps up with the clock, so raising the rate later does
        // not release a backlog.
        next_single_ = std::max(clock_, began_);
    }
    // Each choice is above 0, without which the loop below would not end. Adding infinity leaves a
    // single burst with no successor.
    const double between_bursts = interval > 0 ? interval : loop && duration > 0 ? duration : never;
    for (; next_burst_ <= clock_ && is_due(next_burst_); next_burst_ += between_bursts) {
        for (int made = 0; made < burst; ++made) {
            emit(next_burst_);
        }
    }
    last_origin_ = origin;
    // Runs after the births, so that prewarmed particles whose life is already over go before they
    // are drawn.
    std::erase_if(particles_,
                  [&](const Particle& particle) { return clock_ - particle.birth >= particle.life; });

    if (self_destruct && finished()) {
        bool all_finished = true;
        for_each_emitter(object(), [&](ParticleEmitter& emitter) { all_finished &= emitter.finished(); });
        if (all_finished) {
            object().destroy();
        }
    }
}

ParticleEmitter::Particle ParticleEmitter::make_particle(double birth, Vec3 origin,
                                                         const glm::mat3& axes) const {
    const bool is_circle = shape == Shape::disc || shape == Shape::ring;
    // A spread of 180 degrees covers every direction, so the axis given here does not matter.
    const Vec3 outwards = is_circle ? random_on_circle(in_3d_) : random_direction({0, 1, 0}, 180, in_3d_);
    Vec3 start(0);
    if (shape == Shape::area || shape == Shape::box) {
        start = random_in_box(shape == Shape::area ? Vec3(object().size(), 0) : box_size);
    } else if (shape == Shape::sphere || shape == Shape::disc) {
        // The power fills the shape evenly, as area grows with the square of the radius and volume
        // with the cube. In a disc a draw of 0.25 gives half the radius, within which a quarter of
        // the area lies. A sphere in 2D is a circle and takes the square root too.
        start = outwards * radius * std::pow(draw_from({0, 1}), in_3d_ && !is_circle ? 1.f / 3 : 0.5f);
    } else if (shape != Shape::point) {
        // Shell and ring are left: they start right on the edge.
        start = outwards * radius;
    }
    const Vec3 heading =
        random_direction(direction == Vec3(0) ? outwards : glm::normalize(direction), spread, in_3d_);
    return {
        .birth = birth,
        .life = draw_from(life),
        .origin = origin,
        .axes = axes,
        .start = start,
        .velocity = heading * draw_from(speed),
        .width = draw_from(width),
        .angle = draw_from(angle),
        .spin = draw_from(spin),
        .color = color.empty() ? Color() : color[world().random_int(0, int(color.size()) - 1)],
    };
}

Vec3 ParticleEmitter::position_at(const Particle& particle, float age, const Mat4& emitter) const {
    const bool slowed = drag > 0.01f;
    // The way covered at unit speed when speed decays as exp(-drag * age): drag 2 and age 1 give
    // 0.43 instead of 1. `fallen` is the same for a steady pull, 0.28 instead of 0.5. Below the
    // threshold the plain formulas avoid dividing by almost nothing.
    const float coasted = slowed ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = slowed ? (age - coasted) / drag : age * age / 2;
    Vec3 local = particle.start + particle.velocity * coasted;
    if (orbit != 0) {
        local = glm::angleAxis(glm::radians(orbit * age), in_3d_ ? Vec3(0, 1, 0) : Vec3(0, 0, 1)) * local;
    }
    // World-space particles keep the axes and origin of their birth; the others follow the emitter
    // as it is now.
    const glm::mat3 axes = world_space ? particle.axes : glm::mat3(emitter);
    return (world_space ? particle.origin : Vec3(emitter[3])) + axes * local +
           gravity * fallen * glm::length(axes[0]);
}

void ParticleEmitter::draw(Frame& frame, const Placement& placement) {
    constexpr float instant = 0.02f;
    const float height = aspect > 0 ? aspect : picture ? picture.size().y / picture.size().x : 1;
    const Vec2 unit = Vec2(1, height) * glm::length(Vec3(placement.transform[0]));
    Sprites sprites{picture, blend, facing};
    sprites.all.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        const float age = float(clock_ - particle.birth);
        const float moment = age / particle.life;
        const Vec3 position = position_at(particle, age, placement.transform);
        // The place a moment later gives the velocity, with drag, orbit and gravity in it. A way
        // of 3 in 0.02 s and a stretch of 0.1 make a streak of 15.
        const Vec3 ahead = stretch > 0 ? position_at(particle, age + instant, placement.transform) : position;
        sprites.all.push_back({
            .position = position,
            .size = unit * particle.width * size_over_life.at(moment),
            .radians = glm::radians(particle.angle + particle.spin * age),
            .streak = (ahead - position) * (stretch / instant),
            .color = particle.color * color_over_life.at(moment) * Color{1, 1, 1, alpha_over_life.at(moment)},
        });
    }
    frame.add_sprites(placement, std::move(sprites));
}

ENGINE_COMPONENT(ParticleEmitter, rate, burst, interval, delay, duration, loop, prewarm, self_destruct, shape,
                 radius, box_size, direction, spread, life, speed, gravity, drag, orbit, world_space, picture,
                 blend, facing, width, aspect, angle, spin, stretch, color, size_over_life, alpha_over_life,
                 color_over_life, play, stop);

} // namespace engine
