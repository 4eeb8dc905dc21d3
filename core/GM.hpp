#pragma once
#include <array>
#include <span>
#include <string>

#include "engine/core/Vec2.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
namespace ui {
class CanvasScaler;
}
}  // namespace engine

class FindTwoBeadItemsForMerging;
class HowToControl;
class PopupNewItem;
class SystemButtonController;

/// The game manager (singleton: the first to wake).
/// Declared here for every folder; defined in root/, as it drives the other folders.
class GM final : public engine::Behaviour, public engine::Current<GM> {
public:
    /// Weapon kinds 1 to 7; weapon ids above it wrap onto them.
    static constexpr int amountOfTypeOfWeapon = 7;

    ~GM() override;
    /// Also listens to the app going to the background and coming back.
    void Awake() override;
    /// Runs the start-up routine.
    void Start() override;
    /// A window that changes its shape gets its canvases scaled for the new one at once.
    void Update() override;

    static void ResetStatics() {
        holds_ = 0;
        heldScale_ = 1.0f;
    }

    // ---- Start-up, reset and stage starts (root/GM.cpp, root/GMStages.cpp) ----

    void Init();
    void SetScreen();
    void ShowGolemAndCrystalMountain(bool showGolem, bool showCrystalMountain);
    void ShowBackgroundsSwitch(bool backgrounds, bool BG_SpaceShip);
    void IsOnTitleScreen();
    void TapToStart();
    void AreaStart();
    void GoToTheHiddenBossStage(int kindOfHiddenStage);
    void Mod_BattleShipAttackStart();
    void Mod_RaidBossStart();
    void TutorialStart(const std::string& kindOfPopup, const std::string& option);
    void ReturnToTheTitle();
    /// The app goes to the background (true) or comes back (false).
    void OnApplicationPause(bool pause);
    void UnpauseProcess();
    void CheckPolicy();
    void ShowCommander();

    // Scene references, not owned; null where the scene has none.
    std::vector<engine::ui::CanvasScaler*> canvasScalerList;
    engine::GameObject* GO_BloodScreen = nullptr;
    /// [0] first-play how-to panel, [4] tutorial panel.
    std::vector<engine::GameObject*> GO_ShowHowTo;
    /// [0] the areas' backgrounds, [1] the space-ship backdrop.
    std::vector<engine::GameObject*> GO_Backgrounds;
    /// The black curtain over the start-up; hidden when it plays "OpenerBlackScreenHide".
    engine::GameObject* AT_OpenerBlackScreen = nullptr;
    FindTwoBeadItemsForMerging* SCRT_FindTwoBeadItemsForMerging = nullptr;
    SystemButtonController* SCRT_SystemButtonController = nullptr;
    /// The first-play hint on how-to panel 2.
    HowToControl* SCRT_HowToControl = nullptr;
    /// The UI text fonts of Korean [0] and Japanese [1] (names the text renderer resolves).
    std::array<std::string, 2> fontList{"Noto Sans CJK KR", "Noto Sans CJK JP"};
    /// The app is in the background.
    bool isPaused = false;
    /// The start-up has reached its first reset.
    bool isStartupDone = false;
    /// Screen height / width set by SetScreen.
    float screenRatio = 0.0f;
    /// The screen in pixels that SetScreen last read.
    int screenWidth = 0, screenHeight = 0;
    /// The player's surfaces: [0] normal, [1] the bouncing one of the Spear's charged spin.
    std::vector<engine::PhysicsMaterial2D> physicMaterialList{{0.4f, 0.0f}, {0.0f, 1.0f}};
    // ---- end of start-up, reset and stage starts ----

    // ---- Time, gems, unlocks and in-run services (GM_Time.cpp, root/GM_Gems.cpp, root/GM_Services.cpp) ----

    // The only writers of Time::timeScale and Time::fixedDeltaTime: the fixed step is always
    // kBaseStep x the scale, so physics keeps 50 steps a real second, and a scale of 0 (a pause,
    // a freeze) leaves the step as it was.
    /// Length of a physics step at time scale 1.
    static constexpr float kBaseStep = 0.02f;
    /// Reasons to stop time that end on their own schedule.
    enum class TimeHold : unsigned { PauseMenu = 1, HowToPanel = 2 };
    /// Runs time at scale. Under a hold the scale waits and takes effect when the last hold ends.
    static void SetTimeScale(float scale);
    /// Stops time until ReleaseTime(hold); holding twice is holding once.
    static void HoldTime(TimeHold hold);
    /// Ends a hold; with none left, time runs at the scale last set (or found at the first hold).
    static void ReleaseTime(TimeHold hold);
    static bool IsTimeHeld(TimeHold hold);
    /// Every hold gone, scale 1, step kBaseStep: the clean start of a stage.
    static void ResetTime();

