/*
 * Builds the row of quest slots once and then mirrors the quest manager's state into it on each
 * update. Build creates the widgets and keeps their pointers in the slots array, and Refresh
 * copies each QuestSlotView into the slot with the same index. Data also flows back: Refresh
 * writes the screen positions of the reward buttons and of the gem counter into QuestManager. A
 * tap on a reward button goes straight to QuestManager with the slot's number.
 */
#include "frontend/QuestPanel.hpp"

#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/ShowGemCountForTheNextItem.hpp"
#include "frontend/UiKit.hpp"

namespace {
namespace ui = engine::ui;
using ui::TextAnchor;

constexpr float kSlotWidth = 284.0f;
constexpr float kSlotHeight = 150.0f;
// The step is 12 units more than the slot width, which leaves that gap between neighbours.
constexpr float kSlotStep = 296.0f;

// A null object or one without a RectTransform gives a default Vec2, so callers need no check of
// their own.
engine::Vec2 CentreOf(engine::GameObject* go) {
    auto* rt = go ? go->GetComponent<ui::RectTransform>() : nullptr;
    return rt ? rt->worldCenter() : engine::Vec2{};
}
}  // namespace

QuestPanel* QuestPanel::Build(engine::Scene& scene, engine::Transform* panel) {
    auto* self = panel->gameObject()->AddComponent<QuestPanel>();
    // The button callback below captures n by value, so each button keeps its own slot number
    // after the loop ends.
    for (int n = 0; n < QuestManager::kSlots; ++n) {
        const std::string tag = std::to_string(n);
        // The n - 1 centres a row of three: slots 0, 1 and 2 land at x -296, 0 and 296. Another
        // slot count would need another offset.
        auto* rt = UiKit::Element(scene, "GO_Quest" + tag, panel, {0.5f, 0.5f}, {(n - 1) * kSlotStep, -30.0f},
                                  {kSlotWidth, kSlotHeight});
        UiKit::Picture(*rt->gameObject(), "panel", {1.0f, 1.0f, 1.0f, 0.1f});
        Slot& s = self->slots[static_cast<size_t>(n)];
        // A finished quest's slot is its reward button: the warm tint says it can be tapped.
        auto* button =
            UiKit::MakeButton(scene, "BTN_Quest" + tag, rt->transform(), {0.5f, 0.5f}, {0, 0},
                              {kSlotWidth, kSlotHeight}, true, [n] { QuestManager::Get().PushedQuestButton(n); });
        button->gameObject()->GetComponent<ui::Image>()->color = {1.0f, 0.8f, 0.25f, 0.28f};
        s.button = button->gameObject();
        // Hidden until Refresh sees rewardButtonShown for this slot.
        s.button->SetActive(false);
        auto* glow = UiKit::Element(scene, "IMG_NewQuestEffect", rt->transform(), {0.5f, 0.5f}, {0, 0},
                                    {kSlotWidth, kSlotHeight});
        // A plain frame: the tab of the tab frame covered the count along the bottom edge.
        s.highlight = UiKit::Picture(*glow->gameObject(), "ui_frame", UiKit::kAccent);
        s.highlight->raycastTarget = false;
        // Alpha 0 keeps the frame invisible until Refresh writes newQuestEffectAlpha.
        s.highlight->color.a = 0.0f;
        s.icon = UiKit::Icon(scene, rt->transform(), "gem", 60, {-104, 20});
        // Three lines fit: "Defeat the common enemies with bomb" takes them all.
        auto* name = UiKit::Element(scene, "TXT_KindOfQuest", rt->transform(), {0.5f, 0.5f}, {32, 20}, {210, 80});
        s.name = UiKit::Label(scene, name->transform(), "", 20, TextAnchor::MiddleLeft, engine::Color::white(), false);
        auto* trough =
            UiKit::Element(scene, "IMG_QuestBorderLineBG", rt->transform(), {0.5f, 0.5f}, {0, -32}, {248, 10});
        ui::Image* troughImage = trough->gameObject()->AddComponent<ui::Image>();
        troughImage->color = {1.0f, 1.0f, 1.0f, 0.15f};
        troughImage->raycastTarget = false;
        // The bar has the trough's exact place and size, so only the fill amount shows progress.
        auto* bar = UiKit::Element(scene, "IMG_QuestBorderLine", rt->transform(), {0.5f, 0.5f}, {0, -32}, {248, 10});
        s.fill = bar->gameObject()->AddComponent<ui::Image>();
        s.fill->color = UiKit::kAccent;
        s.fill->raycastTarget = false;
        s.fill->type = ui::ImageType::Filled;
        s.fill->SetFillAmount(0.0f);
        auto* amount = UiKit::Element(scene, "TXT_AmountOfQuest", rt->transform(), {0.5f, 0.5f}, {0, -56}, {248, 32});
        s.amount =
            UiKit::Label(scene, amount->transform(), "", 22, TextAnchor::MiddleCenter, UiKit::kMuted, false, true);
    }
    return self;
}

void QuestPanel::Update() { Refresh(); }

// Safe to repeat, since it overwrites widget state and accumulates nothing. Missing widgets are
// skipped one by one.
void QuestPanel::Refresh() {
    QuestManager& q = QuestManager::Get();
    for (size_t n = 0; n < slots.size(); ++n) {
        const QuestSlotView& v = q.GO_QuestList[n];
        Slot& s = slots[n];
        if (s.icon) {
            s.icon->sprite = v.icon;
            // An image without a sprite would still show its plain colour, so an empty slot hides
            // the icon through alpha.
            s.icon->color.a = v.icon ? 1.0f : 0.0f;
        }
        if (s.name) s.name->text = v.name;
        if (s.amount) s.amount->text = v.amountText;
        if (s.fill) s.fill->SetFillAmount(v.fill);
        if (s.highlight) s.highlight->color.a = v.newQuestEffectAlpha;
        // Runs on each update, so SetActive is called only when the state really changes.
        if (s.button && s.button->activeSelf() != v.rewardButtonShown) s.button->SetActive(v.rewardButtonShown);
        // Positions are read again each time, so they follow the panel when it moves. The button's
        // centre is taken even while it is hidden.
        q.rewardButtonPos[n] = CentreOf(s.button);
    }
    q.gemCounterPos = ShowGemCountForTheNextItem::NextItemPosition();
}
