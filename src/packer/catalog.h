#pragma once

#include <map>
#include <string>

#include "packer/content_error.h"

namespace packer {

/// The bundle that ships with the program.
inline const std::string builtin_bundle = "builtin";

/// What has to happen to a source to make the packed bytes.
enum class Conversion { Copy, RenderSvg, Synthesise };

/// One file of the packed content, before its conversion.
struct Asset {
    Conversion conversion = Conversion::Copy;
    std::string source;
    Origin origin;
};

/// Assets by their file name.
using Assets = std::map<std::string, Asset>;

/// Everything that is to be packed. Adding is cheap: nothing is converted before the catalog is complete and
/// checked. Adding a name twice is an error that names both places.
class Catalog {
public:
    void add_picture(const std::string& bundle, const std::string& name, std::string svg, Origin origin);
    void add_sound(const std::string& bundle, const std::string& name, std::string recipe, Origin origin);
    void add_controller(const std::string& bundle, const std::string& name, std::string xml, Origin origin);
    void add_prefab(const std::string& bundle, const std::string& name, std::string xml, Origin origin);
    void add_text(const std::string& bundle, const std::string& name, std::string xml, Origin origin);
    /// Bytes that go into a bundle as they are, under a full entry name.
    void add_file(const std::string& bundle, const std::string& entry, std::string bytes, Origin origin);
    /// Bytes that lie beside the bundles, at a path below the output folder.
    void add_loose_file(const std::string& path, std::string bytes, Origin origin);

    /// Looks up a full entry name such as "coin.png"; null when there is none.
    const Asset* find(const std::string& bundle, const std::string& entry) const;

    const std::map<std::string, Assets>& bundles() const { return bundles_; }
    std::map<std::string, Assets>& bundles() { return bundles_; }
    const Assets& loose_files() const { return loose_files_; }

private:
    std::map<std::string, Assets> bundles_;
    Assets loose_files_;
};

} // namespace packer
