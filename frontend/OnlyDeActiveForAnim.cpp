#include "frontend/OnlyDeActiveForAnim.hpp"

#include "engine/scene/GameObject.hpp"

const engine::AnimEventTable& OnlyDeActiveForAnim::animEventTable() const {
    static const auto table = engine::AnimEventTable::Of<OnlyDeActiveForAnim>({
        {"DeActive", &OnlyDeActiveForAnim::DeActive},
    });
    return table;
}

void OnlyDeActiveForAnim::DeActive() { (go ? go : gameObject())->SetActive(false); }
