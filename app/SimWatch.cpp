/*
 * Runs two kinds of stopwatch over game time, one per enemy slot for living enemies out of view
 * and one for a field without living enemies. AfterFrame starts, extends or resets them, and
 * copies a stretch into the longest-so-far fields once it beats the record. Report only formats
 * those fields, so it can be called at any point.
 */
#include "app/SimWatch.hpp"

#include <cstdio>

#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"

void SimWatch::AfterFrame() {
    const double now = engine::Time::time;
    const Player& p = Player::Get();
    const bool playing = p.hp > 0.0f && !TouchEvent::IsAutopilot() && engine::Camera::main();
    bool anyone = false;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& e = AllObjectsInfo::enemy[static_cast<size_t>(i)];
        const bool alive = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)] && e.hp > 0.0f;
        anyone = anyone || alive;
        // A dead or absent enemy, or a moment when the player isn't playing, counts as in view,
        // which resets the slot's stopwatch below.
        const engine::Vec2 m = playing && alive ? Calc::IsVisibleCharacterOnScreen(e.pos) : engine::Vec2{1.0f, 1.0f};
        if (m.x > 0.0f && m.y > 0.0f) {
            unseenSince_[i] = -1.0;
            continue;
        }
        if (unseenSince_[i] < 0.0) unseenSince_[i] = now;
        // The record grows while the stretch lasts, so name, place and state come from its latest
        // frame. Unseen from 12.0 to 15.5 gives 3.5 s, to 15.5; an equal later stretch doesn't
        // replace it.
        if (now - unseenSince_[i] > longestUnseen_) {
            longestUnseen_ = now - unseenSince_[i];
            longestUnseenAt_ = now;
            longestUnseenName_ = e.objName;
            const EnemySelecter* sel = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)];
            const TypeOfEnemy* t = sel ? sel->SCRT_TypeOfEnemy : nullptr;
            char where[160];
            std::snprintf(where, sizeof where, "at %.1f,%.1f margin %.1f,%.1f, state %s, frozen %.2f", e.pos.x, e.pos.y,
                          m.x, m.y, t && t->at ? std::string(t->at->GetCurrentAnimatorStateInfo().name).c_str() : "?",
                          t ? t->freezingTime : 0.0f);
            longestUnseenWhere_ = where;
        }
    }
    // Death, autopilot or a missing camera ends the empty stretch just as a living enemy does.
    if (!playing || anyone) {
        emptySince_ = -1.0;
        return;
    }
    if (emptySince_ < 0.0) emptySince_ = now;
    if (now - emptySince_ > longestEmpty_) {
        longestEmpty_ = now - emptySince_;
        longestEmptyAt_ = now;
    }
}

std::string SimWatch::Report() const {
    char buf[400];
    std::snprintf(
        buf, sizeof buf,
        "watch: longest empty field %.1f s (to game time %.1f), longest unseen enemy %.1f s (%s, to %.1f, %s)",
        longestEmpty_, longestEmptyAt_, longestUnseen_,
        longestUnseenName_.empty() ? "none" : longestUnseenName_.c_str(), longestUnseenAt_,
        longestUnseenWhere_.c_str());
    return buf;
}
