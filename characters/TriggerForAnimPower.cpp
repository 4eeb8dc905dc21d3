/*
 * Turns the text of animation event parameters into attack numbers and checks clips for parameters
 * that do not fit. CalcMultiply parses a value into a damage multiplier, and the two
 * TotalAttackPower methods scale the attacker's base power by a multiplier, after a weapon factor
 * in certain motions. A value of -1 takes the multiplier from a combo table and moves a stored
 * combo step on, so evaluating the same player event twice uses up two steps. LintClip changes no
 * game state: it walks the events in list order and returns its findings as text.
 */
#include <charconv>
#include <cmath>

#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "characters/TriggerForAnim.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Mathf.hpp"

namespace {

constexpr size_t kComboStepOfPlayer = 5;  // element of RealTimeData::etc

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A combo step past the table has no multiplier of its own: the swing keeps its plain power.
float ComboEntry(const VariousInfo::Grid<float, 8, 5>& table, int kind, int step) {
    // The signed checks must come before the casts below, because a negative kind or step would
    // become a huge index.
    if (kind < 0 || kind >= static_cast<int>(table.size())) return 1.0f;
    if (step < 0 || step >= static_cast<int>(table[0].size())) return 1.0f;
    return table[static_cast<size_t>(kind)][static_cast<size_t>(step)];
}

float SpinEntry(const VariousInfo::List<float, 8>& table, int kind) {
    return kind >= 0 && kind < static_cast<int>(table.size()) ? table[static_cast<size_t>(kind)] : 1.0f;
}

}  // namespace

