#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/RigDescription.hpp"
#include "engine/core/ContentErrors.hpp"

namespace engine {

class AnimEventTable;
class JsonReader;

/// The clips and controllers of `content/anim/`, by name. Owns them: they live as long as the
/// library, which must outlive every animator that plays them.
///
/// A file is a JSON object with optional arrays "clips", "controllers" and "rigs" (see
/// RigDescription):
///
///     {"clips": [{"name": "Demo_Wave0", "length": 1.0, "loop": true,
///                 "curves": [{"path": "Arm", "property": "localRotation.z", "interp": "smooth",
///                             "keys": [[0, 0], [0.5, 45], [1, 0, "linear"]]}],
///                 "events": [{"time": 0, "function": "PlaySound", "int": 9}]}],
///      "controllers": [{"name": "Demo", "defaultState": "Idle",
///                       "states": [{"name": "Idle", "clip": "Demo_Idle0", "speed": 1, "loop": true,
///                                   "exit": "Idle"}]}]}
///
/// A curve's "component" (default "") and "property" name a PropertyBindings entry; "interp"
/// (constant, linear or smooth; default linear) is the mode of keys given as [time, value].
/// An event passes at most one of "int", "float" or "string".
class AnimationLibrary final {
public:
    /// Loads every .json file below dir in path order, then links. File names in messages are
    /// relative to dir's parent ("anim/fighter.json"). beside, when given, runs on a thread of
    /// its own while the files are read and is done when this returns (the sprite table's load:
    /// loading and linking look at no sprite; the lint after them does).
    void LoadDirectory(const std::string& dir, ContentErrors& errors, const std::function<void()>& beside = {});
    /// One file's text, as if read from a file so named (tests, tools). Call Link afterwards.
    void LoadText(const std::string& text, const std::string& fileName, ContentErrors& errors);
    /// Resolves every state's clip slot, checks default and exit states and the rigs' paths.
    void Link(ContentErrors& errors);
    /// Checks every curve's property against PropertyBindings, every event's name and argument
    /// against the handler tables of the classes that receive the events, and the rigs' sprites.
    void Lint(const std::vector<const AnimEventTable*>& handlers, ContentErrors& errors) const;

    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorController* FindController(std::string_view name) const;
    const RigDescription* FindRig(std::string_view name) const;
    /// A named list of clips ("clipLists": {"name": ["Clip0", ...]}); empty for an unknown name.
    /// An entry naming no clip is null (and reported by Link).
    const std::vector<const AnimationClip*>& ClipList(std::string_view name) const;
    const std::vector<std::unique_ptr<AnimationClip>>& clips() const { return clips_; }
    const std::vector<std::unique_ptr<AnimatorController>>& controllers() const { return controllers_; }
    const std::vector<std::unique_ptr<RigDescription>>& rigs() const { return rigs_; }
    /// File and JSON path a clip came from, for messages of further checks.
    std::string ClipOrigin(size_t clipIndex) const {
        return clipOrigin_[clipIndex].file + ": " + clipOrigin_[clipIndex].path;
    }

private:
    // One parsed file; defined where the JSON library is seen.
    struct ParsedFile;
    void LoadParsed(JsonReader& reader, const ParsedFile& file);
    struct Origin {
        std::string file;
        std::string path;
    };

    void LintRigSprites(const RigNode& node, const std::string& nodePath, const Origin& o, ContentErrors& errors) const;

    std::vector<std::unique_ptr<AnimationClip>> clips_;
    std::vector<Origin> clipOrigin_;
    std::unordered_map<std::string, size_t> clipIndex_;
    std::vector<std::unique_ptr<AnimatorController>> controllers_;
    std::vector<Origin> controllerOrigin_;
    std::unordered_map<std::string, size_t> controllerIndex_;
    std::vector<std::unique_ptr<RigDescription>> rigs_;
    std::map<std::string, std::vector<std::string>> clipListNames_;
    std::map<std::string, Origin> clipListOrigin_;
    std::map<std::string, std::vector<const AnimationClip*>> clipLists_;
    std::vector<Origin> rigOrigin_;
};

}  // namespace engine
