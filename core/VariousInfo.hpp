#pragma once
#include <array>
#include <cstdint>
#include <string>

/// A colour as four bytes, 0 to 255 each.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

struct CloakInfo {
    Color32 C;
    std::string Name;
};

/// One upgrade level of the power balls; needAmount is the stored count at which it begins.
struct BeadInfoForPlay {
    int needAmount = 0;
    /// Extra power in percent, by bead number.
    std::array<int, 8> pow{};
    /// Chance in percent of the special skill, by bead number.
    std::array<int, 8> specialSkillper{};
};

struct ProductPlayerColorInfo {
    std::string Name;
    Color32 C;
};

/// One row of the boots boss's arrow fan.
struct ArrowAngle {
    /// Speed factor of every arrow of the fan.
    float speedFactor = 0.0f;
    /// Base step in degrees between the arrows; the boss adds its own random offset.
    float stepAngle = 0.0f;
    /// Arrow pairs, one arrow above and one below the straight one.
    int pairs = 0;
};

/// The lightning-ball drone's settings for one level.
struct FlyingLightningBallRobotStat {
    float moveSpeed = 0.0f;
    /// Big balls of one big-ball salvo.
    float bigBalls = 0.0f;
    /// A third of the volleys of one small-ball salvo.
    float smallBallFactor = 0.0f;
    float ballSpeed = 0.0f;
};

/// Fixed tables shared by several subsystems; texts are English keys for LanguageData.TXT.
/// Built once and read-only afterwards.
struct VariousInfo final {
    template <typename T, size_t N>
    using List = std::array<T, N>;
    template <typename T, size_t Rows, size_t Cols>
    using Grid = std::array<std::array<T, Cols>, Rows>;

    static constexpr int kBeadLevelCount = 102;

    static const List<int, 15> cloakBossAppearHighscoreList;
    static const List<float, 6> ikGravityScale;
    static const List<float, 15> enemyLoopDelayList;
    static const List<float, 8> spinAttackMultiply;
    static const List<float, 8> spinAttackMultiplyForEnemy;
    /// [weapon kind][combo step].
    static const Grid<float, 8, 5> comboLv1Multiply;
    static const Grid<float, 8, 5> enemyComboMultiply;
    static const List<float, 3> GrabAttackForSwordComboPowerMultiplyList;
    static const List<const char*, 4> beadIDList;
    static const List<const char*, 4> advBeadIDList;
    static const List<const char*, 8> allBeadNameList;
    static const List<const char*, 8> allBeadSkillNameList;
    /// Rows 0 to 100 are the levels; row 101 only closes the level search.
    static const List<BeadInfoForPlay, kBeadLevelCount> allBeadInfoForPlay;
    static const List<int, 15> energyBlastShootAmountList;
    /// By difficulty level + boots unlocked.
    static const List<ArrowAngle, 33> arrowAngleList;
    static const List<int, 15> blasterShootAmountList;
    static const List<float, 15> blasterRotationSpeedList;
    static const List<float, 15> electricPetMoveSpeedList;
    /// By difficulty level.
    static const List<FlyingLightningBallRobotStat, 15> flyingLightningBallRobotStatList;
    static const List<float, 15> bigMechSpiderblasterRotationSpeedList;
    static const List<float, 10> spawnAICharacterPosXList;
    /// Degrees added to the orb's first aim, by shot index.
    static const List<float, 14> mechOrb_LightningBallShootingAngleList;
    static const List<CloakInfo, 15> cloakInfo;
    static const List<ProductPlayerColorInfo, 15> productPlayerColorInfo;
    static const List<const char*, 15> cloakBossSpeechList;
    static const List<const char*, 4> bootsBossSpeechList;
    static const List<const char*, 2> bracersBossSpeechList;
    static const List<const char*, 5> helmBossSpeechList;
    static const List<const char*, 4> gemBossSpeechList;
    static const List<const char*, 4> gemBoss2SpeechList;
    static const List<const char*, 4> gemBoss3SpeechList;
    static const List<const char*, 4> gemBoss4SpeechList;
    static const List<const char*, 4> gemBoss5SpeechList;
    static const List<const char*, 4> gemBoss6SpeechList;
    static const List<const char*, 4> gemBoss7SpeechList;

    /// The row of the power-ball level table for a level, built by its rules.
    static constexpr BeadInfoForPlay BeadLevel(int L);
};

constexpr BeadInfoForPlay VariousInfo::BeadLevel(int L) {
    BeadInfoForPlay row;
    constexpr int kFirst[] = {0, 3, 8, 15, 25, 40};
    // (last level of the run, step) after level 5.
    constexpr int kSteps[][2] = {{10, 20},  {17, 30},  {23, 40},  {28, 60},  {32, 90},
                                 {35, 130}, {37, 180}, {39, 240}, {41, 310}, {43, 390}};
    if (L <= 5) {
        row.needAmount = kFirst[L];
    } else if (L <= 43) {
        int need = 40, level = 5;
        for (const auto& s : kSteps) {
            while (level < s[0] && level < L) {
                ++level;
                need += s[1];
            }
        }
        row.needAmount = need;
    } else if (L <= 100) {
        row.needAmount = 3880 + 480 * (L - 43);
    } else {
        row.needAmount = 31241;
    }

    int pow = 0;
    if (L <= 8)
        pow = 2 * L;
    else if (L <= 10)
        pow = 16;
    else if (L == 11)
        pow = 18;
    else if (L <= 46)
        pow = 18 + 4 * ((L - 12) / 3) + 2 * ((L - 12) % 3);
    else if (L <= 100)
        pow = 65 + 2 * ((L - 47) / 3) + ((L - 47) % 3 == 2 ? 1 : 0);
    else
        pow = 100;

    int basic = 0;
    if (L <= 5)
        basic = 0;
    else if (L <= 9)
        basic = L - 1;
    else if (L <= 11)
        basic = 9;
    else if (L <= 99)
        basic = 10 + (L - 12) / 3;
    else
        basic = 40;

    int advanced = 0;
    if (L <= 9)
        advanced = 0;
    else if (L <= 12)
        advanced = L - 7;
    else if (L <= 14)
        advanced = 5;
    else if (L <= 99)
        advanced = 6 + (L - 15) / 3;
    else
        advanced = 35;

    for (int k = 0; k < 8; ++k) {
        row.pow[static_cast<size_t>(k)] = pow;
        row.specialSkillper[static_cast<size_t>(k)] = k < 4 ? basic : advanced;
    }
    return row;
}
