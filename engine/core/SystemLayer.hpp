#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class AudioBackend;
class Platform;

/// The desktop's own system layer (SDL: the OS services and the sound device) is linked only
/// into the programs that open a window or play sound, which install it before their first
/// world. The headless runner leaves it out, so its start never loads the display, sound and
/// image libraries; without it a platform is headless and sound plays nowhere.
struct SystemLayer {
    std::unique_ptr<Platform> (*createPlatform)(SDL_Window* window) = nullptr;
    std::unique_ptr<AudioBackend> (*openAudio)(std::string& error) = nullptr;

    static SystemLayer& Installed();
};

/// Installs the SDL layer (defined with it, in the sdl/ folders).
void InstallSdlSystemLayer();

}  // namespace engine
