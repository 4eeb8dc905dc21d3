/*
 * Holds the actions around the demonstrations: hiding the overlay, swapping the weapon in hand,
 * choosing a target and leaving the stage. The demonstration routines use these to set up a step,
 * then pass the gesture to the finger controller; without a controller the gestures do nothing. A
 * position must be set before Tap or Swipe, as those take none themselves. weaponIdForTutorial
 * carries the weapon to restore from the icon's tap to ExitTutorial.
 */
#include "frontend/Tutorial.hpp"

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/None.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/FingerControllerForTutorial.hpp"
#include "frontend/text/LanguageData.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {
constexpr int kBow = 5;
constexpr float kStepAwayHeight = -150.0f;
}  // namespace

void Tutorial::Hide() {
    // Stopping this object's routines does not reach the finger, so it gets its own stop below.
    StopCoroutine(co);
    co = {};
    StopAllCoroutines();
    if (SCRT_FingerController) SCRT_FingerController->StopCO();
    shown = false;
    demonstration.clear();
    if (GO_Container) GO_Container->SetActive(false);
}

void Tutorial::SetText(const std::string& title, const std::string& description) {
    if (TXT_Title) TXT_Title->text = LanguageData::Txt(title);
    if (TXT_Description) TXT_Description->text = LanguageData::Txt(description);
}

void Tutorial::ExitTutorial() {
    RealTimeData::etc[Consts::Etc::SelectedWeaponID] = weaponIdForTutorial[1];
    weaponIdForTutorial[0] = -1;
    for (auto& screen : RealTimeData::popupScreen) screen.reset();
    // Copied before Init, so the choice of screen below rests on the name as it was at the tap. A
    // name other than the two tested, such as "toTitleScreen", opens no panel here.
    std::string back = returningScreenName;
    GM::Get().Init();
    CanvasList& hub = CanvasList::Get();
    if (back == "toEquipScreen")
        hub.Panel_Equip_Toggle(true);
    else if (back == "toUpgradeScreen")
        hub.Panel_Upgrade_Toggle(true);
}

void Tutorial::ChangeWeapon(int weaponId) {
    Player& p = Player::Get();
    // A weapon is dropped just when one is held, and before the new one is taken. Attack power is
    // read after the pick-up, so it comes from the new weapon's ability.
    if (p.SCRT_WeaponAbility) p.WeaponGetOrDrop("Player", false, 1, p.grabingWeaponID, -99);
    p.WeaponGetOrDrop("Player", true, 1, weaponId, -1);
    p.grabingWeaponID = weaponId;
    if (p.SCRT_WeaponAbility) p.basicWeaponAtkPower = p.SCRT_WeaponAbility->attackPower;
    p.ChangeCharacterAnimType(p.GetKindOfWeaponNumber());
    if (p.SR_Helm) p.SR_Helm->sortingOrder = Calc::KindOfWeapon(weaponId) == kBow ? 1000 : 2;
    Audio::Get().PlaySFX(Consts::Sfx::WeaponGrabing, 1.0f, 1.0f, 0.0f);
}

void Tutorial::MoveFromTheTarget(engine::Vec2 targetPos, int dist) {
    const Player& p = Player::Get();
    float px = p.transform()->position().x;
    // Player at x 5 and target at x 3 with dist 150 gives +150, a tap to the right; at equal x the
    // step goes left.
    float d = targetPos.x < px ? static_cast<float>(dist) : -static_cast<float>(dist);
    SetTouchPos(true, {d, kStepAwayHeight}, {d, kStepAwayHeight});
    Tap();
}

int Tutorial::FindValidTarget() {
    const Player& p = Player::Get();
    engine::Vec2 from = p.transform()->position().xy();
    int n = Calc::FindClosestEnemyNumberThePosition(from, -2.0f, std::nullopt);
    // Checked before the array access: a search without a hit must not become an index.
    if (n < 0 || n >= AllObjectsInfo::ArrayLength) return engine::kNone;
    const Enemy& e = AllObjectsInfo::enemy[static_cast<size_t>(n)];
    if (e.pos.y > kGroundHeight || engine::Vec2::Distance(e.pos, from) > kTargetReach) return engine::kNone;
    return n;
}

void Tutorial::SetTouchPos(bool canvasToWorld, engine::Vec2 touchDownPos, engine::Vec2 touchUpPos) {
    if (SCRT_FingerController) SCRT_FingerController->SetTouchPos(canvasToWorld, touchDownPos, touchUpPos);
}
void Tutorial::Tap() {
    if (SCRT_FingerController) SCRT_FingerController->Tap();
}
void Tutorial::Swipe() {
    if (SCRT_FingerController) SCRT_FingerController->Swipe();
}
void Tutorial::SwipeToTheTarget(engine::Vec2 targetPos) {
    if (SCRT_FingerController) SCRT_FingerController->SwipeToTheTarget(targetPos);
}
void Tutorial::SwipeToTheClosestEnemy() {
    if (SCRT_FingerController) SCRT_FingerController->SwipeToTheClosestEnemy();
}
void Tutorial::SwipeToTheThrowingBlade() {
    if (SCRT_FingerController) SCRT_FingerController->SwipeToTheThrowingBlade();
}
