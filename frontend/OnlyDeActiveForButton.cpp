#include "frontend/OnlyDeActiveForButton.hpp"

#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"

void OnlyDeActiveForButton::OnEnable() { StartCoroutine(IE_Timer()); }

void OnlyDeActiveForButton::DeActive() { gameObject()->SetActive(false); }

engine::Routine OnlyDeActiveForButton::IE_Timer() {
    co_await engine::WaitForSecondsRealtime(static_cast<float>(timer));
    if (btn) btn->SetInteractable(true);
    if (GO_afterDoneTimer) GO_afterDoneTimer->SetActive(true);
}
