#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.hpp"

namespace engine {

/// Opens the default sound device (48 kHz float stereo) and mixes on SDL's audio thread.
/// Null, with the reason in error, when there is no device; the caller falls back to headless.
std::unique_ptr<AudioBackend> OpenSdlAudio(std::string& error);

}  // namespace engine
