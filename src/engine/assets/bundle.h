#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "engine/sound/mixer.h"

namespace engine {

/// An open zip file of assets, or none. Copies share the file, and assets outlive it.
class Bundle {
public:
    static constexpr std::string_view extension = ".bundle";

    Bundle() = default;
    /// None when the file is missing or damaged; the log then says which.
    static Bundle open(const std::filesystem::path& file);

    explicit operator bool() const { return archive_ != nullptr; }
    std::string name() const;

    // Each gives none when the bundle lacks the asset. ".wav" and ".prefab" may be left out.
    Picture picture(std::string_view name) const;
    Sound sound(std::string_view name) const;
    Controller controller(std::string_view name) const;
    Template prefab(std::string_view name) const;
    std::optional<std::string> text(std::string_view name) const;

    std::vector<std::string> entries() const;
    /// The bytes of an entry, by its full name.
    std::optional<std::string> read(const std::string& entry) const;

private:
    struct Archive;

    template <class Asset, class Make>
    std::shared_ptr<const Asset> shared(const std::string& entry, const Make& make) const;

    std::shared_ptr<Archive> archive_;
};

} // namespace engine
