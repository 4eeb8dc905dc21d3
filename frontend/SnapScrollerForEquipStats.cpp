// What the equipment panel shows for the pane at the centre: the piece's lines, what it still
// needs, the select-or-lock button and the five-gem video offer.
#include <string>
#include <vector>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/CarouselSound.hpp"
#include "frontend/SnapScrollerForEquip.hpp"
#include "frontend/TimeReward.hpp"
#include "frontend/UiKit.hpp"
#include "frontend/text/LanguageData.hpp"
#include "weapons/AllEquipInfo.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using File = Consts::File;

// Shorthand for the localised text; callers pass the raw key, such as a piece's stored name.
std::string T(const std::string& s) { return LanguageData::Txt(s); }

constexpr float kNameSize = 50.0f;

// One piece of a priced list: a weapon template or an armour row.
struct Piece {
    // The name is kept as stored and serves as the language key; ShowPieceStat translates it
    // before display.
    std::string type, name;
    int price = 0;
    // Set for weapons only; armour rows leave it null.
    const WeaponAbility* weapon = nullptr;
};

// Null when the generator holds no pool, which PieceAt treats as an empty list.
const std::vector<WeaponAbility*>* Weapons() {
    Pool* pool = Generator::Get().pool;
    return pool ? &pool->SCRT_WeaponAbilityList : nullptr;
}

// Points into the shared armour tables without copying them. Any other kind, capes and colours
// included, gives null, so PieceAt fails for it.
const std::vector<Equip>* Armour(const std::string& kind) {
    const AllEquipInfo& info = AllEquipInfo::Get();
    if (kind == SnapScrollerForEquip::kHelms) return &info.helmList;
    if (kind == SnapScrollerForEquip::kBracers) return &info.bracersList;
    if (kind == SnapScrollerForEquip::kBoots) return &info.bootsList;
    return nullptr;
}

// False past the end of the table the list stands for.
bool PieceAt(const std::string& kind, int i, Piece& out) {
    if (i < 0) return false;
    const size_t k = static_cast<size_t>(i);
    if (kind == SnapScrollerForEquip::kWeapons) {
        const std::vector<WeaponAbility*>* list = Weapons();
        // A null entry inside the pool's list counts as no piece, just like an index past its end.
        if (!list || k >= list->size() || !(*list)[k]) return false;
        const WeaponAbility* w = (*list)[k];
        out = {w->equipType, w->equipName, w->price, w};
        return true;
    }
    const std::vector<Equip>* list = Armour(kind);
    if (!list || k >= list->size()) return false;
    out = {(*list)[k].equipType, (*list)[k].equipName, (*list)[k].price, nullptr};
    return true;
}

}  // namespace

// Gate for the whole display: it returns true only when the centre pane differs from the one last
// shown, so repeated calls on a resting list neither replay the sound nor rewrite the texts.
// Callers test their index first and call this last, because a true result already marks the pane
// as shown.
bool SnapScrollerForEquip::Select() {
    if (snap.selectedPanID == snap.currentSelectedPanID) return false;
    CarouselSound::Select();
    snap.currentSelectedPanID = snap.selectedPanID;
    return true;
}

// The type is written as it comes, while the name must already be localised.
void SnapScrollerForEquip::SetLines(const std::string& type, const std::string& name) {
    CanvasList& hub = CanvasList::Get();
    if (hub.TXT_EquipType) hub.TXT_EquipType->text = type;
    if (engine::ui::Text* t = hub.TXT_EquipName) {
        // Long names shrink to stay on one line, clear of the stat lines under them.
        t->text = name;
        // Back to full size before measuring; otherwise the width would be taken at the size left
        // by the last long name and the next one would come out wrong.
        t->fontSize = kNameSize;
        const auto* rt = t->gameObject()->GetComponent<engine::ui::RectTransform>();
        const float room = rt ? rt->rect().width : 0.0f, need = t->preferredWidth();
        // The name may fill 92% of the box. With a room of 400 and a need of 460, the size becomes
        // 50 * 368 / 460 = 40. A missing or zero-width box keeps the full size.
        if (room > 0 && need > room * 0.92f) t->fontSize = kNameSize * room * 0.92f / need;
    }
}

void SnapScrollerForEquip::ShowEquipStat() {
    // Read again on each call, as the branches below compare prices with this copy and gems can be
    // gained while the panel is open.
    playerGem = FileManager::GetInt(File::PlayerGem);
    const std::string kind = CanvasList::Get().ShowingKindOfEquipList;
    if (kind == kWeapons)
        ShowWeaponStat();
    else if (kind == kHelms)
        ShowHelmStat();
    else if (kind == kBracers)
        ShowBracersStat();
    else if (kind == kBoots)
        ShowBootsStat();
    else if (kind == kCapes)
        ShowCloakStat();
    else if (kind == kColours)
        ShowPlayerColorStat();
}

