#pragma once

namespace engine {
class Scene;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

/// The first-play how-to cards (the first area start, area 1's third level, the first charged
/// attack): a picture, a caption and a line of help on a dark card. Whoever shows a card holds
/// the game until it closes; a tap anywhere closes it, so no card can keep the game stopped.
namespace HowToPanels {

enum class Card { Controls, PowerBall, ChargedAttack };

/// Fills panel (an inactive element spanning the canvas) with the card's content and its closing tap.
void Build(engine::Scene& scene, engine::ui::RectTransform& panel, Card card);

}  // namespace HowToPanels
