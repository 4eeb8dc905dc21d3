#pragma once
#include "engine/scene/Behaviour.hpp"

/// The back-key handler; the game manager switches it on at the end of start-up.
class SystemButtonController final : public engine::Behaviour {};
