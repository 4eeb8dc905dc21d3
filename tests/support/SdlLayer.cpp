#include "engine/core/SystemLayer.hpp"

// The tests drive the desktop layer too (windows on the dummy video driver, the sound device),
// as the desktop program does.
namespace {
[[maybe_unused]] const bool kInstalled = (engine::InstallSdlSystemLayer(), true);
}  // namespace
