#pragma once
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

class b2Body;

namespace engine {

class Collider2D;
class Joint2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

/// A Box2D body for its object. It exists while the component is enabled and its object active;
/// its settings are kept while it does not, and applied when it is made again. It never sleeps.
/// Each step writes its pose to the transform; writing the transform (or an ancestor's) teleports
/// it at the start of the next step, velocity kept. Mass is what is set here, whatever the shapes;
/// the solid colliders give the centre of mass and the inertia.
class Rigidbody2D final : public Behaviour {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    /// Switchable at any time; the position is kept, contacts go on where they still touch.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    /// False takes the body out of the simulation (no motion, no contacts) without losing it.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Linear damping, per second (0 none).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    /// Kilograms, above 0; only dynamic bodies use it.
    float mass() const { return mass_; }
    void SetMass(float kg);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool on);

    /// World units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// World position of the body (its object's origin); follows a transform written since the step.
    Vec2 position() const;
    /// Degrees counter-clockwise, as drawn (a mirrored parent turns it the other way).
    float rotation() const;

    /// Force in newtons applied through the next step, or an impulse in newton-seconds now.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Torque in newton-metres through the next step, or an angular impulse now.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

    /// The world its body is in; null while it has none.
    Physics2D* attachedWorld() const { return world_; }

private:
    friend class Physics2D;
    friend class Collider2D;
    friend class Joint2D;
    friend class ContactTracker;

    void Create(Physics2D* world);
    void Destroy();
    void ApplyMass();
    void CaptureState();
    const std::vector<Behaviour*>& Receivers();
    /// The contact hooks those behaviours override.
    unsigned ReceiverWants();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float mass_ = 1.0f;
    bool freezeRotation_ = false;
    Vec2 velocity_{};
    float angularVelocity_ = 0.0f;  // radians per second while there is no body

    Physics2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 pos_{};          // pose Box2D has, world units
    float angle_ = 0.0f;  // radians, continuous (never wrapped, so joint limits hold)
    unsigned long long stamp_ = 0;
    bool nested_ = false;  // has a body above it: written back after the bodies above
    int depth_ = 0;
    bool massDirty_ = false;
    bool needsSync_ = false;
    bool queued_ = false;
    int index_ = -1;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<Behaviour*> receivers_;
    size_t receiverCount_ = static_cast<size_t>(-1);
    unsigned receiverWants_ = 0;
};

}  // namespace engine
