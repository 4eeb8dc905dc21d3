/*
 * Compares the SHA-256, HMAC and PBKDF2 functions with fixed known answers, which the access-code
 * hashes in the settings depend on.
 */
#include "engine/platform/Sha256.hpp"

#include <gtest/gtest.h>

// Padding adds at least 9 bytes to a 64-byte block scheme. The 56-byte text therefore spills into
// a second block, 64 bytes need a whole extra block, and 1000 bytes make 15 full blocks plus 40
// bytes that still fit with their padding.
TEST(Sha256, KnownDigestsAcrossPaddingBoundaries) {
    EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(engine::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(engine::Sha256Hex(std::string(64, 'a')),
              "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
    EXPECT_EQ(engine::Sha256Hex(std::string(1000, 'a')),
              "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

namespace {
// The high half of each byte comes first, so 0xf7 becomes "f7".
std::string Hex(const std::array<uint8_t, 32>& d) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : d) s += {kHex[b >> 4], kHex[b & 15]};
    return s;
}
}  // namespace

// Published vectors; the 100-byte password is hashed first, as HMAC does with a long key.
TEST(Sha256, HmacAndPbkdf2KnownAnswers) {
    EXPECT_EQ(Hex(engine::HmacSha256("key", "The quick brown fox jumps over the lazy dog")),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
    // One iteration shows the basic step; 4096 also show that the rounds are chained and combined
    // correctly.
    EXPECT_EQ(Hex(engine::Pbkdf2Sha256("password", "salt", 1)),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(Hex(engine::Pbkdf2Sha256("password", "salt", 4096)),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    EXPECT_EQ(Hex(engine::Pbkdf2Sha256(std::string(100, 'x'), "NaCl", 3)),
              "4c30796e6689521cd28c4f9b63504cb12c46446be99119ec073508a526c7814c");
}
