/*
 * Checks how local position, rotation and scale combine into world values down a hierarchy, how
 * SetPosition, SetRotation and SetParent work back from world to local, how Find resolves paths,
 * and when changeStamp rises. Make creates every node in the fixture's scene, and the expected
 * values are worked out by hand or by plain formulas beside the calls. The stamp tests mix moves
 * with reads, because a node may be moved again before anything has read its last pose.
 */
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Mathf.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {

using engine::Transform;
using engine::Vec2;
using engine::Vec3;

constexpr float kTol = 1e-4f;

// Evaluates its argument once. World and local positions are narrowed to Vec2 here, so z is
// dropped and needs a check of its own.
#define EXPECT_VEC2_NEAR(actual, ex, ey)          \
    do {                                          \
        const Vec2 v_ = (actual);                 \
        EXPECT_NEAR(v_.x, (ex), kTol) << #actual; \
        EXPECT_NEAR(v_.y, (ey), kTol) << #actual; \
    } while (0)

class TransformTest : public ::testing::Test {
protected:
    // The node is parented before its pose is set, so pos, rot and scale are all relative to the
    // parent.
    Transform* Make(const char* name, Transform* parent, Vec3 pos, float rot = 0.0f, Vec3 scale = Vec3::one()) {
        Transform* t = scene.CreateGameObject(name, parent)->transform();
        t->SetLocalPosition(pos);
        t->SetLocalRotation(rot);
        t->SetLocalScale(scale);
        return t;
    }

    engine::Scene scene;
};

TEST_F(TransformTest, WorldPoseThroughAChain) {
    Transform* root = Make("Root", nullptr, {10, 0, 1}, 90, {2, 2, 1});
    Transform* mid = Make("Mid", root, {1, 0, 2}, 45, {1, 3, 1});
    Transform* tip = Make("Tip", mid, {0, 1, 3}, 270);

    EXPECT_VEC2_NEAR(mid->position(), 10, 2);  // (1,0) turned 90 and doubled
    // Tip: (0,1) in Mid is (0,3) after Mid's scale, then Mid's 45 degrees, then Root's.
    Vec2 inMid{-3 * std::sin(45 * engine::Mathf::Deg2Rad), 3 * std::cos(45 * engine::Mathf::Deg2Rad)};
    Vec2 inRoot{1 + inMid.x, inMid.y};
    // Root's quarter turn maps (x, y) to (-y, x), then doubles it and adds 10 to x. inRoot is
    // about (-1.121, 2.121), so Tip lands near (5.757, -2.243).
    EXPECT_VEC2_NEAR(tip->position(), 10 - 2 * inRoot.y, 2 * inRoot.x);
    // All z scales are 1, so the depths just add up: 1 + 2 + 3.
    EXPECT_FLOAT_EQ(tip->position().z, 6.0f);
    EXPECT_NEAR(tip->rotation(), 45.0f, kTol);  // 90 + 45 + 270, normalised
    // Scales multiply axis by axis, 2 * 1 * 1 and 2 * 3 * 1, and the turns between the nodes play
    // no part.
    EXPECT_EQ(tip->lossyScale(), (Vec3{2, 6, 1}));
    EXPECT_VEC2_NEAR(tip->InverseTransformPoint(tip->position()), 0, 0);
}

TEST_F(TransformTest, NegativeXScaleMirrorsChildren) {
    Transform* fighter = Make("Fighter", nullptr, {5, 0, 0}, 0, {-1, 1, 1});
    Transform* hand = Make("Hand", fighter, {2, 1, 0});
    Transform* finger = Make("Finger", hand, {0.5f, 0, 0}, 30);
    // The mirror flips offsets from Fighter at x = 5: Hand is at 5 - 2 = 3 and Finger at 5 - 2.5 =
    // 2.5.
    EXPECT_VEC2_NEAR(hand->position(), 3, 1);
    EXPECT_VEC2_NEAR(finger->position(), 2.5f, 1);
    // A vector takes rotation and scale but no position: (1, 0) turned by 30 degrees is (cos,
    // sin), and the mirror then negates x.
    EXPECT_VEC2_NEAR(finger->TransformVector({1, 0}), -std::cos(30 * engine::Mathf::Deg2Rad),
                     std::sin(30 * engine::Mathf::Deg2Rad));
    EXPECT_EQ(finger->lossyScale().x, -1.0f);

    fighter->SetLocalScale({1, 1, 1});  // turns round
    // The mirrored poses have already been read above, so this also shows that a change of the
    // parent's scale reaches them: 5 + 2 and 5 + 2.5.
    EXPECT_VEC2_NEAR(hand->position(), 7, 1);
    EXPECT_VEC2_NEAR(finger->position(), 7.5f, 1);
}

struct PoseCase {
    float parentRot;
    Vec3 parentScale;
    Vec2 target;
};

// GoogleTest prints the parameter of a failed case with this operator, found because it shares
// PoseCase's namespace.
std::ostream& operator<<(std::ostream& os, const PoseCase& c) {
    return os << "parent turned " << c.parentRot << " scaled (" << c.parentScale.x << ", " << c.parentScale.y
              << "), target (" << c.target.x << ", " << c.target.y << ")";
}

// WithParamInterface adds only GetParam. TestWithParam would bring in a second ::testing::Test
// base beside the one from TransformTest.
class SetPositionUnderParent : public TransformTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(SetPositionUnderParent, RoundTrips) {
    const PoseCase& c = GetParam();
    Transform* parent = Make("Parent", nullptr, {3, -2, 1}, c.parentRot, c.parentScale);
    Transform* child = Make("Child", parent, {1, 1, 0}, 10);
    // The child's own 10 degree turn must not affect where it lands. The parent's z is 1, so world
    // z 5 has to become local z 4.
    child->SetPosition({c.target.x, c.target.y, 5});
    EXPECT_VEC2_NEAR(child->position(), c.target.x, c.target.y);
    EXPECT_FLOAT_EQ(child->position().z, 5.0f);
    EXPECT_FLOAT_EQ(child->localPosition().z, 4.0f);
    EXPECT_VEC2_NEAR(parent->TransformPoint(child->localPosition()), c.target.x, c.target.y);
}

// The table covers turns beyond 180 degrees and below zero, mirroring on one axis and on both, and
// uneven scale. No scale is zero, since such a parent could not be inverted.
INSTANTIATE_TEST_SUITE_P(Table, SetPositionUnderParent,
                         ::testing::Values(PoseCase{0, {1, 1, 1}, {4, 4}}, PoseCase{90, {1, 1, 1}, {-1, 7}},
                                           PoseCase{30, {-1, 1, 1}, {6, 2}}, PoseCase{210, {-2, 0.5f, 1}, {-3, -8}},
                                           PoseCase{-45, {-1, -1, 1}, {0, 0}}));

TEST_F(TransformTest, SetParentKeepingTheWorldPose) {
    Transform* parent = Make("Parent", nullptr, {4, 4, 0}, 90, {2, 2, 1});
    Transform* t = Make("T", nullptr, {1, 2, 0}, 30, {4, 6, 1});
    // The local pose is solved from the world one: (1, 2) - (4, 4) is (-3, -2), turned back by 90
    // degrees (-2, 3), halved (-1, 1.5). The scale halves too, from (4, 6) to (2, 3).
    t->SetParent(parent, true);
    EXPECT_VEC2_NEAR(t->position(), 1, 2);
    EXPECT_NEAR(t->rotation(), 30.0f, kTol);
    EXPECT_NEAR(t->lossyScale().x, 4.0f, kTol);
    EXPECT_NEAR(t->lossyScale().y, 6.0f, kTol);
    // 30 - 90. The local angle keeps its sign here, whereas rotation() reports world angles from 0
    // up to 360.
    EXPECT_NEAR(t->localRotation(), -60.0f, kTol);

    t->SetParent(nullptr, true);
    EXPECT_VEC2_NEAR(t->position(), 1, 2);
    EXPECT_VEC2_NEAR(t->localPosition(), 1, 2);
}

TEST_F(TransformTest, SetParentKeepingTheLocalPose) {
    Transform* parent = Make("Parent", nullptr, {4, 4, 0}, 90, {2, 2, 1});
    Transform* t = Make("T", nullptr, {1, 2, 0}, 30);
    t->SetParent(parent, false);
    EXPECT_VEC2_NEAR(t->localPosition(), 1, 2);
    // The unchanged local (1, 2) is doubled to (2, 4), turned to (-4, 2) and moved by (4, 4).
    EXPECT_VEC2_NEAR(t->position(), 0, 6);
    EXPECT_NEAR(t->rotation(), 120.0f, kTol);
    EXPECT_EQ(parent->GetChild(0), t);
    EXPECT_EQ(t->GetSiblingIndex(), 0);
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    Transform* a = Make("A", nullptr, {});
    Transform* b = Make("B", a, {});
    Transform* c = Make("C", b, {});
    // C is a grandchild of A, so accepting this would close a loop that no walk up the parents
    // could leave. Both bad calls are ignored without an error and the hierarchy stays as it was.
    a->SetParent(c);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->parent(), b);
    EXPECT_TRUE(c->IsChildOf(a));
}

