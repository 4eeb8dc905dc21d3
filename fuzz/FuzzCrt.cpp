// The protected-integer decoder: a key name, a newline, then a stored copy as it sits in the store.
#include "core/Crt.hpp"
#include "fuzz/FuzzInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string input = fuzz::Text(data, size);
    const size_t cut = input.find('\n');
    const std::string name = input.substr(0, cut);
    const std::string stored = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    std::u16string copy;
    if (Crt::FromStored(stored, copy)) (void)Crt::De(name, copy);
    return 0;
}