    /// Slows time to timeScale for duration real seconds (halved when !isVisible); only a
    /// strictly longer request replaces a running one; above 2 s a 0.2 s frozen frame comes first.
    void SlowMotion(float timeScale, float duration, bool isVisible);
    /// Ends any slow motion (and any pause) now: time scale 1, fixed step 0.02 s.
    void RemoveSlowMotion();
    /// Freezes time under the pause menu once any slow motion has ended; refused in the
    /// battleship mode, without the pause button and at time scale 0.
    void PauseGame();
    void ResumeGame();
    /// True while the pause menu holds the time scale at 0.
    bool IsPausedByMenu() const;

    /// Adds to the stored gems, restoring from the backup when the total fell below it.
    void AddGem(int addAmount);
    /// Adds power balls of one id, up to the cap of the power-ball table.
    void AddBeadItem(const std::string& beadID, int addAmount);
    /// Unlocks at most the next weapon the stored gems pay for (nothing is spent).
    void CheckMoreUnlockingEquips();
    /// Next piece of that kind: -1 past the end of its list; else the old index (onlyCheck != 0
    /// changes nothing).
    int UnlockTheHelm(int onlyCheck);
    int UnlockTheBracers(int onlyCheck);
    int UnlockTheBoots(int onlyCheck);
    int UnlockTheCloak(int onlyCheck);
    /// Shows the skill popup a queued popup chain asks for; false for any other kind.
    bool CheckUnlockingSkill(const std::string& kind);
    /// Once per installation: brings the stored cape index in line with the best score.
    void RematchingPlayerCloak();

    /// Shows the renderer at alpha 0.8, then fades it out after releaseTime scaled seconds.
    void ShowDangerZone(engine::SpriteRenderer* sr, float releaseTime);

    /// A floating damage number at pos (world units); none while switched off or in the demo.
    void SpawnDamageText(engine::Vec2 pos, float textNumber, int color, int plusMark);
    /// How many icons a reward of amount flies, and the real seconds between them.
    struct FlyingIconPlan {
        int icons = 0;
        float step = 0.05f;
    };
    static FlyingIconPlan PlanFlyingIcons(int amount);
    /// Flies reward icons from startPosList to endPos, thinned for large amounts; showDelay 1
    /// spaces them by the plan's step of real time. Only as many as both lists describe.
    void FlyingItemImageForUI(int kind, int amount, std::span<const engine::Vec2> startPosList, engine::Vec2 endPos,
                              std::span<const int> itemImageNumberList, int size, int isWorldPos, int showDelay);

    // Scene references, not owned.
    engine::GameObject* GO_BTN_Pause = nullptr;
    engine::GameObject* GO_BTN_Resume = nullptr;
    engine::GameObject* GO_BTN_ReturnToTheTitle = nullptr;
    PopupNewItem* SCRT_PopupNewItem = nullptr;
    engine::GameObject* GO_PopupNewItemContainer = nullptr;

    engine::Coroutine CO_SlowMotion;
    /// The time scale the pause saved.
    float tempTimeScale = 1.0f;

private:
    engine::Routine IE_Start();
    engine::Routine IE_AreaStart();
    void BeginStart();
    /// The battleship (stage kind 2) or raid (3) start.
    void StartMode(int stageKind);
    void SetPauseButton(bool on);
    void SetTitleProps(bool on);
    engine::Coroutine CO_AreaStart;
    int focusListener_ = 0;

    engine::Routine IE_SlowMotion(float timeScale, float duration);
    engine::Routine IE_PauseGame();
    engine::Routine IE_ShowDangerZone(engine::SpriteRenderer* sr, float releaseTime);
    engine::Routine IE_FlyingItemImageForUI(int kind, int amount, std::vector<engine::Vec2> startPosList,
                                            engine::Vec2 endPos, std::vector<int> itemImageNumberList, int size,
                                            int isWorldPos, int showDelay);
    int UnlockArmour(const char* key, const char* kind, int onlyCheck);

    engine::Coroutine CO_PauseGame;
    static inline unsigned holds_ = 0;
    /// The scale time runs at once the holds end.
    static inline float heldScale_ = 1.0f;
    // ---- end of time, gems, unlocks and in-run services ----
};
