// Calc: weapon kinds, the armour split, power-ball ids and pictures, clip names.
#include <algorithm>

#include "core/Calc.hpp"
#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/None.hpp"

// Ids past the first n repeat the kinds in blocks of n. A multiple of n maps to n, not 0, so kinds
// stay within 1 to n; ids up to n come back unchanged, including 0 and negatives.
int Calc::KindOfWeapon(int weaponID) {
    constexpr int n = GM::amountOfTypeOfWeapon;
    if (weaponID <= n) return weaponID;
    int r = weaponID % n;
    return r == 0 ? n : r;
}

// The hit wears the pieces down in turn from a random start, each passing on what exceeds its
// durability. With durabilities 10, 20, 30 and power 25 starting at the helm, the helm breaks, the
// bracers drop to 5 and the boots keep 30. The body's power is worked out separately from the
// reductions.
std::array<float, 5> Calc::DemageWithTheCharacter(const ArmorStats& helmStats, const ArmorStats& bracersStats,
                                                  const ArmorStats& bootsStats, float attackPower,
                                                  std::span<const int> usingEquipIDList) {
    constexpr float kBroken = -99999.0f;
    const std::array<const ArmorStats*, 3> pieces{&helmStats, &bracersStats, &bootsStats};
    std::array<float, 3> before{}, current{}, reduction{};
    for (size_t k = 0; k < 3; ++k) {
        before[k] = current[k] = pieces[k]->durability;
        // Being worn decides only the reduction; durability takes part either way. A list shorter
        // than three leaves the rest unworn.
        bool worn = k < usingEquipIDList.size() && usingEquipIDList[k] != 0;
        reduction[k] = worn ? pieces[k]->reduction : 0.0f;
    }

    float remaining = attackPower;
    int start = engine::Random::RangeInt(0, 3);
    // Taken before any wear, so a hit that breaks the last piece is still reduced by it.
    float onArmor = std::any_of(current.begin(), current.end(), [](float d) { return d > 0.0f; }) ? 1.0f : 0.0f;

    for (int pass = 0; pass < 3; ++pass) {
        auto k = static_cast<size_t>(start);
        // A piece already broken (or otherwise below 0) neither takes power nor hands any on;
        // subtracting its negative durability would add to what the next piece takes.
        if (before[k] >= 0.0f) {
            current[k] -= remaining;
            remaining -= before[k];
        }
        start = (start + 1) % 3;
        if (remaining <= 0.0f) break;
    }

    for (size_t k = 0; k < 3; ++k) {
        // Only a piece that had durability before the hit gets the broken mark; one that came in
        // at or below 0, even already marked, leaves as 0.
        if (current[k] <= 0.0f) current[k] = before[k] > 0.0f ? kBroken : 0.0f;
    }

    // The cap lets at least a tenth through: reductions of 30, 40 and 35 sum to 105, count as 90,
    // and turn 100 power into 10.
    float total = std::clamp(reduction[0] + reduction[1] + reduction[2], 0.0f, 90.0f);
    float power = onArmor == 1.0f ? attackPower * (1.0f - total * 0.01f) : attackPower;
    return {power, onArmor, current[0], current[1], current[2]};
}

std::string Calc::GetBeadID(int num) {
    if (num >= 0 && num < 4) return VariousInfo::beadIDList[static_cast<size_t>(num)];
    if (num >= 4 && num < 8) return VariousInfo::advBeadIDList[static_cast<size_t>(num - 4)];
    return {};
}

int Calc::GetBeadGrade(int num) { return num < 4 ? 0 : 1; }

const engine::Sprite* Calc::GetBeadSprite(int num) {
    if (num < 0 || num > 7) return nullptr;
    // The advanced list starts again at 0, so number 5 is its entry 1.
    return num < 4 ? Sprites::At(Sprites::Get().beadItemList, num)
                   : Sprites::At(Sprites::Get().advBeadItemList, num - 4);
}

const engine::Sprite* Calc::GetBeadSprite(std::string_view id) {
    int num = GetBeadNum(id);
    return num == engine::kNone ? nullptr : GetBeadSprite(num);
}

int Calc::GetBeadNum(std::string_view id) {
    for (int n = 0; n < 8; ++n) {
        if (id == GetBeadID(n)) return n;
    }
    return engine::kNone;
}

bool Calc::DoIHaveAnyBeadItem() {
    for (int n = 0; n < 8; ++n) {
        if (FileManager::GetInt(GetBeadID(n)) > 0) return true;
    }
    return false;
}

// Difficulties 0 and 1 keep their scores in different stores under different keys; any other
// difficulty scores 0.
int Calc::GetTheAreaScore(int difficultOfArea, int areaNumber) {
    std::string n = std::to_string(areaNumber);
    if (difficultOfArea == 0) return FileManager::GetInt("area" + n + "_highestScore");
    if (difficultOfArea == 1) return Crt::Get("hardArea" + n + "_highestScore");
    return 0;
}

engine::Sprite Calc::CreateSpriteWithPivot(const engine::Sprite& existingSprite, engine::Vec2 pivot) {
    engine::Sprite s = existingSprite;
    s.pivot = pivot;
    return s;
}

std::string Calc::GetAnimationName(const engine::Animator* animator) {
    if (!animator) return {};
    return std::string(animator->currentClipName());
}
