#pragma once
#include <gtest/gtest.h>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/TextBubble.hpp"
#include "tests/support/GameHarness.hpp"

/// A gem-boss stage as the runner plays it: the start-up done, the first play behind, 50 gems.
/// The test picks the gem-boss cycle's place and calls the stage up itself.
class GemBossStage : public ::testing::Test {
public:
    GemBossStage() {
        EXPECT_TRUE(h.RunUntilStartupDone());
        FileManager::SetInt(Consts::File::FirstPlay, 3);
        FileManager::SetInt(Consts::File::PlayerGem, 50);
    }

    /// The first registered enemy of class T, or null.
    template <typename T>
    static T* Find() {
        for (EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList)
            if (T* e = s ? s->gameObject()->GetComponent<T>() : nullptr) return e;
        return nullptr;
    }

    /// Whether the speech bubble shows one of lines.
    template <typename Lines>
    static bool Says(const Lines& lines) {
        for (const char* line : lines)
            if (TextBubble::instance->txt->text == line) return true;
        return false;
    }

    /// One blow of all its health (with force), then seconds of play.
    void Kill(TypeOfEnemy& e, double seconds, engine::Vec2 force = {}) {
        AttackInfo& a = *h.scene().CreateGameObject("Attack")->AddComponent<AttackInfo>();
        a.power = static_cast<int>(e.hp) + 1;
        a.kindOfAttack = "AttackZone";
        a.force = force;
        e.Damaged(a);
        h.StepSeconds(seconds);
    }

    /// The win paid its 5 gems and moved the gem-boss cycle on to cleared.
    static void ExpectPaid(int cleared) {
        EXPECT_EQ(FileManager::GetInt(Consts::File::PlayerGem), 55);
        EXPECT_EQ(FileManager::GetInt(Consts::File::CurrentClearedGemBoss), cleared);
    }

    GameHarness h;
};
