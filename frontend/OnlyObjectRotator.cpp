#include "frontend/OnlyObjectRotator.hpp"

#include "engine/routine/Waits.hpp"
#include "engine/scene/Transform.hpp"

void OnlyObjectRotator::OnEnable() {
    StopCoroutine(co);
    co = StartCoroutine(IE_Rotate());
}

engine::Routine OnlyObjectRotator::IE_Rotate() {
    // One wait made with the component, reused at every step.
    const engine::WaitForSecondsRealtime step(0.02f);
    while (true) {
        co_await step;
        if (TF_Rotator) TF_Rotator->SetLocalRotation(TF_Rotator->localRotation() + rotationSpeed);
    }
}
