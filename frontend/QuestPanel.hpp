#pragma once
#include <array>

#include "core/QuestManager.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// The title's quest panel: draws the three slots that QuestManager keeps (icon, name, progress,
/// the new-quest highlight) and carries each slot's reward button.
class QuestPanel final : public engine::Behaviour {
public:
    struct Slot {
        engine::ui::Image* icon = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* amount = nullptr;
        engine::ui::Image* fill = nullptr;
        engine::ui::Image* highlight = nullptr;
        engine::GameObject* button = nullptr;
    };
    std::array<Slot, QuestManager::kSlots> slots{};

    /// Builds the slots under the panel object and puts the panel on it.
    static QuestPanel* Build(engine::Scene& scene, engine::Transform* panel);

    void Update() override;
    /// Copies what QuestManager shows now into the slots.
    void Refresh();
};
