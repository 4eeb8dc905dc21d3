/*
 * Builds the rating and the terms popup in code, shows them by number and carries out their
 * buttons. Build creates both under the canvas and gives each button an action name; a tap sends
 * that name to PushedButton, which stores the answer, hides the popup or opens a page. Show
 * remembers the number in popupNumber, and HidePopup works on that one alone, so the popups are
 * meant to be shown one at a time.
 */
#include "services/Popup_RequestAccept.hpp"

#include "characters/FighterContent.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/UiKit.hpp"
#include "frontend/text/LanguageData.hpp"
#include "services/SharingGame.hpp"

namespace {

using engine::ui::TextAnchor;

// Takes a pointer to the settings member, so the address is read at the moment of the tap. The
// text is passed along for the case that the page can't be opened.
void OpenLink(const std::string engine::PlatformSettings::*link) {
    if (engine::Platform* p = engine::Platform::Current())
        p->os().OpenUrlOrShowAddress(p->settings().*link, LanguageData::Txt("The page could not be opened"));
}

// The action is captured as a bare pointer, so it must outlive the button; the string literals in
// Build do. The popup object is looked up at the tap, not when the button is made.
void Button(engine::Scene& scene, engine::Transform* parent, const char* name, const char* text, engine::Vec2 pos,
            engine::Vec2 size, bool accent, const char* action) {
    auto* b = UiKit::MakeButton(scene, name, parent, {0.5f, 0.5f}, pos, size, accent,
                                [action] { Popup_RequestAccept::Get().PushedButton(action); });
    UiKit::Label(scene, b->transform(), text, 34, TextAnchor::MiddleCenter,
                 accent ? UiKit::kAccentText : engine::Color::white(), true, true);
}

engine::ui::Text* Line(engine::Scene& scene, engine::Transform* parent, const char* name, const char* text, float y,
                       engine::Vec2 size, float font, engine::Color color, bool bold) {
    auto* rt = UiKit::Element(scene, name, parent, {0.5f, 0.5f}, {0.0f, y}, size);
    return UiKit::Label(scene, rt->transform(), text, font, TextAnchor::MiddleCenter, color, true, bold);
}

// A covering fog that takes every tap, and a window in it; the animator scales "Window".
engine::GameObject* Popup(engine::Scene& scene, engine::Transform* canvas, const char* name, const char* picture,
                          engine::Animator*& at, engine::Transform*& window) {
    engine::ui::RectTransform* root = UiKit::Fill(scene, name, canvas, false);
    UiKit::Picture(*root->gameObject(), "panel", {0.0f, 0.0f, 0.0f, 0.6f});
    auto* win = UiKit::Element(scene, "Window", root->transform(), {0.5f, 0.5f}, {0, 0}, {980, 640});
    UiKit::Picture(*win->gameObject(), "popup_window");
    auto* art = UiKit::Element(scene, "IMG_Picture", win->transform(), {0.5f, 0.5f}, {0, 180}, {300, 200});
    // The picture is decoration and must not catch taps.
    UiKit::Picture(*art->gameObject(), picture)->raycastTarget = false;
    at = root->gameObject()->AddComponent<engine::Animator>();
    at->SetController(FighterContent::Library().FindController("Popup_RequestAccept"));
    // Unscaled time lets the popup animate at normal speed even while the game's time is slowed or
    // stopped.
    at->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    window = win->transform();
    return root->gameObject();
}

}  // namespace

// The index in GO_Popup_List and ATList is the number that Show expects. Without a canvas the
// lists stay null and only the two behaviours exist; Show and HidePopup test for that.
Popup_RequestAccept* Popup_RequestAccept::Build(engine::Scene& scene, engine::GameObject& host,
                                                engine::Transform* canvas) {
    auto* self = host.AddComponent<Popup_RequestAccept>();
    self->SCRT_SharingGame = host.AddComponent<SharingGame>();
    if (!canvas) return self;
    // Each call of Popup sets win to its new window, so the texts and buttons of one popup must be
    // made before the next popup is built.
    engine::Transform* win = nullptr;
    self->GO_Popup_List[0] = Popup(scene, canvas, "Popup_RequestRating", "popup_rating", self->ATList[0], win);
    Line(scene, win, "TXT_Request", "Please rate it in the store!", 20, {900, 90}, 44, engine::Color::white(), true);
    Button(scene, win, "BTN_RateIt", "Rate It!", {-200, -180}, {340, 110}, true, "RateIt");
    Button(scene, win, "BTN_NoThanks", "No Thanks", {200, -180}, {340, 110}, false, "NoThanks");

    self->GO_Popup_List[1] = Popup(scene, canvas, "Popup_AcceptPolicy", "popup_terms", self->ATList[1], win);
    Line(scene, win, "TXT_Title", "Terms and policies", 40, {900, 70}, 44, UiKit::kAccent, true);
    Line(scene, win, "TXT_Notice", "By playing this game, you agree to the Terms of Service and Privacy Policy", -50,
         {880, 100}, 30, engine::Color::white(), false);
    Button(scene, win, "BTN_Privacy", "Privacy Policy", {-230, -150}, {400, 80}, false, "URL_Privacy");
    Button(scene, win, "BTN_Terms", "Terms of Service", {230, -150}, {400, 80}, false, "URL_Terms");
    Button(scene, win, "BTN_Accept", "Accept", {0, -250}, {420, 90}, true, "AcceptPol");
    return self;
}

// The number is checked before popupNumber changes, so a wrong one, such as 2, leaves the popup on
// screen closable by HidePopup.
void Popup_RequestAccept::Show(int num) {
    if (num < 0 || num >= kPopupCount) {
        engine::Log::Warning("Popup_RequestAccept: no popup ", num);
        return;
    }
    popupNumber = num;
    const auto n = static_cast<size_t>(num);
    if (GO_Popup_List[n]) GO_Popup_List[n]->SetActive(true);
    // Starts at time 0, so the opening animation runs from its beginning at every show.
    if (ATList[n]) ATList[n]->Play(animList[n], -1, 0.0f);
}

// The names must match those given in Build letter for letter; an unknown one does nothing. Both
// rating answers set the same flag, which records that the question was answered, not that a
// rating was given. The two links store nothing and leave the popup open, so the terms still have
// to be accepted.
void Popup_RequestAccept::PushedButton(const std::string& str) {
    if (str == "RateIt") {
        // Returns before the flag is stored: if the store can't be opened from here, the popup
        // stays and the question is not marked as answered.
        if (!SCRT_SharingGame || !SCRT_SharingGame->gameObject()->activeInHierarchy()) return;
        FileManager::SetInt(Consts::File::RequestRatingShowed, 1);
        HidePopup();
        SCRT_SharingGame->OpenTheGoogleMarket();
    } else if (str == "NoThanks") {
        FileManager::SetInt(Consts::File::RequestRatingShowed, 1);
        HidePopup();
    } else if (str == "AcceptPol") {
        FileManager::SetInt(Consts::File::PolShowed, 1);
        HidePopup();
    } else if (str == "URL_Privacy") {
        OpenLink(&engine::PlatformSettings::privacyPolicyUrl);
    } else if (str == "URL_Terms") {
        OpenLink(&engine::PlatformSettings::termsUrl);
    }
}

// popupNumber keeps its value, so a second call just hides the same popup again. Before the first
// Show it is -1 and nothing happens.
void Popup_RequestAccept::HidePopup() {
    if (popupNumber < 0 || popupNumber >= kPopupCount) return;
    if (engine::GameObject* go = GO_Popup_List[static_cast<size_t>(popupNumber)]) go->SetActive(false);
}
