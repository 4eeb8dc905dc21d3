#pragma once
#include <string>
#include <vector>

#include "engine/core/Rect.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/GameObject.hpp"

class DeadScreenForHiddenBoss;

/// The screen switcher (singleton: the first to wake).
class CanvasList final : public engine::Behaviour {
public:
    static inline CanvasList* instance = nullptr;

    ~CanvasList() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// Canvas rectangles in canvas units; entry 0 is the main canvas.
    std::vector<engine::Rect> TF_CanvasList;

    /// Menu panels; active means open. Not owned; null where the scene has none.
    engine::GameObject* GO_Panel_Equip = nullptr;
    engine::GameObject* GO_Panel_Upgrade = nullptr;
    engine::GameObject* GO_Panel_Menu = nullptr;
    engine::GameObject* GO_Panel_ModSelector = nullptr;
    engine::GameObject* GO_Panel_AreaSelector = nullptr;
    /// The texts of the play screen and the title, until the canvases draw them.
    std::string TXT_HighestScore;
    std::string TXT_Score;
    std::string TXT_Level;
    bool BTN_ShowGemCountForTheNextItem = false;
    /// Shown while flying icons spawn. Not owned; null where the scene has none.
    engine::GameObject* GO_AT_SpawningEffect = nullptr;
    /// The hidden stage's death screen, its object and behaviour. Not owned.
    engine::GameObject* GO_DeadScreenForHiddenBoss = nullptr;
    DeadScreenForHiddenBoss* SCRT_DeadScreenForHiddenBoss = nullptr;
    /// The title props as GO_PropsForTitle_Toggle last left them.
    bool propsForTitleShown = false;

    static bool IsOpen(const engine::GameObject* panel) { return panel && panel->activeSelf(); }
    /// Shows or hides the title props; nothing while the area or mode selector is open, and
    /// never shown while the equip, upgrade or menu panel is open.
    void GO_PropsForTitle_Toggle(bool swt) {
        if (IsOpen(GO_Panel_AreaSelector) || IsOpen(GO_Panel_ModSelector)) return;
        if (swt && (IsOpen(GO_Panel_Equip) || IsOpen(GO_Panel_Upgrade) || IsOpen(GO_Panel_Menu))) return;
        propsForTitleShown = swt;
    }
    void Panel_Equip_Toggle(bool allowActiveTitle) { TogglePanel(GO_Panel_Equip, allowActiveTitle); }
    void Panel_Upgrade_Toggle(bool allowActiveTitle) { TogglePanel(GO_Panel_Upgrade, allowActiveTitle); }
    void Panel_ModSelector_Toggle() {
        if (!GO_Panel_ModSelector) return;
        bool open = !GO_Panel_ModSelector->activeSelf();
        if (open) propsForTitleShown = false;
        GO_Panel_ModSelector->SetActive(open);
        if (!open) GO_PropsForTitle_Toggle(true);
    }

    static void ResetStatics() { instance = nullptr; }

private:
    void TogglePanel(engine::GameObject* panel, bool allowActiveTitle) {
        if (!panel) return;
        if (!panel->activeSelf()) {
            propsForTitleShown = false;
            panel->SetActive(true);
            return;
        }
        panel->SetActive(false);
        if (allowActiveTitle) GO_PropsForTitle_Toggle(true);
    }
};
