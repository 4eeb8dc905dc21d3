#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"
#include "frontend/SnapScroller.hpp"

namespace engine {
class GameObject;
struct Sprite;
namespace ui {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine
class TutorialIcon;
class WeaponAbility;

/// The equipment panel's vertical snap list (singleton: the first to wake): weapons, helms,
/// bracers, boots, capes and player colours on one set of pane copies, one list at a time. It
/// shows what a locked piece still needs, offers five gems for a video when gems fall short, and
/// stores the choice. Gems are never spent.
class SnapScrollerForEquip final : public engine::Behaviour, public engine::Current<SnapScrollerForEquip> {
public:
    static constexpr const char* kWeapons = "weaponList";
    static constexpr const char* kHelms = "helmList";
    static constexpr const char* kBracers = "bracersList";
    static constexpr const char* kBoots = "bootsList";
    static constexpr const char* kCapes = "cloakList";
    static constexpr const char* kColours = "playerColorList";

    SnapScroller snap;
    /// The pane copies (scene data, hidden), with their rectangles and pictures.
    std::vector<engine::GameObject*> instPans;
    int amountOfPrefab = 0;
    std::vector<engine::ui::RectTransform*> rectTransforms;
    std::vector<engine::ui::Image*> images;
    engine::ui::ScrollRect* scrollRect = nullptr;
    engine::GameObject* GO_NeedGemAmount = nullptr;
    engine::ui::Text* TXT_NeedGemAmount = nullptr;
    /// Gems (capes: score) the shown piece asks for.
    int needAmountForUnlockingItem = 0;
    /// The gem total, read at each refresh.
    int playerGem = 0;
    /// The requirement text of the shown piece.
    std::string txt;
    /// Set by the hub on the first opening since launch.
    bool firstON = false;
    engine::GameObject* GO_HelperForSwipeScroll = nullptr;
    TutorialIcon* SCRT_TutorialIcon = nullptr;
    /// The weapon template of the shown weapon pane; not owned.
    const WeaponAbility* SCRT_WeaponAbility = nullptr;

    ~SnapScrollerForEquip() override {}
    void Awake() override { ClaimCurrent(); }

    /// Every opening of the panel: no pane shown, the step routine restarted.
    void StartUpdate();
    /// Build a list at showItemNumber, or at the stored selection when it is negative; nothing
    /// when that list is already the one shown.
    void InitWeapons(int showItemNumber);
    void InitHelm(int showItemNumber);
    void InitBracers(int showItemNumber);
    void InitBoots(int showItemNumber);
    void InitCloak(int showItemNumber);
    void InitPlayerColor(int showItemNumber);
    /// Tab num white, the others black.
    void ChangeColorSelectedEquipBtn(int num);
    /// The refresh of the list shown, for the selected pane.
    void ShowEquipStat();
    /// price: the pane index; gem: the list's unlocked count. Locked when gem < price.
    void ShowSelectButtonOrLockButton(int price, int gem, bool allowAds, const std::string& str);
    /// The select button: stores the pane of an open piece and returns to the title demo.
    void SelectedEquipID();
    void ShowTutorialIcon();
    void ShowHelper();
    void ShowGO_HelperForSwipeScroll(bool swt);
    void Scrolling(bool scroll);

    /// Panes of a list (the table's lengths); 0 for an unknown kind.
    static int PaneCountOf(const std::string& kind);
    /// The store key of a list's selection; null for an unknown kind.
    static const char* SelectionKeyOf(const std::string& kind);

private:
    void Build(const std::string& kind, int tab, int showItemNumber);
    const engine::Sprite* PaneSprite(const std::string& kind, int i, engine::Color& tint) const;
    void ShowPieceStat(int unlocked, const char* challengeText);
    void ShowWeaponStat();
    void ShowHelmStat();
    void ShowBracersStat();
    void ShowBootsStat();
    void ShowCloakStat();
    void ShowPlayerColorStat();
    /// Sound and currentSelectedPanID; false when the pane is already shown.
    bool Select();
    void SetLines(const std::string& type, const std::string& name);
    engine::Routine CO_Helper();
    engine::Coroutine co_, helper_;
    /// The select button shows the lock: nothing shown yet counts as locked.
    bool locked_ = true;
};
