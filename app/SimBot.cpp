#include "app/SimBot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/ChargingGageController.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "modes/DangerZone.hpp"
#include "modes/MechSideWallController.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;

// Standing height of the player's body above its feet, for the overlap with a warning.
constexpr float kBodyHeight = 3.5f;
// Pool kind of the weapon objects, in hand and on the floor.
constexpr size_t kWeaponHolders = 101;
// A floor weapon is worth a detour when it hits this much harder than the hand: a plain
// first-tier weapon's swings and combos are no match for the bare-handed slam.
constexpr float kWorthTaking = 1.5f;
// The last weapon kind whose swipe from the air lands as a ground slam (Hammer).
constexpr int kLastSlamKind = 4;
// The Blade flies on every swipe.
constexpr int kBlade = 7;
// Below this share of its health the fighter steps out of warned attacks.
constexpr float kDodgeBelowHealth = 0.5f;
// Seconds from a tap's press to the step it makes.
constexpr float kTapLead = 0.06f;
// The first hit of the combo a slam lands in (three times a punch, bare-handed) is in by this
// point of its clip.
constexpr float kLandingComboHitDone = 0.27f;
// Feet above this count as off the ground for a slam: the swipe that starts the slam must start above 1.
constexpr float kSlamHeight = 1.5f;
// An enemy's body higher than this is in the air: no slam reaches it.
constexpr float kSlamTargetHeight = 4.0f;
// Nearer grounded enemies win over one in the air by this much; one in the air is waited for
// kAirWaits times kAirWaitFrames frames at the most.
constexpr float kAirborneDetour = 1000.0f;
constexpr int kAirWaits = 5;
constexpr int kAirWaitFrames = 2;
// The step up before a slam: feet 3 above the ground, beside the enemy by this much past its
// body, so that the ground hit (3 past it) reaches it.
constexpr float kSlamTapHeight = 5.0f;
constexpr float kSlamSideMin = 1.6f, kSlamSideMax = 2.2f;
// The flick down leans this much towards the enemy, so the fighter lands facing it.
constexpr float kSlamLean = 0.3f;
// Frames a slam may take before the bot gives it up (a hit, a freeze).
constexpr int kSlamPatience = 50;
// A short flick down.
constexpr int kSlamSwipeFrames = 2;
// A weapon combo reaches this far past an enemy's body (the sword's grab).
constexpr float kComboReach = 5.0f;
// How far a dodge steps out, beyond the warned zone's edge.
constexpr float kDodgeClearance = 2.0f;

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

bool InView(Vec2 pos, float margin = 0.0f) {
    Vec2 m = Calc::IsVisibleCharacterOnScreen(pos);
    return m.x > margin && m.y > margin;
}

bool Alive(int slot) { return AllObjectsInfo::enemy[static_cast<size_t>(slot)].hp > 0.0f; }

// The attack warning an enemy shows before it strikes, while a player can see it.
const engine::SpriteRenderer* SeenWarning(int slot) {
    const EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot)];
    const TypeOfEnemy* t = s ? s->SCRT_TypeOfEnemy : nullptr;
    const engine::SpriteRenderer* w = t ? t->SR_AttackZone : nullptr;
    if (!w || !w->sprite || !w->enabled() || !w->gameObject()->activeInHierarchy()) return nullptr;
    return w->color.a >= SimBot::kSeenWarningAlpha ? w : nullptr;
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

engine::Rect BodyBox(const Player& p) {
    Vec2 feet = p.transform()->position().xy();
    float h = std::max(p.hitSize, 0.5f);
    return engine::Rect::MinMax(feet.x - h, feet.y, feet.x + h, feet.y + kBodyHeight);
}

int PowerInHand(const Player& p) { return p.SCRT_WeaponAbility ? p.basicWeaponAtkPower : p.basicAtkPower; }

// A weapon on the floor that a touch takes now.
bool Pickable(const WeaponAbility& w) {
    if (w.withOwner || !w.gameObject()->activeInHierarchy() || !w.COL_WeaponTouchCol) return false;
    const auto* box = w.COL_WeaponTouchCol->GetComponent<engine::BoxCollider2D>();
    return box && box->enabled();
}

}  // namespace

SimBot::SimBot(engine::ScriptedInput& input, uint64_t seed) : input_(input), random_(seed ^ 0x5eed0b07ULL) {}

