/*
 * Checks drawing and input against a real off-screen window. Quads and text are queued in a Frame,
 * the Window renders it, and single pixels of the capture are compared; for input, events are
 * pushed onto SDL's own queue and read back through Window::poll(). What is queued stays in the
 * frame until begin(), so a test can capture, add more and capture again. Poll and next_frame()
 * alternate, one pair for each frame of input.
 */
#include "engine/draw/window.h"

#include <SDL.h>

#include <gmock/gmock.h>
#include <cstring>

#include "engine/assets/assets.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/frame.h"
#include "engine/draw/text_layout.h"
#include "support/build_info.h"
#include "support/files.h"
#include "support/log.h"
#include "support/text.h"
#include "testing/folders.h"

namespace engine {
namespace {

constexpr glm::u8vec4 black(0, 0, 0, 255), red(255, 0, 0, 255), green(0, 255, 0, 255);

/// One canvas unit is one pixel.
class Drawing : public ::testing::Test {
protected:
    Drawing() { frame_.begin({200, 200}); }

    // Paints row by row from the top: in a picture 8 wide, index 10 is x 2, y 1. The pixels go
    // through a PNG because a PictureFile holds encoded bytes, so the window's own decoding is
    // tested too. The bytes are read into memory, and nothing needs the file after the return.
    static Picture picture_of(glm::ivec2 size, const std::function<glm::u8vec4(int, int)>& paint) {
        Bitmap bitmap{size};
        for (int index = 0; index < size.x * size.y; ++index) {
            bitmap.pixels.push_back(paint(index % size.x, index / size.x));
        }
        const ::testing::TempFolder folder;
        bitmap.save_png(folder.path() / "made.png");
        return Picture(std::make_shared<PictureFile>(
            PictureFile{"made", support::read_file(folder.path() / "made.png").value(), size}));
    }

    // The canvas has its origin in the middle and y pointing up, the capture has row 0 at the top:
    // pixel(50, 50) reads column 150, row 50. Each call renders the whole frame again.
    glm::u8vec4 pixel(int x, int y) { return window_.capture(frame_).at(100 + x, 100 - y); }

    static void push_button(Uint32 type, int x) {
        SDL_Event event{
            .button = {
                .type = type, .button = SDL_BUTTON_LEFT, .state = type == SDL_MOUSEBUTTONDOWN, .x = x}};
        SDL_PushEvent(&event);
    }

