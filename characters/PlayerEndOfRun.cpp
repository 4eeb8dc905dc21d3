// The player's death and the end of a run: records, screens, gems and the return to the title.
#include <algorithm>
#include <array>
#include <string>

#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/HPcontrollerForPlayer.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Crt.hpp"
#include "core/DeadScreenForHiddenBoss.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/AreaListScroller.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ResultScreen.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "modes/Mod_RaidBoss.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/GPGS.hpp"

namespace {

// A missing object counts as closed, so loops that wait on a screen end at once when there is
// none.
bool Open(const engine::GameObject* go) { return go && go->activeSelf(); }

bool SpecialMode(int kind) { return kind == Consts::Stage::BattleShipAttack || kind == Consts::Stage::RaidBoss; }

void BankGems() {
    // Banked once per run, when the run is over: quitting on a screen that follows loses nothing.
    const int gems = RealTimeData::GemAmountInThisGame() - RealTimeData::gemsBankedInThisGame;
    if (gems <= 0) return;
    GM::Get().AddGem(gems);
    RealTimeData::gemsBankedInThisGame += gems;
}

}  // namespace

// First stage of the death, started by Damaged. It disables the hit box and attack zone before its
// first wait, lets go of the weapon, turns the body over to physics and hands on to IE_DeActive.
// The demo flag is read once here and passed along, so a later autopilot change cannot alter how
// this run ends.
engine::Routine Player::IE_Die(engine::Vec2 forceVel) {
    const bool demo = TouchEvent::IsAutopilot();
    if (!demo) diedAtRealtime = engine::Time::unscaledTime;
    GM& gm = GM::Get();
    if (gm.GO_BTN_Pause) gm.GO_BTN_Pause->SetActive(false);
    if (COL_HitBox) COL_HitBox->SetEnabled(false);
    AttackZoneColOn(false, "BoxCol");
    Audio::Get().MusicControl(false, 0);
    Audio::Get().PlaySFX(Consts::Sfx::DyingEffect1, 1.0f, 1.0f, 0.0f, Player::SoundAt());
    if (!AdMobCtrl::Get().CanshowRewardedAd()) AdMobCtrl::Get().CheckLoadedAllAds();

    const int stage = RealTimeData::kindOfStage;
    if (stage == Consts::Stage::BattleShipAttack) {
        Mod_BattleShipAttack::Get().AddSurvivorCount(-1);
        // Keys and values are matched by position, so both arrays must keep the same order.
        const std::array<std::string, 2> keys{"CloakLevel", "DeathLevel"};
        const std::array<int, 2> values{usingEquipIDList[3], Mod_BattleShipAttack::Get().level};
        RealTimeData::SendAnalyticsData("SendDictEvent", "MOD_BattleShipAttack", 0, keys, values, {});
    } else if (stage == Consts::Stage::RaidBoss) {
        Mod_RaidBoss::Get().AddSurvivorCount(-1);
    }

    co_await YieldInstructionCache::WaitForSeconds(0.02f);
    if (at) at->Play("Figgan_Damaged", -1, 1.0f);
    WeaponGetOrDrop("Player", false, 1, grabingWeaponID, -100);

    co_await YieldInstructionCache::WaitForSeconds(0.02f);
    // The animator is switched off before the limbs become dynamic, so that it does not keep
    // posing the bones the physics should move.
    if (at) at->SetEnabled(false);
    IKDynamicOn(true, forceVel);
    StopCoroutine(co[1]);
    co[1] = StartCoroutine(IE_DeActive(demo));
    CO_Die = {};
}

// Cancels whatever occupies co[1]. IE_EndOfRun uses the same slot, so this stops the closing stage
// as well.
void Player::StopIE_DeActive() {
    StopCoroutine(co[1]);
    co[1] = {};
}

// Second stage: plays the death scene where the stage has one, chooses the screen to show and
// leaves the waiting to IE_EndOfRun.
engine::Routine Player::IE_DeActive(bool demo) {
    const int stage = RealTimeData::kindOfStage;
    GM& gm = GM::Get();
    Cam& cam = Cam::Get();
    // Other stages skip the camera work and go straight on to their screen. RecordPlayedData
    // filters again on its own, so the hidden stage passes through it without writing anything.
    if (stage == Consts::Stage::Area || stage == Consts::Stage::HiddenBoss) {
        RecordPlayedData(demo);
        const int slowOff = FileManager::GetInt(Consts::File::SlowMotionOff);
        engine::Transform* body = RB_IKList[0] ? RB_IKList[0]->transform() : transform();
        cam.ZoomInAndOutForCharacterDie(body, slowOff);
        BodyTrailSwtich(0.0f);
        // With the slow motion setting off, the effect is shortened from 3 to 1 rather than
        // dropped.
        gm.SlowMotion(0.02f, slowOff != 0 ? 1.0f : 3.0f, true);
        while (cam.CO_ZoomInAndOutForCharacterDie.IsRunning()) co_await engine::NextFrame{};
        cam.Shake(0.2f, 0.4f);
        Audio::Get().PlayVoiceSFX("PlayerDie", transform()->position().xy());
    }
    // A dead fighter is never the active player, in whatever stage it fell.
    RealTimeData::playerIsActive = false;
    // Has to come after RecordPlayedData, which sets isReachTheBestScore.
    if (stage == Consts::Stage::Area) GPGS::Get().GetHighScoreNRank(false, true, RealTimeData::isReachTheBestScore);

    CanvasList& canvas = CanvasList::Get();
    engine::GameObject* screen = nullptr;
    // While the hidden boss lives the run may still continue, so gems are not banked yet;
    // IE_EndOfRun does it once this screen closes. In the other branch the run is already over and
    // they are banked before the results appear.
    if (stage == Consts::Stage::HiddenBoss && !HiddenLevelController::hiddenBossDie) {
        screen = canvas.GO_DeadScreenForHiddenBoss;
        if (screen) {
            screen->SetActive(true);
            if (canvas.SCRT_DeadScreenForHiddenBoss) canvas.SCRT_DeadScreenForHiddenBoss->Show();
        }
    } else {
        BankGems();
        const bool results = stage == Consts::Stage::Area || SpecialMode(stage);
        // A demo run gets no results screen. The pointer stays null and the next stage does not
        // wait.
        if (results && !demo && canvas.GO_ResultScreen) {
            screen = canvas.GO_ResultScreen;
            screen->SetActive(true);
            ResultScreen::Get().Show();
        }
    }
    co[1] = StartCoroutine(IE_EndOfRun(screen, demo));
}

