/*
 * Turns a stage name given with --stage into a SimStage and then brings the running game to that
 * stage. Parse only checks the text and fills in fields, without touching the game; Start reads
 * those fields and drives the game's managers. Start returns false until the game's startup is
 * done, so it has to be called again until it returns true. Many stages write gems, unlocks or the
 * first-play value through FileManager, so running one changes stored progress. The stages without
 * waves share one order: choose the area, start it, stop the level routine, then place what is to
 * be seen.
 */
#include "root/SimStage.hpp"

#include <charconv>

#include "bosses/MechBombGenerator.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "core/RealTimeData.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ResultScreen.hpp"
#include "frontend/ShowGemCountForTheNextItem.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/SnapScrollerForEquip.hpp"
#include "services/Popup_RequestAccept.hpp"
#include "weapons/GroundCracks.hpp"
#include "weapons/MachineShowcase.hpp"
#include "weapons/WeaponTemplates.hpp"

namespace game {

namespace {
// Accepts a string only if all of it is one number that fits an int, so "", "12x" and "+3" fail. A
// failed call may still have changed out ("12x" leaves 12), so callers must drop the result, as
// Parse does by returning fail().
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
bool IsHiddenKind(int kind) { return (kind >= 100 && kind <= 110) || kind == 200; }
}  // namespace

// Writes error only on failure. Fields that the name does not mention keep the defaults of
// SimStage.
std::optional<SimStage> SimStage::Parse(const std::string& name, std::string& error) {
    SimStage s;
    // Returns nullopt itself, which converts to the optional result, so a branch can set the
    // message and leave in one statement.
    auto fail = [&] {
        error =
            "--stage takes title, title:G (G gems), area:N or area:N:hard (N 1 to 11), hidden:N (N 100 to 110 or 200), "
            "boss:N or boss:N:A (N 50 to 66, area A 1 to 11), battleship, machines, groundcracks, bombdrone, tutorial, "
            "tutorial:charged, result, "
            "reward, equip, equip:N or equip:N:P (tab N 0 to 5, pane P), upgrade, modes or modes:P (pane P 0 or 1), "
            "not '" +
            name + "'";
        return std::nullopt;
    };
    // Neither title form sets kind, so both depend on the default kind of SimStage being the
    // title.
    if (name == "title") return s;
    if (name.starts_with("title:")) {
        // Zero is accepted, but Start acts on gems only above 0, so title:0 leaves the saved gems
        // alone.
        if (!ParseInt(name.substr(6), s.number) || s.number < 0) return fail();
        return s;
    }
    if (name == "machines" || name == "bombdrone") {
        s.kind = name == "machines" ? Kind::Machines : Kind::BombDrone;
        return s;
    }
    if (name == "groundcracks") {
        s.kind = Kind::GroundCracks;
        return s;
    }
    if (name == "battleship") {
        s.kind = Kind::BattleShip;
        return s;
    }
    if (name == "tutorial" || name == "tutorial:charged") {
        s.kind = Kind::Tutorial;
        s.number = name == "tutorial" ? 0 : 1;
        return s;
    }
    if (name == "result" || name == "reward") {
        s.kind = name == "result" ? Kind::Result : Kind::Reward;
        return s;
    }
    if (name == "equip" || name == "upgrade") {
        s.kind = name == "equip" ? Kind::Equip : Kind::Upgrade;
        return s;
    }
    if (name == "modes" || name.starts_with("modes:")) {
        // The size test keeps the bare "modes" (5 characters) away from substr(6), which would
        // throw. "modes:" passes it, yields an empty string and fails in ParseInt.
        if (name.size() > 5 && (!ParseInt(name.substr(6), s.number) || s.number < 0 || s.number > 1)) return fail();
        s.kind = Kind::Modes;
        return s;
    }
    if (name.starts_with("equip:")) {
        std::string rest = name.substr(6);
        const size_t colon = rest.find(':');
        if (colon != std::string::npos) {
            // The pane is read from the end and cut off, leaving just the tab for the check below:
            // "equip:2:1" sets pane 1, then number 2.
            if (!ParseInt(rest.substr(colon + 1), s.pane) || s.pane < 0) return fail();
            rest.resize(colon);
        }
        // Start uses this number as an index into its table of six tab functions, so the upper
        // bound has to follow the size of that table.
        if (!ParseInt(rest, s.number) || s.number < 0 || s.number > 5) return fail();
        s.kind = Kind::Equip;
        return s;
    }
    if (name.starts_with("area:")) {
        std::string rest = name.substr(5);
        // "area:3:hard" sets hard and leaves "3" to be parsed; "area::hard" leaves nothing and
        // fails.
        if (rest.ends_with(":hard")) {
            s.hard = true;
            rest.resize(rest.size() - 5);
        }
        if (!ParseInt(rest, s.number) || s.number < 1 || s.number > 11) return fail();
        s.kind = Kind::Area;
        return s;
    }
    if (name.starts_with("boss:")) {
        std::string rest = name.substr(5);
        // The area is optional: "boss:54:3" gives area 3 and boss 54, while "boss:54" keeps the
        // default area, which Start then uses.
        if (size_t colon = rest.find(':'); colon != std::string::npos) {
            if (!ParseInt(rest.substr(colon + 1), s.area) || s.area < 1 || s.area > 11) return fail();
            rest.resize(colon);
        }
        if (!ParseInt(rest, s.number) || s.number < 50 || s.number > 66) return fail();
        s.kind = Kind::Boss;
        return s;
    }
    if (name.starts_with("hidden:")) {
        if (!ParseInt(name.substr(7), s.number) || !IsHiddenKind(s.number)) return fail();
        s.kind = Kind::Hidden;
        return s;
    }
    return fail();
}

bool SimStage::Start() const {
    GM& gm = GM::Get();
    // Nothing has been changed at this point, so a caller can simply try again later.
    if (!gm.isStartupDone) return false;
    // A negative weapon means none was asked for and leaves the current selection as it is.
    if (weapon >= 0) RealTimeData::etc[Consts::Etc::SelectedWeaponID] = weapon;
    // A stage, or the title of a player who owns gems, is reached only past the first start's
    // terms popup.
    if (kind != Kind::Title || number > 0) Popup_RequestAccept::Get().HidePopup();
    switch (kind) {
        case Kind::Title:
            if (number > 0) {
                // The gems given, with every weapon they reach already unlocked (no new-item popups).
                FileManager::SetInt(Consts::File::PlayerGem, number);
                // Counts up to the last weapon before the first one that costs more than the gems
                // given; a cheaper weapon after that one would not be reached. Testing the ID
                // first keeps PriceOf within the known weapons.
                int reached = 0;
                while (reached + 1 <= WeaponTemplates::kLastWeaponID && WeaponTemplates::PriceOf(reached + 1) <= number)
                    ++reached;
                FileManager::SetInt(Consts::File::CurrentUnlockedWeaponNumber, reached);
                ShowGemCountForTheNextItem::Get().Show();
                CanvasList::Get().GO_PropsForTitle_Toggle(true);
            }
            break;
        case Kind::Area:
            // As the area list leaves it; the runner plays as a returning player who has seen the
            // how-to panels, since each holds the time scale at 0 until someone closes it.
            AllAreasInfo::areaNumber = number;
            // The difficulty lives both in the saved values and in RealTimeData, so both are set,
            // and before the area starts.
            FileManager::SetInt("difficultOfArea", hard ? 1 : 0);
            RealTimeData::difficultOfArea = hard ? 1 : 0;
            FileManager::SetInt(Consts::File::FirstPlay, firstPlay ? 0 : 3);
            gm.AreaStart();
            // The waves wait a second before their first level: a later start level takes effect.
            if (level > 1) {
                LevelController::Get().level = level;
                // Has to follow the change of level, as the speed is worked out from it.
                LevelController::Get().SetEnemySpeedByLevel();
            }
            break;
        case Kind::Hidden: gm.GoToTheHiddenBossStage(number); break;
        case Kind::BattleShip: gm.Mod_BattleShipAttackStart(); break;
        case Kind::Machines:
            // An area with its waves stopped: the field holds only the machines.
            AllAreasInfo::areaNumber = 1;
            FileManager::SetInt(Consts::File::FirstPlay, 3);
            gm.AreaStart();
            // Comes after AreaStart, which sets the waves going; stopped any earlier, they would
            // still run.
            LevelController::Get().StopCo();
            MachineShowcase::Place(*gm.gameObject()->scene(), Player::Get().transform()->position().xy());
            break;
        case Kind::Boss:
            // An area with its waves stopped and one boss brought in where the hidden stages bring theirs.
            AllAreasInfo::areaNumber = area;
            // Set back to 0 in both places, so a hard area played earlier does not carry over to
            // the boss.
            FileManager::SetInt("difficultOfArea", 0);
            RealTimeData::difficultOfArea = 0;
            FileManager::SetInt(Consts::File::FirstPlay, 3);
            gm.AreaStart();
            LevelController::Get().StopCo();
            LevelController::Get().level = level;
            LevelController::Get().SetEnemySpeedByLevel();
            // The boss enters 35 units to the right of the camera: at camera x 10 it appears at
            // 45. Without a camera transform the count starts from 0.
            Generator::Get().SpawnEnemy(number, (Cam::Get().tf ? Cam::Get().tf->position().x : 0.0f) + 35.0f);
            break;
        case Kind::GroundCracks:
            // The test object moves from its first frame: it exists only here, never in the main scene.
            AllAreasInfo::areaNumber = 1;
            FileManager::SetInt(Consts::File::FirstPlay, 3);
            gm.AreaStart();
            LevelController::Get().StopCo();
            // Placed 20 units to the left of the player, so it needs the player's position after
            // the area has started.
            GroundCracks::Create(*gm.gameObject()->scene(), Player::Get().transform()->position().x - 20.0f);
            break;
        case Kind::BombDrone:
            // The bomb drone has no spawner in the game: an area without waves under one.
            AllAreasInfo::areaNumber = 10;
            FileManager::SetInt(Consts::File::FirstPlay, 3);
            gm.AreaStart();
            LevelController::Get().StopCo();
            MechBombGenerator::Create(*gm.gameObject()->scene());
            break;
        case Kind::Tutorial:
            if (number == 1) {
                // The charge gauge works from the first helm on.
                if (FileManager::GetInt(Consts::File::CurrentUnlockedHelmNumber) < 1)
                    FileManager::SetInt(Consts::File::CurrentUnlockedHelmNumber, 1);
                gm.TutorialStart(Consts::Popup::ChargedAttack, "");
            } else {
                gm.TutorialStart(Consts::Popup::Combo, "");
            }
            break;
        case Kind::Result:
            // Sample results for the screen to display, set before Show runs. If there is no
            // result screen object, they are set all the same and Start still reports success.
            FileManager::SetInt(Consts::File::CurrentUnlockedCloakNumber, 3);
            RealTimeData::SetGemAmountInThisGame(12);
            RealTimeData::gotBeadIdInThisGame = {"bead01", "advBead02", "bead03"};
            if (CanvasList::Get().GO_ResultScreen) {
                CanvasList::Get().GO_PropsForTitle_Toggle(false);
                CanvasList::Get().GO_ResultScreen->SetActive(true);
                ResultScreen::Get().Show();
            }
            break;
        case Kind::Equip: {
            // Some progress, so that locks, requirements and the video offer all show.
            FileManager::SetInt(Consts::File::PlayerGem, 340);
            FileManager::SetInt(Consts::File::CurrentUnlockedWeaponNumber, 4);
            FileManager::SetInt(Consts::File::CurrentUnlockedHelmNumber, 2);
            CanvasList& hub = CanvasList::Get();
            hub.Panel_Equip_Toggle(true);
            SnapScrollerForEquip& list = SnapScrollerForEquip::Get();
            // The order is the tab number from the stage name: equip:0 opens the weapons, equip:1
            // the helms and equip:5 the player colours. The pane is passed to the chosen function.
            void (SnapScrollerForEquip::*tabs[6])(int) = {
                &SnapScrollerForEquip::InitWeapons, &SnapScrollerForEquip::InitHelm,
                &SnapScrollerForEquip::InitBracers, &SnapScrollerForEquip::InitBoots,
                &SnapScrollerForEquip::InitCloak,   &SnapScrollerForEquip::InitPlayerColor};
            // Emptied before the tab function runs, so the list does not begin with entries from
            // an earlier tab.
            hub.ShowingKindOfEquipList.clear();
            (list.*tabs[number])(pane);
            break;
        }
        case Kind::Upgrade:
            gm.AddBeadItem("bead00", 7);
            gm.AddBeadItem("advBead01", 2);
            // Runs after both kinds of beads are added and before the panel opens, so the gathered
            // information includes them.
            RealTimeData::PutInfoOfAllBeadItems();
            CanvasList::Get().Panel_Upgrade_Toggle(true);
            break;
        case Kind::Modes:
            // The toggle takes no argument, so the chosen pane is handed over through this saved
            // value and must be stored first.
            FileManager::SetInt(Consts::File::SelectedModID, number);
            CanvasList::Get().Panel_ModSelector_Toggle();
            break;
        case Kind::Reward:
            CanvasList::Get().GO_PropsForTitle_Toggle(false);
            ShowGotRewardItems::Get().Show("GetFiveGemsForAds");
            break;
    }
    // Tells the caller that the request has been carried out and need not be repeated.
    return true;
}

}  // namespace game
