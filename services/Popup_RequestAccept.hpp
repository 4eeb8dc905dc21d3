#pragma once

#include "engine/scene/Behaviour.hpp"

/// The request popups of the platform services (singleton).
class Popup_RequestAccept final : public engine::Behaviour {
public:
    static inline Popup_RequestAccept* instance = nullptr;

    ~Popup_RequestAccept() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// The popup last opened; -1 when none.
    int shown = -1;
    void Show(int num) { shown = num; }

    static void ResetStatics() { instance = nullptr; }
};
