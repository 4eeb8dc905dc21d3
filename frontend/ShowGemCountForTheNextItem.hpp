#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

/// The title widget with the gems left until the next weapon or armour piece (singleton).
class ShowGemCountForTheNextItem final : public engine::Behaviour {
public:
    static inline ShowGemCountForTheNextItem* instance = nullptr;

    ~ShowGemCountForTheNextItem() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// Refreshes the widget from the stored gems and unlocks.
    void Show() { ++refreshCount; }
    int refreshCount = 0;

    /// Where reward gems fly to: the widget's gem picture, in canvas world space (the origin
    /// when the scene has no widget).
    static engine::Vec2 NextItemPosition();

    static void ResetStatics() { instance = nullptr; }
};
