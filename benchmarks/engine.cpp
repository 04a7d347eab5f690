/*
 * Times the frames of a scrolling list and the building of a crowd of buttons, both made from
 * templates added to the running game's library. The player must have started and the templates
 * must be added before either is measured.
 */
#include "bench.h"
#include "engine/draw/frame.h"
#include "engine/scene/library.h"
#include "journeys/harness/player.h"

namespace {

using namespace journey;

constexpr const char* templates = R"(<library>
  <template name="bench_row"><image style="row" size="900 110"><text name="Text" style="body"/></image></template>
  <template name="bench_list"><list size="900 900" cell="bench_row"/></template>
  <template name="bench_crowd">
    <object><repeat var="i" to="1000"><use template="button" name="button_{i}" text="{i}" at="{i} 0"/></repeat></object>
  </template>
</library>)";

double scrolling_frame_ms(int rows) {
    const Object object = world().assets.prefab("bench_list").instantiate({});
    RecyclingList& list = object.get<RecyclingList>();
    list.reload({.count = rows, .fill = [](Object cell, int index) { cell["Text"].set_text(index); }});
    Frame frame;
    std::vector<double> times;
    for (int step = 0; step < 2000; ++step) {
        times.push_back(bench::milliseconds_of([&] {
            // Swings up to 600 either side of the list's middle, one swing in about 63 steps, so
            // that rows keep changing.
            list.scroll_to(list.max_offset() / 2 + 600 * std::sin(static_cast<float>(step) / 10));
            world().tick({}, 1.0 / 30);
            world().draw(frame);
        }));
    }
    // Gone before the next call, so that the two lists never share a frame.
    object.destroy();
    return bench::percentile(times, 50);
}

const bench::Benchmark benchmark("engine", [](const bench::Arguments&) {
    Player player;
    player.start_at_hub();
    world().assets.library().add("bench.xml", templates);

    const double short_list = scrolling_frame_ms(20);
    // A ratio, so the machine's speed largely cancels out: if 20 rows take 2 ms, 10,000 may take
    // 2.5 ms.
    bench::at_most("scrolling 10,000 rows, against 20 rows", scrolling_frame_ms(10000) / short_list, 1.25,
                   "times");

    const double load = bench::milliseconds_of([] {
        world().assets.prefab("bench_crowd").instantiate({});
        world().tick({}, 1.0 / 30);
    });
    bench::at_most("building and starting 2,000 objects", load, 50, "ms");
});

} // namespace
