/*
 * Turns the back key into one action for whatever is open. Pushed tests the screens in a fixed
 * order and stops at the first match, so one press never closes two layers.
 */
#include "frontend/SystemButtonController.hpp"

#include "core/Consts.hpp"
#include "core/DeadScreenForHiddenBoss.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/routine/Waits.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ResultScreen.hpp"

void SystemButtonController::Update() {
    if (engine::Input::backKeyDown()) Pushed();
}

void SystemButtonController::Pushed() {
    CanvasList& c = CanvasList::Get();
    // The battleship stage ignores the key altogether.
    if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) return;
    if (c.GetCurrentScreenName() == "title") {
        // The first press only opens the window; one that finds the count above zero quits.
        if (countOfTouchedBackButton <= 0)
            StartCoroutine(IE_TouchedBackButtonCount());
        else if (engine::Platform* p = engine::Platform::Current())
            p->os().Quit();
        return;
    }
    if (CanvasList::IsOpen(c.GO_Panel_AreaSelector)) {
        c.Panel_AreaSelector_Toggle();
        return;
    }
    // A visible pause button is taken as the sign of a running stage.
    if (CanvasList::IsOpen(GM::Get().GO_BTN_Pause)) {
        GM::Get().PauseGame();
        return;
    }
    if (CanvasList::IsOpen(c.GO_ResultScreen)) {
        ResultScreen& result = ResultScreen::Get();
        // Until the second button group shows, the press is swallowed.
        if (result.GO_ButtonList.size() > 1 && CanvasList::IsOpen(result.GO_ButtonList[1])) result.BTN_Exit();
        return;
    }
    if (CanvasList::IsOpen(c.GO_DeadScreenForHiddenBoss)) {
        if (c.SCRT_DeadScreenForHiddenBoss) c.SCRT_DeadScreenForHiddenBoss->BTN_Exit();
        return;
    }
    if (CanvasList::IsOpen(c.GO_Panel_Equip)) {
        c.Panel_Equip_Toggle(true);
        return;
    }
    if (CanvasList::IsOpen(c.GO_Panel_Menu)) c.Panel_Menu_Toggle();
}

engine::Routine SystemButtonController::IE_TouchedBackButtonCount() {
    ++countOfTouchedBackButton;
    // Real time, so slow motion cannot stretch the window.
    co_await engine::WaitForSecondsRealtime(kQuitWindowSeconds);
    countOfTouchedBackButton = 0;
}
