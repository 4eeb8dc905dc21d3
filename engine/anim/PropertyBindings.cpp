/*
 * Maps a component name and a property name to a function that finds the value on an object and
 * hands back plain function pointers to write and read it. One static table holds the pairs; the
 * built-in ones are put in on first use, and Register adds or replaces entries. Resolve runs an
 * entry's resolver on an object, after which writes go straight through the setter with no further
 * table search. Reference properties also carry a lookup, which turns a name into the pointer that
 * setRef stores.
 */
#include "engine/anim/PropertyBindings.hpp"

#include <map>
#include <utility>

#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {

using Key = std::pair<std::string, std::string>;

// A non-null lookup is what marks a property as a reference: IsReference tests nothing else.
struct Entry {
    PropertyBindings::Resolver resolver = nullptr;
    PropertyBindings::Lookup lookup = nullptr;  // reference properties only
};

// Skipping unchanged values keeps still bones from raising their change stamps every frame.
template <float Vec3::*Field, int Index>
PropertySetter PositionSetter(GameObject& g) {
    // PropertySetter holds plain function pointers, so the lambdas may capture nothing: the axis
    // and the pool index come in as template arguments instead.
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

// The target is the GameObject, not its transform, and transformField stays at -1. A value of
// exactly 0.5 switches the object off, since the test is strictly above.
PropertySetter ActiveSetter(GameObject& g) {
    return {&g, [](void* t, float v) { static_cast<GameObject*>(t)->SetActive(v > 0.5f); },
            [](const void* t) { return static_cast<const GameObject*>(t)->activeSelf() ? 1.0f : 0.0f; }};
}

// Without the component the setter is empty and tests false. With it, a write goes straight to the
// color field, with no check for an unchanged value.
template <typename R, float Color::*Channel>
PropertySetter ColorSetter(GameObject& g) {
    R* r = g.GetComponent<R>();
    if (!r) return {};
    return {r, [](void* t, float v) { static_cast<R*>(t)->color.*Channel = v; },
            [](const void* t) { return static_cast<const R*>(t)->color.*Channel; }};
}

template <typename R>
PropertySetter SpriteSetter(GameObject& g) {
    R* r = g.GetComponent<R>();
    if (!r) return {};
    // operator bool asks for a non-null set, so a function that does nothing stands in for it. get
    // stays null, so a caller must test it before reading a reference property.
    PropertySetter p{r, [](void*, float) {}, nullptr};
    p.setRef = [](void* t, const void* ref) { static_cast<R*>(t)->sprite = static_cast<const Sprite*>(ref); };
    return p;
}

const void* FindSprite(std::string_view name) { return SpriteLibrary::Find(name); }

template <typename R>
void AddRenderer(std::map<Key, Entry, std::less<>>& t, const std::string& name) {
    t[{name, "color.r"}] = {&ColorSetter<R, &Color::r>};
    t[{name, "color.g"}] = {&ColorSetter<R, &Color::g>};
    t[{name, "color.b"}] = {&ColorSetter<R, &Color::b>};
    t[{name, "color.a"}] = {&ColorSetter<R, &Color::a>};
}

// Every built-in animatable property, in one list.
std::map<Key, Entry, std::less<>>& Table() {
    static std::map<Key, Entry, std::less<>> table = [] {
        std::map<Key, Entry, std::less<>> t;
        t[{"", "localPosition.x"}] = {&PositionSetter<&Vec3::x, 0>};
        t[{"", "localPosition.y"}] = {&PositionSetter<&Vec3::y, 1>};
        // Depth only orders the drawing: set directly, outside the pooled bone fields.
        t[{"", "localPosition.z"}] = {&PositionSetter<&Vec3::z, -1>};
        t[{"", "localRotation.z"}] = {&RotationSetter};
        t[{"", "localScale.x"}] = {&ScaleSetter<&Vec3::x, 3>};
        t[{"", "localScale.y"}] = {&ScaleSetter<&Vec3::y, 4>};
        t[{"", "active"}] = {&ActiveSetter};
        AddRenderer<SpriteRenderer>(t, "SpriteRenderer");
        AddRenderer<WorldText>(t, "WorldText");
        AddRenderer<ui::Image>(t, "Image");
        AddRenderer<ui::Text>(t, "Text");
        t[{"SpriteRenderer", "sprite"}] = {&SpriteSetter<SpriteRenderer>, &FindSprite};
        t[{"Image", "sprite"}] = {&SpriteSetter<ui::Image>, &FindSprite};
        return t;
    }();
    return table;
}

// These go through Register, which calls Table(). Doing so inside the table's own initialiser
// would enter a static that is still being built, so they wait for the first FindEntry.
struct BuiltInBehaviours {
    BuiltInBehaviours() {
        PropertyBindings::RegisterBehaviour<SpriteRenderer>("SpriteRenderer");
        PropertyBindings::RegisterBehaviour<WorldText>("WorldText");
        PropertyBindings::RegisterBehaviour<ui::Image>("Image");
        PropertyBindings::RegisterBehaviour<ui::Text>("Text");
    }
};

const Entry* FindEntry(std::string_view component, std::string_view property) {
    static BuiltInBehaviours once;
    auto& t = Table();
    auto it = t.find(Key{std::string(component), std::string(property)});
    // std::map keeps its nodes in place when others are added, so the pointer stays good after
    // later Register calls.
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace

void PropertyBindings::Register(std::string_view component, std::string_view property, Resolver resolver) {
    // Registering a pair again replaces its entry, and the null lookup turns a former reference
    // property into a plain one.
    Table()[{std::string(component), std::string(property)}] = {resolver, nullptr};
}

void PropertyBindings::RegisterReference(std::string_view component, std::string_view property, Resolver resolver,
                                         Lookup lookup) {
    Table()[{std::string(component), std::string(property)}] = {resolver, lookup};
}

bool PropertyBindings::IsKnown(std::string_view component, std::string_view property) {
    return FindEntry(component, property) != nullptr;
}

bool PropertyBindings::IsReference(std::string_view component, std::string_view property) {
    const Entry* e = FindEntry(component, property);
    return e && e->lookup;
}

const void* PropertyBindings::LookupReference(std::string_view component, std::string_view property,
                                              std::string_view name) {
    const Entry* e = FindEntry(component, property);
    return e && e->lookup ? e->lookup(name) : nullptr;
}

PropertySetter PropertyBindings::Resolve(GameObject& object, std::string_view component, std::string_view property) {
    const Entry* e = FindEntry(component, property);
    // The result is empty in two cases: an unknown pair, or a known one whose component the object
    // lacks. IsKnown tells them apart.
    return e ? e->resolver(object) : PropertySetter{};
}

void PropertyBindings::SetEnabled(void* target, float value) {
    // RegisterBehaviour stores the pointer as a Behaviour*, so the cast back from void* must name
    // that same type; a stored T* could give a wrong address if Behaviour were not at its start.
    static_cast<Behaviour*>(target)->SetEnabled(value > 0.5f);
}

float PropertyBindings::GetEnabled(const void* target) {
    return static_cast<const Behaviour*>(target)->enabled() ? 1.0f : 0.0f;
}

}  // namespace engine
