/*
 * Checks that one claim in Awake makes an object reachable both through its own kind and through
 * an interface, and that both pointers are cleared together. The pointers are static and outlive
 * any scene, so a test that needs them empty clears them or lets the scene go.
 */
#include "engine/scene/Current.hpp"

#include <gtest/gtest.h>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {

// What a lower layer asks of the kind, without knowing the kind.
class Numbered {
public:
    virtual ~Numbered() = default;
    virtual int Number() const = 0;
};

class Keeper final : public engine::Behaviour, public engine::Current<Keeper, Numbered>, public Numbered {
public:
    void Awake() override { ClaimCurrent(); }
    int Number() const override { return number; }
    int number = 0;
};

Keeper* Add(engine::Scene& scene, int number) {
    // Awake claims inside AddComponent, before number is set; the claim stores where the object
    // is, so later reads see the number.
    auto* k = scene.CreateGameObject("keeper")->AddComponent<Keeper>();
    k->number = number;
    return k;
}

}  // namespace

TEST(CurrentAs, IsTheKindsFirstClaimantUntilItIsGone) {
    {
        engine::Scene scene;
        EXPECT_EQ(engine::CurrentAs<Numbered>::instance, nullptr);
        Keeper* first = Add(scene, 1);
        Add(scene, 2);
        EXPECT_EQ(Keeper::instance, first);
        // The Numbered base can lie at another address than the Keeper, hence the cast before
        // comparing.
        EXPECT_EQ(engine::CurrentAs<Numbered>::instance, static_cast<Numbered*>(first));
        EXPECT_EQ(engine::CurrentAs<Numbered>::Get().Number(), 1);
    }
    // The claimant's scene is gone: neither name may point at it.
    EXPECT_EQ(Keeper::instance, nullptr);
    EXPECT_EQ(engine::CurrentAs<Numbered>::instance, nullptr);
}

TEST(CurrentAs, ClearedWithTheKindAndClaimedAgainByTheNextToWake) {
    engine::Scene scene;
    Add(scene, 1);
    // The first keeper still exists but has already had its Awake, so it does not claim again.
    engine::CurrentInstances::ClearAll();
    EXPECT_EQ(engine::CurrentAs<Numbered>::instance, nullptr);
    Keeper* next = Add(scene, 3);
    EXPECT_EQ(Keeper::instance, next);
    EXPECT_EQ(engine::CurrentAs<Numbered>::Get().Number(), 3);
}

TEST(CurrentAsDeathTest, GetWithoutAnInstanceNamesTheInterface) {
    // Removes any claim left by an earlier test.
    engine::CurrentInstances::ClearAll();
    EXPECT_DEATH(engine::CurrentAs<Numbered>::Get(), "no current instance: .*Numbered");
}
