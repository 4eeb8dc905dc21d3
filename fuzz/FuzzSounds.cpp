// Sound recipes, synthesised as at start-up.
#include "engine/audio/SoundLibrary.hpp"
#include "fuzz/FuzzInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    // The library and the error list are local, so nothing held in them carries over to the next
    // input.
    engine::SoundLibrary lib;
    engine::ContentErrors errors;
    lib.LoadText(fuzz::Text(data, size), "sounds/fuzz.json", errors);
    return 0;
}
