#pragma once
#include <array>

#include "core/FloorDust.hpp"
#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// The two ends of the dust colour of one floor colour.
struct explosionParticleGradientColorList {
    std::array<engine::Color, 2> minMax{engine::Color::white(), engine::Color::white()};
};

/// Grows the ground's rocks around the camera from area 2 on (singleton) and keeps the x of each
/// live rock by its copy index, which explosions read to break the foreground rocks near them.
class BackgroundStoneManager final : public engine::Behaviour,
                                     public engine::Current<BackgroundStoneManager, FloorDust>,
                                     public FloorDust {
public:
    static constexpr int kSlots = 50;
    static constexpr float kFree = -99999.0f;
    /// Rocks keep this far apart (world units).
    static constexpr float kSpacing = 10.0f;
    void Awake() override;

    /// Stops the growing, frees every slot and, from area 2 on, grows again. Live rocks stay.
    void Init();
    /// One rock at (genPos_x, genPos_y) unless a live rock is closer than kSpacing.
    void Gen(float genPos_x, float genPos_y);
    /// Breaks every foreground rock closer than range to an explosion at (x, y), each rock taken
    /// at (its x, 0). The explosions of grenades and mech bombs call it.
    void BreakForegroundStones(float x, float y, float range);

    std::array<float, kSlots> backgroundStonePosXList{};
    /// Dust colours by floor colour (set with the scene).
    std::array<explosionParticleGradientColorList, 11> explosionParticleGradientColor{};
    /// The entry of the scenery's floor colour.
    const std::array<engine::Color, 2>* FloorDustColours() const override;
    /// The foreground flag drawn for the last rock.
    int rnd = 0;
    engine::Coroutine CO_GenStones;

private:
    engine::Routine IE_GenStones();
};
