#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace protocol {

/// One asset bundle in a bundle list.
struct BundleEntry {
    std::string name;
    int version = 0;
    int size = 0;     ///< In bytes.
    std::string pfad; ///< Its path below the data folder.
    std::string sha256;
    bool need = false; ///< Required before play.

    bool operator==(const BundleEntry&) const = default;
};
BOOST_DESCRIBE_STRUCT(BundleEntry, (), (name, version, size, pfad, sha256, need))

using PlayerAsset = BundleEntry;
using BattleAsset = BundleEntry;

/// The server's or the device's list of bundles.
struct Updatedata {
    std::vector<PlayerAsset> Player_Assets;
    std::vector<BattleAsset> Battle_Assets;

    bool operator==(const Updatedata&) const = default;
};
BOOST_DESCRIBE_STRUCT(Updatedata, (), (Player_Assets, Battle_Assets))

} // namespace protocol
