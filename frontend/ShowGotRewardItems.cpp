/*
 * Plays the reward reveal from Show to the event that closes it. Show mutes the game and restarts
 * IE_Reveal, which dresses the pins for kindOfShow and starts the matching clip. From then on the
 * clip drives everything: its events reach ShowGotRewardItemsEvents, are matched by name in its
 * table and are forwarded to the singleton, whose methods pay the reward, save it and hide the
 * container. Show takes no bead id, so idOfselectedBead has to be set before it is called.
 */
#include "frontend/ShowGotRewardItems.hpp"

#include "characters/FighterContent.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/FogPulse.hpp"
#include "frontend/ShowGemCountForTheNextItem.hpp"
#include "services/GPGS.hpp"

void ShowGotRewardItems::Awake() {
    // A later copy returns before TakeCurrent, so the first holder to wake keeps the role and the
    // later one builds no pins.
    if (instance) return;
    TakeCurrent();
    BuildPins();
}

void ShowGotRewardItems::BuildPins() {
    // Awake and Build both call this. A call before the template is set does nothing, and once
    // pins exist a further call adds no duplicates.
    if (!pinTemplate || !GO_PinList.empty()) return;
    for (size_t i = 0; i < TF_PinList.size() && i < kPinCount; ++i) {
        auto* rt = engine::ui::RectTransform::Create(*gameObject()->scene(), "Pin", TF_PinList[i], false);
        engine::GameObject* go = rt->gameObject();
        pinTemplate(*go);
        engine::Transform* tf = go->transform();
        // The four lists grow together, so index i means the same pin in each. A missing child is
        // stored as null to keep them aligned, which is why IE_Reveal tests the entries.
        GO_PinList.push_back(go);
        IMG_ItemList.push_back(go->GetComponent<engine::ui::Image>());
        GO_Twinkle.push_back(tf->childCount() > 0 ? tf->GetChild(0)->gameObject() : nullptr);
        GO_BeadCircle.push_back(tf->childCount() > 1 ? tf->GetChild(1)->gameObject() : nullptr);
    }
}

void ShowGotRewardItems::Show(const std::string& kind) {
    Audio& a = Audio::Get();
    a.MusicControl(false, 0);
    a.SfxSwitch("off");
    a.AllStopLoopSfx();
    kindOfShow = kind;
    // Ends both the reveal and the fog pulse of an earlier Show; otherwise two pulses would drive
    // the same fog.
    for (engine::Coroutine& c : co) StopCoroutine(c);
    co[0] = StartCoroutine(IE_Reveal());
}

engine::Routine ShowGotRewardItems::IE_Reveal() {
    // Hides what an earlier reveal left on. Advanced balls skip pins 1 and 3, which would
    // otherwise still show their old picture.
    for (engine::GameObject* pin : GO_PinList) pin->SetActive(false);
    co_await engine::NextFrame{};
    if (GO_Container) GO_Container->SetActive(true);
    const bool gems = kindOfShow == "GetFiveGemsForAds" || kindOfShow == "GetRewardGemsForGemBoss";
    if (gems) {
        for (size_t i = 0; i < GO_PinList.size(); ++i) {
            GO_PinList[i]->SetActive(true);
            if (GO_Twinkle[i]) GO_Twinkle[i]->SetActive(true);
            if (GO_BeadCircle[i]) GO_BeadCircle[i]->SetActive(false);
            if (engine::ui::Image* img = IMG_ItemList[i]) {
                img->SetEnabled(true);
                // The index stays in range because BuildPins stops at kPinCount, the length of
                // gemImageNumberList.
                img->sprite = Sprites::At(Sprites::Get().gemSpriteList, gemImageNumberList[i]);
                // The ball reveal tints these same images, so gems must set the colour back.
                img->color = engine::Color::white();
            }
        }
        if (at)
            at->Play(kindOfShow == "GetFiveGemsForAds" ? "ShowGotRewardItems_GemsForRewardAds"
                                                       : "ShowGotRewardItems_GemsForGemBoss",
                     -1, 0.0f);
    } else if (kindOfShow == "GetBeadsForAds") {
        // Ids 0 to 3 are basic and fill all five pins. From 4 up the odd pins are skipped, leaving
        // 0, 2 and 4: three pins for the three balls AddItemsForAnim adds.
        const bool basic = idOfselectedBead < 4;
        for (size_t i = 0; i < GO_PinList.size(); ++i) {
            if (i % 2 == 1 && !basic) continue;
            GO_PinList[i]->SetActive(true);
            if (GO_Twinkle[i]) GO_Twinkle[i]->SetActive(true);
            if (GO_BeadCircle[i]) GO_BeadCircle[i]->SetActive(true);
            if (engine::ui::Image* img = IMG_ItemList[i]) {
                img->SetEnabled(true);
                img->sprite = Calc::GetBeadSprite(idOfselectedBead);
                img->color = {1.0f, 1.0f, 0.5f, 1.0f};
            }
        }
        if (at) at->Play("ShowGotRewardItems_BeadsForRewardAds", -1, 0.0f);
    }
    co[1] = StartCoroutine(FogPulse(Rect_Fog));
}