// Common to weapons and the three armour lists. The lock depends on the unlocked number against
// the pane index; gems only decide which text a locked piece shows and whether the video may be
// offered.
void SnapScrollerForEquip::ShowPieceStat(int unlocked, const char* challengeText) {
    const int p = snap.selectedPanID;
    const std::string kind = CanvasList::Get().ShowingKindOfEquipList;
    Piece piece;
    // The range test comes before Select, so a pane without a piece makes no sound and is not
    // recorded as shown.
    if (!PieceAt(kind, p, piece) || !Select()) return;
    SetLines(piece.type, T(piece.name));
    // Other kinds leave the last weapon in place.
    if (kind == kWeapons) SCRT_WeaponAbility = piece.weapon;

    Piece before;
    // Pane 0 is free, so pane 1 has no earlier price to reach. With prices 0, 10 and 25, pane 2
    // looks back at 10: 7 gems ask for the previous piece first, while 12 gems show the 13 still
    // missing.
    const int previous = p <= 1 || !PieceAt(kind, p - 1, before) ? 0 : before.price;
    std::string text;
    if (playerGem < previous) {
        needAmountForUnlockingItem = previous;
        text = T("Previous Equip Unlock Required");
    } else {
        needAmountForUnlockingItem = p == 0 ? 0 : piece.price;
        // This difference is zero or negative once the gems suffice, but then allowAds is false
        // and the text is not used.
        text = "<sprite=3>X" + std::to_string(needAmountForUnlockingItem - playerGem);
    }
    const bool allowAds = playerGem < needAmountForUnlockingItem;
    // With enough gems a piece can still be locked until its challenge is cleared, so the
    // challenge line replaces the gem count. Weapons pass null and get an empty line.
    ShowSelectButtonOrLockButton(p, unlocked, allowAds, allowAds ? text : (challengeText ? T(challengeText) : ""));
    if (kind == kWeapons) ShowTutorialIcon();
}

void SnapScrollerForEquip::ShowWeaponStat() {
    ShowPieceStat(FileManager::GetInt(File::CurrentUnlockedWeaponNumber), nullptr);
}
void SnapScrollerForEquip::ShowHelmStat() {
    ShowPieceStat(FileManager::GetInt(File::CurrentUnlockedHelmNumber), "Clear the new Helm Challenge");
}
void SnapScrollerForEquip::ShowBracersStat() {
    ShowPieceStat(FileManager::GetInt(File::CurrentUnlockedBracersNumber), "Clear the new Bracers Challenge");
}
void SnapScrollerForEquip::ShowBootsStat() {
    ShowPieceStat(FileManager::GetInt(File::CurrentUnlockedBootsNumber), "Clear the new Boots Challenge");
}

// Capes are earned by score and challenge, not by gems, so this takes its own path instead of
// ShowPieceStat.
void SnapScrollerForEquip::ShowCloakStat() {
    const int p = snap.selectedPanID;
    const auto& capes = VariousInfo::cloakInfo;
    if (p < 0 || p >= static_cast<int>(capes.size()) || !Select()) return;
    SetLines("Cape", T(capes[static_cast<size_t>(p)].Name));
    const int unlocked = FileManager::GetInt(File::CurrentUnlockedCloakNumber);
    // The long long 1 makes the product below 64-bit. An area number of 0 gives a factor of 1.
    const long long areas = FileManager::GetInt(File::CurrentUnlockedAreaNumber) + 1LL;
    // The threshold list has no entry for pane 0, hence p - 1. A threshold of 1000 with area
    // number 2 asks for 1000 * 3 = 3000.
    const long long need = p == 0 ? 0 : VariousInfo::cloakBossAppearHighscoreList[static_cast<size_t>(p - 1)] * areas;
    needAmountForUnlockingItem = static_cast<int>(need);
    std::string text;
    // Only the cape right after the last unlocked one can be worked on. With unlocked at 1, cape 3
    // asks for the previous one; cape 2 shows the score until its challenge has been announced,
    // then the challenge.
    if (unlocked + 1 < p)
        text = T("Previous Equip Unlock Required");
    else if (FileManager::GetInt("showChallengingCloakIconNumber") < p)
        text = T("Get a high score") + " " + std::to_string(need);
    else
        text = T("Clear the new Cape Challenge");
    ShowSelectButtonOrLockButton(p, unlocked, false, text);
}

void SnapScrollerForEquip::ShowPlayerColorStat() {
    const int p = snap.selectedPanID;
    const auto& colours = VariousInfo::productPlayerColorInfo;
    if (p < 0 || p >= static_cast<int>(colours.size()) || !Select()) return;
    SetLines("PlayerColor", T(colours[static_cast<size_t>(p)].Name));
    needAmountForUnlockingItem = 0;
    // Equal zeros make the lock test false, so a colour can always be selected.
    ShowSelectButtonOrLockButton(0, 0, false, "");
}

// Callers pass the pane index as price and the unlocked number as gem, not gem amounts. Pane 3 is
// locked at number 2 and open from number 3 on.
void SnapScrollerForEquip::ShowSelectButtonOrLockButton(int price, int gem, bool allowAds, const std::string& str) {
    CanvasList& hub = CanvasList::Get();
    const Sprites& sprites = Sprites::Get();
    locked_ = gem < price;
    txt = locked_ ? str : "";
    if (hub.IMG_BTN_SelectTheEquip)
        hub.IMG_BTN_SelectTheEquip->sprite = Sprites::At(sprites.etcSpriteList, locked_ ? 1 : 0);
    UiKit::ShowLocked(hub.IMG_BTN_SelectTheEquip, locked_);
    if (GO_NeedGemAmount) GO_NeedGemAmount->SetActive(locked_);
    if (TXT_NeedGemAmount) TXT_NeedGemAmount->text = txt;
    // An open piece drops the offer even if the player now holds fewer gems than its price.
    if (!locked_) allowAds = false;
    // This is only a request: the cooldown and a ready video are checked there.
    TimeReward::Get().ShowBTN_PlayVideoRewardAdForEquip(allowAds);
}
