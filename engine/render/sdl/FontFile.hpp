#pragma once
#include <string>

namespace engine::Text {

/// The font file for text: $FIGGAN_FONT when set (and readable), else the file fontconfig matches
/// for Noto Sans CJK, else the Debian path of fonts-noto-cjk. Empty when none is found. bold picks
/// the Bold face where one is found. Both weights are looked up together once and cached.
const std::string& FontPath(bool bold = false);

}  // namespace engine::Text
