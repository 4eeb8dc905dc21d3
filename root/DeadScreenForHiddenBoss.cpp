/*
 * Shows the end screen of a hidden-boss fight, offers a video revive if one is left and an ad is
 * ready, and fades the backdrop in. Show does the set-up and starts the fade; the exit button just
 * hides the object.
 */
#include "core/DeadScreenForHiddenBoss.hpp"

#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/TimeReward.hpp"
#include "services/AdMobCtrl.hpp"

void DeadScreenForHiddenBoss::Show() {
    gameObject()->SetActive(true);
    StopCoroutine(CO_Background);
    CO_Background = StartCoroutine(IE_Background());

    const bool videoReady = AdMobCtrl::Get().CanshowRewardedAd();
    // Counts 0 and 1 still qualify and 2 does not; a new hidden-boss stage sets the count back to
    // 0.
    const bool offer = RealTimeData::playerResurrectionCount <= 1 && videoReady;
    // The offer itself uses up one of the two revives.
    if (offer) ++RealTimeData::playerResurrectionCount;
    TimeReward::Get().ShowBTN_PlayVideoRewardAdForResurrection(offer);
    if (TF_TXT_DoYouWantToContinue) TF_TXT_DoYouWantToContinue->SetAnchoredPosition({0.0f, offer ? 100.0f : 0.0f});
    if (TXT_DoYouWantToContinue)
        TXT_DoYouWantToContinue->text = offer ? "Do you want to continue?" : "The battle is over";
    if (!offer) AdMobCtrl::Get().CheckLoadedAllAds();
}

engine::Routine DeadScreenForHiddenBoss::IE_Background() {
    if (!IMG_Background) co_return;
    IMG_Background->color.a = 0.0f;
    // Alpha grows by 0.5 per second of fixed time, so the fade takes about one second.
    while (IMG_Background->color.a < 0.5f) {
        co_await engine::WaitForFixedUpdate();
        IMG_Background->color.a += 0.5f * engine::Time::fixedDeltaTime;
    }
}

void DeadScreenForHiddenBoss::BTN_Exit() { gameObject()->SetActive(false); }
