#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimEventTable.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class Animator;
class GameObject;
class Scene;
class Transform;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

/// The reward reveal (singleton: the first to wake): five pins holding gems or power balls,
/// played by an animation whose events add the reward to the store, write the cloud record and
/// close the reveal. It opens after a five-gem or power-ball video and after a gem boss falls.
class ShowGotRewardItems final : public engine::Behaviour, public engine::Current<ShowGotRewardItems> {
public:
    static constexpr int kPinCount = 5;
    /// The gems a reveal of gems adds.
    static constexpr int kGemReward = 5;
    /// Power balls a video adds: basic, advanced.
    static constexpr int kBasicBeads = 5;
    static constexpr int kAdvancedBeads = 3;
    void Awake() override;

    /// The reveal under parent, hidden, with its pins, fog and animator.
    static ShowGotRewardItems* Build(engine::Scene& scene, engine::Transform* parent);

    /// Silences the game and starts a reveal of kind: "GetFiveGemsForAds", "GetRewardGemsForGemBoss"
    /// or "GetBeadsForAds" (the bead idOfselectedBead).
    void Show(const std::string& kind);

    // Animation events.
    void ForGemBoss();
    void PlaySound();
    /// "Gems" or "Beads" adds the reward; any kind writes the cloud record.
    void AddItemsForAnim(const std::string& kind);
    void CheckMoreUnlockingEquipsForAnim();
    void DeActive();
    void FlyingMultipleGemImages();

    // Scene references, not owned.
    engine::GameObject* GO_Container = nullptr;
    engine::Animator* at = nullptr;
    engine::ui::RectTransform* Rect_Fog = nullptr;
    std::vector<engine::Transform*> TF_PinList;
    /// Builds one pin into an empty UI object: an image with children [0] twinkle, [1] ring.
    std::function<void(engine::GameObject&)> pinTemplate;

    // Built at wake.
    std::vector<engine::GameObject*> GO_PinList;
    std::vector<engine::ui::Image*> IMG_ItemList;
    std::vector<engine::GameObject*> GO_Twinkle;
    std::vector<engine::GameObject*> GO_BeadCircle;

    static constexpr std::array<int, kPinCount> gemImageNumberList{1, 0, 2, 3, 1};
    std::vector<engine::Vec2> gemImagePosList;
    int idOfselectedBead = 0;
    std::string kindOfShow;

    /// Once: one pin under each anchor (the build calls it when the holder woke too early).
    void BuildPins();

private:
    engine::Routine IE_Reveal();
    std::array<engine::Coroutine, 2> co;
};

/// Hands the reveal animation's events, which arrive on the container, to the reveal.
class ShowGotRewardItemsEvents final : public engine::Behaviour, public engine::AnimEventReceiver {
public:
    const engine::AnimEventTable& animEventTable() const override;

private:
    void ForGemBoss();
    /// The event passes the UI sound source; the reveal's is 2.
    void PlaySound(int source);
    void AddItemsForAnim(const std::string& kind);
    void CheckMoreUnlockingEquipsForAnim();
    void DeActive();
};