void SimBot::BeforeFrame() {
    NoteUnseen();
    if (!input_.idle()) return;
    // The battleship mode's marked cells are answered at once, without the finger's pause.
    if (Player& p = Player::Get();
        p.hp > 0.0f && engine::Camera::main() && DodgeDanger(p.transform()->position().xy())) {
        slam_ = Slam::None;
        wait_ = random_.Range(4, 10);
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (CloseHowToPanel() || Resume()) {
        wait_ = random_.Range(8, 21);
        return;
    }
    Player& p = Player::Get();
    if (p.hp <= 0.0f || !engine::Camera::main()) {
        slam_ = Slam::None;
        wait_ = random_.Range(8, 21);
        return;
    }
    Vec2 body = p.transform()->position().xy() + Vec2{0.0f, 2.0f};
    if (Dodge(body)) {
        slam_ = Slam::None;
        wait_ = random_.Range(4, 10);
        return;
    }
    if (slam_ != Slam::None && GoOnWithSlam(p, body)) return;
    // A tap during a swing is lost, and a step cuts it short: a player watches the swing end
    // (or a combo's strong hit land, or a combo strike the air), then reacts.
    if (p.attackingNow && !LandingComboHitIn(p) && !ComboHitsNothing(p)) {
        wasAttacking_ = true;
        return;
    }
    if (wasAttacking_) {
        wasAttacking_ = false;
        wait_ = random_.Range(1, 5);
        return;
    }
    // A finger's pace: the next gesture 0.08 to 0.18 s after the last.
    wait_ = random_.Range(4, 10);
    if (PickUpWeapon(p) || TurnBack(body) || Fight(p, body) || Chase(body)) return;
    Wander(body);
}

bool SimBot::LandingComboHitIn(const Player& p) const {
    return p.GetKindOfWeaponNumber() <= kLastSlamKind && p.at && p.at->IsName(Consts::Anim::specialMotion[2]) &&
           p.at->normalizedTime() >= kLandingComboHitDone;
}

bool SimBot::ComboHitsNothing(const Player& p) const {
    int kind = p.GetKindOfWeaponNumber();
    if (kind < 1 || kind > 4 || !p.at || !p.at->IsName(Consts::Anim::specialMotion[1])) return false;
    Vec2 me = p.transform()->position().xy();
    for (const Enemy& e : AllObjectsInfo::enemy) {
        if (e.hp > 0.0f && Vec2::Distance(e.pos, me) < e.hitSize + kComboReach) return false;
    }
    return true;
}

bool SimBot::GoOnWithSlam(const Player& p, Vec2 body) {
    ++slamFrames_;
    if (slamFrames_ > kSlamPatience) {
        slam_ = Slam::None;
        return false;
    }
    if (slam_ == Slam::Rising) {
        // The step up is done once the feet leave the ground: then the swipe down.
        if (p.transform()->position().y <= kSlamHeight) return true;
        Swipe(ToPixel(body), ToPixel({body.x + slamToward_ * kSlamLean * body.y, 0.0f}), kSlamSwipeFrames);
        slam_ = Slam::Diving;
        slamFrames_ = 0;
        return true;
    }
    // Diving: until the landing has turned into the fist combo and its strong first hit is in.
    if (p.at && p.at->IsName(Consts::Anim::specialMotion[2])) {
        if (!LandingComboHitIn(p)) return true;
        slam_ = Slam::None;
        ++slams_;
        return false;
    }
    return true;
}

bool SimBot::Dodge(Vec2 body) {
    const Player& p = *Player::instance;
    // A step away gives up the fight in hand: worth it once the fighter has lost half its health.
    if (p.hp > kDodgeBelowHealth * p.maxHP) return false;
    engine::Rect me = BodyBox(p);
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        if (!Alive(i)) continue;
        const engine::SpriteRenderer* w = SeenWarning(i);
        if (!w) continue;
        engine::Rect zone = w->bounds();
        if (!Overlaps(zone, me)) continue;
        // Out past the nearer side of the zone, or past the other when the view ends there.
        float centre = zone.x + zone.width * 0.5f;
        float left = zone.xMin() - p.hitSize - kDodgeClearance, right = zone.xMax() + p.hitSize + kDodgeClearance;
        float first = body.x < centre ? left : right, second = body.x < centre ? right : left;
        for (float x : {first, second}) {
            Vec2 to{x + random_.Range(-0.5f, 0.5f), random_.Range(2.0f, 3.0f)};
            // A tap that lands on an enemy would teleport in front of it instead.
            if (!InView(to, 1.0f) || Calc::FindEnemiesForMeleeAttack(to) != -1) continue;
            Tap(ToPixel(to));
            ++dodges_;
            return true;
        }
    }
    return false;
}

