/*
 * Turns queued raw events into one frame's view of pointer, back key, focus, text and screen size.
 * BeginFrame clears last frame's edges, then replays the queue in push order, so the held states
 * (down_, focus_, position_) carry over from frame to frame while the edges last one.
 */
#include "engine/input/Input.hpp"

namespace engine {

void Input::Reset(int width, int height) {
    down_ = pressed_ = released_ = back_ = captured_ = false;
    focus_ = true;
    focusLost_ = focusGained_ = false;
    position_ = {};
    typed_.clear();
    width_ = width;
    height_ = height;
    queue_.clear();
}

void Input::BeginFrame() {
    pressed_ = released_ = back_ = focusLost_ = focusGained_ = false;
    // The captured press ended with last frame's release.
    if (!down_) captured_ = false;
    typed_.clear();
    std::vector<InputEvent> events;
    // Taking the queue whole leaves queue_ empty for events meant for the next frame.
    events.swap(queue_);
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                position_ = e.pixel;
                // A second down without an up between makes no new press and leaves a capture in
                // force.
                if (!down_) {
                    pressed_ = true;
                    captured_ = false;
                }
                down_ = true;
                break;
            case InputEvent::Kind::PointerMove: position_ = e.pixel; break;
            case InputEvent::Kind::PointerUp:
                position_ = e.pixel;
                // A down and up in one batch set both edges and leave down_ false.
                if (down_) released_ = true;
                down_ = false;
                break;
            case InputEvent::Kind::Back: back_ = true; break;
            case InputEvent::Kind::FocusLost:
                if (focus_) focusLost_ = true;
                focus_ = false;
                break;
            case InputEvent::Kind::FocusGained:
                if (!focus_) focusGained_ = true;
                focus_ = true;
                break;
            case InputEvent::Kind::Text: typed_ += e.text; break;
            case InputEvent::Kind::Resize:
                if (e.width > 0 && e.height > 0) {
                    width_ = e.width;
                    height_ = e.height;
                }
                break;
        }
    }
}

}  // namespace engine
