#pragma once
#include <array>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// The title widget with the cheapest weapon or armour piece still beyond the gem total, the
/// gems missing and the progress since the last price passed; a tap opens the equipment panel at
/// that piece (singleton).
class ShowGemCountForTheNextItem final : public engine::Behaviour, public engine::Current<ShowGemCountForTheNextItem> {
public:
    /// No price out of reach.
    static constexpr int kNone = 99999;

    /// Scene references; null where the scene has none.
    engine::ui::Image* IMG_NextItem = nullptr;
    /// Also where flying gem icons land.
    engine::ui::Image* IMG_NextItemBG = nullptr;
    engine::ui::Image* IMG_FillerForTheNextItem = nullptr;
    engine::ui::Text* TXT_GemCountForTheNextItem = nullptr;
    engine::ui::Image* IMG_Button = nullptr;

    int gem = 0;
    /// Per row (0 weapons, 1 helms, 2 bracers, 3 boots): the last price within reach and the
    /// first one out of reach.
    std::array<std::array<int, 2>, 4> minMaxList{};
    std::array<const engine::Sprite*, 4> spriteList{};
    std::array<int, 4> itemNumberList{};
    const engine::Sprite* SPR_Temp = nullptr;
    /// {row, index} of the piece shown.
    std::array<int, 2> itemNumber{};
    int beforeItemGemAmount = 0, nextItemGemAmount = kNone;
    float fillAmount = 0.0f;

    ~ShowGemCountForTheNextItem() override {}
    void Awake() override { ClaimCurrent(); }
    void OnEnable() override;

    /// Recomputes and shows the next item from the stored gems.
    void Show();
    /// The widget's button: the equipment panel at the piece shown.
    void PushedButton();
    /// An item is shown, so the button takes taps.
    bool touchable() const { return touchable_; }

    /// Where reward gems fly to: the widget's item background, in canvas world space (the origin
    /// when the scene has no widget).
    static engine::Vec2 NextItemPosition();

private:
    engine::Routine CO_Fill();
    engine::Coroutine co;
    bool touchable_ = false;
};