// Restarts the closing stage so that it waits on the hidden boss screen again. The old routine is
// stopped first, so only one is left to finish the run.
void Player::ResumeEndOfRun() {
    StopCoroutine(co[1]);
    CanvasList& canvas = CanvasList::Get();
    co[1] = StartCoroutine(IE_EndOfRun(canvas.GO_DeadScreenForHiddenBoss, false));
}

// Last stage: waits for the given screen to close, settles gems and unlocks, brings back the title
// and ends with GM's Init. A null screen means no wait.
engine::Routine Player::IE_EndOfRun(engine::GameObject* screen, bool demo) {
    const int stage = RealTimeData::kindOfStage;
    GM& gm = GM::Get();
    CanvasList& canvas = CanvasList::Get();
    while (Open(screen)) co_await engine::WaitForFixedUpdate{};
    // Declined the revive: the run is over now.
    BankGems();

    HPcontrollerForPlayer::Get().ResetGage();
    HPcontrollerForEnemy::Get().ResetGage();
    gm.CheckMoreUnlockingEquips();
    // The loop below looks at the popup only after this pause, so an item popup that opens during
    // it is still waited for.
    co_await engine::WaitForSecondsRealtime(0.1f);
    while (Open(gm.GO_PopupNewItemContainer)) co_await engine::NextFrame{};

    if (canvas.GO_PropsForTitle.size() > 1 && canvas.GO_PropsForTitle[1]) canvas.GO_PropsForTitle[1]->SetActive(false);
    QuestManager::Get().Init();
    canvas.GO_PropsForTitle_Toggle(true);
    QuestManager::Get().ShowNewQuestEffect();
    if (demo) co_await engine::WaitForSecondsRealtime(5.0f);
    // The cloud save is limited to real runs that earned gems.
    if (RealTimeData::GemAmountInThisGame() > 0 && !demo) GPGS::Get().SaveCloud(true);
    // The special modes put back the area chosen by the player. The stored id counts from 0 and
    // areaNumber from 1, so a stored 2 gives area 3.
    if (SpecialMode(stage)) AllAreasInfo::areaNumber = FileManager::GetInt(Consts::File::SelectedAreaID) + 1;
    // Freed before Init because this routine is still running at that point, and stopping the old
    // handle would target it.
    co[1] = {};
    gm.Init();
}

// Adds to the stored totals on each call, so it must run once per death. Demo runs and stages
// other than the normal areas leave the records alone.
void Player::RecordPlayedData(bool demo) {
    if (RealTimeData::kindOfStage != Consts::Stage::Area || demo) return;
    FileManager::SetInt(Consts::File::EnemiesKilled,
                        FileManager::GetInt(Consts::File::EnemiesKilled) + RealTimeData::enemiesKilledCountInThisGame);
    FileManager::SetInt(Consts::File::Deaths, FileManager::GetInt(Consts::File::Deaths) + 1);

    const int score = RealTimeData::score;
    // Equalling the old best is not a record: the comparison is strict, here and for the area
    // scores below.
    if (score > FileManager::GetInt(Consts::File::HighestScore)) {
        RealTimeData::isReachTheBestScore = true;
        FileManager::SetInt(Consts::File::HighestScore, score);
        if (CanvasList::Get().TXT_HighestScore) CanvasList::Get().TXT_HighestScore->text = std::to_string(score);
        GPGS::Get().AddScoreToLeaderBoard(score);
    }
    // The area list names the key of the pane that was played (panes count from 0, areas from
    // 1); a run started without the list falls back to the running area's pane.
    const AreaListScroller* list = CanvasList::Get().SCRT_AreaListScroller;
    const bool hard = RealTimeData::difficultOfArea == 1;
    const int pane = std::max(AllAreasInfo::areaNumber - 1, 0);
    std::string key = list ? list->playedAreaHighestScoreName : std::string();
    // Area 3 on hard gives "hardArea2_highestScore", and on normal "area2_highestScore". These
    // strings are save keys, so changing their form would orphan stored scores.
    if (key.empty()) key = (hard ? "hardArea" : "area") + std::to_string(pane) + "_highestScore";
    // Hard scores live in Crt and normal ones in FileManager, so reads and writes for a difficulty
    // must stay in the same store.
    if (hard) {
        if (Crt::Get(key) < score) Crt::Put(key, score, true, false);
    } else {
        if (FileManager::GetInt(key) < score) FileManager::SetInt(key, score);
    }
    // The number encodes area and difficulty together: area 3 is sent as 3 on normal and as 103 on
    // hard.
    RealTimeData::SendAnalyticsData("SendEventForPlayedTheArea", "", pane + (hard ? 101 : 1), {}, {}, {});
}
