/*
 * Shows where an attack is about to land, as a line or a circle, and switches its own object off
 * when the time is up. Dress builds the child objects, Awake finds them again, and each Init hides
 * both pictures, sizes the chosen one, hands it to GM::ShowDangerZone and starts the timer. The
 * order in which Dress creates the children matters, because Awake finds some of them by name and
 * others by position.
 */
#include "enemies/JustShowTheAttackZone.hpp"

#include "core/GM.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/render/SpriteChild.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace {

engine::SpriteRenderer* Warning(engine::GameObject& parent, const char* name, const char* sprite,
                                engine::Vec2 pivotOffset) {
    engine::SpriteRenderer* sr = engine::AddSpriteChild(*parent.transform(), name, sprite, 0, "Effect");
    sr->transform()->SetLocalPosition({pivotOffset.x, pivotOffset.y, 0.0f});
    // Starts fully transparent, so a fresh object shows no zone before Init picks one.
    sr->color = {1.0f, 1.0f, 1.0f, 0.0f};
    return sr;
}

}  // namespace

void JustShowTheAttackZone::Dress(engine::GameObject& root) {
    root.AddComponent<JustShowTheAttackZone>();
    engine::GameObject* start = root.scene()->CreateGameObject("StartPosition", root.transform());
    // The line hangs under the rotator and the rotator under the start point, so turning the
    // rotator swings the line about its near end instead of its middle.
    engine::GameObject* rotator = root.scene()->CreateGameObject("Rotator", start->transform());
    Warning(*rotator, "SR_Line", "zone_line", {0.0f, 0.0f});
    Warning(root, "SR_Circle", "zone_circle", {0.0f, 0.0f});
}

void JustShowTheAttackZone::Awake() {
    go = gameObject();
    tf = transform();
    for (engine::Transform* c : tf->children()) {
        if (c->gameObject()->name() == "StartPosition")
            TF_StartPosition = c;
        else if (c->gameObject()->name() == "SR_Circle")
            SR_Circle = c->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
    // The rotator and the line are taken as first children, not by name, so a child created ahead
    // of them in Dress would be picked up instead.
    if (TF_StartPosition && !TF_StartPosition->children().empty()) {
        TF_Rotator = TF_StartPosition->children().front();
        if (!TF_Rotator->children().empty()) {
            SR_Line = TF_Rotator->children().front()->gameObject()->GetComponent<engine::SpriteRenderer>();
        }
    }
}

void JustShowTheAttackZone::Init(std::vector<float> data) {
    // A timer left from an earlier Init would switch the object off in the middle of the new
    // warning.
    StopCoroutine(co);
    // Missing values become zero and extra ones are cut: {1, 0.5, 4} is a circle of size 4 shown
    // for 0.5 seconds.
    data.resize(6, 0.0f);
    int shape = static_cast<int>(data[0]);
    float time = data[1];
    // Both are hidden because the previous use may have shown the other shape.
    for (engine::SpriteRenderer* sr : {SR_Line, SR_Circle}) {
        if (sr) sr->color.a = 0.0f;
    }
    if (shape == 0) {
        SetLine(data[2], data[3], data[4], data[5]);
        GM::Get().ShowDangerZone(SR_Line, time);
    } else if (shape == 1) {
        SetCircle(data[2]);
        GM::Get().ShowDangerZone(SR_Circle, time);
    }
    // Runs for an unknown shape too, so the object still switches itself off.
    co = StartCoroutine(IE_Timer(time));
}

void JustShowTheAttackZone::SetLine(float width, float height, float startPosition, float angle) {
    // A world position at height 0, wherever the object itself was spawned.
    if (TF_StartPosition) TF_StartPosition->SetPosition({startPosition, 0.0f, 0.0f});
    if (SR_Line) {
        // Both pictures are one unit across; the line grows from the start point along its x.
        SR_Line->transform()->SetLocalScale({width, height, 1.0f});
        // The picture is centred on its own origin, so it moves by half its width: a width of 8
        // puts the centre at 4 and the line covers 0 to 8.
        SR_Line->transform()->SetLocalPosition({width * 0.5f, 0.0f, 0.0f});
    }
    if (TF_Rotator) TF_Rotator->SetLocalRotation(angle);
}

void JustShowTheAttackZone::SetCircle(float size) {
    if (SR_Circle) SR_Circle->transform()->SetLocalScale({size, size, 1.0f});
}

engine::Routine JustShowTheAttackZone::IE_Timer(float time) {
    co_await YieldInstructionCache::WaitForSeconds(time);
    go->SetActive(false);
}
