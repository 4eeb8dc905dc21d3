/*
 * Looks for two loose balls close to each other, replaces them with two icons joined by a
 * lightning line, draws the icons together and spawns one new item in the middle. Build makes the
 * objects, Init starts the search loop in co[0], and a found pair starts the merge in co[1]. The
 * merging field links the two: the search pauses while it is not 0, and ShowBeadSwitch(false) sets
 * it back. Balls are passed on as indexes into the AllObjectsInfo arrays, so they are checked
 * again after the merge's opening wait.
 */
#include "weapons/FindTwoBeadItemsForMerging.hpp"

#include <algorithm>

#include "characters/FighterContent.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/AdvBeadItem.hpp"
#include "weapons/BeadItem.hpp"

namespace {
constexpr int kCompanionOrb = 113;
constexpr int kAdvancedKinds = 4;
constexpr float kIconScale = 1.2f;

// A null name leaves the renderer without a picture, as for the icons, which take theirs from the
// balls at merge time. The orders used in Build put the line (39) under the icons (40) and the
// side mechs (41) on top.
engine::SpriteRenderer* Renderer(engine::GameObject& on, const char* sprite, int order) {
    auto* r = on.AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite ? engine::SpriteLibrary::Find(sprite) : nullptr;
    r->SetSortingLayerName("Effect");
    r->sortingOrder = order;
    return r;
}
void Sfx(const engine::Component& from, int n) {
    Audio::Get().PlaySFX(n, 1.0f, 1.0f, 0.0f, from.transform()->position().xy());
}
}  // namespace

FindTwoBeadItemsForMerging* FindTwoBeadItemsForMerging::Build(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateGameObject("FindTwoBeadItemsForMerging");
    auto* m = root->AddComponent<FindTwoBeadItemsForMerging>();
    m->GO_Contaniner = scene.CreateGameObject("Contaniner", root->transform(), false);
    m->TF_Contaniner = m->GO_Contaniner->transform();

    engine::GameObject* line = scene.CreateGameObject("LightningLineEffect", m->TF_Contaniner);
    m->TF_LightningLineEffect = line->transform();
    m->SR_LightningLineEffect = Renderer(*line, "merge_lightning_line", 39);
    m->SR_LightningLineEffect->blend = engine::BlendMode::Additive;
    // Tiled drawing repeats the picture along the length set by FollowLine instead of stretching
    // it.
    m->SR_LightningLineEffect->drawMode = engine::SpriteDrawMode::Tiled;
    if (const engine::Sprite* s = m->SR_LightningLineEffect->sprite) m->defaultLightningLineEffectSizeY = s->size.y;
    m->SR_LightningLineEffect->size = {0.0f, 0.0f};

    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* icon = scene.CreateGameObject("BeadItem" + std::to_string(i), m->TF_Contaniner);
        icon->transform()->SetLocalScale({kIconScale, kIconScale, 1.0f});
        m->GO_BeadItemList[i] = icon;
        m->TF_BeadItemList[i] = icon->transform();
        m->IMG_IconList[i] = Renderer(*icon, nullptr, 40);

        engine::GameObject* mech = scene.CreateGameObject("SideMechForAdvBeadItem", icon->transform(), false);
        // Cancels the icon's scale, 1.2 x 1 / 1.2 = 1, so the side mechs keep their own size and
        // sit 1.5 units to each side.
        mech->transform()->SetLocalScale({1.0f / kIconScale, 1.0f / kIconScale, 1.0f});
        m->GO_AT_SideMechForAdvBeadItemList[i] = mech;
        m->AT_SideMechForAdvBeadItemList[i] = mech->AddComponent<engine::Animator>();
        m->AT_SideMechForAdvBeadItemList[i]->SetController(
            FighterContent::Library().FindController("SideMechForAdvBeadItem"));
        for (float side : {-1.0f, 1.0f}) {
            engine::GameObject* pod = scene.CreateGameObject("SideMech", mech->transform());
            pod->transform()->SetLocalPosition({side * 1.5f, 0.0f, 0.0f});
            Renderer(*pod, "side_mech", 41);
        }
    }
    return m;
}

void FindTwoBeadItemsForMerging::Awake() { ClaimCurrent(); }

// Resets everything before the stage and cloak checks, so when either check fails no earlier
// search is left running.
void FindTwoBeadItemsForMerging::Init() {
    StopAllCoroutines();
    co = {};
    merging = 0;
    for (engine::GameObject* g : GO_AT_SideMechForAdvBeadItemList)
        if (g) g->SetActive(false);
    if (RealTimeData::kindOfStage != Consts::Stage::Area) return;
    if (FileManager::GetInt(Consts::File::CurrentUnlockedCloakNumber) < 2) return;
    co[0] = StartCoroutine(IE_FindTwoBeadItems());
}

