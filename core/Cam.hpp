#pragma once
#include <array>
#include <string>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class Camera;
class Rigidbody2D;
class Scene;
class Transform;
}  // namespace engine

/// The game camera controller (singleton: the first to wake). Its object is the camera body
/// `tf`; the engine camera sits on the child `TF_CAM`, which carries only the shake offset.
class Cam final : public engine::Behaviour, public engine::Current<Cam> {
public:
    /// Builds the camera pair at defaultCamPos with size 12 into scene (the wake-time screen
    /// size depends on that placement).
    static Cam* Build(engine::Scene& scene);
    void Awake() override;

    /// Sets up the camera for a stage kind ("Mod_BattleShipAttack", "Mod_RaidBoss", anything
    /// else is the normal stages); ends every camera routine; time scale 1, fixed step 0.02 s.
    void Init(const std::string& modName);
    void ChangeCamMod(const std::string& modName);
    /// One shake of duration scaled seconds with offsets up to mag world units.
    void Shake(float duration, float mag);
    engine::Routine IE_Shake(float duration, float mag);
    /// Zooms onto TF_Target in real time, then back once the time scale is 1 again.
    void ZoomInAndOutForCharacterDie(engine::Transform* TF_Target, int slowmotionOff);
    /// The follow boost of this physics step, 1 to 1.5.
    float AddMultiplyCamSpeed();

    // Not owned.
    engine::Camera* cam = nullptr;
    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::Transform* TF_CAM = nullptr;

    int tempInt = 0;
    float defaultCamMovingSpeed = 0.013f;
    float defaultZoomAmount = 12.0f;
    engine::Vec3 defaultCamPos{0.0f, 7.0f, -10.0f};
    float targetZoomAmount = 5.0f;
    /// World position of the top-right screen corner when the camera woke.
    engine::Vec2 defaultScreenSize{0.0f, 0.0f};
    /// x: half the view width; y: world height of the view's top edge (world units).
    engine::Vec2 screenSize{0.0f, 0.0f};
    float zoomAmount = 12.0f;
    engine::Vec3 camPos{0.0f, 7.0f, -10.0f};
    /// Fraction of the gap closed per physics step.
    float camMovingSpeed = 0.013f;
    /// Screen height / width.
    float screenRatio = 0.5625f;
    engine::Vec3 targetCamPos{0.0f, 7.0f, -10.0f};
    engine::Coroutine co;
    engine::Coroutine CO_ZoomInAndOutForCharacterDie;
    std::string mod = "normal";
    /// Follow boosts: [0] enemies waiting on the left, [1] on the right.
    std::array<float, 2> addMultiplyCamSpeed{0.0f, 0.0f};

private:
    engine::Routine IE_MovingForMod_Area();
    engine::Routine IE_MovingForMod(int stageKind);
    engine::Routine IE_ZoomInAndOutForCharacterDie(engine::Transform* TF_Target, int slowmotionOff);
    void MoveBody(engine::Vec2 delta);
};
