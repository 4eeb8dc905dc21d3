#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

/// The new-item popup (singleton: the first to wake). Its object stays active; GO_Container is
/// the part that shows, and a popup counts as open while it is active.
class PopupNewItem final : public engine::Behaviour {
public:
    static inline PopupNewItem* instance = nullptr;

    ~PopupNewItem() override;
    void Awake() override;

    /// Opens the popup over everything; kind is "Weapon", "Helm", "Bracers", "Boots", "Cape" or
    /// "Skill". spr may be null (no picture); it must outlive the popup.
    void Show(const std::string& kind, const engine::Sprite* spr, const std::string& title, const std::string& name,
              const std::string& description);
    /// The full-screen tap: closes the popup and runs the chain queued in RealTimeData::popupScreen.
    /// Ignored until the button has become interactable, 1 s of real time after Show.
    void BTN_TouchedScreen();

    static const engine::Sprite* ReturnIconSprite(const std::string& kind);
    static std::optional<std::string> GetTextPowerBall(const std::string& kind);
    /// The combo title of a weapon kind; "" outside 0 to 7.
    static std::string ComboTitle(int weaponKind);

    /// [weapon kind][0 title, 1 description key].
    static const std::array<std::array<const char*, 2>, 8> textComboList;

    // Scene references, not owned.
    engine::GameObject* GO_Container = nullptr;

    // What the popup shows.
    std::string kind;
    const engine::Sprite* itemSprite = nullptr;
    engine::Color itemColor = engine::Color::white();
    engine::Color backgroundColor;
    std::array<std::string, 3> TextList;
    bool btnInteractable = false;

    static void ResetStatics() { instance = nullptr; }

private:
    engine::Routine IE_ButtonTimer();
    engine::Coroutine CO_ButtonTimer;
};
