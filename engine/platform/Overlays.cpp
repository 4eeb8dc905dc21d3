#include "engine/platform/Overlays.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Rect OverlayCloseButton(ScreenSize screen) {
    // A tenth of the short side keeps the button reachable by a thumb on any phone; 48 px is
    // the smallest comfortable touch target.
    float side = std::max(48.0f, std::round(0.1f * static_cast<float>(std::min(screen.width, screen.height))));
    float margin = std::round(side / 3.0f);
    return {static_cast<float>(screen.width) - margin - side, static_cast<float>(screen.height) - margin - side, side,
            side};
}

}  // namespace engine
