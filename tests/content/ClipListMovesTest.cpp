#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/core/Paths.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace {

// The entries of the shared clip lists that fighters pick for a move of their own: by weapon kind
// through the animation types, or by particular enemies and bosses. Each must hold its own move.
struct Named {
    const char* list;
    std::vector<int> entries;
};
const std::vector<Named> kNamed = {
    {"idle", {0, 1, 2, 3, 5, 6, 7, 8, 9, 10}},
    {"run", {0, 1, 2, 3}},
    {"jumping", {0, 1, 2}},
    {"jumpingLoop", {0, 1, 2}},
    {"landing", {0, 1, 2, 3, 4, 5, 6, 7}},
    {"swipeAttack", {0, 1}},
    {"damaged", {0, 1}},
    {"guard", {0, 1, 2, 3}},
    {"punchAndKick", {0, 1, 2, 3, 4, 5}},
    {"weaponAttackFirst", {0, 1, 2, 3, 4, 5, 7, 12, 13, 15}},
    {"weaponAttackSecond", {0, 1, 2, 3, 4, 5, 7, 12, 13, 15}},
    {"throwing", {0, 1, 2, 3, 4, 5}},
    {"motionOfEnemy", {0, 1, 2, 3, 4, 5, 6, 8, 9}},
};

bool SameMotion(const engine::AnimationClip& a, const engine::AnimationClip& b) {
    if (&a == &b) return true;
    if (a.curves.size() != b.curves.size()) return false;
    for (size_t i = 0; i < a.curves.size(); ++i) {
        const engine::CurveBinding& x = a.curves[i];
        const engine::CurveBinding& y = b.curves[i];
        if (x.path != y.path || x.component != y.component || x.property != y.property) return false;
        const auto& kx = x.curve.keys();
        const auto& ky = y.curve.keys();
        if (kx.size() != ky.size()) return false;
        for (size_t k = 0; k < kx.size(); ++k) {
            if (kx[k].time != ky[k].time || kx[k].value != ky[k].value) return false;
        }
    }
    return true;
}

// The shipped clips, loaded once per test.
class ClipListMoves : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(engine::Paths::CheckContentDir(), "");
        engine::SpriteLibrary::EnsureLoaded();
        engine::ContentErrors errors;
        lib.LoadDirectory(engine::Paths::ContentDir() + "/anim", errors);
        ASSERT_TRUE(errors.empty()) << errors.Joined();
    }
    engine::AnimationLibrary lib;
};

}  // namespace

TEST_F(ClipListMoves, NoNamedEntryCopiesAnotherEntrysMotion) {
    for (const Named& n : kNamed) {
        const auto& list = lib.ClipList(n.list);
        for (size_t a = 0; a < n.entries.size(); ++a) {
            const size_t i = static_cast<size_t>(n.entries[a]);
            ASSERT_LT(i, list.size()) << n.list << " has no entry " << i;
            ASSERT_NE(list[i], nullptr) << n.list << "[" << i << "]";
            for (size_t b = 0; b < a; ++b) {
                const size_t j = static_cast<size_t>(n.entries[b]);
                EXPECT_FALSE(SameMotion(*list[i], *list[j]))
                    << n.list << "[" << i << "] " << list[i]->name << " moves as " << n.list << "[" << j << "] "
                    << list[j]->name;
            }
        }
    }
}

// A fighter with a weapon alternates its two strikes (never the same one twice running), so the
// first and second strike an animation type names for a weapon are two moves.
TEST_F(ClipListMoves, EachWeaponsTwoStrikesAreTwoMoves) {
    const auto& first = lib.ClipList("weaponAttackFirst");
    const auto& second = lib.ClipList("weaponAttackSecond");
    // The entries the weapon kinds' types and the bosses' own types name.
    for (size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 12u, 13u, 15u}) {
        ASSERT_LT(i, first.size());
        ASSERT_LT(i, second.size());
        ASSERT_NE(first[i], nullptr);
        ASSERT_NE(second[i], nullptr);
        EXPECT_FALSE(SameMotion(*first[i], *second[i]))
            << "entry " << i << ": " << first[i]->name << " moves as " << second[i]->name;
    }
}
