#pragma once
#include <array>

/// Storage of the battleship arena's danger map: remaining danger seconds (scaled) per cell,
/// 16 rows by 60 columns of 3 world units from x = -90. The danger zone writes and decays it.
struct DangerZoneInfo final {
    static inline std::array<std::array<float, 60>, 16> time{};

    static void ResetStatics() { time = {}; }
};
