/*
 * Flies an icon in a straight line to a widget. The pooled object runs the routine, while the
 * visible icon is a separate object under the screen canvas, built once and reused by later
 * flights. Init resets that icon from the spawn data and starts IE_Fly, which calls Place at each
 * step. At the end the pooled object switches itself off, and OnDisable hides the icon with it.
 */
#include "frontend/FlyingItemImageForUI.hpp"

#include <algorithm>

#include "core/Calc.hpp"
#include "core/Sprites.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/CanvasList.hpp"

namespace {

engine::ui::Image* AddImage(engine::ui::RectTransform* rt, const char* sprite, float size) {
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({size, size});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    auto* img = rt->gameObject()->AddComponent<engine::ui::Image>();
    img->sprite = sprite ? engine::SpriteLibrary::Get(sprite) : nullptr;
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

}  // namespace

void FlyingItemImageForUI::Build() {
    // A set tf means the icon exists. If the scene or the canvas is missing, tf stays null and the
    // next Init tries again.
    if (tf) return;
    engine::Scene* s = gameObject()->scene();
    engine::GameObject* canvas = CanvasList::Get().gameObject();
    if (!s || !canvas) return;
    // Built last under the canvas, so the icons fly over every screen.
    tf = engine::ui::RectTransform::Create(*s, "FlyingItemImageForUI", canvas->transform(), false);
    tf->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    tf->SetSizeDelta({kIconSize, kIconSize});
    auto* ring = engine::ui::RectTransform::Create(*s, "IMG_BeadCircle", tf->transform());
    IMG_BeadCircle = AddImage(ring, "bead_ring", kIconSize * 1.3f);
    TF_IMG_Item = engine::ui::RectTransform::Create(*s, "IMG_Item", tf->transform());
    IMG_Item = AddImage(TF_IMG_Item, nullptr, kIconSize);
    auto* badge = engine::ui::RectTransform::Create(*s, "GO_SideMech", TF_IMG_Item->transform());
    AddImage(badge, "side_mech_badge", kIconSize * 0.45f);
    badge->SetAnchoredPosition({kIconSize * 0.35f, -kIconSize * 0.35f});
    GO_SideMech = badge->gameObject();
}

void FlyingItemImageForUI::Init(float x, float y, std::vector<float> data) {
    // Padding with zeros keeps the fixed indexes below in range when the caller passes a shorter
    // list.
    data.resize(7, 0.0f);
    spawnData = data;
    ++initCount;
    Build();
    if (!tf) return;
    // The copy is reused, so the badge, ring, scales and rotations of the last flight are set back
    // before the new one.
    GO_SideMech->SetActive(false);
    kind = static_cast<int>(data[0]);
    // A size of 10 gives scale 1 and a size of 5 gives 0.5.
    const float size = data[2] * 0.1f;
    IMG_BeadCircle->SetEnabled(kind == 10);
    tf->SetLocalScale({1.0f, 1.0f});
    TF_IMG_Item->SetLocalScale({size, size});
    const int number = static_cast<int>(data[1]);
    if (kind == 10) {
        IMG_Item->sprite = Calc::GetBeadSprite(number);
        GO_SideMech->SetActive(Calc::GetBeadGrade(number) == 1);
        IMG_Item->color = {1.0f, 1.0f, 0.5f, 1.0f};
    } else {
        IMG_Item->sprite = Sprites::At(Sprites::Get().gemSpriteList, number);
        IMG_Item->color = engine::Color::white();
    }
    TF_IMG_Item->SetLocalRotation(0.0f);
    tf->SetLocalRotation(0.0f);
    startPos = {x, y};
    startSize = {size, size};
    endPos = {data[3], data[4]};
    isAnchoredPos = data[5] == 1.0f;
    tf->gameObject()->SetActive(true);
    // A flight still running on this copy is stopped, or two routines would move the same icon.
    StopCoroutine(CO_Fly);
    CO_Fly = StartCoroutine(IE_Fly());
}

void FlyingItemImageForUI::Place(float t) {
    // Only the position uses the clamped value; the shrinking below works on t itself.
    const float c = std::clamp(t, 0.0f, 1.0f);
    const engine::Vec2 p = startPos + (endPos - startPos) * c;
    if (isAnchoredPos)
        tf->SetAnchoredPosition(p);
    else
        tf->transform()->SetPosition({p.x, p.y, 0.0f});
    tf->SetLocalRotation(tf->transform()->localRotation() + rotSpeed);
    if (t > 0.5f) {
        // The scale drops in one step when the second half begins: it is full at t 0.5, 0.725 at
        // 0.55 and 0.525 at 0.95. It is taken from startSize each time, so the shrinking does not
        // build up.
        const float shrink = 1.0f - std::min(t * 0.5f, 1.0f);
        TF_IMG_Item->SetLocalScale({startSize.x * shrink, startSize.y * shrink});
    }
}

engine::Routine FlyingItemImageForUI::IE_Fly() {
    rotSpeed = 0.0f;
    if (kind == 0) {
        // Degrees added per step, so a gem turns 300 to 600 degrees in 20 steps; other kinds keep
        // 0 and do not spin.
        rotSpeed = engine::Random::RangeFloat(15.0f, 30.0f);
        if (engine::Random::RangeInt(0, 2) == 1) rotSpeed = -rotSpeed;
    }
    for (steps = 0; steps < kSteps; ++steps) {
        Place(static_cast<float>(steps) / static_cast<float>(kSteps));
        co_await engine::WaitForSecondsRealtime(kStepSeconds);
    }
    // Switching off the pooled object also triggers OnDisable, which hides the icon on the canvas.
    gameObject()->SetActive(false);
}

void FlyingItemImageForUI::OnDisable() {
    // The icon is not a child of this object, so it would stay on screen without this. It is null
    // if no flight was ever built.
    if (tf) tf->gameObject()->SetActive(false);
}
