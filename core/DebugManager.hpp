#pragma once
#include <string>

/// The debug screen of test devices. It shows no text: a call only switches the debug screen
/// flag on where a test device asked for it.
class DebugManager final {
public:
    static void Show(const std::string& txt);

    /// The text of the last call, kept for tests since nothing shows it.
    static inline std::string lastText;
    static void ResetStatics() { lastText.clear(); }
};
