/*
 * Turns a fighter rig into a spider mech by swapping the pictures on its bones, leaving the
 * skeleton as it is. Dress works on the chest's children and returns the chest, which AddPart then
 * needs to put extra pictures on the hull's sorting layer. SpiderGait supplies the matching choice
 * of clips as a table of slots and list entries.
 */
#include "enemies/MechRig.hpp"

#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {

// Returns null for a missing root, path or renderer, so callers need just one test.
engine::SpriteRenderer* RendererAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// A part the rig lacks is skipped, and a null sprite name blanks the picture.
void Show(engine::Transform* root, const char* path, const char* sprite) {
    if (engine::SpriteRenderer* sr = RendererAt(root, path))
        sr->sprite = sprite ? engine::SpriteLibrary::Find(sprite) : nullptr;
}

}  // namespace

engine::Transform* MechRig::Dress(engine::Transform& root, const Look& look) {
    engine::Transform* chest = root.Find("Rig/Body/Chest");
    if (!chest) return nullptr;
    // Only the pictures are cleared; the objects stay active, so anything hanging from these bones
    // remains. The cloak below is switched off as a whole object.
    for (const char* p : {"Neck/Head/HeadImg", "Neck/NeckImg", "ArmF/ForeArm/FistImg", "ArmB/ForeArm/FistImg"}) {
        Show(chest, p, nullptr);
    }
    if (engine::Transform* cloak = chest->Find("Neck/Cloak")) cloak->gameObject()->SetActive(false);
    Show(chest, "TorsoImg", look.hull);
    // The upper arms get the same picture as the thighs because the arms serve as the front legs.
    for (const char* p : {"LegF/ThighImg", "LegB/ThighImg", "ArmF/UpperArmImg", "ArmB/UpperArmImg"}) {
        Show(chest, p, look.upperLeg);
    }
    Show(chest, "LegF/Shin/ShinImg", look.lowerLeg);
    Show(chest, "LegB/Shin/ShinImg", look.lowerLeg);
    Show(chest, "ArmF/ForeArm/ForeArmImg", look.claw);
    Show(chest, "ArmB/ForeArm/ForeArmImg", look.claw);
    return chest;
}

engine::SpriteRenderer* MechRig::AddPart(engine::Transform& chest, engine::Transform& parent, const char* name,
                                         engine::Vec3 at, const char* sprite, int order) {
    engine::GameObject* g = chest.gameObject()->scene()->CreateGameObject(name, &parent);
    g->transform()->SetLocalPosition(at);
    auto* sr = g->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite ? engine::SpriteLibrary::Find(sprite) : nullptr;
    // The torso is looked up from the chest, not from parent, so a part on a limb still sorts with
    // the hull. Without a torso picture the renderer keeps its default layer.
    if (engine::SpriteRenderer* torso = RendererAt(&chest, "TorsoImg")) sr->sortingLayerID = torso->sortingLayerID;
    sr->sortingOrder = order;
    return sr;
}

// Built once on the first call and shared, so the reference stays valid. Each entry holds a
// pointer to a member of AnimClips, so the caller applies it to its own AnimClips object, and the
// index must exist in that list.
const std::array<MechRig::ClipPick, 7>& MechRig::SpiderGait() {
    // The fighter's run would stand the hull up on its legs; the mech walks its own gait.
    static const std::array<ClipPick, 7> gait{{
        {"Figgan_Landing0", &AnimClips::landing, 4},
        {"Figgan_Jumping0", &AnimClips::jumping, 2},
        {"Figgan_JumpingLoop0", &AnimClips::jumpingLoop, 2},
        {"Figgan_Idle0", &AnimClips::idle, 8},
        {"Figgan_Run0", &AnimClips::mechSpiderMotions, 5},
        {"Figgan_FrontPunchR0", &AnimClips::mechSpiderMotions, 0},
        {"Figgan_FrontPunchL0", &AnimClips::mechSpiderMotions, 4},
    }};
    return gait;
}
