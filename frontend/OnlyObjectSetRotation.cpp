#include "frontend/OnlyObjectSetRotation.hpp"

#include "engine/core/Random.hpp"
#include "engine/scene/Transform.hpp"

void OnlyObjectSetRotation::OnEnable() {
    if (inputRotationZ == kRandom) setRotationZ = static_cast<float>(engine::Random::RangeInt(0, 360));
    if (TF_Rotator) TF_Rotator->SetLocalRotation(setRotationZ);
}
