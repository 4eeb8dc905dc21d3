// Animation content: clips, controllers, clip lists and rigs, then the link step.
#include "engine/anim/AnimationLibrary.hpp"
#include "fuzz/FuzzInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadText(fuzz::Text(data, size), "anim/fuzz.json", errors);
    lib.Link(errors);
    return 0;
}
