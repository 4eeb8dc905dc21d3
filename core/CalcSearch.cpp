// Calc: searches for a target among the live characters of the registry.
#include <algorithm>

#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/CharacterDispatch.hpp"
#include "core/Generator.hpp"
#include "core/PlayerFacts.hpp"
#include "core/Pool.hpp"
#include "engine/core/None.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

using engine::Vec2;

namespace {
using engine::kNone;
// kNone is reused as a margin here, so a caller that passes it to the character searches turns
// their screen test off.
constexpr float kNoScreenTest = kNone;
// The player is no row of the registry, so a negative number stands for him and can't collide with
// a slot.
constexpr int kPlayer = -1;
// The nearest-target searches compare with a strict <, so a character 999 units away or farther is
// never picked.
constexpr float kSearchStartDistance = 999.0f;

const Enemy& Row(int slot) { return AllObjectsInfo::enemy[static_cast<size_t>(slot)]; }

const PlayerFacts& ThePlayer() { return engine::CurrentAs<PlayerFacts>::Get(); }

// The body is tested as well as the health, so callers may pass the result to PlayerPos, which
// dereferences the body unchecked.
const PlayerFacts* LivingPlayer() {
    const PlayerFacts& p = ThePlayer();
    return p.Body() && p.Hp() > 0.0f ? &p : nullptr;
}

Vec2 PlayerPos(const PlayerFacts& p) { return p.Body()->position().xy(); }
}  // namespace

// A slot counts as a field object when its name contains "Obj" anywhere, in exactly that case, so
// renaming a character can move it in or out of these searches.
bool Calc::IsFieldObject(int slot) { return Row(slot).objName.find("Obj") != std::string::npos; }

// Without a filter even a slot that has no dispatcher passes. With one, a null dispatcher fails,
// and so does an empty answer from Defense, because an empty optional never equals a filled one.
bool Calc::PassesDefence(int slot, std::optional<DefenseType> defenceType) {
    if (!defenceType) return true;
    const EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot)];
    return s && CharacterDispatch::handedDown->Defense(*s) == defenceType;
}

bool Calc::IsEmptyField() {
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        if (Row(i).hp > 0.0f && !IsFieldObject(i)) return false;
    }
    return true;
}

// Only attackRange.x counts. With a range of 3, a hit size of 0.5 and addRange 1 the limit is 4.5,
// and a distance of exactly 4.5 is outside. Neither the player's nor the enemy's health is
// checked.
bool Calc::IsTherePlayerInTheEnemyRangeOfAttack(int arrayNumForAllObjectsInfo, Vec2 attackRange, float addRange) {
    const PlayerFacts& p = ThePlayer();
    if (!p.Body() || arrayNumForAllObjectsInfo < 0 || arrayNumForAllObjectsInfo >= AllObjectsInfo::ArrayLength)
        return false;
    float d = Vec2::Distance(PlayerPos(p), Row(arrayNumForAllObjectsInfo).pos);
    return d < attackRange.x + p.HitSize() + addRange;
}

// Returns the first living slot in reach, not the nearest one. With a reach of 2 and a hit size of
// 1, an enemy 2.9 units away is hit and one at 3 is not.
int Calc::FindEnemiesForMeleeAttack(Vec2 releasePos) {
    float reach = static_cast<float>(ThePlayer().BasicAttackRangeWidth());
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& e = Row(i);
        if (e.hp > 0.0f && Vec2::Distance(e.pos, releasePos) < e.hitSize + reach) return i;
    }
    // Here -1 means that nobody was hit. FindTargetTransform would read the same number as the
    // player, so test it before passing it on.
    return kPlayer;
}

// The result can be null for the player too, when he has no body, so callers have to check it in
// either case.
engine::Transform* Calc::FindTargetTransform(int characterNumber) {
    if (characterNumber == kPlayer) return ThePlayer().Body();
    if (characterNumber < 0 || characterNumber >= AllObjectsInfo::ArrayLength) return nullptr;
    const EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(characterNumber)];
    return s ? CharacterDispatch::handedDown->Body(*s) : nullptr;
}

int Calc::FindClosestEnemyNumberThePosition(Vec2 pos, float screenMargin, std::optional<DefenseType> defenceType) {
    int best = kNone;
    float bestDistance = kSearchStartDistance;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& e = Row(i);
        Vec2 m = IsVisibleCharacterOnScreen(e.pos);
        // Both axes must clear the margin here, whereas the other searches look at x alone.
        if (!(m.x > screenMargin && m.y > screenMargin)) continue;
        if (!(e.hp > 0.0f)) continue;
        float d = Vec2::Distance(e.pos, pos);
        // The strict comparison lets the lower slot win when two enemies are equally far away.
        if (!(d < bestDistance)) continue;
        if (!PassesDefence(i, defenceType)) continue;
        best = i;
        bestDistance = d;
    }
    return best;
}

int Calc::FindClosestEnemyNumberThePosition2(Vec2 pos, float screenMargin, std::optional<DefenseType> defenceType,
                                             float maxDistanceForFind, std::span<const int> ignoreList) {
    int best = kNone;
    float bestDistance = kSearchStartDistance;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        // The ignore list holds slot numbers, and an empty list skips nobody.
        if (std::find(ignoreList.begin(), ignoreList.end(), i) != ignoreList.end()) continue;
        const Enemy& e = Row(i);
        if (!(IsVisibleCharacterOnScreen(e.pos).x > screenMargin)) continue;
        if (!(e.hp > 0.0f)) continue;
        float d = Vec2::Distance(e.pos, pos);
        if (!(d < bestDistance)) continue;
        if (!PassesDefence(i, defenceType)) continue;
        best = i;
        bestDistance = d;
    }
    // The limit is applied once, to the nearest match, since any other match is at least as far. A
    // nearest enemy at 12 with a limit of 10 gives kNone, and so does one at exactly 10.
    return maxDistanceForFind > bestDistance ? best : kNone;
}

