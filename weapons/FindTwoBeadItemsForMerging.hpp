#pragma once
#include <array>
#include <string>

#include "engine/core/None.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class Animator;
class GameObject;
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The power-ball merger (singleton). In a normal area, once the player owns two capes, it looks
/// for two floating power balls near each other and, 2 s later, fuses them: the balls vanish,
/// their icons show joined by a lightning line, slide together, and an advanced power ball of a
/// random kind appears where they met. It owns that display.
class FindTwoBeadItemsForMerging final : public engine::Behaviour, public engine::Current<FindTwoBeadItemsForMerging> {
public:
    /// Two balls this far apart or more never pair.
    static constexpr float kPairReach = 50.0f;
    /// Lifetime of the advanced ball a merge leaves, scaled seconds.
    static constexpr float kAdvancedBallLife = 90.0f;
    /// At most this many advanced balls (the first copies of their pool) on show from merging.
    static constexpr int kMaxAdvancedOnShow = 3;
    static constexpr const char* kMergingNormalBeads = "mergingNormalBeads";
    static constexpr const char* kMergingAdvBeads = "mergingAdvBeads";

    /// The merger with its display, hidden.
    static FindTwoBeadItemsForMerging* Build(engine::Scene& scene);

    ~FindTwoBeadItemsForMerging() override {}
    void Awake() override;

    engine::GameObject* GO_Contaniner = nullptr;
    engine::Transform* TF_Contaniner = nullptr;
    std::array<engine::GameObject*, 2> GO_BeadItemList{};
    std::array<engine::Transform*, 2> TF_BeadItemList{};
    engine::Transform* TF_LightningLineEffect = nullptr;
    engine::SpriteRenderer* SR_LightningLineEffect = nullptr;
    std::array<engine::SpriteRenderer*, 2> IMG_IconList{};
    std::array<engine::GameObject*, 2> GO_AT_SideMechForAdvBeadItemList{};
    std::array<engine::Animator*, 2> AT_SideMechForAdvBeadItemList{};
    std::array<engine::Vec2, 2> vectors{};
    float defaultLightningLineEffectSizeY = 1.0f;
    int kindOfItem = 0;
    std::array<int, 2> foundBeadItems{engine::kNone, engine::kNone};
    std::array<engine::Coroutine, 2> co{};
    int foundBeadItemNumber = engine::kNone;
    float foundDistance = 999.0f;
    float currentDistance = 0.0f;
    /// 0 idle, 1 two power balls are merging, 2 two advanced balls are merging.
    int merging = 0;

    /// At every normal-area start: searches only there and with two capes or more.
    void Init();
    /// At every reset: the display hidden at once, every routine stopped.
    void Stop();
    void MergingTwoBeads(const std::string& type, int beadNum0, int beadNum1);
    bool FindTwoBeadItems();
    /// The floating power ball nearest to pos (other than firstBeadNumber) within kPairReach;
    /// -999 for none.
    int FindClosestNormalBeadItemNumberThePosition(int firstBeadNumber, engine::Vec2 pos);
    /// The same rule over the advanced balls on show.
    int FindClosestAdvBeadItemNumberThePosition(int firstBeadNumber, engine::Vec2 pos);
    void ShowBeadSwitch(bool swt);

    static bool IsFloating(int beadCopy);
    static bool IsAdvancedOnShow(int advCopy);

private:
    engine::Routine IE_FindTwoBeadItems();
    engine::Routine IE_MergingTwoNormalBeads(std::string type, int a, int b);
    void FollowLine();
    /// The nearest copy (not first) that counts, strictly nearer than any before it.
    int FindClosest(int first, engine::Vec2 pos, bool (*counts)(int), engine::Vec2 (*at)(int));
};
