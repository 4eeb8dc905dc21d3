// The language table: columns, rows and the three languages the game looks up.
#include "frontend/text/TextTable.hpp"
#include "fuzz/FuzzInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    engine::ContentErrors errors;
    const TextTable table = TextTable::FromText(fuzz::Text(data, size), "text/fuzz.json", errors);
    for (const auto& [english, korean] : table.korean()) {
        if (table.japanese().find(english) == table.japanese().end()) __builtin_trap();
        (void)korean;
    }
    (void)errors.Summary();
    return 0;
}
