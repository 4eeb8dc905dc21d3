#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioCommand.hpp"

namespace engine {

/// Where the mixer runs: a sound device (sdl/) or nowhere (headless/). Main thread calls only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Hands over one frame's commands, in order.
    virtual void Submit(const std::vector<AudioCommand>& commands) = 0;
    /// Output samples per second.
    virtual int sampleRate() const = 0;
    virtual bool hasDevice() const = 0;
    virtual std::string name() const = 0;
};

}  // namespace engine
