#pragma once
#include <string>
#include <vector>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Vec2.hpp"

namespace engine {

/// One raw input happening, in screen pixels with the origin at the bottom-left, y up.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Back, FocusLost, FocusGained, Resize, Text };
    Kind kind = Kind::PointerMove;
    Vec2 pixel{};
    int width = 0;   // Resize only
    int height = 0;  // Resize only
    /// Text only: typed UTF-8; "\b" erases a character, "\n" is the return key.
    std::string text = {};
};

/// The frame's view of the primary pointer (mouse or first finger), the back key and app focus.
/// Events pushed during a frame take effect at the next frame's event phase. Main thread only.
class Input {
public:
    /// Button 0 is the primary pointer; other buttons are never down. A captured press reads as
    /// no press at all.
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && pressed_ && !captured_; }
    static bool GetMouseButton(int button = 0) { return button == 0 && down_ && !captured_; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && released_ && !captured_; }
    /// Pixels, origin bottom-left.
    static Vec2 mousePosition() { return position_; }
    /// 1 while the primary pointer is down (and not captured), else 0.
    static int touchCount() { return GetMouseButton() ? 1 : 0; }
    /// The back key (Escape on the desktop) went down this frame.
    static bool backKeyDown() { return back_; }

    /// For a screen drawn over the game (a platform stand-in) that takes the pointer: from now
    /// until the primary pointer is released, that release included, the queries above report no
    /// press, hold or release, so nothing below sees any part of the press. Call it in the event
    /// phase, before behaviours read the frame.
    static void CapturePointer() { captured_ = true; }
    static bool pointerCaptured() { return captured_; }
    /// The back key press of this frame was taken; the rest of the frame does not see it.
    static void ConsumeBackKey() { back_ = false; }
    static bool hasFocus() { return focus_; }
    static bool focusLostThisFrame() { return focusLost_; }
    static bool focusGainedThisFrame() { return focusGained_; }
    /// Keyboard text typed this frame (UTF-8), with "\b" for each erase and "\n" for return.
    static const std::string& inputString() { return typed_; }
    /// Screen size in pixels.
    static int screenWidth() { return width_; }
    static int screenHeight() { return height_; }

    /// Queues an event for the next event phase.
    static void Push(const InputEvent& e) { queue_.push_back(e); }
    /// Clears every state; the screen becomes width x height pixels.
    static void Reset(int width = 1280, int height = 720);

    /// Called once a frame by InputSystem: drops last frame's edges, applies the queue.
    static void BeginFrame();

private:
    static inline bool down_ = false, pressed_ = false, released_ = false, back_ = false, captured_ = false;
    static inline bool focus_ = true, focusLost_ = false, focusGained_ = false;
    static inline Vec2 position_{};
    static inline std::string typed_;
    static inline int width_ = 1280, height_ = 720;
    static inline std::vector<InputEvent> queue_;
};

/// Applies queued input at the start of each frame.
class InputSystem final : public FrameSystem {
public:
    void PollEvents() override { Input::BeginFrame(); }
};

}  // namespace engine
