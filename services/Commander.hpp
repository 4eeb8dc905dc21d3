#pragma once
#include <string>
#include "engine/scene/Behaviour.hpp"

/// The debug command prompt of test devices (singleton).
class Commander final : public engine::Behaviour {
public:
    static inline Commander* instance = nullptr;

    ~Commander() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    bool promptOpen = false;
    std::string placeholder;
    void ShowCommandPrompt();

    static void ResetStatics() { instance = nullptr; }
};
