/*
 * Runs the timed free gem on the title and the rewarded video offers. For the gem, a due time is
 * stored, a routine compares it with the server clock each second, and GetTimeReward pays out and
 * sets the next due time. For videos, TouchedRewardedAdBtn records which reward was asked for,
 * GetVideoRewardAd grants it, and VideoClosed deals with a revive video that earned nothing. Gems,
 * doubled results and beads start one shared cooldown when granted; the revive neither starts nor
 * checks it. The revive also has to undo its own preparations when no reward comes.
 */
#include "frontend/TimeReward.hpp"

#include <cstdio>

#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ResultScreen.hpp"
#include "frontend/ShowGemCountForTheNextItem.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/SnapScrollerForUpgrade.hpp"
#include "frontend/TimeCount.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/TimeServer.hpp"

namespace {

// Both keys hold the moment at which something falls due, not the moment at which the wait began.
constexpr const char* kKeyRewardItemTime = "getRewardItemTime";
constexpr const char* kKeyCoolTime = "rewardAdCoolTime";

void PlayRewardSound() {
    if (Audio& a = Audio::Get(); a.ui.size() > 2 && a.ui[2]) a.ui[2]->Play();
}

void SendEvent(const char* name) { RealTimeData::SendAnalyticsData("SendEvent", name, 0, {}, {}, {}); }

bool VideoReady() { return AdMobCtrl::Get().CanshowRewardedAd(); }

// Gives the zero point when the object or its rectangle is missing.
engine::Vec2 CentreOf(engine::GameObject* go) {
    auto* rt = go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rt ? rt->worldCenter() : engine::Vec2{};
}

}  // namespace

void TimeReward::Awake() { ClaimCurrent(); }

void TimeReward::BindWidget() {
    CanvasList& c = CanvasList::Get();
    engine::GameObject* widget = c.GO_PropsForTitle[Consts::PropsForTitle::TimeReward];
    // A bound button marks the work as done, so repeated Init calls do not search the widget
    // again.
    if (!widget || img) return;
    engine::Transform* tf = widget->transform();
    img = widget->GetComponent<engine::ui::Button>();
    if (engine::Transform* t = tf->Find("IMG_TimeRewardFiller"))
        IMG_TimeRewardFiller = t->gameObject()->GetComponent<engine::ui::Image>();
    if (engine::Transform* t = tf->Find("GO_IMG_Gem")) {
        GO_IMG_Gem = t->gameObject();
        IMG_Gem = GO_IMG_Gem->GetComponent<engine::ui::Image>();
    }
    if (engine::Transform* t = tf->Find("TXT_Timer/TXT")) TXT_Timer = t->gameObject()->GetComponent<engine::ui::Text>();
}

void TimeReward::Init() {
    ++initCount;
    BindWidget();
    // Zero means no due time was ever stored: a new player waits a full period instead of getting
    // a gem at once.
    if (FileManager::GetInt(kKeyRewardItemTime) == 0) SetRewardItemTime();
    // Init can run again, and a second display routine must not run beside the first.
    StopCoroutine(CO_Display);
    CO_Display = StartCoroutine(IE_Display());
}

void TimeReward::SetRewardItemTime() { FileManager::SetInt(kKeyRewardItemTime, TimeServer::GetTime() + kHour); }

