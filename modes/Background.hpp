#pragma once
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The scenery of every stage (singleton): the floor strip tinted per area, two drifting fog
/// layers, the sky layers with the day-and-night fade, rain or snow, and the planet and the
/// hidden stages' props. Floor and fog jump by whole tiles to stay under the camera.
class Background final : public engine::Behaviour, public engine::Current<Background> {
public:
    /// Registers the instance and starts the day-and-night and weather routines, which then run
    /// for as long as the object lives.
    void Awake() override;

    /// Set-up for a stage start: areaNumber 1 to 11, 0 in the modes and the tutorial.
    void Init(int areaNumber);
    /// Another copy of the day-and-night or weather routine; nothing in the game calls them.
    void ChangeDayAndNight();
    void ChangeWeatherRainAndSnow();
    /// The fog sprites get a random colour of COL_FogList.
    void SetFogColor();
    void FogMoving(float backFogMoveSpeed, float frontFogMoveSpeed);
    void FloorMoving();
    /// Entry index of Sprites::planetList for the planet.
    void SetPlanet(int index);
    /// The stage look (sky, band and floor picture) of an area; 0 to 10, 11 for the modes.
    static int LookOf(int areaNumber, int kindOfStage);
    /// World x of the game camera (0 without one).
    static float CamX();

    // Set with the scene; not owned.
    engine::Transform* TF_Floor = nullptr;
    engine::Transform* TF_FloorMask = nullptr;
    std::vector<engine::SpriteRenderer*> SR_FloorList;
    std::vector<engine::Color> COL_FloorList;
    engine::Transform* TF_FrontFog = nullptr;
    engine::Transform* TF_BackFog = nullptr;
    engine::Rigidbody2D* RB_FrontFog = nullptr;
    engine::Rigidbody2D* RB_BackFog = nullptr;
    std::vector<engine::SpriteRenderer*> SR_FrontFogList;
    std::vector<engine::SpriteRenderer*> SR_BackFogList;
    /// 0 the area's sky, 1 the night layer, 2 and 3 the two halves of the area's silhouette band.
    std::vector<engine::SpriteRenderer*> SR_BackgoundList;
    std::vector<engine::ParticleSystem*> PS_WeatherList;
    engine::SpriteRenderer* SR_Planet = nullptr;
    engine::GameObject* TF_Golem = nullptr;
    engine::GameObject* TF_CrystalMountain = nullptr;
    std::vector<engine::Color> COL_FogList;

    int floorColorSwitch = 0;
    /// 0 no fog, 1 back fog only, 2 front and back fog.
    int fogSwitch = 0;
    /// The look of the last Init (LookOf).
    int look = 0;
    /// The area number of the last Init; -1 before the first.
    int areaNumber = -1;
    /// The last SetPlanet entry.
    int planet = 0;
    engine::Coroutine CO_FloorMoving;
    engine::Coroutine CO_FogMoving;
    engine::Coroutine CO_BackFogMoving;

private:
    void SetBGImage();
    void SetFloorColor();
    void SetLook();
    /// The sky and the floor's shade are drawn for a 16:9 view; a wider or taller window's view
    /// scales them up so that they still reach its edges.
    void FitToView();
    engine::Routine IE_Wrap(engine::Transform* layer, float tileWidth, bool withMask);
    engine::Routine IE_DayAndNight();
    engine::Routine IE_Weather();
};