void FindTwoBeadItemsForMerging::Stop() {
    merging = 0;
    ShowBeadSwitch(false);
    StopAllCoroutines();
    co = {};
}

// A ball counts only while its collider is on. Switching the collider off is how the merge takes a
// ball, and an index outside the array is simply not floating.
bool FindTwoBeadItemsForMerging::IsFloating(int beadCopy) {
    if (beadCopy < 0 || beadCopy >= AllObjectsInfo::ArrayLength) return false;
    const BeadItem* b = AllObjectsInfo::SCRT_BeadItem[static_cast<size_t>(beadCopy)];
    return b && b->col && b->gameObject()->activeInHierarchy() && b->col->enabled();
}

bool FindTwoBeadItemsForMerging::IsAdvancedOnShow(int advCopy) {
    if (advCopy < 0 || advCopy >= AllObjectsInfo::ArrayLength) return false;
    const AdvBeadItem* b = AllObjectsInfo::SCRT_AdvBeadItem[static_cast<size_t>(advCopy)];
    return b && b->col && b->gameObject()->activeInHierarchy() && b->col->enabled();
}

// Ends for good once the player has no health; only another Init starts it again.
engine::Routine FindTwoBeadItemsForMerging::IE_FindTwoBeadItems() {
    while (true) {
        if (Player::Get().hp <= 0.0f) co_return;
        if (merging == 0 && FindTwoBeadItems())
            co_await YieldInstructionCache::WaitForSeconds(2.0f);
        else
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
    }
}

// Takes the first ball in index order that has a partner in reach, not the closest pair overall:
// balls 0 and 1 win over a tighter pair 3 and 4.
bool FindTwoBeadItemsForMerging::FindTwoBeadItems() {
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        if (!IsFloating(i)) continue;
        const engine::Vec2 pos = AllObjectsInfo::SCRT_BeadItem[static_cast<size_t>(i)]->Position2D();
        const int partner = FindClosestNormalBeadItemNumberThePosition(i, pos);
        if (partner == engine::kNone) continue;
        foundBeadItems = {i, partner};
        MergingTwoBeads(kMergingNormalBeads, i, partner);
        return true;
    }
    return false;
}

int FindTwoBeadItemsForMerging::FindClosestNormalBeadItemNumberThePosition(int firstBeadNumber, engine::Vec2 pos) {
    return FindClosest(firstBeadNumber, pos, IsFloating,
                       [](int i) { return AllObjectsInfo::SCRT_BeadItem[static_cast<size_t>(i)]->Position2D(); });
}

int FindTwoBeadItemsForMerging::FindClosestAdvBeadItemNumberThePosition(int firstBeadNumber, engine::Vec2 pos) {
    return FindClosest(firstBeadNumber, pos, IsAdvancedOnShow,
                       [](int i) { return AllObjectsInfo::SCRT_AdvBeadItem[static_cast<size_t>(i)]->Position2D(); });
}

// Returns the nearest entry closer than kPairReach, or kNone. Both comparisons are strict, so of
// two balls at the same distance the lower index wins.
int FindTwoBeadItemsForMerging::FindClosest(int first, engine::Vec2 pos, bool (*counts)(int), engine::Vec2 (*at)(int)) {
    foundBeadItemNumber = engine::kNone;
    foundDistance = 999.0f;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        // counts has to come before at, which follows the array pointer without a null check.
        if (i == first || !counts(i)) continue;
        currentDistance = (at(i) - pos).magnitude();
        if (currentDistance < kPairReach && currentDistance < foundDistance) {
            foundDistance = currentDistance;
            foundBeadItemNumber = i;
        }
    }
    return foundBeadItemNumber;
}

void FindTwoBeadItemsForMerging::MergingTwoBeads(const std::string& type, int beadNum0, int beadNum1) {
    // Only one merge runs at a time; a new request replaces one still waiting.
    StopCoroutine(co[1]);
    co[1] = StartCoroutine(IE_MergingTwoNormalBeads(type, beadNum0, beadNum1));
}

void FindTwoBeadItemsForMerging::FollowLine() {
    const engine::Vec2 a = TF_BeadItemList[0]->position().xy();
    const engine::Vec2 b = TF_BeadItemList[1]->position().xy();
    SR_LightningLineEffect->size = {(b - a).magnitude(), defaultLightningLineEffectSizeY};
}

