#pragma once
#include <functional>
#include <vector>

#include "engine/render/ParticleModules.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

/// Emits, moves and draws particles. It advances in its Update by scaled seconds (real seconds
/// with main.useUnscaledTime) and draws as one block in its sorting layer. Its randomness is its
/// own, seeded per system in creation order, so it never shifts the game's Random.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem();

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleNoiseModule noise;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    ParticleTextureSheet textureSheetAnimation;
    /// Picture of every particle unless the texture sheet is on; null draws a soft disc.
    const Sprite* sprite = nullptr;
    BlendMode blend = BlendMode::Alpha;

    /// Called once each time the system has stopped (stopped, or not looping and done) and its
    /// last particle has died. Not called by Clear alone or by deactivation.
    std::function<void()> onStopped;

    /// Starts emitting from the beginning of a cycle (resumes when already playing).
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Removes every live particle.
    void Clear();
    /// count particles now, whether playing or not.
    void Emit(int count);
    /// Advances by dt seconds (Update calls it).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return static_cast<float>(cycleTime_); }
    void SetRandomSeed(uint64_t seed) { random_.Seed(seed); }

    struct Particle {
        Vec2 position;  // in the simulation space
        Vec2 velocity;
        float age = 0.0f, lifetime = 1.0f;
        float size = 1.0f, rotation = 0.0f;
        Color color;
        float phase = 0.0f;
        int frame = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void Update() override;
    void Submit(DrawList& list, const RenderContext& ctx) override;

protected:
    void OnRendererEnable() override;
    void OnRendererDisable() override;

private:
    void EmitOne(const Transform::Affine& toSim);
    void EmitInterval(double t0, double t1, const Transform::Affine& toSim);
    Transform::Affine EmitterMatrix() const;
    void Finish();

    std::vector<Particle> particles_;
    Random random_;
    double cycleTime_ = 0.0;
    double emitCarry_ = 0.0;
    double elapsed_ = 0.0;
    bool playing_ = false;
    bool emitting_ = false;
    bool stopPending_ = false;  // stopped and waiting for the last particle
};

}  // namespace engine
