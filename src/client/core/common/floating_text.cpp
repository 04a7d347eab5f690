/*
 * Keeps a text in the 3D world facing along the camera's view until its time is up, and lets a
 * press place such texts. The spawner's buttons choose a template by index. On a press it sends a
 * ray from the active camera through the pointer, finds the nearest sphere that the ray meets and
 * puts a copy of the template there. If the copy holds a FloatingText, it gets a random number
 * through SetText.
 */
#include "client/core/common/floating_text.h"

#include "engine/space/camera.h"
#include "engine/space/projectile.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace client {

void FloatingText::SetText(const std::string& text) {
    if (textMesh) {
        textMesh->text = text;
    }
}

void FloatingText::on_create() {
    // SetText and the colouring do nothing until a Text has been found here.
    textMesh = object().find_component<Text>();
}

void FloatingText::on_start() {
    timeTemp = world().time.game;
    object().destroy_after(LifeTime);
}

void FloatingText::on_frame() {
    const double now = world().time.game, end = timeTemp + LifeTime;
    if (FadeEnd && now >= end - 1) {
        // With a start at 10 and a LifeTime of 5, the fading begins at 14, and at 14.25 alpha is
        // 0.75. A LifeTime of 0.5 starts at about 0.5 instead of 1.
        alpha = static_cast<float>(end - now);
    }
    if (textMesh) {
        // alpha replaces the alpha that TextColor itself carries.
        textMesh->color = TextColor.with_alpha(alpha);
    }
    if (const Ref<Camera> camera = Camera::active()) {
        object().set_scale(Vec3(1));
        const Vec3 away = object().position() - camera->object().position();
        // A text exactly at the camera's position gives no direction to look in, so it keeps its
        // rotation.
        if (glm::length(away) > 0) {
            object().set_rotation(look_rotation(away));
        }
    }
}

namespace {

/// Shows the floating texts: a press on a body in the 3D world leaves the chosen one there.
class Spawner : public Component {
public:
    std::vector<Template> TextFloat;
    // An index outside TextFloat spawns nothing and leaves the name in the label empty. The
    // buttons set 0 to 2 however many templates there are.
    int index = 0;
    float LifeTime = 5;

private:
    // `y` is the button's top edge, counted downwards from the top of the screen.
    struct Choice {
        const char* caption;
        float y;
    };
    static constexpr Choice choices[] = {{"Floating Text", 50}, {"Floating text with object", 85}, {"3D text", 120}};
    static constexpr float reach = 100;

    void on_start() override {
        panel_ = Object::create("Spawner panel");
        label_ = add_control("Label", {10, 10}, {300, 30}, false);
        for (int choice = 0; choice < static_cast<int>(std::size(choices)); ++choice) {
            const Object button = add_control(choices[choice].caption, {10, choices[choice].y}, {180, 30}, true);
            // choice is captured by value because the loop variable is gone by the time the button
            // is clicked.
            button.add<Button>().on_click = [this, choice] { index = choice; };
            button.set_text(choices[choice].caption);
        }
    }

    // The panel is created without naming this object as its parent, so it is removed here
    // explicitly.
    void on_destroy() override { panel_.destroy(); }

    void on_frame() override {
        const bool known = index >= 0 && index < static_cast<int>(TextFloat.size());
        label_.set_text("Floating Text : " + (known ? TextFloat[index].name() : std::string()));
        if (!world().pointer().pressed || !known) {
            return;
        }
        const Ref<Camera> camera = Camera::active();
        if (!camera) {
            return;
        }
        const Vec3 from = camera->object().position(), way = pointer_ray(*camera);
        std::optional<float> nearest;
        for (const Collider* body : Collider::shown()) {
            // Of hits at 12 and 7 the one at 7 is kept, whatever the order of the bodies; anything
            // beyond reach is passed over.
            if (const std::optional<float> distance = ray_meets(from, way, body->centre(), body->radius);
                distance && *distance <= reach && (!nearest || *distance < *nearest)) {
                nearest = distance;
            }
        }
        if (!nearest) {
            return;
        }
        // The copy goes beside the spawner, under its parent, or under the spawner itself when it
        // has none. As the ray's direction has length 1, the distance can be multiplied in
        // directly.
        const Object copy = TextFloat[index].instantiate(object().parent() ? object().parent() : object(),
                                                         from + way * *nearest);
        copy.destroy_after(LifeTime);
        if (const Ref<FloatingText> text = copy.find_component<FloatingText>()) {
            text->SetText("+" + std::to_string(world().random_int(5, 99)));
        }
    }

    /// A text of the panel, on a box when `framed`, placed like the screen's own: from the top left corner, downwards.
    Object add_control(const std::string& name, Vec2 corner, Vec2 size, bool framed) const {
        const Object control = Object::create(name, panel_);
        if (framed) {
            control.add<Box>().color = Color::rgb(0x2A3270, 0.85f);
        }
        const Vec2 visible = world().visible_size();
        control.set_size(size);
        // Turns a top left corner into a centre measured from the middle of the screen, with y
        // upwards. On 1600 by 900, corner (10, 50) and size (180, 30) give (-700, 385). The
        // screen's size is read once, at the start, so the controls do not follow a later change.
        control.set_local_position(Vec3(-visible.x / 2 + corner.x + size.x / 2, visible.y / 2 - corner.y - size.y / 2, 0));
        Text& text = control.add<Text>();
        text.font_size = 20;
        text.min_size = 12;
        text.align = {Vec2(-1, 0)};
        return control;
    }

    /// The way from the camera through the pointer, of length 1.
    static Vec3 pointer_ray(const Camera& camera) {
        const Vec2 visible = world().visible_size(), shown = world().pointer().position / (visible / 2.f);
        const float aspect = visible.x / visible.y;
        // Below 16:9 the slope grows so that the width seen stays that of 16:9: at 4:3 the factor
        // is 4/3, at 2:1 it is 1. The ray goes through what is under the pointer only while the
        // camera widens its view in the same way.
        const float slope = std::tan(glm::radians(camera.field_of_view) / 2) * std::max(1.f, 16.f / 9 / aspect);
        return glm::normalize(camera.object().rotation() * Vec3(shown.x * slope * aspect, shown.y * slope, 1));
    }

    /// How far along the ray it first meets the sphere; none when it passes by or the sphere lies behind.
    static std::optional<float> ray_meets(Vec3 from, Vec3 way, Vec3 centre, float radius) {
        const Vec3 apart = from - centre;
        // Solves t * t + 2 * b * t + c = 0, which holds only for a `way` of length 1. For a centre
        // 10 ahead and a radius of 2, b is -10, c is 96 and the discriminant 4, so the distance is
        // 10 - 2 = 8.
        const float b = glm::dot(apart, way), c = glm::dot(apart, apart) - radius * radius;
        const float discriminant = b * b - c;
        if (discriminant < 0) {
            return std::nullopt;
        }
        const float distance = -b - std::sqrt(discriminant);
        // A negative distance means that the sphere lies behind or that the ray starts inside it.
        // c tells them apart: at 0 or less the start is inside or on the surface, and the hit
        // counts as distance 0.
        return distance >= 0 ? std::optional(distance) : c <= 0 ? std::optional(0.f) : std::nullopt;
    }

    Object panel_, label_;
};

ENGINE_COMPONENT(Spawner, TextFloat, index, LifeTime);

} // namespace

ENGINE_COMPONENT(FloatingText, LifeTime, FadeEnd, TextColor, alpha, SetText);

} // namespace client
