#pragma once
#include <iosfwd>
#include <string_view>

/// How a fighter takes the next hit. The enumerators keep the game's own names.
enum class DefenseType {
    /// Hits land as usual.
    normal,
    /// A lightning shield stands: the next hit only breaks it.
    lightningShield,
    /// The hit that broke the shield: hits are ignored until the shield hands back normal.
    brokenShield,
    /// Hits are ignored for a moment after a damaging hit or a broken fighter armour.
    brokenArmor,
    /// A hit has all its effects but removes no health.
    justNoDamage,
};

/// The game's name of the type ("normal", "lightningShield", ...), for logs and test messages.
std::string_view DefenseTypeName(DefenseType type);
std::ostream& operator<<(std::ostream& out, DefenseType type);
