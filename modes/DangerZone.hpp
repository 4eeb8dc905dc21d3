#pragma once
#include <array>

#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

/// The battleship arena's danger map (singleton: the first to wake): what the flying hostile
/// objects mark so that the AI fighters keep away, held in DangerZoneInfo::time and run down by
/// the physics step.
class DangerZone final : public engine::Behaviour {
public:
    static inline DangerZone* instance = nullptr;
    /// Cell edge in world units; the grid starts 30 cells left of x = 0.
    static constexpr float kCell = 3.0f;
    using Offsets = std::array<engine::Vec2, 7>;

    ~DangerZone() override;
    void Awake() override;
    void FixedUpdate() override;

    /// Raises to `time` (scaled seconds) the 3 x 3 cells around pos and around pos + each offset.
    /// An offset of (nearly) zero is skipped, and the second one when it equals the first.
    void SetDangerPos(engine::Vec2 pos, float time, const Offsets& offsets);

    /// Column and row of a point, clamped to the grid.
    static int Column(float x);
    static int Row(float y);

    static void ResetStatics() { instance = nullptr; }

private:
    void MarkAround(engine::Vec2 p, float time);
};
