#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace protocol {

/// The body of `SetDeckName`.
struct DeckNameBody {
    std::string deck_name; ///< Base64.

    bool operator==(const DeckNameBody&) const = default;
};
BOOST_DESCRIBE_STRUCT(DeckNameBody, (), (deck_name))

/// The body of `CreateClan` and of `EditClan`, which ignores the name.
struct ClanBody {
    std::string clan_name; ///< Base64.
    std::string clan_Desc; ///< Base64.
    int clan_Icon = 0;
    int clan_Status = 0;

    bool operator==(const ClanBody&) const = default;
};
BOOST_DESCRIBE_STRUCT(ClanBody, (), (clan_name, clan_Desc, clan_Icon, clan_Status))

/// One unit in the body of `RecycleUnits`.
struct UnitToSell {
    int id = 0;

    bool operator==(const UnitToSell&) const = default;
};
BOOST_DESCRIBE_STRUCT(UnitToSell, (), (id))

using RecycleBody = std::vector<UnitToSell>;

} // namespace protocol
