/*
 * Hands the chosen environment to the platform's analytics and ignores the result.
 */
#include "services/OnlineServices.hpp"

#include "engine/platform/Platform.hpp"

void OnlineServices::Init() {
    if (engine::Platform* p = engine::Platform::Current()) p->analytics().InitializeServices(environment, [](bool) {});
}
