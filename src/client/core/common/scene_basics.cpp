#include "client/core/game.h"

namespace client {

namespace {

/// Lets the first object of a tag outlive scene loads; those that later scenes bring end themselves.
class NoDestroy : public Component {
    void on_create() override {
        if (world().find_tagged(object().tag()).size() > 1) {
            object().destroy();
        } else {
            object().keep_across_scenes();
        }
    }
};

/// Sets the frame rate of its scene.
class ApplicationSettings : public Component {
public:
    int frame_rate = 30;

private:
    void on_create() override {
        world().time.frame_cap = frame_rate;
        world().time.scale = 1;
    }
};

ENGINE_COMPONENT(NoDestroy);
ENGINE_COMPONENT(ApplicationSettings, frame_rate);

} // namespace

} // namespace client
