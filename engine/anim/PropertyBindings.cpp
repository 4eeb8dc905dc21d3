#include "engine/anim/PropertyBindings.hpp"

#include <map>
#include <utility>

#include "engine/scene/Transform.hpp"

namespace engine {

namespace {

using Key = std::pair<std::string, std::string>;

// Skipping unchanged values keeps still bones from raising their change stamps every frame.
template <float Vec3::*Field, int Index>
PropertySetter PositionSetter(GameObject& g) {
    return {g.transform(),
            [](void* t, float v) {
                auto* tr = static_cast<Transform*>(t);
                Vec3 p = tr->localPosition();
                if (p.*Field == v) return;
                p.*Field = v;
                tr->SetLocalPosition(p);
            },
            [](const void* t) { return static_cast<const Transform*>(t)->localPosition().*Field; }, Index};
}

template <float Vec3::*Field, int Index>
PropertySetter ScaleSetter(GameObject& g) {
    return {g.transform(),
            [](void* t, float v) {
                auto* tr = static_cast<Transform*>(t);
                Vec3 s = tr->localScale();
                if (s.*Field == v) return;
                s.*Field = v;
                tr->SetLocalScale(s);
            },
            [](const void* t) { return static_cast<const Transform*>(t)->localScale().*Field; }, Index};
}

PropertySetter RotationSetter(GameObject& g) {
    return {g.transform(),
            [](void* t, float v) {
                auto* tr = static_cast<Transform*>(t);
                if (tr->localRotation() != v) tr->SetLocalRotation(v);
            },
            [](const void* t) { return static_cast<const Transform*>(t)->localRotation(); }, 2};
}

PropertySetter ActiveSetter(GameObject& g) {
    return {&g, [](void* t, float v) { static_cast<GameObject*>(t)->SetActive(v > 0.5f); },
            [](const void* t) { return static_cast<const GameObject*>(t)->activeSelf() ? 1.0f : 0.0f; }};
}

std::map<Key, PropertyBindings::Resolver, std::less<>>& Table() {
    static std::map<Key, PropertyBindings::Resolver, std::less<>> table = [] {
        std::map<Key, PropertyBindings::Resolver, std::less<>> t;
        t[{"", "localPosition.x"}] = &PositionSetter<&Vec3::x, 0>;
        t[{"", "localPosition.y"}] = &PositionSetter<&Vec3::y, 1>;
        t[{"", "localRotation.z"}] = &RotationSetter;
        t[{"", "localScale.x"}] = &ScaleSetter<&Vec3::x, 3>;
        t[{"", "localScale.y"}] = &ScaleSetter<&Vec3::y, 4>;
        t[{"", "active"}] = &ActiveSetter;
        return t;
    }();
    return table;
}

}  // namespace

void PropertyBindings::Register(std::string_view component, std::string_view property, Resolver resolver) {
    Table()[{std::string(component), std::string(property)}] = resolver;
}

bool PropertyBindings::IsKnown(std::string_view component, std::string_view property) {
    return Table().count(Key{std::string(component), std::string(property)}) != 0;
}

PropertySetter PropertyBindings::Resolve(GameObject& object, std::string_view component, std::string_view property) {
    auto& t = Table();
    auto it = t.find(Key{std::string(component), std::string(property)});
    if (it == t.end()) return {};
    return it->second(object);
}

void PropertyBindings::SetEnabled(void* target, float value) { static_cast<Behaviour*>(target)->SetEnabled(value > 0.5f); }

float PropertyBindings::GetEnabled(const void* target) {
    return static_cast<const Behaviour*>(target)->enabled() ? 1.0f : 0.0f;
}

}  // namespace engine
