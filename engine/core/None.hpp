#pragma once

namespace engine {
/// The "none" answer of the game's numbers: no slot, no character, no note, no valid value.
/// Stored data and callers compare against this exact value, so it never changes.
inline constexpr int kNone = -999;
}  // namespace engine