// Acts only for the gem boss kind, whichever clip sends the event. The pin positions are read for
// the flight before DeActive hides the container.
void ShowGotRewardItems::ForGemBoss() {
    if (kindOfShow != "GetRewardGemsForGemBoss") return;
    if (at) at->Play("Idle", -1, 0.0f);
    PlaySound();
    GM::Get().AddGem(kGemReward);
    FlyingMultipleGemImages();
    DeActive();
}

void ShowGotRewardItems::PlaySound() {
    if (Audio& a = Audio::Get(); a.ui.size() > 2 && a.ui[2]) a.ui[2]->Play();
}

void ShowGotRewardItems::AddItemsForAnim(const std::string& kind) {
    GM& gm = GM::Get();
    if (kind == "Gems") {
        gm.AddGem(kGemReward);
        ShowGemCountForTheNextItem::Get().Show();
    } else if (kind == "Beads") {
        // The amount follows the same split at id 4 as the pins: id 3 adds 5 balls, id 4 adds 3.
        gm.AddBeadItem(Calc::GetBeadID(idOfselectedBead), idOfselectedBead >= 4 ? kAdvancedBeads : kBasicBeads);
        RealTimeData::PutInfoOfAllBeadItems();
    }
    GPGS::Get().SaveCloud(true);
}

// Touches only GM and the hub. Closing the reveal is left to the separate DeActive event.
void ShowGotRewardItems::CheckMoreUnlockingEquipsForAnim() {
    GM::Get().CheckMoreUnlockingEquips();
    CanvasList& c = CanvasList::Get();
    c.GO_PropsForTitle_Toggle(true);
    c.ShowConcentrationCircleForUI();
}

void ShowGotRewardItems::DeActive() {
    // Only the container goes off. The holder, which runs the coroutines, stays active for the
    // next Show.
    if (GO_Container) GO_Container->SetActive(false);
}

void ShowGotRewardItems::FlyingMultipleGemImages() {
    gemImagePosList.clear();
    for (engine::GameObject* pin : GO_PinList) {
        auto* rt = pin->GetComponent<engine::ui::RectTransform>();
        // A pin without a rectangle gets the origin rather than being skipped, so positions stay
        // in step with gemImageNumberList.
        gemImagePosList.push_back(rt ? rt->worldCenter() : engine::Vec2{});
    }
    GM::Get().FlyingItemImageForUI(0, kPinCount, gemImagePosList, ShowGemCountForTheNextItem::NextItemPosition(),
                                   gemImageNumberList, 15, 0, 0);
}

const engine::AnimEventTable& ShowGotRewardItemsEvents::animEventTable() const {
    // Built on the first call and shared by all receivers. The names are the link to the clip, so
    // renaming an event means changing both sides.
    static const auto table = engine::AnimEventTable::Of<ShowGotRewardItemsEvents>(
        {
            {"ForGemBoss", &ShowGotRewardItemsEvents::ForGemBoss},
            {"PlaySound", &ShowGotRewardItemsEvents::PlaySound},
            {"AddItemsForAnim", &ShowGotRewardItemsEvents::AddItemsForAnim},
            {"CheckMoreUnlockingEquipsForAnim", &ShowGotRewardItemsEvents::CheckMoreUnlockingEquipsForAnim},
            {"DeActive", &ShowGotRewardItemsEvents::DeActive},
        },
        "ShowGotRewardItemsEvents");
    return table;
}

void ShowGotRewardItemsEvents::ForGemBoss() { ShowGotRewardItems::Get().ForGemBoss(); }
// The source number is dropped because the reveal's own PlaySound already picks its source.
void ShowGotRewardItemsEvents::PlaySound(int) { ShowGotRewardItems::Get().PlaySound(); }
void ShowGotRewardItemsEvents::AddItemsForAnim(const std::string& kind) {
    ShowGotRewardItems::Get().AddItemsForAnim(kind);
}
void ShowGotRewardItemsEvents::CheckMoreUnlockingEquipsForAnim() {
    ShowGotRewardItems::Get().CheckMoreUnlockingEquipsForAnim();
}
void ShowGotRewardItemsEvents::DeActive() { ShowGotRewardItems::Get().DeActive(); }
