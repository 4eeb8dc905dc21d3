#pragma once

/// The areas' shared numbers.
struct AllAreasInfo final {
    /// 1 to 11 for the areas; 0 in the modes and at a first start.
    static inline int areaNumber = 0;
    static void ResetStatics() { areaNumber = 0; }
};
