#pragma once

class GameHarness;
namespace engine {
class GameObject;
}

/// A finger tap on the middle of an on-screen UI object through the real input, three frames for
/// the press to land, then settle seconds for the routines it starts. Fails when go is not shown.
void TapOn(GameHarness& h, engine::GameObject* go, double settle = 0.0);
