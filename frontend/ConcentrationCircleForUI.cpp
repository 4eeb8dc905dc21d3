/*
 * Show waits frame by frame until the new-item popup has closed, then makes the ring opaque and
 * restarts its pulse; disabling the object makes the ring transparent again.
 */
#include "frontend/ConcentrationCircleForUI.hpp"

#include "core/GM.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/CanvasList.hpp"

void ConcentrationCircleForUI::Show() { StartCoroutine(IE_Show()); }

void ConcentrationCircleForUI::OnDisable() {
    if (IMG_ConcentrationCircleForUI) IMG_ConcentrationCircleForUI->color.a = 0.0f;
}

engine::Routine ConcentrationCircleForUI::IE_Show() {
    while (CanvasList::IsOpen(GM::Get().GO_PopupNewItemContainer)) co_await engine::NextFrame();
    if (IMG_ConcentrationCircleForUI) IMG_ConcentrationCircleForUI->color.a = 1.0f;
    ++plays;
    // Stopping the earlier pulse first keeps two routines from writing the scale in turn.
    StopCoroutine(CO_Pulse);
    CO_Pulse = StartCoroutine(IE_Pulse());
}

// The ring swells from the button's size and settles back, on real time.
engine::Routine ConcentrationCircleForUI::IE_Pulse() {
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    constexpr int kSteps = 45;
    for (int i = 0; i <= kSteps; ++i) {
        float t = static_cast<float>(i) / kSteps;
        // A triangle wave: the scale is 1 at t 0, close to 1.35 halfway and 1 again at t 1. The
        // steps are 0.9 / 45 = 0.02 real seconds apart.
        float s = 1.0f + 0.35f * (t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f);
        if (rect) rect->SetLocalScale({s, s});
        co_await engine::WaitForSecondsRealtime(kPulseSeconds / kSteps);
    }
}