int Calc::FindClosestCharacterNumberThePosition(Vec2 pos, float screenMargin, std::optional<DefenseType> defenceType) {
    int best = kNone;
    float bestDistance = kSearchStartDistance;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& e = Row(i);
        // A slot off the screen ends its step before the player is looked at.
        if (screenMargin != kNoScreenTest && !(IsVisibleCharacterOnScreen(e.pos).x > screenMargin)) continue;
        if (e.hp > 0.0f && !IsFieldObject(i)) {
            float d = Vec2::Distance(e.pos, pos);
            if (d < bestDistance && PassesDefence(i, defenceType)) {
                best = i;
                bestDistance = d;
            }
        }
        // This repeats for each slot that gets past the screen test. The repeats change nothing,
        // because the player's distance is not below a best that already includes it.
        if (const PlayerFacts* p = LivingPlayer()) {
            float d = Vec2::Distance(PlayerPos(*p), pos);
            if (d < bestDistance && (!defenceType || p->Defense() == defenceType)) {
                best = kPlayer;
                bestDistance = d;
            }
        }
    }
    return best;
}

// Mirrors the closest search, but starts from 0 with a strict >, so a character standing exactly
// on pos is not chosen.
int Calc::FindFarthestCharacterNumberThePosition(Vec2 pos, float screenMargin) {
    int best = kNone;
    float bestDistance = 0.0f;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& e = Row(i);
        if (screenMargin != kNoScreenTest && !(IsVisibleCharacterOnScreen(e.pos).x > screenMargin)) continue;
        if (e.hp > 0.0f && !IsFieldObject(i)) {
            float d = Vec2::Distance(e.pos, pos);
            if (d > bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        if (const PlayerFacts* p = LivingPlayer()) {
            float d = Vec2::Distance(PlayerPos(*p), pos);
            if (d > bestDistance) {
                best = kPlayer;
                bestDistance = d;
            }
        }
    }
    return best;
}

// Returns -1 when living enemies beyond the margin are only left of the camera, 1 when only right,
// 2 when on both sides, and kNone otherwise. Left then right goes kNone, -1, 2, and 2 ends the
// loop early. An enemy exactly at the camera's x counts for neither side.
int Calc::CheckEnemyIfOutOfCamera(float dist) {
    if (!Cam::Get().tf) return kNone;
    float camX = Cam::Get().tf->position().x;
    int found = kNone;
    for (int i = 0; i < AllObjectsInfo::ArrayLength && found != 2; ++i) {
        const Enemy& e = Row(i);
        if (!(IsVisibleCharacterOnScreen(e.pos).x < dist && e.hp > 0.0f)) continue;
        if (e.pos.x < camX)
            found = found == 1 ? 2 : -1;
        else if (e.pos.x > camX)
            found = found == -1 ? 2 : 1;
    }
    return found;
}

int Calc::CollectRandomCandidates(std::span<int> candidates, int lastPlace) {
    std::fill(candidates.begin(), candidates.end(), kNone);
    int place = 0;
    // Living characters that are no field objects; once the places run out, later ones keep
    // overwriting the last place.
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        if (!(Row(i).hp > 0.0f) || IsFieldObject(i)) continue;
        candidates[static_cast<size_t>(place)] = i;
        // With lastPlace 9 and three candidates, places 0 to 2 are filled and 3 is returned. The
        // index stops at lastPlace, which must therefore be a valid index of candidates.
        if (place < lastPlace) ++place;
    }
    return place;
}

int Calc::FindRandomEnemyNumber() {
    std::array<int, 10> candidates;
    int place = CollectRandomCandidates(candidates, 9);
    return candidates[static_cast<size_t>(engine::Random::RangeInt(0, place))];
}

int Calc::FindRandomCharacterNumber() {
    std::array<int, 11> candidates;
    int place = CollectRandomCandidates(candidates, 10);
    // place is at most 10 here, so the player still fits into the eleven entries.
    if (LivingPlayer()) candidates[static_cast<size_t>(place++)] = kPlayer;
    return candidates[static_cast<size_t>(engine::Random::RangeInt(0, place))];
}

int Calc::CountTheActivatingObjects(int kind) {
    Pool* pool = Generator::Get().pool;
    // The kind indexes both tables below, so it has to lie within each of them; otherwise the
    // count is 0.
    if (!pool || kind < 0 || kind >= static_cast<int>(pool->Prefabs.size()) ||
        kind >= static_cast<int>(pool->allPrefabs.size()))
        return 0;
    // The cap keeps the copy index below maxCountEachPrefab even when the prefab asks for more.
    int amount = std::min(pool->Prefabs[static_cast<size_t>(kind)].amount, Pool::maxCountEachPrefab);
    int count = 0;
    for (int c = 0; c < amount; ++c) {
        engine::GameObject* go = pool->allPrefabs[static_cast<size_t>(kind)][static_cast<size_t>(c)];
        if (go && go->activeSelf()) ++count;
    }
    return count;
}
