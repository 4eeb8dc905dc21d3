#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

class CanvasList;
class GM;
class Title;

namespace CanvasBuilder {

/// The main scene's screen canvas with its hub: the title props, the menu with its statistics
/// and settings pages, the panels and the selectors, and the event system that routes taps.
CanvasList* BuildCanvas(engine::Scene& scene, GM& gm);
/// The intro canvas of the first scene, shown while the start-up runs.
void BuildIntroCanvas(engine::Scene& scene, Title& title);

// The parts, one file each.
void BuildTitleProps(engine::Scene& scene, CanvasList& list, engine::Transform* root);
void BuildMenu(engine::Scene& scene, CanvasList& list, engine::Transform* root);
void BuildPanels(engine::Scene& scene, CanvasList& list, engine::Transform* root);
void BuildResultScreen(engine::Scene& scene, CanvasList& list, engine::Transform* root);
/// A hidden video-offer button that plays a video for rewardKind.
engine::GameObject* VideoOffer(engine::Scene& scene, engine::Transform* parent, const char* name, const char* text,
                               int rewardKind);
/// The mode and area carousels inside their selector panels' boxes.
void BuildModList(engine::Scene& scene, CanvasList& list, engine::Transform* box);
void BuildAreaList(engine::Scene& scene, CanvasList& list, engine::Transform* box);
/// The equipment and upgrade panels' lists and lines inside their boxes.
void BuildEquipPanel(engine::Scene& scene, CanvasList& list, engine::Transform* box);
void BuildUpgradePanel(engine::Scene& scene, CanvasList& list, engine::Transform* box);

}  // namespace CanvasBuilder
