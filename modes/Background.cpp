/*
 * Dresses the scenery for a stage and keeps it around the camera. Awake starts the day-and-night
 * and weather routines once; Init runs per stage, chooses fog, look and floor colour, and restarts
 * the layer routines. Rigidbody velocity makes the fog drift, while IE_Wrap shifts fog and floor
 * by whole tiles when they fall behind the camera. The floor's copy of IE_Wrap also moves the
 * floor mask and refits the sky to the view.
 */
#include "modes/Background.hpp"

#include <algorithm>

#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/BackgroundStoneManager.hpp"

namespace {
constexpr int kBattleShipLook = 11;
constexpr float kWrapInterval = 0.2f;

void Show(engine::Transform* tf, bool on) {
    if (tf) tf->gameObject()->SetActive(on);
}
}  // namespace

void Background::Awake() {
    // An object that finds an instance already registered starts no routines, so the fades and the
    // weather are not driven twice.
    if (instance) return;
    TakeCurrent();
    ChangeDayAndNight();
    ChangeWeatherRainAndSnow();
}

int Background::LookOf(int areaNumber, int kindOfStage) {
    if (kindOfStage == Consts::Stage::BattleShipAttack || kindOfStage == Consts::Stage::RaidBoss)
        return kBattleShipLook;
    // Areas 0 and 1 share look 0, area 5 gives 4, and anything above 11 stays at 10.
    return std::clamp(areaNumber - 1, 0, 10);
}

float Background::CamX() { return Cam::Get().tf ? Cam::Get().tf->position().x : 0.0f; }

void Background::Init(int area) {
    areaNumber = area;
    // Has to be set before BackgroundStoneManager::Init below, which reads it to decide whether
    // rocks grow. Areas 0 and 1 both give 0, which means no rocks.
    floorColorSwitch = std::max(area - 1, 0);
    // When kindOfStage is 0 or less, the fog changes with every 20 gems: 0 to 19 give 0, 20 to 39
    // give 1, 40 to 59 give 2, and 60 starts over at 0. Other stages use 2.
    fogSwitch = RealTimeData::kindOfStage <= 0 ? (FileManager::GetInt(Consts::File::PlayerGem) / 20) % 3 : 2;
    switch (fogSwitch) {
        case 0:
            Show(TF_FrontFog, false);
            Show(TF_BackFog, false);
            break;
        case 1:
            Show(TF_FrontFog, false);
            Show(TF_BackFog, true);
            FogMoving(-2.0f, 0.0f);
            break;
        default:
            Show(TF_FrontFog, true);
            Show(TF_BackFog, true);
            FogMoving(-20.0f, -80.0f);
            break;
    }
    BackgroundStoneManager::Get().Init();
    // SetLook and SetFloorColor both read look, so it is settled before they run.
    look = LookOf(area, RealTimeData::kindOfStage);
    SetLook();
    SetBGImage();
    SetFloorColor();
    FloorMoving();
}

void Background::SetLook() {
    const auto& skies = engine::SpriteLibrary::List("areaSkyList");
    const auto& bands = engine::SpriteLibrary::List("areaBandList");
    const auto& bandsRight = engine::SpriteLibrary::List("areaBandRightList");
    // A look past the end of a list gives null, which clears that layer's sprite. The ground
    // differs: it keeps its old sprite when the new one is not found.
    auto pick = [&](const std::vector<const engine::Sprite*>& list) {
        return static_cast<size_t>(look) < list.size() ? list[static_cast<size_t>(look)] : nullptr;
    };
    if (SR_BackgoundList.size() > 0 && SR_BackgoundList[0]) SR_BackgoundList[0]->sprite = pick(skies);
    if (SR_BackgoundList.size() > 2 && SR_BackgoundList[2]) SR_BackgoundList[2]->sprite = pick(bands);
    if (SR_BackgoundList.size() > 3 && SR_BackgoundList[3]) SR_BackgoundList[3]->sprite = pick(bandsRight);
    const engine::Sprite* ground = engine::SpriteLibrary::Find(look == kBattleShipLook ? "bg_deck" : "bg_floor");
    for (engine::SpriteRenderer* sr : SR_FloorList) {
        if (sr && ground) sr->sprite = ground;
    }
}

