#include "frontend/ShowGemCountForTheNextItem.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/CanvasList.hpp"

engine::Vec2 ShowGemCountForTheNextItem::NextItemPosition() {
    CanvasList* c = CanvasList::instance;
    engine::GameObject* widget = c ? c->GO_ShowGemCountForTheNextItem : nullptr;
    if (!widget) return {};
    // The first child is the gem picture.
    engine::Transform* tf = widget->transform();
    engine::GameObject* target = tf->childCount() > 0 ? tf->GetChild(0)->gameObject() : widget;
    auto* rt = target->GetComponent<engine::ui::RectTransform>();
    return rt ? rt->worldCenter() : engine::Vec2{};
}
