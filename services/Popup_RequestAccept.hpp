#pragma once
#include <array>
#include <string>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class Animator;
class GameObject;
class Scene;
class Transform;
}  // namespace engine
class SharingGame;

/// The two one-time popups of the title (singleton: the first to wake): 0 asks for a rating
/// once the first cape is unlocked, 1 the terms and privacy acceptance on the very first start.
class Popup_RequestAccept final : public engine::Behaviour, public engine::Current<Popup_RequestAccept> {
public:
    static constexpr int kPopupCount = 2;

    ~Popup_RequestAccept() override {}
    void Awake() override { ClaimCurrent(); }

    /// By popup number; built by Build, not owned, may be null.
    std::array<engine::GameObject*, kPopupCount> GO_Popup_List{};
    std::array<engine::Animator*, kPopupCount> ATList{};
    std::array<std::string, kPopupCount> animList{"popup_RequestAcceptShow", "popup_RequestAcceptShow"};
    /// The popup shown last; -1 before any.
    int popupNumber = -1;
    /// The rating button's store opener; "RateIt" acts only while its object is active.
    SharingGame* SCRT_SharingGame = nullptr;

    /// The behaviour and its share helper on host, the popups under canvas (hidden).
    static Popup_RequestAccept* Build(engine::Scene& scene, engine::GameObject& host, engine::Transform* canvas);

    /// A number outside the popups does nothing.
    void Show(int num);
    /// The popups' buttons: "RateIt", "NoThanks", "AcceptPol", "URL_Privacy", "URL_Terms".
    void PushedButton(const std::string& str);
    void HidePopup();
};
