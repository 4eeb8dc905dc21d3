/*
 * Turns a defense type into its enumerator's spelling, which the stream operator prints too.
 */
#include "core/DefenseType.hpp"

#include <ostream>

std::string_view DefenseTypeName(DefenseType type) {
    switch (type) {
        case DefenseType::normal: return "normal";
        case DefenseType::lightningShield: return "lightningShield";
        case DefenseType::brokenShield: return "brokenShield";
        case DefenseType::brokenArmor: return "brokenArmor";
        case DefenseType::justNoDamage: return "justNoDamage";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an int.
    return "unknown";
}

std::ostream& operator<<(std::ostream& out, DefenseType type) { return out << DefenseTypeName(type); }
