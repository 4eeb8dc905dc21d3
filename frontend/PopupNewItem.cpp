#include "frontend/PopupNewItem.hpp"

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/FogPulse.hpp"
#include "frontend/text/LanguageData.hpp"

const std::array<std::array<const char*, 2>, 8> PopupNewItem::textComboList = {{
    {"", ""},
    {"Sword combo", "popup description"},
    {"Battle Axe combo", "popup description"},
    {"Spear combo", "popup description"},
    {"War Hammer combo", "popup description"},
    {"Bow combo", "popup description"},
    {"Staff combo", "popup description"},
    {"Blade combo", "popup description"},
}};

void PopupNewItem::Awake() { ClaimCurrent(); }

void PopupNewItem::Show(const std::string& kindOfItem, const engine::Sprite* spr, const std::string& title,
                        const std::string& name, const std::string& description) {
    Audio& a = Audio::Get();
    a.MusicControl(false, 0);
    a.SfxSwitch("off");
    a.AllStopLoopSfx();
    if (GO_Container) GO_Container->SetActive(true);
    StopCoroutine(CO_ButtonTimer);
    StopCoroutine(CO_Color);
    StopCoroutine(CO_Fog);
    btnInteractable = false;
    if (btn) btn->SetInteractable(false);
    kind = kindOfItem;
    itemSprite = spr;
    bool skill = kind == "Skill";
    backgroundColor = skill ? engine::Color::FromBytes(0, 40, 40) : engine::Color::FromBytes(142, 0, 32);
    itemColor = engine::Color::white();
    if (kind == Consts::Equip::Cape) {
        int row = FileManager::GetInt(Consts::File::CurrentUnlockedCloakNumber) + 1;
        if (row >= 0 && row < static_cast<int>(VariousInfo::cloakInfo.size())) {
            Color32 c = VariousInfo::cloakInfo[static_cast<size_t>(row)].C;
            itemColor = engine::Color::FromBytes(c.r, c.g, c.b, c.a);
        }
    }
    TextList = {title, name, description};
    Paint(backgroundColor);
    if (IMG_Fog)
        IMG_Fog->color =
            skill ? engine::Color::FromBytes(166, 72, 59, 137) : engine::Color::FromBytes(150, 255, 164, 137);
    if (IMG_Item) {
        IMG_Item->sprite = spr;
        IMG_Item->color = itemColor;
    }
    const std::string shown[3] = {title, LanguageData::Txt(name), LanguageData::Txt(description)};
    for (size_t i = 0; i < TXT_List.size(); ++i)
        if (TXT_List[i]) TXT_List[i]->text = shown[i];
    CO_Color = StartCoroutine(IE_Color(0.2f, 0.6f));
    if (Audio& a = Audio::Get(); a.ui.size() > 1) a.ui[1]->Play();
    CO_ButtonTimer = StartCoroutine(IE_ButtonTimer());
    CO_Fog = StartCoroutine(FogPulse(Rect_Fog));
}

void PopupNewItem::Paint(engine::Color c) {
    if (IMG_Background) IMG_Background->color = c;
}

void PopupNewItem::MemoriseColor() {
    color_Org = IMG_Background ? IMG_Background->color : backgroundColor;
    engine::Color::RGBToHSV(color_Org, Color_HSV[0], Color_HSV[1], Color_HSV[2]);
}

void PopupNewItem::ReturnToOrgColor() { Paint(color_Org); }

engine::Routine PopupNewItem::IE_Color(float minV, float maxV) {
    MemoriseColor();
    colorUp = true;
    Paint({0.0f, 0.0f, 0.0f, 1.0f});
    co_await engine::WaitForSecondsRealtime(0.2f);
    for (;;) {
        const float step = 0.2f * engine::Time::fixedDeltaTime;
        if (colorUp) {
            Color_HSV[2] += step;
            if (Color_HSV[2] >= maxV) colorUp = false;
        } else {
            Color_HSV[2] -= step;
            if (Color_HSV[2] <= minV) colorUp = true;
        }
        engine::Color c = engine::Color::HSVToRGB(Color_HSV[0], Color_HSV[1], Color_HSV[2]);
        c.a = 1.0f;
        Paint(c);
        co_await engine::WaitForSecondsRealtime(engine::Time::fixedDeltaTime);
    }
}

engine::Routine PopupNewItem::IE_ButtonTimer() {
    co_await engine::WaitForSecondsRealtime(1.0f);
    btnInteractable = true;
    if (btn) btn->SetInteractable(true);
}

void PopupNewItem::BTN_TouchedScreen() {
    if (!btnInteractable) return;
    StopCoroutine(CO_ButtonTimer);
    StopCoroutine(CO_Color);
    StopCoroutine(CO_Fog);
    ReturnToOrgColor();
    btnInteractable = false;
    if (btn) btn->SetInteractable(false);
    if (GO_Container) GO_Container->SetActive(false);
    GM& gm = GM::Get();
    auto& chain = RealTimeData::popupScreen;
    const std::string first = chain[0].value_or("");
    const bool skill =
        first == Consts::Popup::ChargedAttack || first == Consts::Popup::Combo || first == Consts::Popup::PowerBall;
    if (!skill) {
        gm.CheckMoreUnlockingEquips();
        gm.IsOnTitleScreen();
    } else if (chain[2] == Consts::Popup::Tutorial) {
        gm.TutorialStart(first, "");
    } else if (first == Consts::Popup::PowerBall) {
        gm.CheckUnlockingSkill(first);
        chain[0] = std::nullopt;
    } else {
        gm.CheckUnlockingSkill(first);
    }
}

const engine::Sprite* PopupNewItem::ReturnIconSprite(const std::string& kindOfSkill) {
    int i = 2;
    if (kindOfSkill == Consts::Popup::PowerBallFusion)
        i = 3;
    else if (kindOfSkill == Consts::Popup::PowerBallUpgrade)
        i = 4;
    return Sprites::At(Sprites::Get().skillList, i);
}

std::optional<std::string> PopupNewItem::GetTextPowerBall(const std::string& kindOfSkill) {
    if (kindOfSkill == Consts::Popup::PowerBall) return "In Area battles, defeating the boss will drop a Power Ball.";
    if (kindOfSkill == Consts::Popup::PowerBallFusion) return "Two Power Balls fuse to become a stronger Power Ball.";
    if (kindOfSkill == Consts::Popup::PowerBallUpgrade) return "You can acquire Power Balls and upgrade them.";
    return std::nullopt;
}

std::string PopupNewItem::ComboTitle(int weaponKind) {
    if (weaponKind < 0 || weaponKind >= static_cast<int>(textComboList.size())) return "";
    return textComboList[static_cast<size_t>(weaponKind)][0];
}
