#pragma once
#include <optional>
#include <string>

#include "engine/scene/Behaviour.hpp"

/// The games-services front (singleton: the first to wake).
class GPGS final : public engine::Behaviour {
public:
    static inline GPGS* instance = nullptr;

    ~GPGS() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// The signed-in player's id; empty when not signed in.
    std::optional<std::string> GetGPGSID() const { return signedInId; }

    std::optional<std::string> signedInId;

    static void ResetStatics() { instance = nullptr; }
};