// type is taken by value because the routine reads it after a wait, when a reference to the
// caller's string could be dangling. For a type other than the normal one, the icons, vectors and
// merging are used as they stand, so they must be set beforehand.
engine::Routine FindTwoBeadItemsForMerging::IE_MergingTwoNormalBeads(std::string type, int a, int b) {
    co_await YieldInstructionCache::WaitForSeconds(2.0f);
    const bool normal = type == kMergingNormalBeads;
    if (normal) {
        // Either ball may have been collected or switched off during the wait.
        if (!IsFloating(a) || !IsFloating(b)) co_return;
        bool full = true;
        // One free slot among the first kMaxAdvancedOnShow is enough to go on; otherwise both
        // balls stay as they are.
        for (int i = 0; i < kMaxAdvancedOnShow; ++i) full = full && IsAdvancedOnShow(i);
        if (full) co_return;

        merging = 1;
        BeadItem* balls[2] = {AllObjectsInfo::SCRT_BeadItem[static_cast<size_t>(a)],
                              AllObjectsInfo::SCRT_BeadItem[static_cast<size_t>(b)]};
        for (size_t i = 0; i < 2; ++i) {
            balls[i]->col->SetEnabled(false);
            IMG_IconList[i]->sprite = balls[i]->SR_Icon ? balls[i]->SR_Icon->sprite : nullptr;
            IMG_IconList[i]->color = balls[i]->SR_Icon ? balls[i]->SR_Icon->color : engine::Color::white();
            // Picture, tint and position are copied before the balls are switched off below, and
            // the rest of the merge works from these copies.
            vectors[i] = balls[i]->Position2D();
        }
        for (BeadItem* ball : balls) ball->DeActive();
    }

    ShowBeadSwitch(true);
    const engine::Vec2 mid = (vectors[0] + vectors[1]) * 0.5f;
    // The container moves first because the icons are its children: moving it after placing them
    // would drag them off their points.
    TF_Contaniner->SetPosition({mid.x, mid.y, 0.0f});
    for (size_t i = 0; i < 2; ++i) TF_BeadItemList[i]->SetPosition({vectors[i].x, vectors[i].y, 0.0f});
    SR_LightningLineEffect->size = {0.0f, 0.0f};
    TF_LightningLineEffect->SetPosition({mid.x, mid.y, 0.0f});
    TF_LightningLineEffect->SetRotation(static_cast<float>(Calc::FindAngleBetweenTwoVectors(vectors[0], vectors[1])));
    SR_LightningLineEffect->SetEnabled(true);
    Sfx(*this, Consts::Sfx::Electric1);

    // Lasts about 0.1 s, since t gains ten times the step time. The icons stand still here, and
    // the line spans the whole gap.
    for (float t = 0.0f; t < 1.0f;) {
        t += 10.0f * engine::Time::fixedDeltaTime;
        FollowLine();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    for (float t = 0.0f; t < 1.0f;) {
        t += 5.0f * engine::Time::fixedDeltaTime;
        // The last step can carry t past 1; without the clamp the icons would cross over the
        // middle. At k = 0.5 each has covered half of its way.
        const float k = std::clamp(t, 0.0f, 1.0f);
        for (size_t i = 0; i < 2; ++i) {
            const engine::Vec2 p = vectors[i] + (mid - vectors[i]) * k;
            TF_BeadItemList[i]->SetPosition({p.x, p.y, 0.0f});
        }
        // Only the length needs updating: both icons close in evenly along one line, so its middle
        // and angle stay the same.
        FollowLine();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }

    SR_LightningLineEffect->size = {0.0f, 0.0f};
    // The kind is drawn from as many entries as there are pictures, or from four if the list is
    // empty.
    const int kinds = !Sprites::Get().advBeadItemList.empty() ? static_cast<int>(Sprites::Get().advBeadItemList.size())
                                                              : kAdvancedKinds;
    kindOfItem = engine::Random::RangeInt(0, kinds);
    Sfx(*this, Consts::Sfx::Electricity);
    if (normal)
        Generator::Get().SpawnObj(Consts::Obj::AdvBeadItem, mid, {static_cast<float>(kindOfItem), kAdvancedBallLife},
                                  nullptr);
    else
        Generator::Get().SpawnObj(kCompanionOrb, mid, {}, nullptr);
    // Also sets merging back to 0, which lets the search look for the next pair.
    ShowBeadSwitch(false);
}

void FindTwoBeadItemsForMerging::ShowBeadSwitch(bool swt) {
    // Comes before the test of merging below, so a hide returns there and leaves the side mechs'
    // own active flags alone.
    if (!swt) merging = 0;
    if (GO_Contaniner) GO_Contaniner->SetActive(swt);
    for (engine::GameObject* g : GO_BeadItemList)
        if (g) g->SetActive(swt);
    if (merging != 2) return;
    for (size_t i = 0; i < 2; ++i) {
        if (GO_AT_SideMechForAdvBeadItemList[i]) GO_AT_SideMechForAdvBeadItemList[i]->SetActive(true);
        engine::Animator* at = AT_SideMechForAdvBeadItemList[i];
        if (!at) continue;
        at->SetSpeed(swt ? 5.0f : 1.0f);
        if (swt) at->Play("SideMechForAdvBeadItemRotation", -1, 0.0f);
    }
}
