/*
 * Strikes enemies one after another and draws a line for each jump. Init fills one attack record
 * and starts IE_Show, which clears the results of the last run, starts IE_FindEnemies and waits on
 * the attacking flag before it hides the lines and ends the object. Slot n of the line lists,
 * foundEnemyNumberList and hitPosList belongs to jump n, and each jump starts from the point
 * stored by the one before. Awake must run before Init, because it makes the record and the lines.
 */
#include "weapons/ChainLightningGenerator.hpp"

#include <algorithm>
#include <string>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterContent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace {
// Marks an unused slot for a reader of hitPosList; the chain itself tests foundEnemyNumberList to
// see whether a jump was made.
const engine::Vec3 kNoHit{-9999.0f, -9999.0f, 0.0f};
// Enemies up to this far outside the nearer screen side can still be struck.
constexpr float kScreenMargin = -2.0f;
}  // namespace

void ChainLightningGenerator::Awake() {
    AttackObject::Awake();
    // The chain strikes directly: its record needs no collider.
    if (!SCRT_AttackInfo) {
        SCRT_AttackInfo = go->GetComponent<AttackInfo>();
        if (!SCRT_AttackInfo) SCRT_AttackInfo = go->AddComponent<AttackInfo>();
    }
    if (TF_LightningLineList.empty()) {
        for (int i = 0; i < kLines; ++i) {
            // Lines lie in the world between two struck points, whatever the copy does.
            engine::GameObject* line = go->scene()->CreateGameObject("LightningLine" + std::to_string(i), tf);
            auto* sr = line->AddComponent<engine::SpriteRenderer>();
            sr->sprite = engine::SpriteLibrary::Find("chain_jump_line");
            sr->SetSortingLayerName("Effect");
            // Later jumps are drawn over earlier ones.
            sr->sortingOrder = 20 + i;
            sr->blend = engine::BlendMode::Additive;
            sr->drawMode = engine::SpriteDrawMode::Sliced;
            // Drawn at half scale across: a size of twice the distance spans it.
            line->transform()->SetLocalScale({0.5f, 1.0f, 1.0f});
            auto* at = line->AddComponent<engine::Animator>();
            at->SetController(FighterContent::Library().FindController("ChainLightningLine"));
            TF_LightningLineList.push_back(line->transform());
            AT_LightningLineList.push_back(at);
            SR_LightningLineList.push_back(sr);
        }
        if (SR_LightningLineList.front()->sprite)
            defaultLineEffectSizeList = SR_LightningLineList.front()->sprite->size.y;
    }
    // Both lists get one slot per line, which is why Init may clamp the jump count to the number
    // of lines and IE_FindEnemies can index without checks.
    foundEnemyNumberList.assign(TF_LightningLineList.size(), engine::kNone);
    hitPosList.assign(TF_LightningLineList.size(), kNoHit);
}

void ChainLightningGenerator::Init(float /*layerNumber*/, float /*arrayNumber*/, float power,
                                   float chainLightninglineAmount, float maximumDistanceForFind) {
    AttackInfo& a = *SCRT_AttackInfo;
    a.type = 0;
    a.kindOfWeapon = 6;
    a.power = static_cast<int>(power);
    a.arrayNumber = -1;
    a.weaponID = 0;
    a.kindOfAttack = "LightingStunZone";
    a.force = {};
    a.basicHitSlowMotionTime = 0.1f;
    a.time = 0.5f;
    a.chance = 100.0f;
    maxDistanceForFind = maximumDistanceForFind;
    // The fraction is cut off and the result kept within the lines there are: 2.9 gives 2 jumps, 8
    // gives 5 and -1 gives 0. With 0 nothing is struck and the object simply ends.
    chainLightningAmount =
        std::clamp(static_cast<int>(chainLightninglineAmount), 0, static_cast<int>(TF_LightningLineList.size()));
    HideLightningLine(999);
    StopCo();
    co[0] = StartCoroutine(IE_Show());
}

