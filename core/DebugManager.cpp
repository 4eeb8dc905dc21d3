/*
 * Remembers the text and latches the debug screen flag; the stored string is read only once both
 * flag tests pass.
 */
#include "core/DebugManager.hpp"

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"

void DebugManager::Show(const std::string& txt) {
    lastText = txt;
    auto& etc = RealTimeData::etc;
    if (etc[Consts::Etc::ActivatingDebugScreen] == 0 && etc[Consts::Etc::TestingDevice] == 1 &&
        FileManager::GetString("dbg") == "debugScreenON")
        etc[Consts::Etc::ActivatingDebugScreen] = 1;
}
