#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// The title's two small reward services (singleton: the first to wake). The hourly gem: one
/// free gem falls due every hour on the game clock, shown for a tap once due. The video offers:
/// a button passes its reward kind (0 five gems, 1 revive, 2 double result reward, 3 power
/// balls); the reward comes when the ads service reports it earned, and kinds 0, 2 and 3 hide
/// the five-gem and power-ball offers for 90 s.
class TimeReward final : public engine::Behaviour, public engine::Current<TimeReward> {
public:
    static constexpr int kHour = 3600;
    static constexpr int kRewardAdCoolTime = 90;
    void Awake() override;

    /// Once, by the start-up at the title demo: the first gem falls due an hour after the first
    /// start; starts the display routine.
    void Init();
    void SetRewardItemTime();
    /// The gem button: collects a due gem.
    void GetTimeReward();
    bool IsReachedRewardAdCoolTime() const;
    void ShowBTN_PlayVideoRewardAdForEquip(bool swt);
    void ShowBTN_PlayVideoRewardAdForUpgrade(bool swt);
    void ShowBTN_PlayVideoRewardAdForResurrection(bool swt);
    /// A video button of reward kind num.
    void TouchedRewardedAdBtn(int num);
    /// The ads service's earned reward: grants by the kind last touched.
    void GetVideoRewardAd();
    /// The video closed; earned tells whether its reward came.
    void VideoClosed(bool earned);
    /// One turn of the display routine (every real second).
    void RefreshDisplay();

    // Scene references, not owned (the title's hourly-gem widget).
    engine::ui::Button* img = nullptr;
    engine::ui::Image* IMG_TimeRewardFiller = nullptr;
    engine::GameObject* GO_IMG_Gem = nullptr;
    engine::ui::Image* IMG_Gem = nullptr;
    engine::ui::Text* TXT_Timer = nullptr;

    int resulttimestamp = 0;
    int imageNumberForTimeReward = 0;
    int kindOfVideoRewardAd = -1;
    /// Kind 1's video is on screen: its close without the reward goes back to the dead screen.
    bool reviveVideoPlaying = false;
    bool resurrectionButtonShown = false;
    int initCount = 0;

private:
    void BindWidget();
    void ShowOffer(engine::GameObject* offer, bool on);
    engine::Routine IE_Display();
    engine::Routine IE_Collected();
    engine::Routine IE_BackToTheDeadScreen();
    engine::Coroutine CO_Display, CO_Collected, CO_Back;
};
