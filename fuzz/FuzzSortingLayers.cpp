// The sorting-layer table, read from a content folder of its own.
#include <cstdlib>

#include "engine/render/SortingLayers.hpp"
#include "fuzz/FuzzInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    // The folder stays the same for the whole process, so one call before the first lookup is
    // enough; the 1 replaces an inherited value.
    static const bool pointed = [] {
        setenv("FIGGAN_CONTENT_DIR", fuzz::ScratchDir().c_str(), 1);
        return true;
    }();
    (void)pointed;
    fuzz::WriteFile(fuzz::ScratchDir() / "sortingLayers.json", fuzz::Text(data, size));
    // Must stay between the write and the lookups, so they answer for this input.
    engine::SortingLayers::Reset();
    (void)engine::SortingLayers::IdOf("Default");
    (void)engine::SortingLayers::NameOf(1000);
    return 0;
}
