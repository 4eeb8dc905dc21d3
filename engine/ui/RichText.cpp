/*
 * Splits text into styled spans in one pass from left to right. Parse hands line breaks, tags and
 * plain bytes to a Parser, which keeps the open colours and sizes on two stacks and stamps each
 * span with their tops. The base style at the bottom of each stack is never popped, so some style
 * is in effect at all times. A tag that is refused leaves the parser unchanged, and its characters
 * then go in as text.
 */
#include "engine/ui/RichText.hpp"

#include <cctype>
#include <charconv>

namespace engine::ui {

namespace {

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Only a is folded, so b must already be in lower case.
bool Lower(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool ParseFloat(std::string_view v, float& out) {
    if (v.empty()) return false;
    const char* end = v.data() + v.size();
    auto r = std::from_chars(v.data(), end, out);
    // The whole text must be used up: "12px" stops after 12 and is refused, though out has been
    // written by then.
    return r.ec == std::errc() && r.ptr == end;
}

bool ParseInt(std::string_view v, int& out) {
    if (v.empty()) return false;
    const char* end = v.data() + v.size();
    auto r = std::from_chars(v.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

class Parser {
public:
    Parser(Color c, float s) { colors_.push_back(c), sizes_.push_back(s); }

    std::vector<RichSpan> out;

    void Char(char c) {
        // Neighbouring characters of one style share a span, even across a tag pair that left the
        // style as it was.
        if (out.empty() || out.back().kind != RichSpan::Kind::Text || !(out.back().color == colors_.back()) ||
            out.back().size != sizes_.back()) {
            out.push_back({RichSpan::Kind::Text, {}, -1, colors_.back(), sizes_.back()});
        }
        out.back().text.push_back(c);
    }
    void Break() { out.push_back({RichSpan::Kind::LineBreak, {}, -1, colors_.back(), sizes_.back()}); }

    // Applies a tag's content (between the angle brackets); false when it is not one we read.
    bool Tag(std::string_view tag) {
        std::string_view name = tag, value;
        if (size_t eq = tag.find('='); eq != std::string_view::npos) {
            name = tag.substr(0, eq);
            value = Unquote(tag.substr(eq + 1));
        }
        if (Lower(name, "br") && value.empty() && tag.find('=') == std::string_view::npos) {
            Break();
            return true;
        }
        if (Lower(name, "color")) {
            Color c;
            if (!RichText::ParseColor(value, c)) return false;
            colors_.push_back(c);
            return true;
        }
        if (Lower(name, "/color") && value.empty()) {
            // The bottom entry must stay, as Char and Break call back() on the stack without a
            // check.
            if (colors_.size() > 1) colors_.pop_back();
            return true;
        }
        if (Lower(name, "size")) {
            float v;
            if (!value.empty() && value.back() == '%') {
                if (!ParseFloat(value.substr(0, value.size() - 1), v) || v < 0) return false;
                // A percentage is of the enclosing size, not the base: with base 40, 50% gives 20
                // and a second 50% inside it gives 10.
                sizes_.push_back(sizes_.back() * v / 100.0f);
            } else {
                if (!ParseFloat(value, v) || v < 0) return false;
                sizes_.push_back(v);
            }
            return true;
        }
        if (Lower(name, "/size") && value.empty()) {
            if (sizes_.size() > 1) sizes_.pop_back();
            return true;
        }
        if (Lower(name, "sprite")) {
            int n;
            if (!ParseInt(value, n) || n < 0) return false;
            out.push_back({RichSpan::Kind::Sprite, {}, n, colors_.back(), sizes_.back()});
            return true;
        }
        return false;
    }

private:
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view h = value.substr(1);
        int n[8];
        // Checked before the loop, since n has room for eight digits only.
        if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return false;
        for (size_t i = 0; i < h.size(); ++i) {
            if ((n[i] = Hex(h[i])) < 0) return false;
        }
        if (h.size() <= 4) {
            // Multiplying by 17 repeats the digit, as 17 * d equals 16 * d + d: 8 becomes 0x88, or
            // 136, and f becomes 255.
            out = Color::FromBytes(n[0] * 17, n[1] * 17, n[2] * 17, h.size() == 4 ? n[3] * 17 : 255);
        } else {
            out = Color::FromBytes(n[0] * 16 + n[1], n[2] * 16 + n[3], n[4] * 16 + n[5],
                                   h.size() == 8 ? n[6] * 16 + n[7] : 255);
        }
        return true;
    }
    static const struct {
        const char* name;
        Color color;
    } kNames[] = {
        {"black", Color::FromBytes(0, 0, 0)},      {"blue", Color::FromBytes(0, 0, 255)},
        {"cyan", Color::FromBytes(0, 255, 255)},   {"gray", Color::FromBytes(128, 128, 128)},
        {"grey", Color::FromBytes(128, 128, 128)}, {"green", Color::FromBytes(0, 128, 0)},
        {"lime", Color::FromBytes(0, 255, 0)},     {"magenta", Color::FromBytes(255, 0, 255)},
        {"orange", Color::FromBytes(255, 165, 0)}, {"purple", Color::FromBytes(160, 32, 240)},
        {"red", Color::FromBytes(255, 0, 0)},      {"white", Color::FromBytes(255, 255, 255)},
        {"yellow", Color::FromBytes(255, 255, 0)},
    };
    for (const auto& k : kNames) {
        if (Lower(value, k.name)) {
            out = k.color;
            return true;
        }
    }
    return false;
}

std::vector<RichSpan> RichText::Parse(std::string_view text, Color baseColor, float baseSize, bool richText) {
    Parser p(baseColor, baseSize);
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            p.Break();
            ++i;
            continue;
        }
        if (richText && c == '<') {
            size_t close = text.find('>', i + 1);
            size_t reopen = text.find('<', i + 1);
            // A '<' that meets another '<' before any '>' is plain text, so in "a < b" followed by
            // a tag only the tag's own bracket is tried. When no tag is read, this one character
            // is consumed and the scan goes on right after it.
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close) &&
                p.Tag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // Bytes can be passed one at a time: those of a multi-byte UTF-8 character never equal '<'
        // or a newline.
        p.Char(c);
        ++i;
    }
    // out is a member, so without std::move it would be copied.
    return std::move(p.out);
}

}  // namespace engine::ui
