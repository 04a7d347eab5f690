/*
 * Sets a text only when needed: layout compares what the result depends on with what was set last,
 * and makes a new one where they differ. Drawing and callers that need caret places share that
 * result.
 */
#include "engine/ui/text.h"

#include "engine/core/component_type.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/layout.h"

namespace engine {

void read(Face& face, const Attribute& from) {
    face = Face(read_choice(from, {"text", "bold", "display"}));
}

void read(Alignment& alignment, const Attribute& from) {
    alignment.side = parse<Anchor>(from.text).side;
}

const TextLayout& Text::layout() {
    Setting wanted{text, *this, object().size()};
    wanted.style.align = align.side;
    // Keeps the minimum from exceeding the font size: 24 with a font size of 18 becomes 18.
    wanted.style.min_size = std::min(min_size, font_size);
    if (!layout_ || wanted != setting_) {
        layout_ = std::make_shared<TextLayout>(world().assets.fonts(), text, wanted.style, wanted.box);
        setting_ = std::move(wanted);
    }
    return *layout_;
}

void Text::draw(Frame& frame, const Placement& placement) {
    if (!text.empty()) {
        layout();
        // The count of bytes is never below that of characters, so it reveals them all.
        frame.add_text(placement, layout_, color, revealed < 0 ? text.size() : revealed);
    }
}

ENGINE_COMPONENT(Text, text, color, font, font_size, min_size, align, wrap, rich, line_spacing, outline,
                 outline_color, drop);

} // namespace engine
