#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
struct Sprite;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

/// The new-item popup (singleton: the first to wake). Its object stays active; GO_Container is
/// the part that shows, and a popup counts as open while it is active.
class PopupNewItem final : public engine::Behaviour, public engine::Current<PopupNewItem> {
public:
    void Awake() override;

    /// The popup's container under parent, hidden: a full-screen tinted button with the fog band,
    /// the item picture and its three texts. The popup is wired to it.
    engine::GameObject* BuildContainer(engine::Scene& scene, engine::Transform* parent);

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
    engine::ui::Image* IMG_Background = nullptr;
    engine::ui::Image* IMG_Fog = nullptr;
    engine::ui::RectTransform* Rect_Fog = nullptr;
    engine::ui::Image* IMG_Item = nullptr;
    /// [0] title, [1] name, [2] description, as shown (translated).
    std::array<engine::ui::Text*, 3> TXT_List{};
    engine::ui::Button* btn = nullptr;

    // The colour pulse: the background's value swings between 0.2 and 0.6.
    std::array<float, 3> Color_HSV{};
    engine::Color color_Org;
    bool colorUp = false;

    // What the popup shows.
    std::string kind;
    const engine::Sprite* itemSprite = nullptr;
    engine::Color itemColor = engine::Color::white();
    engine::Color backgroundColor;
    std::array<std::string, 3> TextList;
    bool btnInteractable = false;

private:
    void MemoriseColor();
    void ReturnToOrgColor();
    void Paint(engine::Color c);
    engine::Routine IE_ButtonTimer();
    engine::Routine IE_Color(float minV, float maxV);
    engine::Coroutine CO_ButtonTimer, CO_Color, CO_Fog;
};
