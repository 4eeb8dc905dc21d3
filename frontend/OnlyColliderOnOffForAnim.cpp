#include "frontend/OnlyColliderOnOffForAnim.hpp"

#include "engine/physics/Collider2D.hpp"

const engine::AnimEventTable& OnlyColliderOnOffForAnim::animEventTable() const {
    static const auto table = engine::AnimEventTable::Of<OnlyColliderOnOffForAnim>({
        {"ColliderSwtich", &OnlyColliderOnOffForAnim::ColliderSwtich},
        {"ColliderFastOffOn", &OnlyColliderOnOffForAnim::ColliderFastOffOn},
    });
    return table;
}

void OnlyColliderOnOffForAnim::ColliderSwtich(int swt) {
    if (col) col->SetEnabled(swt == 1);
}

void OnlyColliderOnOffForAnim::ColliderFastOffOn() {
    if (!col) return;
    col->SetEnabled(false);
    col->SetEnabled(true);
}
