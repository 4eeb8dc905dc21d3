/*
 * Keeps just the latest debug text: each call replaces the one before.
 */
#include "services/DebugManager.hpp"

void DebugManager::Show(const std::string& txt) { lastText = txt; }