bool SimBot::DodgeDanger(Vec2 feet) {
    DangerZone& zone = DangerZone::Get();
    if (RealTimeData::kindOfStage != Consts::Stage::BattleShipAttack) return false;
    auto danger = [&](Vec2 at) {
        return std::max(zone.CheckDangerThePos(at), zone.CheckDangerThePos(at + Vec2{0.0f, 3.0f}));
    };
    if (danger(feet) <= 0.0f) return false;
    const MechSideWallController& walls = MechSideWallController::Get();
    const float left = walls.isActive ? walls.leftX + 3.0f : -1e9f;
    const float right = walls.isActive ? walls.rightX - 3.0f : 1e9f;
    // The nearest safe ground, either way first by a coin.
    const float first = random_.Range(0, 2) == 0 ? -1.0f : 1.0f;
    for (float d = 4.0f; d <= 30.0f; d += 3.0f) {
        for (float side : {first, -first}) {
            Vec2 to{feet.x + side * d, 0.5f};
            if (to.x < left || to.x > right || danger(to) > 0.0f) continue;
            // A tap that lands on an enemy would teleport in front of it instead.
            if (Calc::FindEnemiesForMeleeAttack({to.x, 2.0f}) != -1) continue;
            Tap(ToPixel({to.x, 2.0f}));
            ++dangerDodges_;
            return true;
        }
    }
    return false;
}

bool SimBot::PickUpWeapon(const Player& p) {
    const Pool* pool = Generator::Get().pool;
    if (!pool || kWeaponHolders >= pool->allPrefabs.size()) return false;
    const WeaponAbility* best = nullptr;
    float worth = kWorthTaking * static_cast<float>(PowerInHand(p));
    for (const engine::GameObject* copy : pool->allPrefabs[kWeaponHolders]) {
        const WeaponAbility* w = copy ? copy->GetComponent<WeaponAbility>() : nullptr;
        if (!w || !Pickable(*w) || static_cast<float>(w->attackPower) < worth) continue;
        if (!InView(w->COL_WeaponTouchCol->transform()->position().xy(), 1.0f)) continue;
        best = w;
        worth = static_cast<float>(w->attackPower);
    }
    if (!best) return false;
    // A weapon rolls and bounces on the floor: aim where it will be when the tap lands, and a
    // tap moves the feet 2 below the tapped point.
    Vec2 at = best->COL_WeaponTouchCol->transform()->position().xy();
    if (best->rb) at += best->rb->velocity() * kTapLead;
    Vec2 to{at.x, std::max(at.y + 2.0f, 2.0f)};
    // A tap on an enemy would attack it instead.
    if (!InView(to, 1.0f) || Calc::FindEnemiesForMeleeAttack(to) != -1) return false;
    Tap(ToPixel(to));
    ++weaponTaps_;
    return true;
}

bool SimBot::Fight(const Player& p, Vec2 body) {
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    const bool slams = p.GetKindOfWeaponNumber() <= kLastSlamKind;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& e = AllObjectsInfo::enemy[static_cast<size_t>(i)];
        // One about to strike is left until its warning fades: a tap would stand in its way.
        if (!(e.hp > 0.0f) || !InView(e.pos) || SeenWarning(i)) continue;
        float d = Vec2::Distance(e.pos, body);
        // One in the air is left for a grounded one, which a slam reaches.
        if (slams && e.pos.y >= kSlamTargetHeight) d += kAirborneDetour;
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest < 0) return false;
    const Enemy& e = AllObjectsInfo::enemy[static_cast<size_t>(nearest)];
    // Knocked up, it comes down in a moment: worth a short wait for the slam.
    if (slams && e.pos.y >= kSlamTargetHeight && airWait_ < kAirWaits) {
        ++airWait_;
        wait_ = kAirWaitFrames;
        return true;
    }
    airWait_ = 0;
    Vec2 aim = e.pos + Vec2{random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)};
    const ChargingGageController& gauge = ChargingGageController::Get();
    // The charged move of the weapon in hand, along the swipe, when the gauge says it is ready;
    // the Blade is thrown by every swipe.
    if (p.SCRT_WeaponAbility && ((gauge.isReady) || p.GetKindOfWeaponNumber() == kBlade)) {
        Swipe(ToPixel(body), ToPixel(aim));
        if (gauge.isReady) ++chargedSwipes_;
        return true;
    }
    // From above, a swipe down lands as a ground slam into the landing combo: bare-handed far
    // stronger than a punch, and it strikes every enemy around.
    if (p.GetKindOfWeaponNumber() <= kLastSlamKind && e.pos.y < kSlamTargetHeight) {
        // Beside it, not over it: a fighter dropped on a head stands there.
        float side = body.x <= e.pos.x ? -1.0f : 1.0f;
        Vec2 up{e.pos.x + side * (e.hitSize + random_.Range(kSlamSideMin, kSlamSideMax)), kSlamTapHeight};
        if (InView(up, 1.0f) && Calc::FindEnemiesForMeleeAttack(up) == -1) {
            Tap(ToPixel(up));
            slam_ = Slam::Rising;
            slamFrames_ = 0;
            slamToward_ = -side;
            // The flick follows the tap as one quick movement of the finger.
            wait_ = random_.Range(0, 3);
            return true;
        }
    }
    Tap(ToPixel(aim));
    return true;
}

