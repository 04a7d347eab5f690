/*
 * Finds pictures, sounds, controllers and templates by name for the rest of the engine. The
 * constructor loads the fonts and fills the library from the built-in bundle, and the four lookups
 * then share `resolve`, which tries one source after another until one has the asset.
 */
#include "engine/assets/assets.h"

#include "engine/core/error.h"
#include "engine/draw/text_layout.h"
#include "engine/scene/library.h"

namespace engine {

namespace {

std::string font_file(const Bundle& bundle, const std::string& role) {
    for (const char* ending : {".ttf", ".otf"}) {
        if (auto bytes = bundle.read("fonts/" + role + ending)) {
            return std::move(*bytes);
        }
    }
    throw Error("the built-in bundle is missing or has no {} font", role);
}

// Tries the bundle at hand, the built-in bundle, the library and last the bundle named before the
// slash. `take` is the `Bundle` method that fetches this kind of asset. The first hit wins, so a
// bundle at hand hides a built-in asset of the same name.
template <class Asset, class Fallback>
Asset resolve(const Assets& assets, std::string_view name, const Bundle* at_hand, std::string_view kind,
              Asset (Bundle::*take)(std::string_view) const, const Fallback& from_library) {
    Asset asset = at_hand ? (at_hand->*take)(name) : Asset();
    if (!asset) {
        asset = (assets.builtin().*take)(name);
    }
    if (!asset) {
        asset = from_library();
    }
    // Splits at the first slash: "shop/icons/coin" opens "shop" and asks it for "icons/coin".
    // Without an `open_bundle` function this step is skipped.
    if (const size_t slash = name.find('/'); !asset && slash != name.npos && assets.open_bundle) {
        asset = (assets.open_bundle(std::string(name.substr(0, slash))).*take)(name.substr(slash + 1));
    }
    if (!asset) {
        throw Error("no {} \"{}\"", kind, name);
    }
    return asset;
}

} // namespace

// `builtin_` must stay declared before `fonts_`, since the fonts are read from it here.
Assets::Assets(Bundle builtin)
    : builtin_(std::move(builtin)),
      fonts_(std::make_unique<Fonts>(Fonts::Files{font_file(builtin_, "text"), font_file(builtin_, "bold"),
                                                  font_file(builtin_, "display"),
                                                  font_file(builtin_, "fallback")})),
      library_(std::make_unique<Library>()) {
    for (const std::string& entry : builtin_.entries()) {
        if (entry.starts_with("templates/")) {
            library_->add(entry, builtin_.read(entry).value_or(""));
        }
    }
}

// Defined here because the header only declares `Fonts` and `Library`, and their pointers need the
// full types to delete them.
Assets::~Assets() = default;

Picture Assets::picture(std::string_view name, const Bundle* at_hand) const {
    // The library is asked only for controllers and templates, so the last argument gives nothing
    // here.
    return resolve(*this, name, at_hand, "picture", &Bundle::picture, [] { return Picture(); });
}

Sound Assets::sound(std::string_view name, const Bundle* at_hand) const {
    return resolve(*this, name, at_hand, "sound", &Bundle::sound, [] { return Sound(); });
}

Controller Assets::controller(std::string_view name, const Bundle* at_hand) const {
    return resolve(*this, name, at_hand, "controller", &Bundle::controller,
                   [&] { return library_->controller(name); });
}

Template Assets::prefab(std::string_view name, const Bundle* at_hand) const {
    return resolve(*this, name, at_hand, "template", &Bundle::prefab, [&] { return library_->prefab(name); });
}

} // namespace engine
