/*
 * Runs a coroutine from the scene's start that swaps a tutorial picture and its caption together
 * for as long as the object lives.
 */
#include "client/core/state/texts.h"

namespace client {

namespace {

/// Teaches a rule at random, and another every five seconds, while something loads.
class LoadingScreens : public Component {
public:
    Object loadingscreen_image, loadingscreen_caption;

private:
    void on_start() override { run(loadingScreens()); }

    Routine loadingScreens() {
        constexpr int pictures = 12, text_first_rule = 1168;
        for (;;) {
            const int number = world().random_int(1, pictures);
            loadingscreen_image.destroy_children();
            world()
                .assets.prefab(fmt::format("LoadingScreens/Tutorial_{}", number))
                .instantiate(loadingscreen_image);
            // Picture and caption share one number: picture 1 goes with text 1168, picture 12 with
            // 1179.
            loadingscreen_caption.set_text(tr(text_first_rule + number - 1));
            co_await wait_seconds(5);
            // While the object is hidden the loop rests here, so nothing is swapped unseen.
            co_await wait_until([&] { return object().shown(); });
        }
    }
};

ENGINE_COMPONENT(LoadingScreens, loadingscreen_image, loadingscreen_caption);

} // namespace

} // namespace client
