#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine {
struct Sprite;
}

namespace engine::ui {

enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };

/// UI text in its rectangle: UTF-8 with rich-text tags (see RichText), aligned, wrapped at
/// spaces (and anywhere in Chinese, Japanese and Korean script), with line breaks and inline
/// sprites. Sizes are canvas units. Not a raycast target unless told.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }

    /// UTF-8.
    std::string text;
    /// The one text face of the game; kept as the name scenes give.
    std::string font = "Noto Sans CJK";
    /// Font size (em) in canvas units.
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    bool richText = true;
    /// Multiplies the line height.
    float lineSpacing = 1.0f;
    /// Extra advance after each character, in hundredths of the font size.
    float characterSpacing = 0.0f;
    /// The pictures of <sprite=N>; not owned. An index without a sprite leaves a blank.
    std::vector<const Sprite*> spriteSheet;

    /// Width of the widest line without wrapping, in canvas units.
    float preferredWidth() const;
    /// Height of all lines as wrapped in the rectangle.
    float preferredHeight() const;
    /// The layout as it would be drawn now (kept until an input changes).
    const TextLayout& layout() const;

    void Populate(const UIDrawContext& ctx) override;

private:
    struct Key {
        std::string text;
        float fontSize, lineSpacing, characterSpacing, width, height;
        TextAnchor alignment;
        bool wrap, rich;
        Color color;
        size_t sprites;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(bool wrap) const;
    void Layout(const Key& key, TextLayout& out) const;

    mutable Key key_{};
    mutable TextLayout layout_;
    mutable Key preferredKey_{};
    mutable float preferredWidth_ = 0.0f;
    mutable bool hasLayout_ = false, hasPreferred_ = false;
};

}  // namespace engine::ui