    Window window_{{.width = 200, .height = 200, .off_screen = true}};
    Frame frame_;
    const Rect whole_ = Rect::around({0, 0}, {200, 200});
};

TEST_F(Drawing, HonoursLayersClipsAndMirroredFlatTransforms) {
    const Picture corner =
        picture_of({8, 8}, [](int x, int y) { return x < 4 && y < 4 ? red : glm::u8vec4(0); });
    // The red corner is at the top left of the picture, and the mirrored transform brings it to
    // the top right. Its layer keeps it above the green, which is queued later and clipped to the
    // right half. At (-50, 50) neither of them draws, so the background shows.
    frame_.add_quad({.transform = compose({0, 0, -5100}, no_rotation, {-1, 1, 0}), .layer = 1},
                    {whole_, corner});
    frame_.add_quad({.clip = {{0, -100}, {100, 100}}}, {.area = whole_, .color = Color::rgb(0x00FF00)});
    EXPECT_EQ(pixel(50, 50), red);
    EXPECT_EQ(pixel(50, -50), green);
    EXPECT_EQ(pixel(-50, 50), black);

    // Blue added to the red below gives magenta, where a normal blend would leave only blue.
    frame_.add_quad({.layer = 2}, {.area = whole_, .color = Color::rgb(0x0000FF), .blend = Blend::add});
    EXPECT_EQ(pixel(50, 50), glm::u8vec4(255, 0, 255, 255));
}

TEST_F(Drawing, AveragesFineDetailWhenSmallAndBringsItBackWhenLarge) {
    // Columns one pixel wide: the odd ones red, the even ones fully clear but with green as their
    // hidden colour.
    const Picture stripes =
        picture_of({200, 200}, [](int x, int) { return x % 2 ? red : glm::u8vec4(0, 255, 0, 0); });
    // At both sizes a screen pixel covers several stripes, so half red over black gives about 128.
    // The average has to be weighted by alpha, or the hidden green would show.
    for (const float size : {66.f, 18.f}) {
        frame_.begin({200, 200});
        frame_.add_quad({}, {Rect::around({0, 0}, Vec2(size)), stripes});
        EXPECT_NEAR(pixel(3, 0).r, 128, 4) << size;
        EXPECT_EQ(pixel(3, 0).g, 0) << "the colour of clear pixels must not bleed";
    }
    // One to one again, the single stripes must return: x 51 is column 151, odd and red, and 50 is
    // clear. The small quad is still in the frame but reaches only 9 units from the middle.
    frame_.add_quad({}, {whole_, stripes});
    EXPECT_EQ(pixel(51, 0), red);
    EXPECT_EQ(pixel(50, 0), black);
}

TEST_F(Drawing, DecodesTheManyNewPicturesOfAFrameEachInItsPlace) {
    std::vector<glm::u8vec4> colours;
    for (int index = 0; index < 16; ++index) {
        const glm::u8vec4 colour(index * 16, 255 - index * 16, index % 2 * 255, 255);
        colours.push_back(colour);
        const Picture picture = picture_of({300, 300}, [&](int, int) { return colour; });
        // Sixteen squares of 50 tile the canvas exactly. Index 5 goes to column 1, row 1 with its
        // corner at (-50, -50), and is checked at its middle, (-25, -25).
        const Vec2 corner(-100 + index % 4 * 50, -100 + index / 4 * 50);
        frame_.add_quad({}, {{corner, corner + 50.f}, picture});
        // The same picture larger, under the first: it is decoded once, at the larger size.
        frame_.add_quad({.layer = -1}, {whole_, picture});
    }
    for (int index = 0; index < 16; ++index) {
        EXPECT_EQ(pixel(-75 + index % 4 * 50, -75 + index / 4 * 50), colours[index]) << index;
    }
}

TEST_F(Drawing, NeverDecodesWhatLiesUnderAnOpaquePicture) {
    std::vector<std::string> errors;
    // The listener writes to a local vector, so it has to be taken away again before the test
    // returns.
    support::log::listen([&](support::log::Level level, std::string_view line) {
        if (level == support::log::Level::error) {
            errors.emplace_back(line);
        }
    });
    // Were the hidden pictures decoded, they would be reported as damaged.
    for (const std::string name : {"hidden", "also hidden"}) {
        frame_.add_quad({}, {whole_, Picture(std::make_shared<PictureFile>(
                                          PictureFile{name, "not a picture", {300, 300}}))});
    }
    frame_.add_quad({}, {whole_, picture_of({300, 300}, [](int, int) { return green; })});
    // A see-through picture over it all hides nothing.
    frame_.add_quad({}, {whole_, picture_of({300, 300}, [](int, int) { return glm::u8vec4(255, 0, 0, 128); })});
    // Each round renders twice, which gives a decode that comes a few frames late the chance to be
    // reported. Red at alpha 128 over full green leaves about 128 red and 127 green.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_NEAR(pixel(0, 0).r, 128, 2);
        EXPECT_NEAR(pixel(0, 0).g, 127, 2);
    }
    support::log::listen({});
    EXPECT_THAT(errors, ::testing::IsEmpty());
}

TEST(Bitmap, TakesDamagedOrOutsizedFilesForNothing) {
    const ::testing::TempFolder folder;
    Bitmap{{2, 2}, std::vector<glm::u8vec4>(4, red)}.save_png(folder.path() / "small.png");
    const std::string png = support::read_file(folder.path() / "small.png").value();
    // The untouched file must decode first; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(Bitmap::from_png(png));
    EXPECT_EQ(Bitmap::from_png(png)->at(1, 1), red);

    // A header that claims 9000 by 9000 pixels, with a checksum that fits it.
    std::string outsized = png;
    // In a PNG the width and height are four bytes each from offset 16, most significant byte
    // first. The explicit length is needed because the literal begins with a zero byte.
    outsized.replace(16, 8, std::string("\x00\x00\x23\x28\x00\x00\x23\x28", 8));
    std::uint32_t crc = ~0u;
    // The checksum covers the header chunk's type and its 13 bytes of data, 17 bytes from offset
    // 12. Without a matching one the file could be refused for the checksum and not for its size.
    for (const char byte : outsized.substr(12, 17)) {
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320u : 0);
        }
    }
    for (int index = 0; index < 4; ++index) {
        // The inverted result is stored right after the data, at 29, highest byte first.
        outsized[29 + index] = char(~crc >> (24 - 8 * index));
    }
    for (const std::string& damaged :
         {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2), outsized}) {
        EXPECT_FALSE(Bitmap::from_png(damaged)) << damaged.size();
    }
}

