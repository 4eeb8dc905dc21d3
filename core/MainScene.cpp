#include "core/MainScene.hpp"

namespace game {

void BuildMainScene(engine::Scene& /*scene*/) {}

}  // namespace game
