#include "app/SimBot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/GM.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using engine::Vec2;

Vec2 ToPixel(Vec2 world) {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->WorldToScreenPoint({world.x, world.y, 0.0f}).xy() : world;
}

// The pixel of a control's centre, through its canvas.
bool ControlPixel(const engine::ui::Button& button, Vec2& pixel) {
    auto* rect = button.gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rect || !rect->canvas()) return false;
    Vec2 c = rect->worldCenter();
    pixel = rect->canvas()->renderMode() == engine::ui::RenderMode::WorldSpace ? ToPixel(c) : c;
    return true;
}

}  // namespace

SimBot::SimBot(engine::ScriptedInput& input, uint64_t seed) : input_(input), random_(seed ^ 0x5eed0b07ULL) {}

void SimBot::BeforeFrame() {
    if (!input_.idle()) return;
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // A finger's pace: a gesture every 0.16 to 0.4 s.
    wait_ = random_.Range(8, 21);
    if (CloseHowToPanel()) return;
    Player* p = Player::instance;
    if (!p || p->hp <= 0.0f || !engine::Camera::main()) return;
    Vec2 body = p->transform()->position().xy() + Vec2{0.0f, 2.0f};

    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& e = AllObjectsInfo::enemy[static_cast<size_t>(i)];
        Vec2 m = Calc::IsVisibleCharacterOnScreen(e.pos);
        if (!(e.hp > 0.0f) || !(m.x > 0.0f && m.y > 0.0f)) continue;
        float d = Vec2::Distance(e.pos, body);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest >= 0) {
        const Enemy& e = AllObjectsInfo::enemy[static_cast<size_t>(nearest)];
        Vec2 aim = e.pos + Vec2{random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)};
        if (best < e.hitSize + kSwipeReach) {
            Swipe(ToPixel(body), ToPixel(aim));
        } else {
            Tap(ToPixel(aim));
        }
        return;
    }
    // Someone alive out of view (knocked far, or still walking in): a step towards the nearest,
    // or the wave waits on it for ever.
    float away = std::numeric_limits<float>::max();
    for (const Enemy& e : AllObjectsInfo::enemy) {
        if (e.hp > 0.0f && std::fabs(e.pos.x - body.x) < std::fabs(away)) away = e.pos.x - body.x;
    }
    if (std::fabs(away) < std::numeric_limits<float>::max()) {
        float step = std::min(std::fabs(away), random_.Range(6.0f, 10.0f));
        Tap(ToPixel({body.x + (away > 0.0f ? step : -step), random_.Range(2.0f, 4.0f)}));
        return;
    }
    // Nothing to fight: a step towards the middle of the field, on the ground or a little above.
    float step = std::min(std::fabs(body.x), random_.Range(3.0f, 8.0f));
    float x = body.x > 0.0f ? body.x - step : body.x + step;
    Tap(ToPixel({x + random_.Range(-1.0f, 1.0f), random_.Range(2.0f, 5.0f)}));
}

bool SimBot::CloseHowToPanel() {
    if (!GM::instance) return false;
    for (engine::GameObject* panel : GM::instance->GO_ShowHowTo) {
        if (!panel || !panel->activeInHierarchy()) continue;
        engine::ui::Button* close = panel->GetComponentInChildren<engine::ui::Button>();
        Vec2 pixel;
        if (close && close->interactable() && ControlPixel(*close, pixel)) {
            Tap(pixel);
            ++panelsClosed_;
            return true;
        }
        stuckPanels_.insert(panel->name());
    }
    return false;
}

void SimBot::Tap(Vec2 pixel) {
    input_.Tap(pixel, 0, kHoldFrames);
    ++taps_;
}

void SimBot::Swipe(Vec2 fromPixel, Vec2 toPixel) {
    // Long enough to pass the swipe threshold whatever the distance on screen.
    Vec2 d = toPixel - fromPixel;
    float len = d.magnitude();
    Vec2 dir = len > 1e-3f ? d * (1.0f / len) : Vec2{1.0f, 0.0f};
    float threshold = TouchEvent::instance ? TouchEvent::instance->minSwipeDistance : 100.0f;
    float reach = std::max(len, 1.5f * threshold);
    input_.Swipe(fromPixel, fromPixel + dir * reach, 0, kSwipeFrames);
    ++swipes_;
}
