#pragma once
#include "engine/scene/Behaviour.hpp"

/// A behaviour with nothing to do: its start and per-frame hooks are empty.
class BlasterShield final : public engine::Behaviour {};
