/*
 * Moves the camera body after the player or, in the two special stage kinds, after living enemies
 * once he is dead. Init stops running routines, loads the settings of the mode and starts one
 * follow routine, which closes a fraction of the gap to targetCamPos at each physics step. Shaking
 * moves only the child TF_CAM, so it does not disturb the follow. The death zoom writes the lens
 * and the body itself, and runs on real time so that slow motion does not hold it back.
 */
#include "core/Cam.hpp"

#include <algorithm>

#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/PlayerFacts.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

using engine::Time;
using engine::Vec2;
using engine::Vec3;

namespace {
// Scales the view of the special modes: size 12 becomes 14.4 and height 7 becomes 8.4.
constexpr float kModeFactor = 1.2f;

// Falls back to 0 when the player has no body, which draws the follow towards the world's centre.
float PlayerX() {
    engine::Transform* body = engine::CurrentAs<PlayerFacts>::Get().Body();
    return body ? body->position().x : 0.0f;
}
}  // namespace

Cam* Cam::Build(engine::Scene& scene) {
    engine::GameObject* body = scene.CreateGameObject("Cam", nullptr, false);
    body->transform()->SetPosition({0.0f, 7.0f, -10.0f});
    engine::GameObject* child = scene.CreateGameObject("TF_CAM", body->transform());
    child->SetTag("MainCamera");
    auto* camera = child->AddComponent<engine::Camera>();
    camera->orthographicSize = 12.0f;
    auto* rigid = body->AddComponent<engine::Rigidbody2D>();
    // The body only carries the position the follow writes.
    rigid->SetBodyType(engine::RigidbodyType2D::Kinematic);
    rigid->SetGravityScale(0.0f);
    auto* c = body->AddComponent<Cam>();
    c->tf = body->transform();
    c->TF_CAM = child->transform();
    c->cam = camera;
    c->rb = rigid;
    // Activation comes after the fields are set because Awake reads tf and cam; without cam it
    // would leave defaultScreenSize at zero.
    body->SetActive(true);
    return c;
}

void Cam::Awake() {
    ClaimCurrent();
    if (!tf) tf = gameObject()->transform();
    if (cam) {
        // The top-right pixel is turned into a world position. For a 16:9 view of size 12 centred
        // on (0, 7) that is about (21.33, 19).
        Vec3 corner = cam->ScreenToWorldPoint(
            {static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight()), 0.0f});
        defaultScreenSize = corner.xy();
    }
    screenSize = defaultScreenSize;
}

// The old routines are stopped first, so none can overwrite the values set below. ChangeCamMod
// must run before the lens and the body are written, since it supplies zoomAmount and camPos.
void Cam::Init(const std::string& modName) {
    mod = modName;
    StopAllCoroutines();
    co = {};
    CO_ZoomInAndOutForCharacterDie = {};
    GM::SetTimeScale(1.0f);
    ChangeCamMod(mod);
    // A shake that was cut off leaves its last offset behind, so the child is centred again.
    if (TF_CAM) TF_CAM->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (cam) cam->orthographicSize = zoomAmount;
    if (tf) tf->SetPosition(camPos);
    targetCamPos = camPos;
    if (mod == "Mod_BattleShipAttack")
        co = StartCoroutine(IE_MovingForMod(Consts::Stage::BattleShipAttack));
    else if (mod == "Mod_RaidBoss")
        co = StartCoroutine(IE_MovingForMod(Consts::Stage::RaidBoss));
    else
        co = StartCoroutine(IE_MovingForMod_Area());
}

// Changes fields only; Init is what applies them to the lens and the body. It also replaces the
// slow speed that IE_MovingForMod sets on an empty field.
void Cam::ChangeCamMod(const std::string& modName) {
    if (modName == "Mod_BattleShipAttack" || modName == "Mod_RaidBoss") {
        screenSize = defaultScreenSize * kModeFactor;
        zoomAmount = defaultZoomAmount * kModeFactor;
        camPos = {defaultCamPos.x, defaultCamPos.y * kModeFactor, defaultCamPos.z};
        camMovingSpeed = 0.05f;
    } else {
        screenSize = defaultScreenSize;
        zoomAmount = defaultZoomAmount;
        camPos = defaultCamPos;
        camMovingSpeed = defaultCamMovingSpeed;
    }
}