TEST_F(TransformTest, FindByPath) {
    Transform* body = Make("Body", nullptr, {});
    Transform* arm = Make("Arm", body, {});
    Transform* hand = Make("Hand", arm, {});
    Transform* other = Make("Hand", body, {});  // same name, another branch
    hand->gameObject()->SetActive(false);
    EXPECT_EQ(body->Find("Arm"), arm);
    EXPECT_EQ(body->Find("Arm/Hand"), hand) << "inactive children are found too";
    // A single name is matched against direct children only, so the Hand inside Arm is not a
    // candidate.
    EXPECT_EQ(body->Find("Hand"), other);
    EXPECT_EQ(body->Find("Arm/Foot"), nullptr);
    EXPECT_EQ(body->Find("Hand/Arm"), nullptr);
    EXPECT_EQ(arm->Find("Body"), nullptr) << "paths go down only";
}

TEST_F(TransformTest, MovingAnAncestorRaisesTheStampOfDescendants) {
    Transform* root = Make("Root", nullptr, {});
    Transform* mid = Make("Mid", root, {1, 0, 0});
    Transform* leaf = Make("Leaf", mid, {1, 0, 0});
    Transform* sibling = Make("Sibling", nullptr, {});

    // Whether or not anything read the world pose since the last move.
    for (bool readBetween : {false, true, false, true}) {
        auto leafBefore = leaf->changeStamp(), midBefore = mid->changeStamp();
        auto siblingBefore = sibling->changeStamp();
        if (readBetween) (void)leaf->position();
        root->SetLocalPosition({root->localPosition().x + 1, 0, 0});
        EXPECT_GT(leaf->changeStamp(), leafBefore) << readBetween;
        EXPECT_GT(mid->changeStamp(), midBefore) << readBetween;
        // Sibling is a root of its own, so its stamp must be equal and not merely no lower.
        EXPECT_EQ(sibling->changeStamp(), siblingBefore);
    }
    // Four rounds moved Root to x = 4, and Mid and Leaf add 1 each.
    EXPECT_VEC2_NEAR(leaf->position(), 6, 0);
}

