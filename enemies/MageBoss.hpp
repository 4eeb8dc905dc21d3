#pragma once
#include <array>

#include "enemies/AreaBoss.hpp"

/// The two staff-carrying area bosses: they never walk but teleport around the player, call a
/// warned sky strike onto him from afar, cast a bolt from the hand when he stands in front of
/// them (from area 3 on), and teleport away when hit. Their timings come from three tables by
/// wave level. They decide every kTickSeconds.
class MageBoss : public AreaBoss {
public:
    static constexpr float kTickSeconds = 0.2f;
    /// Closer than this the mage teleports instead of casting.
    static constexpr float kKeepAway = 10.0f;
    static constexpr int kLevelRows = 14;

    int hitCount = 0;
    float lightning1AttackZoneShowTime = 0.0f;
    float lightning1castAnimationStartTime = 0.0f;
    float lightning2castSlowMotionTime = 0.0f;
    std::array<float, kLevelRows> lightning1AttackZoneShowTimeList{1.0f,  0.9f,  0.8f,  0.7f,  0.6f,  0.5f,  0.47f,
                                                                   0.45f, 0.43f, 0.41f, 0.39f, 0.37f, 0.36f, 0.35f};
    std::array<float, kLevelRows> lightning1castSlowMotionTimeList{0.0f,  0.05f, 0.08f, 0.1f,  0.12f, 0.14f, 0.15f,
                                                                   0.16f, 0.17f, 0.18f, 0.19f, 0.2f,  0.21f, 0.22f};
    std::array<float, kLevelRows> lightning2castSlowMotionTimeList{0.5f,  0.45f, 0.4f,  0.35f, 0.3f,  0.25f, 0.2f,
                                                                   0.15f, 0.1f,  0.05f, 0.03f, 0.02f, 0.01f, 0.0f};

    Move Tick() override;
    void Damaged(AttackInfo& attackInfo) override;
    /// The sky strike's cast clip.
    void Attack() override;
    void Teleport();
    /// The hand bolt's cast clip.
    void CastingFrontLightning();
    /// The sky strike onto the player's spot, after its warning.
    void ShootMagic1() override;
    /// The bolt from the first hand, along the facing.
    void ShootMagic2() override;

protected:
    std::string AppearanceKey(int value) const override;
    int WeaponIdFor(int value) const override;
    bool VariesBodySize() const override { return false; }
    float LevelOneBonus(int power, bool blocked) const override;
    void AfterSetUp() override;
    float Entrance() override;
    bool ShowsEntranceMove() const override { return false; }
    float TickSeconds() const override { return kTickSeconds; }

    virtual int StaffId() const = 0;
    virtual float SkyStrikePower() const = 0;
    /// The class's test for a teleport before the busy test.
    virtual bool EarlyTeleport() = 0;
    /// The cast at range when the player is not in front.
    virtual Move CastAtRange() = 0;
};
