/*
 * Reads assets out of a zip file and shares those still in use. A lookup completes the name with
 * its ending and asks `shared`, which returns the living asset under that key or makes a new one
 * from the entry's bytes. Pictures and most sounds keep their bytes, controllers and prefabs are
 * built from XML, and long uncompressed sounds are opened again for streaming. A missing entry
 * comes out as an empty asset, while malformed XML raises an error.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include <map>
#include <type_traits>

#include "engine/animation/clips.h"
#include "engine/assets/stored_entry.h"
#include "engine/core/world.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/xml_source.h"
#include "support/log.h"

namespace engine {

namespace {

// Bounds the memory that `read` sets aside, since the size comes from the file itself: 64 MiB, or
// 67,108,864 bytes.
constexpr zip_uint64_t largest_entry = 64 << 20;

/// A sound this long, such as music, is read from the bundle's file as it plays instead of held.
constexpr zip_uint64_t streamed_from = 1 << 20;

// Both "coin" and "coin.png" become "coin.png".
std::string with_ending(std::string_view name, std::string_view ending) {
    return std::string(name).append(name.ends_with(ending) ? "" : ending);
}

/// From the header, so that a picture that is never drawn is never decoded.
Vec2 png_size(std::string_view png) {
    // The header's width and height end at byte 24, so anything shorter has no size to read.
    if (png.size() < 24) {
        return Vec2(0);
    }
    // Takes the lower two bytes of a four-byte number with the highest byte first: 0, 0, 1, 44
    // gives 1 * 256 + 44 = 300. The casts keep bytes above 127 from turning negative.
    const auto number_at = [png](size_t at) {
        return static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]);
    };
    return Vec2(number_at(16), number_at(20));
}

} // namespace

struct Bundle::Archive {
    std::string name;
    std::filesystem::path file;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip;

    std::optional<zip_stat_t> stat(const std::string& entry) const {
        zip_stat_t facts;
        return zip_stat(zip.get(), entry.c_str(), 0, &facts) == 0 ? std::optional(facts) : std::nullopt;
    }
};

Bundle Bundle::open(const std::filesystem::path& file) {
    Bundle bundle;
    if (zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, nullptr)) {
        // The bundle is named after its file without the ending: "shop.bundle" is "shop".
        // `zip_discard` closes the archive without writing to it.
        bundle.archive_.reset(new Archive{file.stem(), file, {zip, zip_discard}});
    } else if (std::error_code ignored; std::filesystem::exists(file, ignored)) {
        // A file that does not exist gives an empty bundle without a warning.
        support::log::warning("the bundle {} is damaged", file.string());
    }
    return bundle;
}

std::string Bundle::name() const {
    return archive_ ? archive_->name : std::string();
}

std::vector<std::string> Bundle::entries() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; archive_ && i < zip_get_num_entries(archive_->zip.get(), 0); ++i) {
        if (const char* name = zip_get_name(archive_->zip.get(), i, 0)) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::optional<std::string> Bundle::read(const std::string& entry) const {
    const auto facts = archive_ ? archive_->stat(entry) : std::nullopt;
    if (!facts) {
        return std::nullopt;
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive_->zip.get(), facts->index, 0), zip_fclose);
    // An entry over the limit fills the buffer, and the extra one-byte read below then returns 1
    // instead of 0, so the entry is refused rather than cut short.
    std::string bytes(std::min(facts->size, largest_entry), '\0');
    char beyond = 0;
    // The checksum is tested by the read that meets the end.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        support::log::warning("{} of the bundle {} is damaged", entry, name());
        return std::nullopt;
    }
    return bytes;
}

/// An asset that is still in use is handed out again, also after its bundle was closed and reopened.
template <class Asset, class Make>
std::shared_ptr<const Asset> Bundle::shared(const std::string& entry, const Make& make) const {
    // Weak pointers let an asset go with its last user; the key stays, and the next request makes
    // the asset anew.
    static std::map<std::string, std::weak_ptr<const Asset>> in_use;
    const auto facts = archive_ ? archive_->stat(entry) : std::nullopt;
    if (!facts) {
        return nullptr;
    }
    // The checksum in the key keeps a reopened bundle with changed contents from getting the old
    // asset. A `std::map` keeps this reference valid even if `make` adds further assets to it.
    auto& known = in_use[fmt::format("{}/{}:{}", name(), entry, facts->crc)];
    std::shared_ptr<const Asset> asset = known.lock();
    if (!asset) {
        // A maker that takes the entry's facts decides itself how to read it; any other gets all
        // the bytes. If reading fails, `known` stays empty and the next request tries again.
        if constexpr (std::is_invocable_v<Make, const zip_stat_t&>) {
            known = asset = make(*facts);
        } else if (auto bytes = read(entry)) {
            known = asset = make(std::move(*bytes));
        }
    }
    return asset;
}

Picture Bundle::picture(std::string_view name) const {
    return Picture(shared<PictureFile>(with_ending(name, ".png"), [name](std::string png) {
        const Vec2 size = png_size(png);
        return std::make_shared<PictureFile>(std::string(name), std::move(png), size);
    }));
}

Sound Bundle::sound(std::string_view name) const {
    const std::string entry = with_ending(name, ".wav");
    const std::string stem = entry.substr(0, entry.rfind('.'));
    return Sound(shared<SoundFile>(entry, [&](const zip_stat_t& facts) -> std::shared_ptr<const SoundFile> {
        // Only an uncompressed entry can be streamed, as `open_stored_entry` refuses the rest. The
        // inner function copies the path and entry name, so it still works after this bundle is
        // gone.
        if (facts.size >= streamed_from && facts.comp_method == ZIP_CM_STORE) {
            return std::make_shared<SoundFile>(stem, std::string(), [file = archive_->file, entry] {
                return open_stored_entry(file, entry);
            });
        }
        auto wav = read(entry);
        return wav ? std::make_shared<SoundFile>(stem, std::move(*wav)) : nullptr;
    }));
}

Controller Bundle::controller(std::string_view asset) const {
    const std::string entry = with_ending(asset, ".controller");
    return Controller(shared<Clips>(entry, [&](std::string xml) {
        const XmlSource source(name() + "/" + entry, std::move(xml));
        // Passing this bundle on lets the pictures that the keys name be looked up beside the
        // controller.
        return read_clips(source.root(), this);
    }));
}

Template Bundle::prefab(std::string_view asset) const {
    const std::string entry = with_ending(asset, ".prefab");
    return Template(shared<Prototype>(entry, [&](std::string xml) {
        const XmlSource source(name() + "/" + entry, std::move(xml));
        return build_prototype(world().assets, source.root(), this);
    }));
}

// Not shared: each call reads the entry again.
std::optional<std::string> Bundle::text(std::string_view name) const {
    return read(with_ending(name, ".xml"));
}

} // namespace engine