void Background::SetBGImage() {
    if (SR_BackgoundList.size() < 2 || !SR_BackgoundList[1]) return;
    const engine::Sprite* s = Sprites::At(Sprites::Get().backgroundList, engine::Random::RangeInt(0, 2) == 0 ? 1 : 2);
    if (s) SR_BackgoundList[1]->sprite = s;
}

void Background::SetFloorColor() {
    // An index outside the list leaves the current tint, whatever the look.
    if (static_cast<size_t>(floorColorSwitch) >= COL_FloorList.size()) return;
    // The battleship's deck keeps its own steel: tinted with the first area's floor it read as planks.
    engine::Color c =
        look == kBattleShipLook ? engine::Color::white() : COL_FloorList[static_cast<size_t>(floorColorSwitch)];
    for (engine::SpriteRenderer* sr : SR_FloorList) {
        if (sr) sr->color = c;
    }
}

void Background::SetFogColor() {
    if (COL_FogList.empty()) return;
    // Drawn once, so front and back fog share the same colour.
    engine::Color c =
        COL_FogList[static_cast<size_t>(engine::Random::RangeInt(0, static_cast<int>(COL_FogList.size())))];
    for (auto* list : {&SR_FrontFogList, &SR_BackFogList}) {
        for (engine::SpriteRenderer* sr : *list) {
            if (sr) sr->color = c;
        }
    }
}

void Background::SetPlanet(int index) {
    // The index is recorded even when there is no renderer or no sprite for it.
    planet = index;
    if (!SR_Planet) return;
    if (const engine::Sprite* s = Sprites::At(Sprites::Get().planetList, index)) SR_Planet->sprite = s;
}

void Background::FogMoving(float backFogMoveSpeed, float frontFogMoveSpeed) {
    for (engine::Transform* tf : {TF_FrontFog, TF_BackFog}) {
        if (tf) tf->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (RB_FrontFog) RB_FrontFog->SetVelocity({frontFogMoveSpeed, 0.0f});
    if (RB_BackFog) RB_BackFog->SetVelocity({backFogMoveSpeed, 0.0f});
    // The old routines must end first, or two of them would shift the same layer and move it two
    // tiles in one interval.
    StopCoroutine(CO_FogMoving);
    StopCoroutine(CO_BackFogMoving);
    if (TF_FrontFog && !SR_FrontFogList.empty() && SR_FrontFogList[0])
        CO_FogMoving = StartCoroutine(IE_Wrap(TF_FrontFog, SR_FrontFogList[0]->bounds().width, false));
    if (TF_BackFog && !SR_BackFogList.empty() && SR_BackFogList[0])
        CO_BackFogMoving = StartCoroutine(IE_Wrap(TF_BackFog, SR_BackFogList[0]->bounds().width, false));
}

void Background::FloorMoving() {
    if (!TF_Floor || SR_FloorList.empty() || !SR_FloorList[0]) return;
    TF_Floor->SetLocalPosition({0.0f, 0.0f, 0.0f});
    StopCoroutine(CO_FloorMoving);
    // Only this call passes true, so without a floor layer the mask stays where it is and
    // FitToView does not run.
    CO_FloorMoving = StartCoroutine(IE_Wrap(TF_Floor, SR_FloorList[0]->bounds().width, true));
}

// One tile per check: a camera that jumped further catches up over the next checks.
engine::Routine Background::IE_Wrap(engine::Transform* layer, float tileWidth, bool withMask) {
    while (true) {
        float c = CamX();
        engine::Vec3 p = layer->localPosition();
        // With a tile of 50 and the camera at 120, a layer at 0 is below 70 and goes to 50, then
        // to 100 at the next check, where it rests. A drifting layer keeps up only while it moves
        // less than one tile per interval: front fog at -80 covers 16 units in 0.2 seconds. Local
        // x is compared with world x, so the layer's parent has to sit unscaled at x 0.
        if (p.x < c - tileWidth)
            layer->SetLocalPosition({p.x + tileWidth, p.y, p.z});
        else if (p.x > c + tileWidth)
            layer->SetLocalPosition({p.x - tileWidth, p.y, p.z});
        if (withMask && TF_FloorMask) TF_FloorMask->SetLocalPosition({c, 0.0f, 0.0f});
        if (withMask) FitToView();
        co_await YieldInstructionCache::WaitForSeconds(kWrapInterval);
    }
}

void Background::FitToView() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Rect view = cam->viewRect();
    auto fit = [&](engine::SpriteRenderer* sr, engine::Transform* tf, bool uniform) {
        if (!sr || !sr->sprite || !tf) return;
        const engine::Vec2 size = sr->sprite->size;
        // Never shrinks below 1. A view of 40 by 18 over a 32 by 18 picture gives 40 / 32 = 1.25;
        // the uniform case takes the larger of the width and height ratios, so neither side falls
        // short.
        float s = std::max({1.0f, view.width / size.x, uniform ? view.height / size.y : 0.0f});
        tf->SetLocalScale({s, uniform ? s : 1.0f, 1.0f});
    };
    if (!SR_BackgoundList.empty() && SR_BackgoundList[0]) {
        // The parent is scaled, so whatever else hangs under it grows as well.
        fit(SR_BackgoundList[0], SR_BackgoundList[0]->transform()->parent(), true);
    }
    if (TF_FloorMask) fit(TF_FloorMask->gameObject()->GetComponent<engine::SpriteRenderer>(), TF_FloorMask, false);
}