TEST_F(TransformTest, StampsRiseAfterEveryMoveUpTheChainAndOnlyThen) {
    // Moves and reads in a long fixed pseudo-random order, so that moves land on nodes that are
    // already dirty (nothing read since the last move) as well as on clean ones.
    Transform* root = Make("Root", nullptr, {});
    Transform* mid = Make("Mid", root, {});
    Transform* leaf = Make("Leaf", mid, {});
    Transform* other = Make("Other", root, {});
    Transform* nodes[] = {root, mid, leaf, other};
    auto chain = [&](int i) {  // the nodes whose pose depends on node i
        switch (i) {
            case 0: return std::vector<int>{0, 1, 2, 3};
            case 1: return std::vector<int>{1, 2};
            case 2: return std::vector<int>{2};
            default: return std::vector<int>{3};
        }
    };
    // seen holds the stamp last read from each node, and moved tells whether a move has affected
    // that node since then.
    unsigned long long seen[4];
    bool moved[4] = {};
    for (int i = 0; i < 4; ++i) seen[i] = nodes[i]->changeStamp();
    // With a fixed seed the generator gives the same sequence on every run, so a failing step can
    // be repeated.
    std::mt19937 rng(7);
    for (int step = 0; step < 400; ++step) {
        // Separate bits make separate choices: the low two pick the node, the next one move or
        // read, and the one after whether the pose is read too. With r = 9, node 1 has its stamp
        // read and then its pose.
        unsigned r = static_cast<unsigned>(rng());
        int node = static_cast<int>(r % 4);
        bool move = (r & 4u) != 0;
        SCOPED_TRACE("step " + std::to_string(step) + (move ? " move " : " read ") + std::to_string(node));
        if (move) {
            Vec3 p = nodes[node]->localPosition();
            nodes[node]->SetLocalPosition({p.x + 1.0f, p.y, 0.0f});
            // Several moves may pile up before a read, and they count as one: the next stamp only
            // has to be higher than the last one seen.
            for (int d : chain(node)) moved[d] = true;
            continue;
        }
        unsigned long long s = nodes[node]->changeStamp();
        // Both directions matter: a missed rise would leave a reader with a stale pose, and a rise
        // without a move would make it work for nothing.
        if (moved[node])
            EXPECT_GT(s, seen[node]);
        else
            EXPECT_EQ(s, seen[node]);
        seen[node] = s;
        // Only the node just read is cleared. Its descendants keep their flags until their own
        // stamps are read.
        moved[node] = false;
        // Physics reads a stamp and only then, if it changed, the pose.
        if ((r & 8u) == 0) continue;
        float x = 0.0f;
        // No node here is turned or scaled, so world x is the plain sum of local x up the chain.
        for (const Transform* t = nodes[node]; t; t = t->parent()) x += t->localPosition().x;
        EXPECT_FLOAT_EQ(nodes[node]->position().x, x);
    }
}

