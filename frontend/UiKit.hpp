#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

/// Small builders of the canvas's elements in the look of the game: dark translucent panels,
/// warm yellow for what can be tapped, white text. Sizes and positions are canvas units of the
/// 1920 x 1080 reference; anchors are fractions of the parent.
namespace UiKit {

inline constexpr engine::Color kAccent{1.0f, 0.8f, 0.25f, 1.0f};
inline constexpr engine::Color kAccentText{0.16f, 0.12f, 0.05f, 1.0f};
inline constexpr engine::Color kPanel{0.08f, 0.08f, 0.11f, 0.82f};
inline constexpr engine::Color kGem{0.22f, 0.85f, 0.94f, 1.0f};
inline constexpr engine::Color kMuted{0.72f, 0.74f, 0.8f, 1.0f};
/// The face of a button that cannot act now (a lock): grey, where a tappable one is yellow.
inline constexpr engine::Color kLocked{0.46f, 0.47f, 0.52f, 1.0f};

/// Shows a button whose icon is play or lock as tappable (yellow) or locked (grey); icon is the
/// picture on the button's face, whose parent carries the face.
void ShowLocked(engine::ui::Image* icon, bool locked);

/// An element at anchor (both anchors at one point), pivot at its centre unless told.
engine::ui::RectTransform* Element(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                                   engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, bool active = true,
                                   engine::Vec2 pivot = {0.5f, 0.5f});
/// An element spanning the whole parent.
engine::ui::RectTransform* Fill(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                                bool active = true);
/// A picture from sprites.json (sliced when the sprite has a border), tinted.
engine::ui::Image* Picture(engine::GameObject& go, std::string_view sprite,
                           engine::Color tint = engine::Color::white());
inline constexpr const char* kBoldFont = "Noto Sans CJK Bold";

/// A text on its own child filling the parent. translate: it passes through the language
/// lookup when it starts (scene texts). Bold texts (titles, numbers) keep the Bold face in every
/// language; the others take the language's font.
engine::ui::Text* Label(engine::Scene& scene, engine::Transform* parent, const std::string& text, float size,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter,
                        engine::Color color = engine::Color::white(), bool translate = true, bool bold = false);
/// A tappable rounded button calling onClick; accent buttons are yellow, others dark.
engine::ui::Button* MakeButton(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                               engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, bool accent,
                               std::function<void()> onClick);
/// An icon centred in a button, size canvas units square, offset from the centre.
engine::ui::Image* Icon(engine::Scene& scene, engine::Transform* parent, std::string_view sprite, float size,
                        engine::Vec2 offset = {0.0f, 0.0f}, engine::Color tint = engine::Color::white());

/// A picture that takes no taps, size canvas units square at pos from the parent's centre;
/// hidden until shown (twinkles, rings, badges).
engine::ui::Image* Decor(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                         std::string_view sprite, float size, engine::Vec2 pos = {0.0f, 0.0f});

}  // namespace UiKit
