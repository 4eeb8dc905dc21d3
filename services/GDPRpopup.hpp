#pragma once
#include "core/RealTimeData.hpp"
#include "engine/scene/Behaviour.hpp"

/// The consent flow (singleton: the first to wake). Until the consent form is built the flow
/// ends as soon as it starts, as it does where no consent is required.
class GDPRpopup final : public engine::Behaviour {
public:
    static inline GDPRpopup* instance = nullptr;

    ~GDPRpopup() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
        RealTimeData::isGDPRLoaded = true;
    }

    int inits = 0;
    void Init() {
        ++inits;
        RealTimeData::isGDPRDone = true;
    }

    static void ResetStatics() { instance = nullptr; }
};
