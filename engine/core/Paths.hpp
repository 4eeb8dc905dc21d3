#pragma once
#include <string>

namespace engine::Paths {

/// The user's data folder: $FIGGAN_DATA_DIR, else $XDG_DATA_HOME/figgan-quendril,
/// else ~/.local/share/figgan-quendril. Created when missing.
std::string DataDir();

/// The content folder: $FIGGAN_CONTENT_DIR, else the source tree's content/ fixed at build time.
std::string ContentDir();

/// Empty when the content folder exists, otherwise a message that names the missing folder.
std::string CheckContentDir();

}  // namespace engine::Paths
