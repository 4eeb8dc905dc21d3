#pragma once
#include <functional>
#include <vector>

#include "core/Cam.hpp"
#include "core/RealTimeData.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/weapons/Victims.hpp"

/// The main scene with an empty field, for the advanced powers and their machines.
class AdvancedPowerFixture : public EnemyFixture {
public:
    AdvancedPowerFixture() {
        Player::instance->showAvoidHintForBegginner = 0;
        RealTimeData::gotBeadIdInThisGame.clear();
    }
    void StepGameSeconds(double seconds) {
        const double end = engine::Time::time + seconds;
        while (engine::Time::time < end - 1e-6) h.StepFrames(1);
    }
    engine::Vec2 CamPos() const { return Cam::instance->transform()->position().xy(); }

    /// Counts the copies of a kind that are switched on, polled once a physics step.
    class Activations {
    public:
        /// Only copies that pass `counts` when they come on are counted.
        Activations(GameHarness& h, int kind, std::function<bool(engine::GameObject&)> counts = {})
            : h_(h), kind_(kind), counts_(std::move(counts)) {
            const int amount = h.BuildPool().Prefabs[static_cast<size_t>(kind)].amount;
            for (int c = 0; c < amount; ++c) was_.push_back(h.Copy(kind, c)->activeSelf());
        }
        void Poll() {
            for (size_t c = 0; c < was_.size(); ++c) {
                engine::GameObject* go = h_.Copy(kind_, static_cast<int>(c));
                const bool now = go->activeSelf();
                if (now && !was_[c] && (!counts_ || counts_(*go))) ++count;
                was_[c] = now;
            }
        }
        int count = 0;

    private:
        GameHarness& h_;
        int kind_;
        std::function<bool(engine::GameObject&)> counts_;
        std::vector<bool> was_;
    };
};
