#pragma once

#include <functional>

#include "engine/assets/bundle.h"

namespace engine {

class Fonts;
class Library;

/// Finds what scenes name: "bundle/name", or "name" in the bundle at hand and then in the built-in one.
class Assets {
public:
    /// An error when the built-in bundle lacks its fonts or holds a malformed template.
    explicit Assets(Bundle builtin);
    ~Assets();

    // Each raises an error when there is no such asset.
    Picture picture(std::string_view name, const Bundle* at_hand = nullptr) const;
    Sound sound(std::string_view name, const Bundle* at_hand = nullptr) const;
    Controller controller(std::string_view name, const Bundle* at_hand = nullptr) const;
    Template prefab(std::string_view name, const Bundle* at_hand = nullptr) const;

    const Bundle& builtin() const { return builtin_; }
    const Fonts& fonts() const { return *fonts_; }
    /// The styles and templates of the built-in bundle.
    Library& library() const { return *library_; }

    /// Opens a downloaded bundle by its name.
    std::function<Bundle(const std::string& name)> open_bundle;

private:
    Bundle builtin_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Library> library_;
};

} // namespace engine
