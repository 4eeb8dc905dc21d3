#pragma once
#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/ArmorStats.hpp"
#include "core/DefenseType.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

/// Shared math and game queries. Angles are degrees, 0 along +x, counter-clockwise; a
/// character faces left when its local x scale is positive. Character numbers: 0 to 49 a
/// registry slot, -1 the player, engine::kNone none. Main thread only.
class Calc final {
public:
    // Time and numbers.
    /// Whole seconds since 1970-01-01 00:00 UTC, truncated toward zero.
    static int ConvertToSpanTime(std::chrono::system_clock::time_point inputTime);
    static int GetPhoneSpanTime();
    static float DifferenceBetweenTwoValues(float a, float b);
    /// A ratio, not a percentage.
    static float Percentage(float CurrentNumber, float maxNumber);
    static bool RandomTrueProbability(int A, float range);
    /// Uniform in [min, max).
    static int ReturnRandomInt(int min, int max);
    /// Length swaps of two independently drawn entries; returns the same span.
    template <typename T>
    static std::span<T> ShuffleArray(std::span<T> array);
    static std::string ApprendStrings(std::string_view a, std::string_view b, std::string_view c = {},
                                      std::string_view d = {}, std::string_view e = {});

    // Angles and vectors.
    static engine::Vec3 AngleToVelocity(float angle);
    static engine::Vec3 AngleToVelocityWithLookingDirection(float angle, float localScaleX);
    /// angle in radians.
    static engine::Vec3 FindPosUsingDistAngle(float distance, float angle);
    /// (-180, 180].
    static float FindAngleFromVelocity(engine::Vec2 velocity);
    /// Direction from a to b in whole degrees 0 to 359.
    static int FindAngleBetweenTwoVectors(engine::Vec2 a, engine::Vec2 b);
    /// Direction from a to b in degrees [0, 360).
    static float FindAngleBetweenTwoVectorsFloat(engine::Vec2 a, engine::Vec2 b);
    /// Rotation about the view axis, degrees (the engine's rotation is a z angle).
    static float VelocityToQuaternionAngle(engine::Vec3 velocity);
    /// (0, 0, direction) with each angle in [0, 360).
    static engine::Vec3 VelocityToEulerAngle(engine::Vec3 velocity);
    /// Segment p1-p2 against pA-pB (pB's z ignored); ends count. intersection is (0, 0) on false.
    static bool LineSegmentsIntersection(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 pA, engine::Vec3 pB,
                                         engine::Vec2& intersection);
    /// Direction of line reflected off a surface along colLine, degrees in (-360, 360].
    static float ReflectAngle(engine::Vec2 line, engine::Vec2 colLine, int option1);
    static bool IsTargetInSight(const engine::Transform& tf, engine::Vec3 targetPos, float sightAngle);
    static bool IsLookingAtTheTarget(const engine::Transform& tf, const engine::Transform& target);
    static bool IsLookingAtTheFront(const engine::Transform& tf, float velX);

    // Screen and canvas.
    /// x: how far inside the nearer side border, y: how far below the top line; negative outside.
    static engine::Vec2 IsVisibleCharacterOnScreen(engine::Vec2 characterPos);
    static engine::Vec2 WorldPosToCanvasPos(engine::Vec2 worldPos);
    static engine::Vec2 CanvasPosToWorldPos(engine::Vec2 canvasPos);

    // Registry queries.
    static bool IsEmptyField();
    static bool IsTherePlayerInTheEnemyRangeOfAttack(int arrayNumForAllObjectsInfo, engine::Vec2 attackRange,
                                                     float addRange);
    /// -1 when nothing is in reach; field objects count.
    static int FindEnemiesForMeleeAttack(engine::Vec2 releasePos);
    /// Null for kNone or an empty slot.
    static engine::Transform* FindTargetTransform(int characterNumber);
    static int FindClosestEnemyNumberThePosition(engine::Vec2 pos, float screenMargin,
                                                 std::optional<DefenseType> defenceType);
    static int FindClosestEnemyNumberThePosition2(engine::Vec2 pos, float screenMargin,
                                                  std::optional<DefenseType> defenceType, float maxDistanceForFind,
                                                  std::span<const int> ignoreList);
    /// screenMargin kNone switches the screen test off.
    static int FindClosestCharacterNumberThePosition(engine::Vec2 pos, float screenMargin,
                                                     std::optional<DefenseType> defenceType);
    static int FindFarthestCharacterNumberThePosition(engine::Vec2 pos, float screenMargin);
    /// kNone none, -1 left only, 1 right only, 2 both sides.
    static int CheckEnemyIfOutOfCamera(float dist);
    static int FindRandomEnemyNumber();
    static int FindRandomCharacterNumber();
    static int CountTheActivatingObjects(int kind);

    // Game data.
    static int KindOfWeapon(int weaponID);
    /// {power for the body, onArmor (0 or 1), helm, bracers, boots durability after the hit};
    /// -99999 marks a piece this hit broke. usingEquipIDList: helm, bracers, boots ids worn.
    static std::array<float, 5> DemageWithTheCharacter(const ArmorStats& helmStats, const ArmorStats& bracersStats,
                                                       const ArmorStats& bootsStats, float attackPower,
                                                       std::span<const int> usingEquipIDList);
    /// "" for a number outside 0 to 7.
    static std::string GetBeadID(int num);
    static int GetBeadGrade(int num);
    /// kNone for any text other than the eight ids.
    static int GetBeadNum(std::string_view id);
    /// The power ball's picture from the Sprites lists; null when there is none (yet).
    static const engine::Sprite* GetBeadSprite(int num);
    /// Null for any text other than the eight ids.
    static const engine::Sprite* GetBeadSprite(std::string_view id);
    static bool DoIHaveAnyBeadItem();
    static int GetTheAreaScore(int difficultOfArea, int areaNumber);
    /// Name of the clip the animator's current state plays on layer 0; empty when none plays.
    static std::string GetAnimationName(const engine::Animator* animator);
    /// A sprite over the same picture and cell with another pivot (fractions of its size).
    static engine::Sprite CreateSpriteWithPivot(const engine::Sprite& existingSprite, engine::Vec2 pivot);

private:
    static bool IsFieldObject(int slot);
    /// Fills candidates for the random searches; returns how many places are taken.
    static int CollectRandomCandidates(std::span<int> candidates, int lastPlace);
    static bool PassesDefence(int slot, std::optional<DefenseType> defenceType);
};

template <typename T>
std::span<T> Calc::ShuffleArray(std::span<T> array) {
    int n = static_cast<int>(array.size());
    for (int i = 0; i < n; ++i) {
        int a = engine::Random::RangeInt(0, n);
        int b = engine::Random::RangeInt(0, n);
        std::swap(array[static_cast<size_t>(a)], array[static_cast<size_t>(b)]);
    }
    return array;
}
