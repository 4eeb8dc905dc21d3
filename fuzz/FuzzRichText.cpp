// The UI's rich-text tags.
#include "engine/ui/RichText.hpp"
#include "fuzz/FuzzInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The colour and the size of 32 are fixed, so the input varies the text alone.
    const auto spans = engine::ui::RichText::Parse(fuzz::Text(data, size), engine::Color{1, 1, 1, 1}, 32.0f);
    (void)spans;
    return 0;
}
