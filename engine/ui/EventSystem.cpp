/*
 * Turns the polled mouse state into handler calls on scene objects. Update reads the pointer once
 * per frame and passes it through Press, Move and Release, which share data_, the record handed to
 * the handlers. Press chooses the objects for press, click and drag by walking up from the hit
 * object, and the later steps keep to those choices. Reset ends a gesture but keeps the selection
 * and the frame of the last hit. Enabled systems stand in one shared list, whose front is the
 * current one.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {

namespace {

// A static inside the function is built on first use, so the list exists whenever a system first
// enables itself.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}

}  // namespace

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().front(); }

void EventSystem::OnEnable() { Systems().push_back(this); }

// Erasing an absent entry does nothing, so this also works after OnDisable has already removed it.
EventSystem::~EventSystem() { std::erase(Systems(), this); }

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    // A gesture in progress is dropped here without pointer up, click or end drag calls.
    Reset();
}

Graphic* EventSystem::RaycastGraphic(Vec2 pixel) {
    std::vector<Canvas*> canvases;
    Canvas::RootsFrontFirst(canvases);
    for (Canvas* c : canvases) {
        if (Graphic* g = c->RaycastTop(pixel)) return g;
    }
    return nullptr;
}

GameObject* EventSystem::RaycastAll(Vec2 pixel) {
    Graphic* g = RaycastGraphic(pixel);
    return g ? g->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    return hitFrame_ == Time::frameCount || RaycastAll(Input::mousePosition()) != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (go == selected_) return;
    GameObject* old = selected_;
    // Stored before the old object is told, so its handler already sees the new selection, and
    // setting the same object again from there returns at once.
    selected_ = go;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::Reset() {
    pressed_ = false;
    eligibleForClick_ = false;
    clickTarget_ = nullptr;
    data_ = PointerEventData{};
}

void EventSystem::Update() {
    const Vec2 pos = Input::mousePosition();
    // A press and its release may arrive in the same frame; handle them in that order.
    if (Input::GetMouseButtonDown()) Press(pos);
    if (pressed_) Move(pos);
    // pressed_ is tested again because a handler may have disabled this system since the press,
    // and a release with no known press is ignored.
    if (Input::GetMouseButtonUp() && pressed_) Release(pos);
    lastPosition_ = pos;
}

void EventSystem::Press(Vec2 pixel) {
    // A press still open when a new one arrives is finished first, at the last known position, so
    // its handlers get their pointer up.
    if (pressed_) Release(lastPosition_);
    Reset();
    pressed_ = true;
    data_.position = data_.pressPosition = pixel;
    data_.hit = RaycastAll(pixel);
    if (data_.hit) hitFrame_ = Time::frameCount;
    lastPosition_ = pixel;

    GameObject* down = FindHandlerObject<IPointerDownHandler>(data_.hit);
    GameObject* click = FindHandlerObject<IPointerClickHandler>(data_.hit);
    // The press goes to the nearest taker of either; a click needs press and release there.
    GameObject* press = down ? down : click;
    // Both searches start at the hit, so a click handler below the down handler is the nearer one.
    // It becomes the pressed object, and the outer object gets no pointer down.
    if (down && click && click != down && click->transform()->IsChildOf(down->transform())) press = click;
    SetSelectedGameObject(press);
    data_.pointerPress = press;
    clickTarget_ = click;
    eligibleForClick_ = true;
    if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });

    data_.pointerDrag = FindHandlerObject<IDragHandler>(data_.hit);
    if (data_.pointerDrag) {
        Execute<IInitializePotentialDragHandler>(
            data_.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
    }
}

void EventSystem::Move(Vec2 pixel) {
    data_.delta = pixel - data_.position;
    data_.position = pixel;
    if (!data_.pointerDrag) return;
    if (!data_.dragging) {
        // With a threshold of 10, a press at (100, 100) starts to drag at (106, 108), exactly 10
        // pixels away, with a first delta of (6, 8).
        if ((pixel - data_.pressPosition).magnitude() < dragThreshold) return;
        data_.dragging = true;
        // Once a drag begins the gesture can no longer click, even if the pointer returns to where
        // it started.
        eligibleForClick_ = false;
        // A drag taken by another object ends the press on the pressed one.
        if (data_.pointerPress && data_.pointerPress != data_.pointerDrag) {
            GameObject* was = data_.pointerPress;
            data_.pointerPress = nullptr;
            Execute<IPointerUpHandler>(was, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        }
        // The first drag event carries the whole way from the press.
        data_.delta = pixel - data_.pressPosition;
        Execute<IBeginDragHandler>(data_.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    if (data_.delta.x != 0.0f || data_.delta.y != 0.0f || data_.dragging) {
        // A pointer held still during a drag sends no OnDrag.
        if (data_.delta.sqrMagnitude() > 0.0f) {
            Execute<IDragHandler>(data_.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data_); });
        }
    }
}

void EventSystem::Release(Vec2 pixel) {
    data_.position = pixel;
    data_.hit = RaycastAll(pixel);
    if (data_.hit) hitFrame_ = Time::frameCount;
    if (GameObject* press = data_.pointerPress) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    }
    // The release may land on a different graphic than the press, as long as the nearest click
    // handler above it is the same object.
    if (eligibleForClick_ && clickTarget_ && FindHandlerObject<IPointerClickHandler>(data_.hit) == clickTarget_) {
        Execute<IPointerClickHandler>(clickTarget_, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging && data_.pointerDrag) {
        // Cleared before the call, so OnEndDrag sees dragging as false.
        data_.dragging = false;
        Execute<IEndDragHandler>(data_.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    Reset();
}

}  // namespace engine::ui
