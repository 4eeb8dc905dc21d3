/*
 * Places a text box at a world point, fits its frame to the translated line and hides it after a
 * delay. Each Show starts its own timer and leaves earlier ones running; Hide cancels them all.
 */
#include "frontend/TextBubble.hpp"

#include <algorithm>

#include "core/YieldInstructionCache.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frontend/text/LanguageData.hpp"

namespace {
constexpr float kPadX = 0.6f, kPadY = 0.5f, kTail = 0.5f;
}

void TextBubble::Awake() { ClaimCurrent(); }

void TextBubble::Show(engine::Vec2 pos, const std::string& str, float time) {
    gameObject()->transform()->SetPosition({pos.x, pos.y, 0.0f});
    if (GO_TextBox) GO_TextBox->SetActive(true);
    if (txt) {
        txt->text = LanguageData::Txt(str);
        engine::Rect b = txt->bounds();
        if (SR_Box) {
            SR_Box->size = {std::max(b.width + 2.0f * kPadX, 2.0f), b.height + 2.0f * kPadY + kTail};
            // The frame's pivot is at its tail; the text sits centred in the box above it.
            float pivotX = SR_Box->sprite ? SR_Box->sprite->pivot.x : 0.5f;
            // Pivot 0.5 needs no shift; pivot 0.25 on a box 4 wide moves the text 1 to the right.
            txt->transform()->SetLocalPosition(
                {SR_Box->size.x * (0.5f - pivotX), kTail + kPadY + b.height * 0.5f, 0.0f});
        }
    }
    // Drops finished timers so the list does not grow with each line.
    std::erase_if(timers_, [](const engine::Coroutine& c) { return !c.IsRunning(); });
    timers_.push_back(StartCoroutine(IE_Show(time)));
}

void TextBubble::Hide() {
    for (engine::Coroutine& c : timers_) StopCoroutine(c);
    timers_.clear();
    if (GO_TextBox) GO_TextBox->SetActive(false);
}

engine::Routine TextBubble::IE_Show(float time) {
    co_await YieldInstructionCache::WaitForSeconds(time);
    if (GO_TextBox) GO_TextBox->SetActive(false);
}