std::vector<std::string> TriggerForAnim::Split(std::string_view s) {
    // There is always at least one part: an empty string gives one empty part, and "a," gives "a"
    // and "". LintClip relies on this when it reads parts[0] unchecked.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = s.find(',', start);
        parts.emplace_back(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::optional<int> TriggerForAnim::ParseInt(std::string_view s) {
    s = Trim(s);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole trimmed text, so "12a" and "3.5" are refused, and a value too
    // large for int fails through ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<float> TriggerForAnim::ParseFloat(std::string_view s) {
    s = Trim(s);
    float v = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    // Fixed format stops at an exponent, so "1e3" fails the end test. from_chars does accept "inf"
    // and "nan", which is why isfinite is needed.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Rounds to a whole number at each scaling, so two calls can differ from one with the combined
// factor: 33 by 1.2 gives 40, then by 1.6 gives 64, while 33 by 1.92 gives 63.
int TriggerForAnim::SwingPower(int power, float m) { return engine::Mathf::RoundToInt(static_cast<float>(power) * m); }

float TriggerForAnim::CalcMultiply(std::string_view value) {
    std::optional<float> v = ParseFloat(value);
    // Unreadable text means plain power and leaves the combo step where it was.
    if (!v) return 1.0f;
    if (IsEnemy()) {
        if (*v == -1.0f) return EnemyComboMultiply();
        // An enemy's written value can only strengthen: 1.5 stays, 0.5 becomes 1.
        return *v >= 1.0f ? *v : 1.0f;
    }
    if (IsPlayer()) {
        if (*v == -1.0f) {
            // A reference, so the increment below writes back to the shared data. comboProgress
            // keeps the step this swing used, and the counter goes on rising past the end of the
            // table.
            int& step = RealTimeData::etc[kComboStepOfPlayer];
            comboProgress = step;
            float m = ComboEntry(VariousInfo::comboLv1Multiply, SCRT_Player->GetKindOfWeaponNumber(), step);
            ++step;
            return m;
        }
        // The opposite bound to the enemy's: a player's written value can only weaken, so 0.5
        // stays and 1.5 becomes 1.
        return *v <= 1.0f ? *v : 1.0f;
    }
    return *v;
}

float TriggerForAnim::EnemyComboMultiply() {
    if (!IsEnemy()) return 1.0f;
    EnemySelecter& e = *SCRT_EnemySelecter;
    const engine::Animator* at = e.GetAnimator();
    // Outside this weapon kind and motion the multiplier is 1 and the enemy's combo progress does
    // not move.
    if (e.GetKindOfWeaponNumber() != 2 || !at || !at->IsName("Figgan_SpecialMotionOne")) return 1.0f;
    comboProgress = e.GetComboProgress();
    float m = ComboEntry(VariousInfo::enemyComboMultiply, 2, comboProgress);
    e.SetComboProgress(comboProgress + 1);
    return m;
}

int TriggerForAnim::TotalAttackPowerForPlayer(float m) {
    if (!IsPlayer()) return 0;
    Player& p = *SCRT_Player;
    int base = p.AttackPower(1.0f, 1.5f);
    if (p.at && p.at->IsName("Figgan_SwipeAttack")) {
        float s = SpinEntry(VariousInfo::spinAttackMultiply, p.GetKindOfWeaponNumber());
        // The spin factor is rounded in before m is applied; swapping the two can change the
        // result by a point.
        base = SwingPower(base, s);
    }
    return SwingPower(base, m);
}

int TriggerForAnim::TotalAttackPowerForEnemy(float m) {
    if (!IsEnemy()) return 0;
    EnemySelecter& e = *SCRT_EnemySelecter;
    int base = e.TotalAttackPower();
    // Also refreshes this object's own kindOfCharacter from the selecter.
    int k = kindOfCharacter = e.kindOfCharacter;
    const engine::Animator* at = e.GetAnimator();
    if ((k == 50 || (k >= 57 && k <= 60)) && at && at->IsName("Figgan_SpecialMotionZero")) {
        float s = SpinEntry(VariousInfo::spinAttackMultiplyForEnemy, e.GetKindOfWeaponNumber());
        base = SwingPower(base, s);
    }
    return SwingPower(base, m);
}

std::vector<std::string> TriggerForAnim::LintClip(const engine::AnimationClip& clip) {
    std::vector<std::string> problems;
    auto report = [&](const engine::AnimationEvent& e, const std::string& what) {
        problems.push_back(e.function + " at " + std::to_string(e.time) + " (\"" + e.stringParameter + "\"): " + what);
    };
    auto allFloats = [](const std::vector<std::string>& parts, size_t from, size_t to) {
        // Missing parts count as valid here, so callers test the size first.
        for (size_t i = from; i < to && i < parts.size(); ++i) {
            if (!ParseFloat(parts[i])) return false;
        }
        return true;
    };
    bool attacking = false;
    bool colliderOn = false;
    for (const engine::AnimationEvent& e : clip.events) {
        std::vector<std::string> parts = Split(e.stringParameter);
        if (e.function == "AttackZoneColOn") {
            if (parts.size() == 2 || parts.size() == 3) {
                // This case leaves colliderOn as the earlier events set it.
                report(e, "two or three parts switch nothing; give the kind alone or four parts");
            } else if (parts.size() >= 4) {
                if (!ParseInt(parts[1]) || !ParseInt(parts[2])) report(e, "force x and y must be whole numbers");
                colliderOn = true;
            } else {
                colliderOn = false;
            }
            if (parts[0].empty()) report(e, "no collider kind");
        } else if (e.function == "ShowAttackZone" || e.function == "ChangeAttackZone") {
            if (parts.size() < 4 || !allFloats(parts, 1, 4)) report(e, "needs kind, addX, addY, angle");
        } else if (e.function == "ChangeVelocityForAngle") {
            if (parts.size() < 2 || !allFloats(parts, 0, 2)) report(e, "needs angle, speed");
        } else if (e.function == "AttackingNowON") {
            attacking = true;
        } else if (e.function == "AttackingNowOFF") {
            attacking = false;
        }
    }
    // The flags hold the state after the last event, so an ON followed later by an OFF is not
    // reported.
    if (attacking) problems.push_back("sets attackingNow and never clears it");
    if (colliderOn) problems.push_back("switches the attack collider on and never off");
    return problems;
}
