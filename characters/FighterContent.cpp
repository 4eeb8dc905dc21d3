#include "characters/FighterContent.hpp"

#include <memory>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/core/ContentErrors.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/render/SpriteLibrary.hpp"

const engine::AnimationLibrary& FighterContent::Library() {
    static const std::unique_ptr<engine::AnimationLibrary> library = [] {
        auto lib = std::make_unique<engine::AnimationLibrary>();
        engine::SpriteLibrary::EnsureLoaded();
        engine::ContentErrors errors;
        lib->LoadDirectory(engine::Paths::ContentDir() + "/anim", errors);
        if (!errors.empty()) engine::Log::Error("animation content:\n", errors.Joined());
        return lib;
    }();
    return *library;
}