TEST_F(Drawing, CentresCapitalsInEveryFaceEvenAfterTheAtlasHasFilled) {
    const Assets assets(Bundle::open(support::content_folder() / "builtin.bundle"));
    const auto add_text = [&](const std::string& text, const TextStyle& style, Color color) {
        frame_.add_text({}, std::make_shared<TextLayout>(assets.fonts(), text, style, Vec2(200)), color,
                        text.size());
    };
    std::u32string many;
    // 704 different characters, shown once, so that the capitals below need their glyphs after all
    // of these.
    for (char32_t character = 0xC0; character < 0x380; ++character) {
        many += character;
    }
    add_text(support::encode_utf8(many), {}, Color());
    window_.show(frame_);

    for (const Face face : {Face::text, Face::display}) {
        frame_.begin({200, 200});
        add_text("I", {.font = face, .font_size = 150}, Color::rgb(0xFF0000));
        const Bitmap picture = window_.capture(frame_);
        int above = 0, below = 0;
        for (int y = 0; y < 200; ++y) {
            (y < 100 ? above : below) += picture.at(100, y) == red;
        }
        EXPECT_GT(above, 45);
        EXPECT_NEAR(above, below, 1);
    }
}

TEST_F(Drawing, QuickTapsKeepTheirPlacesAndTakeAFrameEach) {
    // All four events are waiting before the first poll, as when two taps fall within one slow
    // frame.
    for (const int x : {10, 50}) {
        push_button(SDL_MOUSEBUTTONDOWN, x);
        push_button(SDL_MOUSEBUTTONUP, x + 20);
    }
    Input input;
    for (const int x : {10, 50}) {
        window_.poll(input);
        EXPECT_TRUE(input.pointer.pressed && input.pointer.released && !input.pointer.held);
        // The tap counts where it went down, not at x + 20 where it came up; otherwise a quick tap
        // could hit a neighbour.
        EXPECT_EQ(input.pointer.position.x, x);
        input.next_frame();
    }
    // No event is left, and the pointer rests where the last release was, 50 + 20.
    window_.poll(input);
    EXPECT_EQ(input.pointer.position.x, 70);
}

/// A frame's press, release, keys and text, as a field or a button would hear of them.
std::string heard(const Input& input) {
    // The string has a fixed order, pointer, keys, text, whatever order the events came in. Only
    // the split into frames shows that order.
    std::string heard = input.pointer.pressed ? "down " : "";
    heard += input.pointer.released ? "up " : "";
    for (const Key key : input.keys) {
        heard += key == Key::enter ? "enter " : key == Key::backspace ? "back " : "key ";
    }
    return heard + input.text;
}

TEST_F(Drawing, EventsReachTheFramesInTheOrderTheyCame) {
    const auto type = [](const char* text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // The event starts zeroed and the last byte is never written, so the text stays
        // terminated.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    };
    const auto key = [](SDL_Keycode code) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code}}};
        SDL_PushEvent(&event);
    };
    const auto down = [] { push_button(SDL_MOUSEBUTTONDOWN, 40); };
    const auto up = [] { push_button(SDL_MOUSEBUTTONUP, 40); };
    // Each case gives the events and the frames they must be split into. A backspace after "a" has
    // to wait for the next frame, because within one frame it would come before the text; the "b"
    // that follows can share its frame.
    const struct {
        std::vector<std::function<void()>> events;
        std::vector<std::string> frames;
    } cases[] = {
        // The last letter of a name, then a click into the next field.
        {{[&] { type("s"); }, down, up, [&] { type("N"); }}, {"s", "down up ", "N"}},
        {{[&] { type("a"); }, [&] { key(SDLK_BACKSPACE); }, [&] { type("b"); }}, {"a", "back b"}},
        {{[&] { type("a"); }, [&] { key(SDLK_RETURN); }, [&] { type("b"); }}, {"a", "enter ", "b"}},
        // What a field handles in this order anyway shares a frame.
        {{down, [&] { key(SDLK_BACKSPACE); }, [&] { type("x"); }, up}, {"down up back x"}},
    };
    for (const auto& [events, frames] : cases) {
        for (const auto& event : events) {
            event();
        }
        Input input;
        std::vector<std::string> got;
        // Ends at the first frame in which nothing is heard, which also leaves the queue empty for
        // the next case. The limit of 5 stops a poll that keeps repeating itself.
        for (window_.poll(input); got.size() < 5 && heard(input) != ""; window_.poll(input)) {
            got.push_back(heard(input));
            input.next_frame();
        }
        EXPECT_EQ(got, frames);
    }
}

} // namespace
} // namespace engine