engine::Routine TimeReward::IE_Display() {
    for (;;) {
        RefreshDisplay();
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void TimeReward::RefreshDisplay() {
    if (TimeServer::isServerTimeON()) {
        resulttimestamp = FileManager::GetInt(kKeyRewardItemTime) - TimeServer::GetTime();
    } else {
        // Without server time the wait is shown as one second short of full, so nothing can be
        // collected, and the time is requested again on each tick.
        resulttimestamp = kHour - 1;
        TimeServer::SetTime();
    }
    if (resulttimestamp <= 0) {
        // The hidden gem marks the first tick after the due time. Later ticks skip this block, so
        // the random picture is drawn once and stays put until collected.
        if (GO_IMG_Gem && !GO_IMG_Gem->activeSelf()) {
            const int sprites = static_cast<int>(Sprites::Get().gemSpriteList.size());
            // The number is kept so the gem that flies off on collection has the same picture.
            imageNumberForTimeReward = sprites > 0 ? engine::Random::RangeInt(0, sprites) : 0;
            if (IMG_Gem) IMG_Gem->sprite = Sprites::At(Sprites::Get().gemSpriteList, imageNumberForTimeReward);
            GO_IMG_Gem->SetActive(true);
            if (img) img->SetInteractable(true);
            if (TXT_Timer) TXT_Timer->text.clear();
            if (IMG_TimeRewardFiller) IMG_TimeRewardFiller->SetFillAmount(1.0f);
        }
        return;
    }
    char text[16];
    // Minutes and seconds: 754 seconds left read "12:34".
    std::snprintf(text, sizeof text, "%02d:%02d", (resulttimestamp % kHour) / 60, resulttimestamp % 60);
    if (TXT_Timer) TXT_Timer->text = text;
    // The ring fills as the wait runs down: with half the period left it stands at 0.5.
    if (IMG_TimeRewardFiller)
        IMG_TimeRewardFiller->SetFillAmount(1.0f - static_cast<float>(resulttimestamp) / static_cast<float>(kHour));
}

void TimeReward::GetTimeReward() {
    if (resulttimestamp > 0) return;
    GM& gm = GM::Get();
    // The start point is taken while the gem is still shown; it is hidden just below.
    const engine::Vec2 from[] = {CentreOf(GO_IMG_Gem)};
    const int image[] = {imageNumberForTimeReward};
    gm.FlyingItemImageForUI(0, 1, from, ShowGemCountForTheNextItem::NextItemPosition(), image, 10, 0, 0);
    if (GO_IMG_Gem) GO_IMG_Gem->SetActive(false);
    if (img) img->SetInteractable(false);
    if (IMG_TimeRewardFiller) IMG_TimeRewardFiller->SetFillAmount(0.0f);
    if (TXT_Timer) TXT_Timer->text = "00:00";
    // Collected once: the next due time is set before any later tap can count.
    resulttimestamp = kHour;
    GM::Get().AddGem(1);
    PlayRewardSound();
    // Stores the next due time, from which the display routine works out the remaining wait on its
    // next tick.
    SetRewardItemTime();
    StopCoroutine(CO_Collected);
    CO_Collected = StartCoroutine(IE_Collected());
}

engine::Routine TimeReward::IE_Collected() {
    co_await engine::WaitForSecondsRealtime(0.5f);
    GM::Get().CheckMoreUnlockingEquips();
    CanvasList& c = CanvasList::Get();
    // The player may have left the title during the half second, and its props must not appear
    // over another screen.
    if (c.GetCurrentScreenName() == "title") {
        c.GO_PropsForTitle_Toggle(true);
        c.ShowConcentrationCircleForUI();
    }
}

bool TimeReward::IsReachedRewardAdCoolTime() const {
    // Needs both a cooldown that has run out and a video ready to play. The key reads 0 before the
    // first reward, which counts as run out.
    return FileManager::GetInt(kKeyCoolTime) - TimeServer::GetTime() <= 0 && VideoReady();
}

// Also used for plain screens that only need a null-tolerant switch.
void TimeReward::ShowOffer(engine::GameObject* offer, bool on) {
    if (offer) offer->SetActive(on);
}

void TimeReward::ShowBTN_PlayVideoRewardAdForEquip(bool swt) {
    {
        CanvasList& c = CanvasList::Get();
        ShowOffer(c.GO_PlayVideoRewardAdForEquip, swt && IsReachedRewardAdCoolTime());
    }
}

void TimeReward::ShowBTN_PlayVideoRewardAdForUpgrade(bool swt) {
    ShowOffer(CanvasList::Get().GO_PlayVideoRewardAdForUpgrade, swt && IsReachedRewardAdCoolTime());
}

void TimeReward::ShowBTN_PlayVideoRewardAdForResurrection(bool swt) {
    // The revive needs only a ready video, so a recent gem or bead reward does not block it.
    resurrectionButtonShown = swt && VideoReady();
    {
        CanvasList& c = CanvasList::Get();
        ShowOffer(c.GO_PlayVideoRewardAdForResurrection, resurrectionButtonShown);
    }
}

void TimeReward::TouchedRewardedAdBtn(int num) {
    // Recorded before the video starts, because GetVideoRewardAd picks the reward from it: 0 gems,
    // 1 revive, 2 doubled result, 3 beads.
    kindOfVideoRewardAd = num;
    CanvasList& c = CanvasList::Get();
    ShowOffer(c.GO_PlayVideoRewardAdForEquip, false);
    if (num == 1) {
        // Ends the player's death sequence and clears its screens before the video, so that they
        // are gone when the revive countdown begins.
        Player::Get().StopIE_DeActive();
        c.GO_PropsForTitle_Toggle(false);
        ShowOffer(c.GO_PlayVideoRewardAdForResurrection, false);
        ShowOffer(c.GO_DeadScreenForHiddenBoss, false);
        resurrectionButtonShown = false;
        ShowOffer(GM::Get().GO_BloodScreen, false);
    }
    const bool shown = AdMobCtrl::Get().ShowRewardedAd();
    // True only while a revive video is really on screen; VideoClosed relies on it to tell this
    // case from the others.
    reviveVideoPlaying = num == 1 && shown;
    // The death sequence is stopped by now: without a video the player goes back to the dead
    // screen instead of being left on an empty field.
    if (num == 1 && !shown) {
        StopCoroutine(CO_Back);
        CO_Back = StartCoroutine(IE_BackToTheDeadScreen());
    }
}

void TimeReward::VideoClosed(bool earned) {
    // The flag is copied and cleared first, so one video is handled once. An earned revive is left
    // to GetVideoRewardAd, and other kinds have no screen to restore.
    const bool revive = reviveVideoPlaying;
    reviveVideoPlaying = false;
    if (!revive || earned) return;
    StopCoroutine(CO_Back);
    CO_Back = StartCoroutine(IE_BackToTheDeadScreen());
}

engine::Routine TimeReward::IE_BackToTheDeadScreen() {
    CanvasList& c = CanvasList::Get();
    if (c.GO_DeadScreenForHiddenBoss) c.GO_DeadScreenForHiddenBoss->SetActive(true);
    Player::Get().ResumeEndOfRun();
    // The offer comes back with the next video, which the close has just started to load.
    const double until = engine::Time::unscaledTime + 5.0;
    while (!VideoReady() && engine::Time::unscaledTime < until) co_await engine::NextFrame{};
    // The dead screen may have been left during the wait. If the time ran out, the readiness test
    // inside keeps the offer hidden.
    if (CanvasList::IsOpen(c.GO_DeadScreenForHiddenBoss)) ShowBTN_PlayVideoRewardAdForResurrection(true);
}

void TimeReward::GetVideoRewardAd() {
    CanvasList& c = CanvasList::Get();
    switch (kindOfVideoRewardAd) {
        case 0:
            // The cooldown starts when the reward is granted, so a video closed early costs no
            // waiting time.
            FileManager::SetInt(kKeyCoolTime, TimeServer::GetTime() + kRewardAdCoolTime);
            c.Panel_Equip_Toggle(true);
            ShowGotRewardItems::Get().Show("GetFiveGemsForAds");
            PlayRewardSound();
            SendEvent("getFiveGems");
            break;
        case 1:
            // Clears equipment, broken pieces and custom objects left from the lost fight before
            // the player returns.
            if (Generator::Get().pool) {
                Pool* pool = Generator::Get().pool;
                pool->DeActiveChildren(pool->TF_EquipContainerOnFloor);
                pool->DeActiveAllBrokenEquip();
                pool->DeActiveCustomPrefabs();
            }
            // The rest of the revive happens when this count ends, in TimeCount::SpawnPlayer.
            TimeCount::Get().Show("ForResurrection", 3);
            SendEvent("resurrection");
            break;
        case 2:
            FileManager::SetInt(kKeyCoolTime, TimeServer::GetTime() + kRewardAdCoolTime);
            ResultScreen::Get().GetDoubleReward();
            break;
        case 3:
            FileManager::SetInt(kKeyCoolTime, TimeServer::GetTime() + kRewardAdCoolTime);
            if (SnapScrollerForUpgrade::instance)  // it wakes with the upgrade panel, which may not have opened yet
                ShowGotRewardItems::Get().idOfselectedBead = SnapScrollerForUpgrade::Get().selectedPanID;
            c.Panel_Upgrade_Toggle(true);
            ShowGotRewardItems::Get().Show("GetBeadsForAds");
            PlayRewardSound();
            SendEvent("getBeadsForUpgrade");
            break;
        default: break;
    }
}
