#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace rules {

/// The passives: the auras, those that follow a move or an attack, then those that fire on castling. Stored
/// battles keep them by name; those stored by number read them in this order, so a new one goes at the end.
BOOST_DEFINE_FIXED_ENUM_CLASS(PassiveType, std::uint8_t, Bodyguard, Cheer, Intimidate, Leech, Rage, Recoil,
                              Jab, Poisonshots, Fireblast, Groupprotect)

} // namespace rules
