/*
 * Lays out a how-to card from a small content table. Build covers the panel with a dark picture
 * and a closing button, asks ContentOf for the card's pictures and texts, and places them in one
 * or two columns above an optional help line. The pictures and labels on the card ignore taps,
 * which leaves them to the button on the panel. Closing deactivates the panel and keeps its
 * content.
 */
#include "frontend/HowToPanels.hpp"

#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/UiKit.hpp"

namespace HowToPanels {
namespace {

using engine::Vec2;
using engine::ui::TextAnchor;

// The pointers refer to string literals, so a Step can be copied freely and owns nothing.
struct Step {
    const char* picture;
    const char* caption;
};

// One picture and caption per column; a card has one or two columns and a line of help.
struct CardContent {
    // Entries from count onward hold null pointers and must not reach Column, which builds a
    // std::string from the picture name.
    Step steps[2];
    int count;
    const char* help;
};

// Maps a card to its content. A new Card value needs its own case here; without one it falls
// through to the empty content at the end and shows nothing but the continue line.
CardContent ContentOf(Card card) {
    switch (card) {
        case Card::Controls: return {{{"howto_tap", "Tap To Move"}, {"howto_swipe", "Swipe Attack"}}, 2, nullptr};
        case Card::PowerBall:
            return {{{"howto_powerball", "Power Ball"}, {nullptr, nullptr}},
                    1,
                    "In Area battles, defeating the boss will drop a Power Ball."};
        case Card::ChargedAttack:
            return {{{"howto_charge", "Charged Attack"}, {nullptr, nullptr}},
                    1,
                    "Tap on the enemy to attack until the charge is ready,\nthen swipe the screen to activate the "
                    "charged attack."};
    }
    return {{{nullptr, nullptr}, {nullptr, nullptr}}, 0, nullptr};
}

// Places a picture with its caption below, both centred on x. The picture name serves twice: as
// the sprite to load and, with a prefix, as the element's name.
void Column(engine::Scene& scene, engine::Transform* card, const Step& step, float x) {
    auto* picture = UiKit::Element(scene, std::string("IMG_") + step.picture, card, {0.5f, 0.5f}, {x, 70}, {300, 300});
    UiKit::Picture(*picture->gameObject(), step.picture)->raycastTarget = false;
    auto* caption = UiKit::Element(scene, "TXT_Caption", card, {0.5f, 0.5f}, {x, -130}, {520, 80});
    UiKit::Label(scene, caption->transform(), step.caption, 56, TextAnchor::MiddleCenter, UiKit::kAccent, true, true)
        ->raycastTarget = false;
}

}  // namespace

void Build(engine::Scene& scene, engine::ui::RectTransform& panel, Card card) {
    engine::GameObject* go = panel.gameObject();
    UiKit::Picture(*go, "panel", {0.0f, 0.0f, 0.0f, 0.45f});
    // The listener captures the panel's object rather than the local reference, and closes by
    // deactivating it.
    go->AddComponent<engine::ui::Button>()->onClick.AddListener([go] { go->SetActive(false); });

    const CardContent content = ContentOf(card);
    auto* frame = UiKit::Element(scene, "Card", panel.transform(), {0.5f, 0.5f}, {0, 0}, {1240, 700});
    UiKit::Picture(*frame->gameObject(), "panel", UiKit::kPanel)->raycastTarget = false;
    if (content.count == 2) {
        // The centres lie 600 apart and a caption is 520 wide, so neighbouring captions keep 80
        // units between them.
        Column(scene, frame->transform(), content.steps[0], -300.0f);
        Column(scene, frame->transform(), content.steps[1], 300.0f);
    } else if (content.count == 1) {
        Column(scene, frame->transform(), content.steps[0], 0.0f);
    }
    // The Controls card has no help text, so the element is left out instead of being created
    // empty.
    if (content.help) {
        auto* help = UiKit::Element(scene, "TXT_Help", frame->transform(), {0.5f, 0.5f}, {0, -220}, {1160, 110});
        UiKit::Label(scene, help->transform(), content.help, 36)->raycastTarget = false;
    }
    // Anchored to the card's lower edge, independent of the number of columns and the help line.
    auto* more = UiKit::Element(scene, "TXT_TapToContinue", frame->transform(), {0.5f, 0.0f}, {0, 45}, {800, 60});
    UiKit::Label(scene, more->transform(), "tap to continue", 34, TextAnchor::MiddleCenter, UiKit::kMuted)
        ->raycastTarget = false;
}

}  // namespace HowToPanels
