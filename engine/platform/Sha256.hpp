#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// SHA-256 of bytes, for the hashed identifiers of test devices and the access code.
std::array<uint8_t, 32> Sha256(std::string_view bytes);
/// Lower-case hex of the whole digest (64 digits).
std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
