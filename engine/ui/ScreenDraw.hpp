#pragma once
#include <string>
#include <string_view>

#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine::ui {

/// Flat shapes and plain text appended to a DrawList in screen pixels (origin bottom left, y up),
/// for screens drawn with RenderBackend::DrawScreen. Text is never read as rich text: it may be a
/// player's name. Items keep submission order. The list must outlive the ScreenDraw.
class ScreenDraw final {
public:
    /// owner marks every item (it is what a recording backend reports).
    ScreenDraw(DrawList& list, const void* owner);

    /// A flat rectangle with rounded corners; radius in pixels, at most half the short side.
    void Box(const Rect& r, const Color& c, float radius = 0.0f);
    /// A diagonal cross centred in r, its bars thickness pixels wide and reaching r's corners.
    void Cross(const Rect& r, float thickness, const Color& c);
    /// One line at font size `size` (pixels), its middle at y, starting at (Left), centred on
    /// (Center) or ending at (Right) x. Its width in pixels.
    float Line(std::string_view text, float x, float y, float size, const Color& c, TextAlignment align);
    /// Text wrapped to r's width from r's top, lines aligned as anchor's column says. The height
    /// of its lines in pixels.
    float Paragraph(std::string_view text, const Rect& r, float size, const Color& c, TextAnchor anchor);

    /// Height of Paragraph's lines for the same text, width and size, without drawing.
    static float ParagraphHeight(std::string_view text, float width, float size);
    /// The text, or its longest start that fits width with an ellipsis after it.
    static std::string Fit(std::string_view text, float size, float width);

private:
    void Emit(const TextLayout& layout);

    DrawList& list_;
    DrawItem proto_;
    TextLayout layout_;
};

}  // namespace engine::ui
