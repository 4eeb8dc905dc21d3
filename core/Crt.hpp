#pragma once
#include <string>

/// Protected stored integer: the plain int under K plus two identical scrambled copies under
/// K + "A" and K + "B". A copy is 10 key characters followed by "K,value,value" with each
/// character XORed with key character (i mod 10), as 16-bit codes. Main thread only; not
/// re-entrant (shared scratch state).
class Crt final {
public:
    /// Stores org under name. saveOnlyHigher: nothing is written unless the copies hold less.
    /// checkBeforeSave: stores 0 instead when the copies do not read as 0 or more.
    static void Put(const std::string& name, int org, bool checkBeforeSave, bool saveOnlyHigher);
    /// The value of the copies; copies that both fail are rewritten as 0. Never negative.
    static int Get(const std::string& name);
    static void Add(const std::string& name, int addAmount);

    /// The value a copy holds for name; engine::kNone when it is invalid.
    static int De(const std::string& name, const std::u16string& copy);
    /// A copy of name and value scrambled with a fresh key drawn from keyList.
    static std::u16string En(const std::string& name, int value);

    /// How a copy sits in the store: each 16-bit code as two bytes, high byte first.
    static std::string ToStored(const std::u16string& copy);
    /// The copy back; false for an odd byte count.
    static bool FromStored(const std::string& stored, std::u16string& copy);

    /// The key alphabet: 10 distinct printable characters, none a letter, digit, comma, minus
    /// or underscore, so no scrambled character becomes 0.
    static const std::u16string kDefaultKeyList;
    static std::u16string keyList;

    static void ResetStatics();

private:
    static int ReadCopies();
    static void Write(const std::string& name, int value);

    static std::string nameA;
    static std::string nameB;
    static std::u16string sb;
    static std::u16string key;
};
