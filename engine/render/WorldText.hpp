#pragma once
#include <string>

#include "engine/core/Color.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

/// One line of text in the world (damage numbers, bubbles), drawn with the text font at the
/// object's pose. Headless, its bounds are an estimate from the characters.
class WorldText final : public Renderer {
public:
    /// UTF-8.
    std::string text;
    /// Font size (em) in world units before scaling.
    float fontSize = 1.0f;
    Color color = Color::white();
    /// Alpha 0 draws no outline. It fades with the text's own alpha.
    Color outlineColor = Color::clear();
    /// Outline width as a fraction of the font size; 0 keeps the backend's default.
    float outlineEm = 0.0f;
    /// The Bold face where one is installed.
    bool bold = false;
    TextAlignment alignment = TextAlignment::Center;

    /// Line height as a multiple of the font size (Noto Sans CJK).
    static constexpr float kLineHeightEm = 1.45f;

    /// Estimated world box of the text.
    Rect bounds() const;
    void Submit(DrawList& list, const RenderContext& ctx) override;

private:
    float WidthEm() const;
    mutable std::string measured_;
    mutable float widthEm_ = 0.0f;
};

}  // namespace engine
