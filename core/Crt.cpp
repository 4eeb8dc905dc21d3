/*
 * Keeps an integer in two scrambled copies plus a plain int written beside them; reading uses only
 * the copies. Put and Get set nameA and nameB first, because ReadCopies and Write work on those
 * names. Reading goes through FromStored and De, writing through En and ToStored, and En and De
 * share sb as scratch, so each call overwrites what the last one left there.
 */
#include "core/Crt.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "core/FileManager.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Random.hpp"

const std::u16string Crt::kDefaultKeyList = u"!#$%&()*+/";
std::u16string Crt::keyList = Crt::kDefaultKeyList;
std::string Crt::nameA;
std::string Crt::nameB;
std::u16string Crt::sb;
std::u16string Crt::key;

namespace {
constexpr size_t kKeyLength = 10;

bool ParseInt(const std::u16string& text, size_t from, size_t to, int& out) {
    if (from >= to) return false;
    std::string ascii;
    for (size_t i = from; i < to; ++i) {
        char16_t c = text[i];
        // A code such as 0x0131 would otherwise shrink to 0x31 and pass as the digit 1.
        if (c > 0x7F) return false;
        ascii.push_back(static_cast<char>(c));
    }
    const char* end = ascii.data() + ascii.size();
    auto [p, ec] = std::from_chars(ascii.data(), end, out);
    // The whole range must be consumed, so "12x" fails, and so does a number too large for int.
    return ec == std::errc{} && p == end;
}
}  // namespace

std::u16string Crt::En(const std::string& name, int value) {
    key.clear();
    for (size_t i = 0; i < kKeyLength; ++i) {
        key.push_back(keyList[static_cast<size_t>(engine::Random::RangeInt(0, static_cast<int>(keyList.size())))]);
    }
    std::string plain = name + "," + std::to_string(value) + "," + std::to_string(value);
    sb.assign(key);
    for (size_t i = 0; i < plain.size(); ++i) {
        // Going through unsigned char keeps a byte of 0x80 or more from sign-extending; De widens
        // the name the same way.
        auto c = static_cast<char16_t>(static_cast<unsigned char>(plain[i]));
        sb.push_back(static_cast<char16_t>(c ^ key[i % kKeyLength]));
    }
    return sb;
}

int Crt::De(const std::string& name, const std::u16string& copy) {
    if (copy.size() < kKeyLength) return engine::kNone;
    sb.clear();
    for (size_t i = kKeyLength; i < copy.size(); ++i) {
        // The key comes from the copy's own first 10 codes, so old copies stay readable after
        // keyList changes. Code 23 uses key code 3.
        sb.push_back(static_cast<char16_t>(copy[i] ^ copy[(i - kKeyLength) % kKeyLength]));
    }
    // For "gold,25,25" c1 is 4, c2 is 7 and c3 becomes the length, 10. A name holding a comma
    // never matches, because c1 stops at its first one.
    size_t c1 = sb.find(u',');
    if (c1 == std::u16string::npos) return engine::kNone;
    size_t c2 = sb.find(u',', c1 + 1);
    if (c2 == std::u16string::npos) return engine::kNone;
    size_t c3 = sb.find(u',', c2 + 1);
    if (c3 == std::u16string::npos) c3 = sb.size();

    if (c1 != name.size()) return engine::kNone;
    for (size_t i = 0; i < c1; ++i) {
        if (sb[i] != static_cast<char16_t>(static_cast<unsigned char>(name[i]))) return engine::kNone;
    }
    if (sb.compare(c1 + 1, c2 - c1 - 1, sb, c2 + 1, c3 - c2 - 1) != 0) return engine::kNone;
    int value = 0;
    if (!ParseInt(sb, c1 + 1, c2, value)) return engine::kNone;
    return value;
}

std::string Crt::ToStored(const std::u16string& copy) {
    std::string out;
    out.reserve(copy.size() * 2);
    for (char16_t c : copy) {
        out.push_back(static_cast<char>(c >> 8));
        out.push_back(static_cast<char>(c & 0xFF));
    }
    return out;
}

bool Crt::FromStored(const std::string& stored, std::u16string& copy) {
    copy.clear();
    // Empty text passes as an empty copy, which De then rejects for its length.
    if (stored.size() % 2 != 0) return false;
    for (size_t i = 0; i < stored.size(); i += 2) {
        auto hi = static_cast<unsigned char>(stored[i]), lo = static_cast<unsigned char>(stored[i + 1]);
        copy.push_back(static_cast<char16_t>((hi << 8) | lo));
    }
    return true;
}

int Crt::ReadCopies() {
    const std::string base = nameA.substr(0, nameA.size() - 1);
    std::u16string copy;
    int a = FromStored(FileManager::GetString(nameA), copy) ? De(base, copy) : engine::kNone;
    if (a >= 0) return a;
    // Whatever went wrong with the A copy, the B copy may still hold the value.
    return FromStored(FileManager::GetString(nameB), copy) ? De(base, copy) : engine::kNone;
}

void Crt::Write(const std::string& name, int value) {
    std::string stored = ToStored(En(name, value));
    FileManager::SetString(nameA, stored);
    FileManager::SetString(nameB, stored);
    FileManager::SetInt(name, value);
}

void Crt::Put(const std::string& name, int org, bool checkBeforeSave, bool saveOnlyHigher) {
    nameA = name + "A";
    nameB = name + "B";
    int old = ReadCopies();
    // Equal counts as not higher: with 7 in the copies, 5 or 7 writes nothing and 8 goes on.
    if (saveOnlyHigher && old >= org) return;
    Write(name, checkBeforeSave && old < 0 ? 0 : org);
}

int Crt::Get(const std::string& name) {
    nameA = name + "A";
    nameB = name + "B";
    int value = ReadCopies();
    if (value >= 0) return value;
    Write(name, 0);
    return 0;
}

void Crt::Add(const std::string& name, int addAmount) {
    // Adding in 64 bits lets a sum past the int range be clamped instead of overflowing.
    int64_t sum = int64_t{Get(name)} + addAmount;
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    Put(name, static_cast<int>(sum), true, false);
}

void Crt::ResetStatics() {
    keyList = kDefaultKeyList;
    nameA.clear();
    nameB.clear();
    sb.clear();
    key.clear();
}
