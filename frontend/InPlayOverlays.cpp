/*
 * Creates what is laid over the running game: the HUD canvas with bars, gauge and score, the blood
 * screen, and the speech bubble. Build stores the canvas transform in a file-level pointer that
 * other code reads through Hud(), so Hud() returns null until Build has run and again after
 * ResetStatics. The bubble is made of world sprites and world text and stands outside the canvas.
 */
#include "frontend/InPlayOverlays.hpp"

#include "core/GM.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/BloodScreen.hpp"
#include "frontend/ChargeGauge.hpp"
#include "frontend/HealthBars.hpp"
#include "frontend/ScoreCounter.hpp"
#include "frontend/TextBubble.hpp"

namespace {
// Not owned: the scene's object behind it can disappear, so ResetStatics must clear it before a
// stale pointer is read.
engine::Transform* hud = nullptr;
}

engine::Transform* InPlayOverlays::Hud() { return hud; }

void InPlayOverlays::ResetStatics() { hud = nullptr; }

void InPlayOverlays::Build(engine::Scene& scene, GM& gm) {
    auto* root = engine::ui::RectTransform::Create(scene, "HUDCanvas");
    root->gameObject()->AddComponent<engine::ui::Canvas>();
    auto* scaler = root->gameObject()->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({kWidth, kHeight});
    // Halfway between matching the width and matching the height, so a screen of another shape
    // affects the scale through both.
    scaler->SetMatchWidthOrHeight(0.5f);
    // Set before the parts are built, since they receive it as their parent.
    hud = root->transform();
    HealthBars::Build(scene, hud);
    ChargeGauge::Build(scene, hud);
    ScoreCounter::Build(scene, hud);

    // Built hidden: the player's damage handling shows it.
    auto* blood = engine::ui::RectTransform::Create(scene, "BloodScreen", root->transform(), false);
    // Anchors in opposite corners with a size delta of zero make the picture cover the whole
    // canvas at any size.
    blood->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    blood->SetSizeDelta({0.0f, 0.0f});
    auto* img = blood->gameObject()->AddComponent<engine::ui::Image>();
    img->sprite = engine::SpriteLibrary::Get("blood_screen");
    // A full-screen picture would otherwise catch the taps meant for what lies below it.
    img->raycastTarget = false;
    blood->gameObject()->AddComponent<BloodScreen>()->img = img;
    // GM gets a plain pointer to the object so that it can be switched on later.
    gm.GO_BloodScreen = blood->gameObject();

    engine::GameObject* bubble = scene.CreateGameObject("TextBubble");
    auto* tb = bubble->AddComponent<TextBubble>();
    // The box is inactive while its parent stays active, so the TextBubble behaviour exists before
    // any text is visible.
    tb->GO_TextBox = scene.CreateGameObject("TextBox", bubble->transform(), false);
    auto* frame = tb->GO_TextBox->AddComponent<engine::SpriteRenderer>();
    frame->sprite = engine::SpriteLibrary::Get("speech_bubble");
    // Sliced drawing lets the box change size without distorting its corners.
    frame->drawMode = engine::SpriteDrawMode::Sliced;
    frame->SetSortingLayerName("UI");
    tb->SR_Box = frame;
    engine::GameObject* text = scene.CreateGameObject("Text", tb->GO_TextBox->transform());
    tb->txt = text->AddComponent<engine::WorldText>();
    tb->txt->color = engine::Color::FromBytes(0x20, 0x20, 0x20);
    tb->txt->fontSize = 0.7f;
    tb->txt->SetSortingLayerName("UI");
    // The text shares the frame's layer, so the higher order is what keeps it in front of the box.
    tb->txt->sortingOrder = 1;
}
