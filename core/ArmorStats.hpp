#pragma once

/// One worn armour piece. durability -99999 marks a piece broken and not yet replaced.
struct ArmorStats {
    int type = 0;
    float durability = 0.0f;
    /// Percent of an attack's power the piece takes off the body.
    float reduction = 0.0f;
};
