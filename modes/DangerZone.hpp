#pragma once
#include <array>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// The battleship arena's danger map (singleton: the first to wake): the remaining danger
/// seconds (scaled) per cell of DangerZoneInfo::time, which hostile attacks mark and the AI
/// fighters read. A point falls into column 30 + trunc(x / 3) and row trunc(y / 3), both clamped
/// into the grid, so the border cells take everything beyond it.
class DangerZone final : public engine::Behaviour, public engine::Current<DangerZone> {
public:
    using Offsets = std::array<engine::Vec2, 7>;

    int heightSize = 16;
    int widthSize = 60;
    int harfWidthSize = 30;
    /// World units per cell.
    int interval = 3;
    int temp_ArrayX = 0;
    int temp_ArrayY = 0;
    /// The stencil one mark covers: the point and its eight neighbours one cell apart.
    std::array<engine::Vec2, 9> vList{};
    void Awake() override;

    /// One-time set-up; later calls return at once.
    void Init();
    /// Marks pos and pos + each offset for `time` scaled seconds with the stencil; a mark never
    /// shortens a longer one. The first two offsets are skipped where they repeat pos (or the
    /// first offset), the other five where they are zero.
    void SetDangerPos(engine::Vec2 pos, float time, const Offsets& offsets);
    /// The cell's remaining danger seconds at the point; 0 or less is safe.
    float CheckDangerThePos(engine::Vec2 characterPos);
    /// (Re)starts the one decay routine: every `timer` scaled seconds each cell above 0 loses
    /// `timer`.
    void Hide(float timer);

    /// Column and row of a point, clamped to the grid.
    static int Column(float x);
    static int Row(float y);

private:
    void S(engine::Vec2 pos, float time);
    void ConvertToArrayNumber(engine::Vec2 pos);
    engine::Routine IE_Hide(float timer);

    engine::Coroutine CO_Hide;
    bool initDone_ = false;
};
