#include "frontend/Tutorial.hpp"

#include "characters/TouchEvent.hpp"