void ChainLightningGenerator::HideLightningLine(int num) {
    for (size_t i = 0; i < SR_LightningLineList.size(); ++i) {
        // A negative number becomes a huge index here and so matches no line.
        if (num != 999 && static_cast<size_t>(num) != i) continue;
        AT_LightningLineList[i]->Play("LightningLine_Idle", -1, 0.0f);
        AT_LightningLineList[i]->SetEnabled(false);
        SR_LightningLineList[i]->SetEnabled(false);
    }
}

engine::Routine ChainLightningGenerator::IE_Show() {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    std::fill(foundEnemyNumberList.begin(), foundEnemyNumberList.end(), engine::kNone);
    std::fill(hitPosList.begin(), hitPosList.end(), kNoHit);
    // Must be set before the search starts. If the search ends at once, as with no jumps, it
    // clears the flag, and setting it afterwards would leave the loop below waiting forever.
    attacking = true;
    co[1] = StartCoroutine(IE_FindEnemies());
    while (attacking) co_await YieldInstructionCache::WaitForFixedUpdate;
    HideLightningLine(999);
    DeActive();
}

// Makes the jumps in order. With two enemies in reach and five jumps allowed, slots 0 and 1 are
// filled, slot 2 finds nobody and stays at kNone, and the pass for slot 3 sees that and breaks.
engine::Routine ChainLightningGenerator::IE_FindEnemies() {
    for (int i = 0; i < chainLightningAmount; ++i) {
        const size_t n = static_cast<size_t>(i);
        if (i == 0) {
            startPos = Position2D();
        } else {
            if (foundEnemyNumberList[n - 1] == engine::kNone) break;
            startPos = hitPosList[n - 1].xy();
        }
        // The list of numbers found so far goes in as the exclusions, so the chain does not return
        // to an enemy it has already used.
        temp = Calc::FindClosestEnemyNumberThePosition2(startPos, kScreenMargin, std::nullopt, maxDistanceForFind,
                                                        foundEnemyNumberList);
        if (temp == engine::kNone) continue;
        const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(temp)];
        foundEnemyNumberList[n] = temp;
        // The point is copied before the blow lands, so the next jump starts where this enemy was
        // struck even if the hit moves it.
        hitPosList[n] = {row.pos.x, row.pos.y, 0.0f};
        // An enemy without health is neither struck nor waited for, but its slot is filled, so the
        // chain still goes on from its position.
        if (row.hp > 0.0f) {
            AttackToEnemy(i);
            // The wait also follows the last strike, which keeps its line visible before attacking
            // is cleared.
            co_await YieldInstructionCache::WaitForSeconds(kJumpSeconds);
        }
    }
    attacking = false;
}

void ChainLightningGenerator::AttackToEnemy(int i) {
    const size_t n = static_cast<size_t>(i);
    if (EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(foundEnemyNumberList[n])]) {
        e->Damaged(*SCRT_AttackInfo);
    }
    // The line is drawn even when the enemy list holds no object for that number.
    ShowLightningLine(i, startPos, hitPosList[n].xy());
}

void ChainLightningGenerator::ShowLightningLine(int i, engine::Vec2 from, engine::Vec2 to) {
    const size_t n = static_cast<size_t>(i);
    betweenPos = (from + to) * 0.5f;
    distance = engine::Vec2::Distance(from, to);
    angle = Calc::FindAngleBetweenTwoVectors(from, to);
    engine::Transform* line = TF_LightningLineList[n];
    line->SetPosition({betweenPos.x, betweenPos.y, 0.0f});
    line->SetRotation(static_cast<float>(angle));
    // The line object is scaled by 0.5 across, so a distance of 6 needs a size of 12 to reach from
    // one point to the other.
    SR_LightningLineList[n]->size = {2.0f * distance, defaultLineEffectSizeList};
    SR_LightningLineList[n]->SetEnabled(true);
    AT_LightningLineList[n]->SetEnabled(true);
    AT_LightningLineList[n]->Play("LightningLine_Show2", -1, 0.0f);
}

void ChainLightningGenerator::DeActive() { StartCoroutine(IE_Deactive()); }

// DeActive does not store this routine's handle in co, which keeps it apart from the routines
// StopCo ends, so it can go on to switch the object off.
engine::Routine ChainLightningGenerator::IE_Deactive() {
    StopCo();
    co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}
