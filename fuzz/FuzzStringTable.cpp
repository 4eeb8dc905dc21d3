// String tables such as the language table.
#include "engine/core/StringTable.hpp"
#include "fuzz/FuzzInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    // A new table for each input; the column lookup below runs even if loading reported errors.
    engine::StringTable table;
    engine::ContentErrors errors;
    table.LoadText(fuzz::Text(data, size), "text/fuzz.json", errors);
    (void)table.ColumnIndex("English");
    return 0;
}