void Cam::MoveBody(Vec2 delta) {
    if (!tf) return;
    // Writing the transform teleports the kinematic body at the next step.
    Vec3 p = tf->position();
    tf->SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

engine::Routine Cam::IE_MovingForMod_Area() {
    for (;;) {
        // The wait stands at the head of the loop so that the continue below still gives up
        // control instead of spinning.
        co_await engine::WaitForFixedUpdate();
        if (!RealTimeData::playerIsActive || !tf) continue;
        Vec3 p = tf->position();
        targetCamPos = {PlayerX(), camPos.y, p.z};
        // At full boost the default speed of 0.013 becomes 0.0195 of the gap per step.
        float k = camMovingSpeed * AddMultiplyCamSpeed();
        MoveBody({(targetCamPos.x - p.x) * k, (targetCamPos.y - p.y) * k});
    }
}

float Cam::AddMultiplyCamSpeed() {
    tempInt = Calc::CheckEnemyIfOutOfCamera(2.0f);
    float camX = tf ? tf->position().x : 0.0f;
    float playerX = PlayerX();
    bool playerLeft = playerX<camX, playerRight = playerX> camX;
    float step = Time::fixedDeltaTime;
    auto grow = [&](float& v) {
        // The boosts start at 0, and the lower clamp lifts them to 1 on first use. With a step of
        // 0.02, going from 1 to 1.5 takes about 25 calls.
        v = std::clamp(v + step, 1.0f, 1.5f);
        return v;
    };
    // Enemies on both sides use the left boost, whichever side the player is on.
    if (tempInt == 2 || (tempInt == -1 && playerLeft)) return grow(addMultiplyCamSpeed[0]);
    if (tempInt == 1 && playerRight) return grow(addMultiplyCamSpeed[1]);
    // Without a reason to hurry the boost fades at half the rate it grew, and the other side is
    // reset so that only one fades at a time.
    if (addMultiplyCamSpeed[0] > 1.0f) {
        addMultiplyCamSpeed[1] = 1.0f;
        addMultiplyCamSpeed[0] = std::max(1.0f, addMultiplyCamSpeed[0] - step * 0.5f);
        return addMultiplyCamSpeed[0];
    }
    if (addMultiplyCamSpeed[1] > 1.0f) {
        addMultiplyCamSpeed[0] = 1.0f;
        addMultiplyCamSpeed[1] = std::max(1.0f, addMultiplyCamSpeed[1] - step * 0.5f);
        return addMultiplyCamSpeed[1];
    }
    return 1.0f;
}

engine::Routine Cam::IE_MovingForMod(int stageKind) {
    float changeTimer = 2.0f;
    int targetSlot = 0;
    bool playerView = true;
    while (RealTimeData::kindOfStage == stageKind) {
        co_await engine::WaitForFixedUpdate();
        // The stage can change during the wait, so it is tested again before the camera is moved.
        if (RealTimeData::kindOfStage != stageKind || !tf) break;
        float step = Time::fixedDeltaTime;
        if (PlayerFacts::Alive()) {
            targetCamPos.x = PlayerX();
            targetCamPos.y = camPos.y;
        } else if (playerView) {
            // After the player's death the view holds his last position for two seconds. The timer
            // then stands at 0, which makes the enemy branch pick a target at once.
            changeTimer -= step;
            if (changeTimer <= 0.0f) {
                changeTimer = 0.0f;
                playerView = false;
            }
        } else if (Calc::IsEmptyField()) {
            camMovingSpeed = 0.003f;
            targetCamPos = {0.0f, camPos.y, camPos.z};
        } else {
            // The random pick can return kNone, so the slot is checked before it is used as an
            // index.
            bool slotValid = targetSlot >= 0 && targetSlot < AllObjectsInfo::ArrayLength;
            if (changeTimer <= 0.0f || !slotValid ||
                AllObjectsInfo::enemy[static_cast<size_t>(targetSlot)].hp <= 0.0f) {
                targetSlot = Calc::FindRandomEnemyNumber();
                changeTimer = 10.0f;
            } else {
                changeTimer -= step;
            }
            // A field object alone leaves no enemy to pick: keep the old target.
            if (targetSlot >= 0 && targetSlot < AllObjectsInfo::ArrayLength)
                targetCamPos = {AllObjectsInfo::enemy[static_cast<size_t>(targetSlot)].pos.x, camPos.y, camPos.z};
        }
        Vec3 p = tf->position();
        MoveBody({camMovingSpeed * (targetCamPos.x - p.x), camMovingSpeed * (targetCamPos.y - p.y)});
    }
}

// No handle is kept, so shakes can overlap; they write the same offset, and the first to finish
// centres it for a moment.
void Cam::Shake(float duration, float mag) { StartCoroutine(IE_Shake(duration, mag)); }

engine::Routine Cam::IE_Shake(float duration, float mag) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (TF_CAM) {
            float r1 = engine::Random::RangeFloat(-1.0f, 1.0f);
            float r2 = engine::Random::RangeFloat(-1.0f, 1.0f);
            TF_CAM->SetLocalPosition({r1 * mag, r2 * mag, 0.0f});
        }
        elapsed += Time::fixedDeltaTime;
        co_await engine::WaitForFixedUpdate();
    }
    if (TF_CAM) TF_CAM->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void Cam::ZoomInAndOutForCharacterDie(engine::Transform* TF_Target, int slowmotionOff) {
    // Two zooms at once would both write the lens and the body, so the earlier one is stopped.
    StopCoroutine(CO_ZoomInAndOutForCharacterDie);
    CO_ZoomInAndOutForCharacterDie = StartCoroutine(IE_ZoomInAndOutForCharacterDie(TF_Target, slowmotionOff));
}

// TF_Target is read again after each wait, so it has to outlive the zoom-in.
engine::Routine Cam::IE_ZoomInAndOutForCharacterDie(engine::Transform* TF_Target, int slowmotionOff) {
    if (!cam) co_return;
    const float rate = slowmotionOff == 0 ? 3.0f : 20.0f;
    // Each pass closes only a share of the gap, so the loop settles for 0.1 above the target: from
    // 12 down to 5.1 at most.
    while (cam->orthographicSize > targetZoomAmount + 0.1f) {
        float size = cam->orthographicSize;
        size += (targetZoomAmount - size) * GM::kBaseStep * rate;
        // Keeps a large step from carrying the lens past the target.
        cam->orthographicSize = std::max(size, targetZoomAmount);
        if (TF_Target && tf) {
            Vec3 t = TF_Target->position();
            tf->SetPosition({t.x, t.y, camPos.z});
        }
        co_await engine::WaitForSecondsRealtime(GM::kBaseStep);
    }
    while (Time::timeScale != 1.0f) co_await engine::NextFrame();
    cam->orthographicSize = zoomAmount;
    if (tf) tf->SetPosition({tf->position().x, defaultCamPos.y, camPos.z});
    CO_ZoomInAndOutForCharacterDie = {};
}
