#pragma once
// Internal to engine/anim: reads and checks the "rigs" of an animation content file.
#include <string>

#include "engine/anim/RigDescription.hpp"
#include "engine/core/JsonReader.hpp"

namespace engine::rig_detail {

void ReadRig(JsonReader& r, const JsonReader::Json& j, const std::string& path, RigDescription& out);
/// Reports parts, lists and joints that name no node of the rig.
void CheckRig(const RigDescription& rig, const std::string& file, const std::string& path, ContentErrors& errors);

}  // namespace engine::rig_detail
