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

/// HMAC-SHA-256 of message under key.
std::array<uint8_t, 32> HmacSha256(std::string_view key, std::string_view message);
/// PBKDF2 with HMAC-SHA-256, one 32-byte block: a salted hash made slow by its iterations, for
/// secrets that are settings (the debug console's access code).
std::array<uint8_t, 32> Pbkdf2Sha256(std::string_view password, std::string_view salt, uint32_t iterations);

}  // namespace engine
