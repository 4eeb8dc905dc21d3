/*
 * Holds the one process-wide layer, created on the first call.
 */
#include "engine/core/SystemLayer.hpp"

namespace engine {

SystemLayer& SystemLayer::Installed() {
    static SystemLayer layer;
    return layer;
}

}  // namespace engine
