#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Vec2.hpp"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ContactTracker;
class Joint2D;
class Rigidbody2D;
class Scene;

/// The Box2D world of one scene: one unit is one metre, gravity (0, -9.81). Register it with the
/// scene's MainLoop; each PhysicsStep(dt) follows the transforms (teleports, colliders that moved
/// on their body or changed shape), simulates dt scaled seconds, writes the bodies' poses to their
/// transforms and then sends the contact events of the step to the behaviours. Handlers may
/// spawn, toggle colliders, change bodies and deactivate objects: no Box2D call happens inside
/// Box2D's own callbacks, and what they create is built at the next step.
///
///     engine::Scene scene;
///     engine::Physics2D physics(scene);   // before or after the objects are built
///     engine::MainLoop loop(scene);
///     loop.AddSystem(&physics);
///
/// Components find the world of their object's scene when they are enabled; a world made after
/// its objects adopts the enabled ones.
///
/// Contacts: Box2D pairs two colliders only when at least one body is dynamic (a moving trigger
/// needs a dynamic body, gravity scale 0 where it flies straight), and only if the layer matrix
/// lets their layers meet. Events of a step go out in the order their contacts began; within one
/// contact the collider with the lower contactOrder hears first, each side first on the
/// collider's object and then on its body's object. Every behaviour of an active object hears
/// them, enabled or not (so that a handler may enable it). An enter always has exactly one exit;
/// a pair that ends before its enter was sent (a handler switched a collider off) sends neither.
class Physics2D final : public FrameSystem {
public:
    static constexpr int kLayerCount = 32;

    explicit Physics2D(Scene& scene);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// The world created last that still lives; null when there is none.
    static Physics2D* Current();
    /// The world of this scene; null when it has none.
    static Physics2D* ForScene(const Scene* scene);

    /// dt in scaled seconds; 0 or less does nothing.
    void PhysicsStep(float dt) override;

    /// World units per second squared.
    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    /// The layer matrix is shared by every world, like the scene data it stands for; a change
    /// applies from the next step, to contacts that already exist too.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Bit j set when layer meets layer j.
    static uint32_t GetLayerCollisionMask(int layer);
    /// Every layer meets every layer again (harnesses call it between tests).
    static void ResetLayerCollisions();

    Scene& scene() { return scene_; }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    /// Pairs of colliders touching now.
    int touchingPairCount() const;

    int velocityIterations = 8;
    int positionIterations = 3;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;
    friend class ContactTracker;

    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    void AddBuilt(Collider2D* c);
    void RemoveBuilt(Collider2D* c);
    void QueueBuild(Collider2D* c);
    void QueueJoint(Joint2D* j);
    void Touch(Rigidbody2D* rb);
    void AdoptExisting();
    void ApplyLayerMatrix();
    void SyncBodies();
    void BuildPending();
    void RefreshColliders();
    void WriteBack();
    b2Body* GroundBody();

    Scene& scene_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> tracker_;
    b2Body* ground_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> nested_;  // bodies below another body, by depth
    bool nestedDirty_ = false;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> pendingColliders_;
    std::vector<Joint2D*> pendingJoints_;
    std::vector<Rigidbody2D*> syncList_;  // bodies whose shapes or mass changed in this sync
    std::vector<Rigidbody2D*> written_;
    unsigned nextSerial_ = 0;
    unsigned layerVersion_ = 0;
};

}  // namespace engine
