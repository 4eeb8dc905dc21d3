#pragma once
#include <vector>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/GameObject.hpp"

/// The end-of-run screen (singleton: the first to wake). Until it is drawn it holds its buttons
/// and leaves by hiding its object.
class ResultScreen final : public engine::Behaviour {
public:
    static inline ResultScreen* instance = nullptr;

    ~ResultScreen() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// Its buttons; entry 1 is the exit. Not owned.
    std::vector<engine::GameObject*> GO_ButtonList;
    int exits = 0;
    int shows = 0;

    /// Opens the screen over the field for the run that just ended.
    void Show() {
        ++shows;
        gameObject()->SetActive(true);
    }

    void BTN_Exit() {
        ++exits;
        gameObject()->SetActive(false);
    }

    static void ResetStatics() { instance = nullptr; }
};
