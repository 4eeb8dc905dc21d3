#pragma once

namespace engine {

/// Sends stderr to /dev/null for its lifetime. The libraries under SDL print their probing (a
/// line per missing sound card, plugin or display socket) straight to stderr; the game says in
/// one line of its own what it found. Main thread only.
class QuietStderr final {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace engine
