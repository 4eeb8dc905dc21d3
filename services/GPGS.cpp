#include "services/GPGS.hpp"

#include "engine/platform/Platform.hpp"

void GPGS::FirstStart() {
    engine::Platform* p = engine::Platform::Current();
    if (!p) return;
    p->games().Authenticate([this](bool ok) {
        engine::Platform* now = engine::Platform::Current();
        if (ok && now && instance == this) signedInId = now->games().userId();
    });
}

void GPGS::ShowLeaderboard() {
    if (engine::Platform* p = engine::Platform::Current()) p->games().ShowLeaderboard(p->settings().leaderboardId);
}