void Background::ChangeDayAndNight() { StartCoroutine(IE_DayAndNight()); }

void Background::ChangeWeatherRainAndSnow() { StartCoroutine(IE_Weather()); }

engine::Routine Background::IE_DayAndNight() {
    engine::SpriteRenderer* sr = SR_BackgoundList.size() > 1 ? SR_BackgoundList[1] : nullptr;
    // Without layer 1 the routine ends for good; filling the list later does not revive it.
    if (!sr) co_return;
    // Red, green and blue are taken once, so a tint given to this layer later is overwritten by
    // the next setAlpha.
    const engine::Color rgb = sr->color;
    auto setAlpha = [&](float a) { sr->color = {rgb.r, rgb.g, rgb.b, a}; };
    co_await YieldInstructionCache::WaitForSeconds(20.0f);
    while (true) {
        float a = 0.0f;
        setAlpha(a);
        while (a < 1.0f) {
            co_await engine::WaitForFixedUpdate();
            // Alpha gains 0.1 per second, so a fade takes about 10 seconds, and with the two holds
            // of 20 a full cycle lasts about 60. The min here and the max below land exactly on 1
            // and 0, which ends the loops.
            a = std::min(1.0f, a + 0.1f * engine::Time::fixedDeltaTime);
            setAlpha(a);
        }
        co_await YieldInstructionCache::WaitForSeconds(20.0f);
        setAlpha(a = 1.0f);
        while (a > 0.0f) {
            co_await engine::WaitForFixedUpdate();
            a = std::max(0.0f, a - 0.1f * engine::Time::fixedDeltaTime);
            setAlpha(a);
        }
        co_await YieldInstructionCache::WaitForSeconds(20.0f);
    }
}

engine::Routine Background::IE_Weather() {
    co_await YieldInstructionCache::WaitForSeconds(static_cast<float>(engine::Random::RangeInt(10, 300)));
    while (true) {
        int weather = engine::Random::RangeInt(0, 2);
        if (static_cast<size_t>(weather) < PS_WeatherList.size() && PS_WeatherList[static_cast<size_t>(weather)])
            PS_WeatherList[static_cast<size_t>(weather)]->Play();
        // Weather 0 also starts the looped sound in entry 1, if the list has one.
        if (weather == 0 && Audio::Get().sfxLoop.size() > 1) Audio::Get().sfxLoop[1]->Play();
        co_await YieldInstructionCache::WaitForSeconds(static_cast<float>(engine::Random::RangeInt(200, 400)));
    }
}
