#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// The end-of-run screen (singleton: the first to wake). It shows the run's gems and then its
/// power balls as icons, offers one double-reward video per screen, flies the icons to the title
/// and, on leaving the power-ball page, stores the power balls and hides its own object: the end
/// of the run waits for that and then banks RealTimeData::GemAmountInThisGame.
class ResultScreen final : public engine::Behaviour, public engine::Current<ResultScreen> {
public:
    /// Result icons on screen; a page may hold more items than this.
    static constexpr int kIconCount = 30;
    /// What a doubling adds at most.
    static constexpr int kDoubleLimit = 10;
    void Awake() override;

    /// Opens the gem page (or the power-ball page when the run has no gems).
    void Show();
    /// A watched double-reward video: doubles the page shown (a page above 10 items gains 10).
    void GetDoubleReward();
    /// Leaves the gem page, or stores the power balls and closes the screen from the other.
    void BTN_Exit();
    void ShowEquipBtn();
    /// Shows the double-reward button only with a video ready.
    void BTNSwitch(bool btn_DoubleReward, bool btn_Exit);
    void FlyingGotItemsForUI(const std::string& kind);
    void SaveBeads();

    // Scene references, not owned.
    engine::ui::Image* IMG_Background = nullptr;
    engine::ui::Text* TXT_DoubleReward = nullptr;
    /// [0] double reward, [1] exit.
    std::vector<engine::GameObject*> GO_ButtonList;
    engine::Transform* TF_GotItemsContainer = nullptr;
    /// Builds one result icon into an empty UI object: an image with children [0] twinkle,
    /// [1] power-ball ring, [2] side-mech badge.
    std::function<void(engine::GameObject&)> itemTemplate;

    // The icon pool, built at wake.
    std::vector<engine::GameObject*> GO_ItemList;
    std::vector<engine::ui::Image*> IMG_ItemList;
    std::vector<engine::GameObject*> GO_Twinkle;
    std::vector<engine::GameObject*> GO_BeadCircle;
    std::vector<engine::GameObject*> GO_SideMech;
    /// Per item (not per icon): gem sprite index or bead number.
    std::vector<int> itemImageNumberList;
    /// Per item: where its icon was revealed (canvas world space); items past the pool share
    /// the last icon's place.
    std::vector<engine::Vec2> itemImagePosList;

    int count = 0;
    /// 0 the gem page, 1 the power-ball page.
    int kindOfScreen = 0;
    bool showedRewardAd = false;
    std::map<std::string, int> Dict_BeadAmountForSave;

private:
    void GenerateObjectPool();
    void DeActiveAllChildren();
    /// Sets item j's look (icon shown only when j is in the pool; image still hidden).
    void PrepareGem(int j);
    void PrepareBead(int j);
    void RevealGem(int i);
    void ShowBeadItem(int i);
    void Remember(int i);
    std::string MoreText(bool gemSymbol) const;

    engine::Routine IE_Show();
    engine::Routine IE_ShowGotGems();
    engine::Routine IE_ShowGotBeads();
    engine::Routine IE_ShowBackground();
    engine::Routine IE_ShowDoubleRewardGems();
    engine::Routine IE_ShowDoubleRewardBeadItems();
    engine::Routine IE_ShowEquipBtn();

    engine::Coroutine CO_Show, CO_Page, CO_Background, CO_Double, CO_EquipBtn;
};
