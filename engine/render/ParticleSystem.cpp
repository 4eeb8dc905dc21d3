/*
 * Simulates particles in a packed array and draws them as quads. Simulate ages and moves the
 * living ones, then emits for the time that passed, and calls Finish once a stop is pending and
 * the array is empty. Particles are stored in simulation space: for World the emitter's matrix is
 * applied at birth, for Local it is applied in Submit, so they follow the emitter. The flags
 * playing_, emitting_ and stopPending_ carry the state between Play, Stop and Simulate.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

// Raised for each system constructed, so that systems do not share a random sequence.
uint64_t gSeedCounter = 0;

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::white();
    // Keys must be in ascending order; before the first and after the last the end colours hold.
    // With keys at 0 and 0.5, t = 0.25 blends them half and half.
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            return Color::Lerp(keys[i - 1].second, keys[i].second, span > 0 ? (t - keys[i - 1].first) / span : 1.0f);
        }
    }
    return keys.back().second;
}

float Curve::Evaluate(float t) const {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            return Mathf::Lerp(keys[i - 1].second, keys[i].second, span > 0 ? (t - keys[i - 1].first) / span : 1.0f);
        }
    }
    return keys.back().second;
}

ParticleSystem::ParticleSystem() : random_(0x9E3779B97F4A7C15ull + ++gSeedCounter) {}

void ParticleSystem::OnRendererEnable() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnRendererDisable() {
    // A pooled effect comes back fresh; deactivation is not a stop, so no callback.
    particles_.clear();
    // With playing_ false, the next Play starts its cycle from zero.
    playing_ = emitting_ = stopPending_ = false;
}

void ParticleSystem::Play() {
    // Play on a running system keeps its place in the cycle; on one that is stopping it restarts
    // the cycle, and the living particles stay.
    if (!playing_ || stopPending_) {
        cycleTime_ = 0.0;
        emitCarry_ = 0.0;
    }
    playing_ = emitting_ = true;
    stopPending_ = false;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
    if (!playing_ || stopPending_) return;
    emitting_ = false;
    // Finish is left to Simulate, so onStopped comes from there even when the particles were just
    // cleared.
    stopPending_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Finish() {
    // The flags are reset before the callback, so a Play called inside it is not undone.
    playing_ = stopPending_ = false;
    if (onStopped) onStopped();
}

Transform::Affine ParticleSystem::EmitterMatrix() const {
    const Transform* t = transform();
    if (main.scalingMode == ParticleScalingMode::Hierarchy) return t->worldMatrix();
    // Position and rotation are still the world's here; only the parents' scale is left out.
    Vec3 p = t->position();
    Vec3 s = t->localScale();
    float r = t->rotation() * Mathf::Deg2Rad, c = std::cos(r), sn = std::sin(r);
    return {c * s.x, sn * s.x, -sn * s.y, c * s.y, p.x, p.y};
}

void ParticleSystem::EmitOne(const Transform::Affine& toSim) {
    // At the limit a particle is dropped, not postponed.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Vec2 pos, dir{0.0f, 1.0f};
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleShapeType::Circle: {
                float a = random_.Range(0.0f, shape.arc) * Mathf::Deg2Rad;
                dir = {std::cos(a), std::sin(a)};
                // The square root spreads particles evenly over the area: a quarter of the disc
                // lies within half the radius, and a random value of 0.25 gives exactly half.
                // Without it they would crowd the centre.
                pos = dir * (shape.radius * std::sqrt(random_.value()));
                break;
            }
            case ParticleShapeType::Cone: {
                float x = random_.Range(-1.0f, 1.0f);
                pos = {x * shape.radius, 0.0f};
                // Spread follows the position on the base, as a cone opens outward.
                float th = (shape.radius > 0.0f ? x : random_.Range(-1.0f, 1.0f)) * shape.angle * Mathf::Deg2Rad;
                // The angle is measured from +y, so 0 goes straight up.
                dir = {std::sin(th), std::cos(th)};
                break;
            }
            case ParticleShapeType::Box:
                pos = {random_.Range(-0.5f, 0.5f) * shape.boxSize.x, random_.Range(-0.5f, 0.5f) * shape.boxSize.y};
                break;
        }
        // Scale, then rotation, then offset. The direction is only rotated, so the shape's scale
        // does not change the speed.
        pos = shape.position + Rotate({pos.x * shape.scale.x, pos.y * shape.scale.y}, shape.rotation);
        dir = Rotate(dir, shape.rotation);
    }
    Particle p;
    p.position = toSim.Apply(pos);
    p.velocity = toSim.ApplyVector(dir * main.startSpeed.Pick(random_));
    // The floor keeps age / lifetime in Submit from dividing by zero.
    p.lifetime = std::max(1e-4f, main.startLifetime.Pick(random_));
    p.size = main.startSize.Pick(random_);
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        // The root of the determinant is the mean scale: 2 by 8 gives 4. Local particles get the
        // scale from the matrix in Submit instead.
        p.size *= std::sqrt(std::fabs(toSim.a * toSim.d - toSim.b * toSim.c));
    }
    p.rotation = main.startRotation.Pick(random_);
    p.color = main.startColor.Pick(random_);
    // Shifts the noise so that particles at the same spot wander apart.
    p.phase = random_.Range(0.0f, 100.0f);
    int frames = textureSheetAnimation.spriteCount();
    p.frame = frames > 0 && textureSheetAnimation.randomFrame ? random_.Range(0, frames) : 0;
    particles_.push_back(p);
}

void ParticleSystem::EmitInterval(double t0, double t1, const Transform::Affine& toSim) {
    if (!emission.enabled) return;
    // Fractions carry over between calls: 10 per second at 60 frames per second adds about 0.167 a
    // frame, so one particle appears every sixth frame.
    emitCarry_ += std::max(0.0f, emission.rateOverTime) * (t1 - t0);
    // The epsilon keeps 50 steps of 0.2 particles at exactly 10.
    int n = static_cast<int>(std::floor(emitCarry_ + 1e-6));
    // The epsilon can round n up to slightly more than the carry, hence the clamp at zero.
    emitCarry_ = std::max(0.0, emitCarry_ - n);
    for (const Burst& b : emission.bursts) {
        int cycles = std::max(1, b.cycles);
        for (int c = 0; c < cycles; ++c) {
            double at = b.time + static_cast<double>(c) * b.interval;
            // The interval is half-open, so a burst on the border of two slices fires once, in the
            // later one.
            if (at >= t0 && at < t1) n += std::max(0, static_cast<int>(std::lround(b.count.Pick(random_))));
        }
    }
    for (int i = 0; i < n; ++i) EmitOne(toSim);
}

// Works without Play and ignores the emission module; the particle limit still applies.
void ParticleSystem::Emit(int count) {
    Transform::Affine toSim =
        main.simulationSpace == ParticleSimulationSpace::World ? EmitterMatrix() : Transform::Affine{};
    for (int i = 0; i < count; ++i) EmitOne(toSim);
}

void ParticleSystem::Update() { Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleSystem::Simulate(float dt) {
    // A zero step moves and emits nothing, but the check at the end still runs, so a stopped,
    // empty system can finish while time stands still.
    if (dt > 0.0f) {
        elapsed_ += dt;
        const float g = 9.81f * main.gravityModifier * dt;
        const float nk = noise.strength * dt, nf = noise.frequency;
        const float scroll = static_cast<float>(elapsed_) * noise.scrollSpeed;
        // Survivors are packed towards the front in their old order; out never passes i, so no
        // unread particle is overwritten.
        size_t out = 0;
        for (size_t i = 0; i < particles_.size(); ++i) {
            Particle p = particles_[i];
            p.age += dt;
            if (p.age >= p.lifetime) continue;
            // Gravity acts in simulation space, so for Local particles down turns with the
            // emitter.
            p.velocity.y -= g;
            p.position += p.velocity * dt;
            if (noise.enabled) {
                // Noise moves the position and leaves the velocity alone, so it does not build up
                // speed.
                p.position.x += nk * std::sin(nf * p.position.y * 6.2831853f + scroll + p.phase);
                p.position.y += nk * std::cos(nf * p.position.x * 6.2831853f + scroll * 1.3f + p.phase * 1.7f);
            }
            particles_[out++] = p;
        }
        particles_.resize(out);

        // Emission follows the movement, so new particles are first drawn at age 0 where they were
        // born.
        if (emitting_) {
            Transform::Affine toSim =
                main.simulationSpace == ParticleSimulationSpace::World ? EmitterMatrix() : Transform::Affine{};
            // A minimum length makes every pass of the loop advance, even for a duration of zero.
            const double duration = std::max(1e-3f, main.duration);
            double remaining = dt;
            // A frame that crosses the end of a cycle is split: with duration 1, cycle time 0.9
            // and a step of 0.3, it emits for 0.9 to 1.0 and then for 0 to 0.2.
            while (remaining > 1e-9 && emitting_) {
                double step = std::min(remaining, duration - cycleTime_);
                EmitInterval(cycleTime_, cycleTime_ + step, toSim);
                cycleTime_ += step;
                remaining -= step;
                // Float frame lengths add up a hair short of the cycle; a microsecond is the end.
                if (cycleTime_ >= duration - 1e-6) {
                    if (main.loop) {
                        cycleTime_ = 0.0;
                    } else {
                        cycleTime_ = duration;
                        emitting_ = false;
                        // Emission is over, but playing_ stays set until the last particle dies.
                        stopPending_ = true;
                    }
                }
            }
        }
    }
    if (stopPending_ && particles_.empty()) Finish();
}

void ParticleSystem::Submit(DrawList& list, const RenderContext& ctx) {
    if (particles_.empty()) return;
    const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
    const Transform::Affine m = local ? EmitterMatrix() : Transform::Affine{};
    // Used only for the raster size; World particles had their scale put into p.size at birth.
    const float scaleY = local ? std::sqrt(std::fabs(m.a * m.d - m.b * m.c)) : 1.0f;
    const bool sheet = textureSheetAnimation.enabled && textureSheetAnimation.spriteCount() > 0;
    const int frames = sheet ? textureSheetAnimation.spriteCount() : 1;
    const int cycles = std::max(1, textureSheetAnimation.cycles);

    auto frameOf = [&](const Particle& p) {
        if (!sheet) return 0;
        if (textureSheetAnimation.randomFrame) return p.frame;
        // With 4 frames and 2 cycles, a particle at 0.6 of its life gives 4.8, so step 4, which
        // wraps to frame 0.
        int f = static_cast<int>(p.age / p.lifetime * static_cast<float>(frames * cycles));
        return f % frames;
    };

    // One item per picture in use; with a sheet of one file that is one item.
    for (int f = 0; f < frames; ++f) {
        const Sprite* s = sheet ? textureSheetAnimation.sprites[static_cast<size_t>(f)] : sprite;
        // An empty slot in the sheet hides the particles on that frame, whereas a missing sprite
        // without a sheet draws discs.
        if (sheet && !s) continue;
        DrawItem item = MakeItem(DrawKind::Particles, transform()->position().z);
        item.blend = blend;
        item.sprite = s;
        item.texture = s ? DrawTexture::Sprite : DrawTexture::Disc;
        const float aspect = s ? s->size.x / s->size.y : 1.0f;
        const float u0 = s ? s->uv.x : 0.0f, u1 = s ? s->uv.xMax() : 1.0f;
        const float v0 = s ? s->uv.y : 0.0f, v1 = s ? s->uv.yMax() : 1.0f;
        float largest = 0.0f;
        list.BeginItem(item);
        for (const Particle& p : particles_) {
            if (sheet && frameOf(p) != f) continue;
            const float t = p.age / p.lifetime;
            const float size = p.size * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(t) : 1.0f);
            if (size <= 0.0f) continue;
            Color c = colorOverLifetime.enabled ? p.color * colorOverLifetime.color.Evaluate(t) : p.color;
            if (c.a <= 0.0f) continue;
            largest = std::max(largest, size);
            const Vec2 centre = local ? m.Apply(p.position) : p.position;
            // Half axes of the quad, with size as the full height and aspect setting the width.
            // They are rotated before the emitter's matrix, so an uneven scale also skews a turned
            // particle.
            Vec2 ax = Rotate({size * aspect * 0.5f, 0.0f}, p.rotation), ay = Rotate({0.0f, size * 0.5f}, p.rotation);
            if (local) {
                ax = m.ApplyVector(ax);
                ay = m.ApplyVector(ay);
            }
            // Must be read before AddVertices, which raises the count.
            uint32_t base = list.localVertexCount();
            DrawVertex* v = list.AddVertices(4);
            const Vec2 corners[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
            // The lower corners take v1, since v runs down the picture while world y runs up.
            const float us[4] = {u0, u1, u1, u0}, vs[4] = {v1, v1, v0, v0};
            for (int i = 0; i < 4; ++i) {
                v[i].x = corners[i].x;
                v[i].y = corners[i].y;
                v[i].u = us[i];
                v[i].v = vs[i];
                DrawList::SetColor(v[i], c);
            }
            list.AddQuad(base);
        }
        // Rasterised once for the largest particle of the picture.
        if (DrawItem* added = list.EndItem(); added && s) {
            // Dividing by the uv height goes from the sprite to its whole file: 64 pixels for a
            // sprite a quarter of the file high needs 256.
            added->texturePixels = largest * scaleY * ctx.pixelsPerUnit / s->uv.height;
        }
    }
}

}  // namespace engine
