#include "characters/FighterContent.hpp"

#include <memory>

#include "characters/FighterRig.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/core/ContentErrors.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace {
struct Loaded {
    std::unique_ptr<engine::AnimationLibrary> library = std::make_unique<engine::AnimationLibrary>();
    engine::ContentErrors errors;
};

const Loaded& Content() {
    static const Loaded loaded = [] {
        Loaded l;
        // The rigs name sprites: the sprite table loads beside the clips and rigs, before their link.
        l.library->LoadDirectory(engine::Paths::ContentDir() + "/anim", l.errors,
                                 [] { engine::SpriteLibrary::EnsureLoaded(); });
        // Without it the game would run with no fighters at all.
        if (!l.library->FindRig(FighterRig::kRigName))
            l.errors.Add("anim/fighter_rig.json", "",
                         std::string("missing: the fighters' rig '") + FighterRig::kRigName + "' is required");
        if (!l.errors.empty()) engine::Log::Error("animation content:\n", l.errors.Summary());
        return l;
    }();
    return loaded;
}
}  // namespace

const engine::AnimationLibrary& FighterContent::Library() { return *Content().library; }

const engine::ContentErrors& FighterContent::LoadErrors() { return Content().errors; }
