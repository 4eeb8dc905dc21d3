/*
 * Throws a spinning pod that shows a warning and then fires a ring of lightning balls at the
 * player. Awake builds the firing points and the warning marks once, as children, so they turn
 * with the pod. Init launches the pod and starts IE_Timer, which lets it fall, slows it, shows the
 * marks, waits and calls ShootHommingMagic3. The launch data travels inside the coroutine, not in
 * a field.
 */
#include "weapons/HommingMagic3Shooter.hpp"

#include <string>

#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/HomingSteer.hpp"

void HommingMagic3Shooter::Awake() {
    AttackObject::Awake();
    // A second pass would append the points to the list again and double the number of balls
    // fired.
    if (GO_Container) return;
    GO_Container = AddLook("Container", "homing_pod", 30, false)->gameObject();
    GO_ShowAttackZoneContainer = go->scene()->CreateGameObject("ShowAttackZone", tf);
    for (int i = 0; i < kEmitters; ++i) {
        // The points are spread evenly from 90 degrees on: point 0 lies straight above the centre
        // at kEmitterRadius, and its mark at 1.6 times that distance.
        engine::Vec2 d = HomingSteer::Direction(90.0f + 360.0f * static_cast<float>(i) / kEmitters) * kEmitterRadius;
        engine::GameObject* point = go->scene()->CreateGameObject("LightningBallPos" + std::to_string(i), tf);
        point->transform()->SetLocalPosition({d.x, d.y, 0.0f});
        TF_LightningBallPostionList.push_back(point->transform());
        engine::GameObject* mark = go->scene()->CreateGameObject("Mark", GO_ShowAttackZoneContainer->transform());
        mark->transform()->SetLocalPosition({d.x * 1.6f, d.y * 1.6f, 0.0f});
        mark->transform()->SetLocalScale({0.7f, 0.7f, 1.0f});
        auto* sr = mark->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::SpriteLibrary::Find("zone_circle");
        sr->SetSortingLayerName("Effect");
        sr->sortingOrder = 29;
    }
}

void HommingMagic3Shooter::Init(std::vector<float> data) {
    data.resize(6, 0.0f);
    // Firing hides the container, so a reused pod has to show it again.
    GO_Container->SetActive(true);
    GO_ShowAttackZoneContainer->SetActive(false);
    StopCo();
    if (rb) {
        rb->SetGravityScale(2.0f);
        rb->SetAngularDrag(0.0f);
        rb->SetVelocity({data[0], data[1]});
        rb->SetAngularVelocity(engine::Random::RangeInt(0, 2) == 0 ? -700.0f : 700.0f);
    }
    // The list is moved, so nothing may read it after this line. The coroutine takes it by value,
    // which keeps it alive across the waits.
    co[0] = StartCoroutine(IE_Timer(std::move(data)));
}

engine::Routine HommingMagic3Shooter::IE_Timer(std::vector<float> data) {
    co_await YieldInstructionCache::WaitForSeconds(kFallTime);
    if (rb) {
        // The angular drag brakes the spin, and gravity drops from 2 to 0.1, so the pod hardly
        // gains more falling speed while the marks are shown.
        rb->SetAngularDrag(5.0f);
        rb->SetGravityScale(0.1f);
    }
    GO_ShowAttackZoneContainer->SetActive(true);
    co_await YieldInstructionCache::WaitForSeconds(kWarnTime);
    ShootHommingMagic3(data);
    go->SetActive(false);
}

void HommingMagic3Shooter::ShootHommingMagic3(const std::vector<float>& data) {
    GO_ShowAttackZoneContainer->SetActive(false);
    GO_Container->SetActive(false);
    engine::Transform* player = Player::Get().tf;
    engine::Vec2 centre = Position2D();
    for (engine::Transform* point : TF_LightningBallPostionList) {
        // World positions include the pod's rotation at this moment, so the directions of the ring
        // depend on how far it has spun.
        engine::Vec2 at = point->position().xy();
        engine::Vec2 d = (at - centre).normalized();
        // The values follow the order HommingMagic3::Init reads: layer 12, no owner, power, the
        // direction away from the centre, speed and turn rate.
        Spawn(Consts::Obj::HommingMagic3, at,
              {12.0f, static_cast<float>(engine::kNone), data[2], d.x, d.y, data[3], data[4]}, player);
    }
}
