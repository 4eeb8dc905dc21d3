/*
 * Shows an arrow at the screen edge for a set time and then retires the object that asked for it.
 * Dress creates the arrow on the HUD canvas, so that canvas must exist beforehand. Init starts one
 * of two coroutines, which place and tint the arrow, wait, and call End. The arrow is not a child
 * of this behaviour's object, so OnDisable has to switch it off explicitly.
 */
#include "frontend/HUD_OutOfScreenTheTarget.hpp"

#include "core/Calc.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/InPlayOverlays.hpp"

void HUD_OutOfScreenTheTarget::Dress(engine::GameObject& root) {
    auto* self = root.AddComponent<HUD_OutOfScreenTheTarget>();
    auto* rect = engine::ui::RectTransform::Create(*root.scene(), "OutOfScreenArrow", InPlayOverlays::Hud(), false);
    rect->SetSizeDelta({120.0f, 120.0f});
    rect->SetPivot({1.0f, 0.5f});  // the tip touches the edge
    self->tf = rect;
    self->IMG_Arrow = rect->gameObject()->AddComponent<engine::ui::Image>();
    self->IMG_Arrow->sprite = engine::SpriteLibrary::Get("hud_arrow");
    self->IMG_Arrow->raycastTarget = false;
}

void HUD_OutOfScreenTheTarget::Awake() {
    // The reference size is a fallback for when no canvas is registered; otherwise the first
    // listed canvas gives the real size.
    canvasSizeDelta = {InPlayOverlays::kWidth, InPlayOverlays::kHeight};
    if (!CanvasList::Get().TF_CanvasList.empty()) canvasSizeDelta = CanvasList::Get().TF_CanvasList.front().size();
}

void HUD_OutOfScreenTheTarget::OnDisable() {
    if (tf) tf->gameObject()->SetActive(false);
}

void HUD_OutOfScreenTheTarget::Init(float posX, int isSpawnFromTheSky, float time, int cloakNumber) {
    if (isSpawnFromTheSky == 0)
        StartCoroutine(IE_ShowOnlyLeftOrRight(posX, time));
    else if (isSpawnFromTheSky == 1)
        StartCoroutine(IE_ShowXposOnTheUpScreenEdge(posX, time, cloakNumber));
}

// Activates the arrow before setting its transform, since both Dress and OnDisable leave it
// inactive.
void HUD_OutOfScreenTheTarget::Place(engine::Vec2 pos, engine::Vec2 scale, float rotation) {
    if (!tf) return;
    tf->gameObject()->SetActive(true);
    tf->SetLocalScale(scale);
    tf->SetAnchoredPosition(pos);
    tf->SetLocalRotation(rotation);
}

engine::Routine HUD_OutOfScreenTheTarget::IE_ShowOnlyLeftOrRight(float posX, float time) {
    // Just the sign of posX matters here, and exactly 0 counts as left. On a canvas 1280 wide the
    // arrow lands at x = 640 or -640, at mid height.
    const bool right = posX > 0.0f;
    newPos = {canvasSizeDelta.x * 0.5f * (right ? 1.0f : -1.0f), 0.0f};
    // A scale of -1 mirrors the picture around its pivot, so the same tip touches the left edge.
    Place(newPos, {right ? 1.0f : -1.0f, 1.0f}, 0.0f);
    if (IMG_Arrow) IMG_Arrow->color = {1.0f, 0.0f, 0.0f, 1.0f};
    co_await YieldInstructionCache::WaitForSeconds(time);
    End();
}

engine::Routine HUD_OutOfScreenTheTarget::IE_ShowXposOnTheUpScreenEdge(float posX, float time, int cloakNumber) {
    engine::Vec2 canvas = Calc::WorldPosToCanvasPos({posX, 0.0f});
    // The converted point supplies x alone; y is the canvas's upper edge, half its height above
    // the centre.
    newPos = {canvas.x, canvasSizeDelta.y * 0.5f};
    Place(newPos, {0.3f, 0.3f}, 90.0f);
    // A cloak number outside the table leaves the arrow in the colour it already had.
    if (IMG_Arrow && cloakNumber >= 0 && static_cast<size_t>(cloakNumber) < VariousInfo::cloakInfo.size()) {
        const Color32 c = VariousInfo::cloakInfo[static_cast<size_t>(cloakNumber)].C;
        IMG_Arrow->color = engine::Color::FromBytes(c.r, c.g, c.b, c.a);
    }
    co_await YieldInstructionCache::WaitForSeconds(time);
    End();
}

// Parks the arrow first, then deactivates this object, which in turn hides the arrow through
// OnDisable.
void HUD_OutOfScreenTheTarget::End() {
    if (tf) tf->SetAnchoredPosition(kParked);
    gameObject()->SetActive(false);
}
