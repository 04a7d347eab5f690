#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/component.h"
#include "engine/draw/space.h"
#include "engine/space/particle_values.h"

namespace engine {

/// Sends out small pictures, in 2D or in 3D. It starts afresh whenever its object is shown. Times are in
/// game seconds, angles in degrees and lengths in the object's units; docs/drawing.md has examples.
class ParticleEmitter : public Component {
public:
    enum class Shape { point, area, box, sphere, shell, disc, ring };

    // When.
    float rate = 0;
    int burst = 0;
    /// Between bursts; without one there is a single burst, or one each `duration` in a loop.
    float interval = 0;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// Starts as if it had been running for a whole lifetime.
    bool prewarm = false;
    /// Destroys the object once this emitter and all below it have finished.
    bool self_destruct = false;

    // Where to.
    Shape shape = Shape::point;
    float radius = 0;
    Vec3 box_size{0};
    /// Without one, particles fly away from the centre.
    Vec3 direction{0};
    float spread = 0;
    Range life{1, 1};
    Range speed;
    /// Along the world's axes.
    Vec3 gravity{0};
    /// Speed falls to about a third in 1 / drag seconds.
    float drag = 0;
    /// Degrees a second round the emitter.
    float orbit = 0;
    /// Particles stay behind when the object moves.
    bool world_space = false;

    // Looks.
    Picture picture;
    Blend blend = Blend::normal;
    Sprites::Facing facing = Sprites::Facing::camera;
    Range width{50, 50};
    /// Height over width; without one, the picture's own.
    float aspect = 0;
    Range angle;
    Range spin;
    /// Points each particle along its way and lengthens it by what it travels in this many seconds.
    float stretch = 0;
    /// Each particle takes one of these.
    std::vector<Color> color{Color()};
    Curve<float> size_over_life{{{0, 1}}};
    Curve<float> alpha_over_life{{{0, 1}}};
    Curve<Color> color_over_life{{{0, Color()}}};

    /// Starts again from the beginning; particles under way live on.
    void play();
    /// Sends no more, and neither does any emitter below it.
    void stop();
    bool finished() const;
    size_t count() const { return particles_.size(); }

private:
    /// All is settled at birth, and the rest follows from the age. So nothing has to be stepped.
    struct Particle {
        double birth = 0;
        float life = 1;
        /// The emitter's place in the world at the birth.
        Vec3 origin{0};
        glm::mat3 axes{1};
        Vec3 start{0}, velocity{0};
        float width = 0, angle = 0, spin = 0;
        Color color;
    };

    void on_shown(bool shown) override;
    void on_late_frame() override;
    void draw(Frame& frame, const Placement& placement) override;

    void begin(Vec3 origin);
    bool is_due(double moment) const;
    Particle make_particle(double birth, Vec3 origin, const glm::mat3& axes) const;
    Vec3 position_at(const Particle& particle, float age, const Mat4& emitter) const;

    std::vector<Particle> particles_;
    double clock_ = 0, began_ = 0, next_single_ = 0, next_burst_ = 0;
    Vec3 last_origin_{0};
    bool running_ = false, stopped_ = false, in_3d_ = false;
};

void read(ParticleEmitter::Shape& shape, const Attribute& from);
void read(Sprites::Facing& facing, const Attribute& from);

} // namespace engine