TEST_F(TransformTest, ReparentingRaisesTheStamp) {
    Transform* a = Make("A", nullptr, {5, 0, 0});
    Transform* leaf = Make("Leaf", nullptr, {1, 0, 0});
    auto before = leaf->changeStamp();
    // The local values stay the same, yet the world pose changes from x = 1 to 5 + 1 = 6, so the
    // stamp has to rise.
    leaf->SetParent(a, false);
    EXPECT_GT(leaf->changeStamp(), before);
    EXPECT_VEC2_NEAR(leaf->position(), 6, 0);
}

TEST_F(TransformTest, RotationStaysInRange) {
    Transform* a = Make("A", nullptr, {}, -30);
    Transform* b = Make("B", a, {}, -340);
    EXPECT_NEAR(a->rotation(), 330.0f, kTol);
    // -30 - 340 is -370, which needs two full turns to come into range as 350.
    EXPECT_NEAR(b->rotation(), 350.0f, kTol);
    // This sets the world angle: 725 comes down to 5 whatever A's own turn is.
    b->SetRotation(725.0f);
    EXPECT_NEAR(b->rotation(), 5.0f, kTol);
    EXPECT_VEC2_NEAR(b->right(), std::cos(5 * engine::Mathf::Deg2Rad), std::sin(5 * engine::Mathf::Deg2Rad));
}

}  // namespace
