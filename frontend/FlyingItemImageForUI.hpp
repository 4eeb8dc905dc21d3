#pragma once
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

/// Pool kind 65: a gem or power-ball icon flying across the screen canvas to a widget, spinning
/// when it is a gem and shrinking in the second half. It steps on real time, so it also flies
/// during a pause or slow motion, and returns to the pool after its last step.
class FlyingItemImageForUI final : public engine::Behaviour {
public:
    /// Steps of a flight, 0.02 real seconds each; t counts in whole steps so that it ends on time.
    static constexpr int kSteps = 20;
    static constexpr float kStepSeconds = 0.02f;
    /// Canvas units of an icon at size 10 (scale 1).
    static constexpr float kIconSize = 90.0f;

    /// Starts a flight from (x, y). data: [0] kind (0 gem, 10 power ball), [1] gem sprite index
    /// or bead number, [2] size (scale size x 0.1), [3] end x, [4] end y, [5] 1: anchored canvas
    /// positions (from the centre of the canvas), else canvas world positions, [6] pacing flag.
    void Init(float x, float y, std::vector<float> data);

    void OnDisable() override;

    /// Built on the first start, under the screen canvas; not owned.
    engine::ui::RectTransform* tf = nullptr;
    engine::ui::RectTransform* TF_IMG_Item = nullptr;
    engine::ui::Image* IMG_Item = nullptr;
    engine::GameObject* GO_SideMech = nullptr;
    engine::ui::Image* IMG_BeadCircle = nullptr;

    int kind = 0;
    engine::Vec2 startPos, endPos, startSize;
    float rotSpeed = 0.0f;
    bool isAnchoredPos = false;
    /// The last start's spawn data and how many starts reached this copy.
    std::vector<float> spawnData;
    int initCount = 0;
    /// Steps flown of the current flight.
    int steps = 0;

private:
    void Build();
    void Place(float t);
    engine::Routine IE_Fly();
    engine::Coroutine CO_Fly;
};