void SimBot::NoteUnseen() {
    unseenSince_.resize(static_cast<size_t>(AllObjectsInfo::ArrayLength), -1.0);
    const bool playing = Player::Alive() && engine::Camera::main();
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& e = AllObjectsInfo::enemy[static_cast<size_t>(i)];
        double& since = unseenSince_[static_cast<size_t>(i)];
        // Out past a side of the view; not one above it, nor one hidden underground.
        if (!playing || !Alive(i) || e.pos.y < -1000.0f || Calc::IsVisibleCharacterOnScreen(e.pos).x > 0.0f) {
            since = -1.0;
        } else if (since < 0.0) {
            since = engine::Time::time;
        }
    }
}

bool SimBot::TurnBack(Vec2 body) {
    // A player sees the marker of an enemy left behind and goes back for it: the one out of view
    // the longest, once that is long enough.
    int slot = -1;
    double oldest = engine::Time::time - kTurnBackAfter;
    for (size_t i = 0; i < unseenSince_.size(); ++i) {
        if (unseenSince_[i] >= 0.0 && unseenSince_[i] <= oldest) {
            oldest = unseenSince_[i];
            slot = static_cast<int>(i);
        }
    }
    if (slot < 0) return false;
    const float away = AllObjectsInfo::enemy[static_cast<size_t>(slot)].pos.x - body.x;
    // Long steps, but on the screen (a tap past its edge is lost): the camera trails the fighter,
    // and the enemy shows only once it catches up.
    const float side = away > 0.0f ? 1.0f : -1.0f;
    Vec2 to{body.x + side * std::min(std::fabs(away), random_.Range(10.0f, 14.0f)), random_.Range(2.0f, 4.0f)};
    const float inside = Calc::IsVisibleCharacterOnScreen(to).x;
    if (inside < 1.0f) to.x -= side * (1.0f - inside);
    Tap(ToPixel(to));
    ++turnBacks_;
    return true;
}

bool SimBot::Chase(Vec2 body) {
    // Someone alive out of view (knocked far, or still walking in): a step towards the nearest,
    // or the wave waits on it for ever.
    float away = std::numeric_limits<float>::max();
    for (const Enemy& e : AllObjectsInfo::enemy) {
        if (e.hp > 0.0f && std::fabs(e.pos.x - body.x) < std::fabs(away)) away = e.pos.x - body.x;
    }
    if (!(std::fabs(away) < std::numeric_limits<float>::max())) return false;
    float step = std::min(std::fabs(away), random_.Range(6.0f, 10.0f));
    Tap(ToPixel({body.x + (away > 0.0f ? step : -step), random_.Range(2.0f, 4.0f)}));
    return true;
}

void SimBot::Wander(Vec2 body) {
    // Nothing to fight: a step towards the middle of the field, on the ground or a little above.
    float step = std::min(std::fabs(body.x), random_.Range(3.0f, 8.0f));
    float x = body.x > 0.0f ? body.x - step : body.x + step;
    Tap(ToPixel({x + random_.Range(-1.0f, 1.0f), random_.Range(2.0f, 5.0f)}));
}

bool SimBot::CloseHowToPanel() {
    for (engine::GameObject* panel : GM::Get().GO_ShowHowTo) {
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

bool SimBot::Resume() {
    // A tap at an enemy high in the corner can land on the pause button: a player plays on.
    engine::GameObject* resume = GM::Get().GO_BTN_Resume;
    if (!resume || !resume->activeInHierarchy()) return false;
    engine::ui::Button* button = resume->GetComponentInChildren<engine::ui::Button>();
    Vec2 pixel;
    if (!button || !button->interactable() || !ControlPixel(*button, pixel)) return false;
    Tap(pixel);
    return true;
}

void SimBot::Tap(Vec2 pixel) {
    input_.Tap(pixel, 0, kHoldFrames);
    ++taps_;
}

void SimBot::Swipe(Vec2 fromPixel, Vec2 toPixel, int frames) {
    // Long enough to pass the swipe threshold whatever the distance on screen.
    Vec2 d = toPixel - fromPixel;
    float len = d.magnitude();
    Vec2 dir = len > 1e-3f ? d * (1.0f / len) : Vec2{1.0f, 0.0f};
    float threshold = TouchEvent::Get().minSwipeDistance;
    float reach = std::max(len, 1.5f * threshold);
    input_.Swipe(fromPixel, fromPixel + dir * reach, 0, frames);
    ++swipes_;
}
