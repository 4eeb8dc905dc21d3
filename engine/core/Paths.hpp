#pragma once
#include <string>

namespace engine::Paths {

/// The user's data folder: $FIGGAN_DATA_DIR, else $XDG_DATA_HOME/figgan-quendril,
/// else ~/.local/share/figgan-quendril. Created when missing, readable by its owner only.
std::string DataDir();

/// Creates path as an empty file readable by its owner only (0600) when it does not exist;
/// an existing file is left as it is. The data folder's files are made through it.
void CreatePrivateFile(const std::string& path);

/// From now on this process keeps what it would store in the data folder in memory: the
/// platform's files (device id, consent, analytics, saved games) are neither read nor written,
/// whatever FIGGAN_DATA_DIR names. Headless runs, which must be a function of their options alone.
void KeepDataInMemory();
bool DataInMemory();

/// The content folder: $FIGGAN_CONTENT_DIR, else the source tree's content/ fixed at build time.
std::string ContentDir();

/// Empty when the content folder exists, otherwise a message that names the missing folder.
std::string CheckContentDir();

}  // namespace engine::Paths
