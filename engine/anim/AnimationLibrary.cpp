/*
 * Reads clips, controllers, rigs and clip lists from JSON and serves them by name. LoadParsed adds
 * one file's content to the shared containers, Link then turns names into pointers once all files
 * are in, and Lint checks the result against the property, handler and sprite tables. Clips,
 * controllers and rigs sit behind unique_ptr, so raw pointers to them stay good while the vectors
 * grow. Each of those vectors has a vector of origins that must grow in step with it, because
 * later messages find file and path by the same index. Problems go to ContentErrors and reading
 * carries on past them.
 */
#include "engine/anim/AnimationLibrary.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/anim/AnimEventTable.hpp"
#include "engine/anim/PropertyBindings.hpp"
#include "engine/anim/RigLoader.hpp"
#include "engine/core/JsonReader.hpp"
#include "engine/core/ParallelFor.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace engine {

namespace {

using Json = JsonReader::Json;

// Far beyond any position, angle or scale a clip animates (turns of 2160 degrees are the most).
constexpr float kMaxKeyValue = 100000.0f;

// Leaves out untouched when the word is unknown, so a caller's default survives a failed parse.
bool ParseMode(const std::string& s, KeyMode& out) {
    if (s == "constant")
        out = KeyMode::Constant;
    else if (s == "linear")
        out = KeyMode::Linear;
    else if (s == "smooth")
        out = KeyMode::Smooth;
    else
        return false;
    return true;
}

// A bad key is reported and left out while the rest are still read, so one run shows all the bad
// keys of a curve. The clip's length must be settled before this is called, since key times are
// checked against it.
void ReadCurve(JsonReader& r, const Json& j, const std::string& path, float length, CurveBinding& out) {
    if (!r.ExpectObject(j, path)) return;
    r.OnlyKeys(j, path, {"path", "component", "property", "interp", "keys", "sprites"});
    out.path = r.String(j, path, "path", false);
    out.component = r.String(j, path, "component", false);
    out.property = r.String(j, path, "property", true);
    if (const Json* refs = r.Array(j, path, "sprites", false)) {
        for (size_t i = 0; i < refs->size(); ++i) {
            if ((*refs)[i].is_string())
                out.references.push_back((*refs)[i].get<std::string>());
            else
                r.Error(JsonReader::Index(JsonReader::Child(path, "sprites"), i), "expected a sprite name");
        }
    }
    // Reference keys pick a list entry; they hold until the next key.
    KeyMode mode = out.references.empty() ? KeyMode::Linear : KeyMode::Constant;
    if (j.contains("interp")) {
        std::string m = r.String(j, path, "interp", false);
        if (!ParseMode(m, mode))
            r.Error(JsonReader::Child(path, "interp"), "'" + m + "' is not constant, linear or smooth");
    }
    const Json* keys = r.Array(j, path, "keys", true);
    if (!keys) return;
    // Only reported: the loop below then does nothing and the curve stays empty, which evaluates
    // to 0.
    if (keys->empty()) r.Error(JsonReader::Child(path, "keys"), "a curve needs at least one key");
    for (size_t i = 0; i < keys->size(); ++i) {
        // Keys are most of the content: their path is spelt out only for a message.
        auto kp = [&] { return JsonReader::Index(JsonReader::Child(path, "keys"), i); };
        const Json& k = (*keys)[i];
        // The order of the tests matters: the array and size checks must pass before k[0], k[1]
        // and k[2] are indexed.
        if (!k.is_array() || k.size() < 2 || k.size() > 3 || !k[0].is_number() || !k[1].is_number() ||
            (k.size() == 3 && !k[2].is_string())) {
            r.Error(kp(), "a key is [time, value] or [time, value, \"constant\"|\"linear\"|\"smooth\"]");
            continue;
        }
        float t = k[0].get<float>(), v = k[1].get<float>();
        // Read as floats, 1e39 is infinite: a bone put there turns the physics to NaN.
        if (!std::isfinite(t) || !std::isfinite(v) || std::fabs(v) > kMaxKeyValue) {
            r.Error(kp(), "time and value must be finite, the value from -" +
                              std::to_string(static_cast<int>(kMaxKeyValue)) + " to " +
                              std::to_string(static_cast<int>(kMaxKeyValue)));
            continue;
        }
        // Starts from the curve's mode, and a third element overrides it for this key alone. With
        // "interp" smooth, [1, 0, "linear"] is linear and the keys after it are smooth again.
        KeyMode km = mode;
        if (k.size() == 3 && !ParseMode(k[2].get<std::string>(), km)) {
            r.Error(kp(), "'" + k[2].get<std::string>() + "' is not constant, linear or smooth");
            continue;
        }
        // Both ends are allowed: in a clip of 1 second a key at 1.0 is kept and one at 1.01 is
        // reported.
        if (t < 0.0f || t > length) {
            r.Error(kp(), "time " + std::to_string(t) + " is outside the clip's 0.." + std::to_string(length));
            continue;
        }
        // Upholds the strict time order that AddKey asserts. The comparison is with the last key
        // accepted, not the last one in the file: of times 0, 0.5, 0.5, 1 the third is dropped and
        // 1 still follows 0.5.
        if (!out.curve.empty() && t <= out.curve.keys().back().time) {
            r.Error(kp(), "time " + std::to_string(t) + " does not come after the previous key's");
            continue;
        }
        out.curve.AddKey(t, v, km);
    }
}

// Unlike a bad key, an event with a problem is reported but stays in the clip, since ReadClip
// appends whatever this leaves in out.
void ReadEvent(JsonReader& r, const Json& j, const std::string& path, float length, AnimationEvent& out) {
    if (!r.ExpectObject(j, path)) return;
    r.OnlyKeys(j, path, {"time", "function", "int", "float", "string"});
    out.time = r.Number(j, path, "time", 0.0f, true);
    if (out.time < 0.0f || out.time > length) {
        r.Error(JsonReader::Child(path, "time"),
                std::to_string(out.time) + " is outside the clip's 0.." + std::to_string(length));
    }
    out.function = r.String(j, path, "function", true);
    // Counts the arguments present. When there are several, the last one tested sets the kind: an
    // event with both "int" and "float" ends up as Float with both fields filled, and is reported
    // below. With none, the kind stays None.
    int args = 0;
    if (j.contains("int")) {
        out.arg = AnimEventArg::Int;
        out.intParameter = r.Int(j, path, "int", 0, true);
        ++args;
    }
    if (j.contains("float")) {
        out.arg = AnimEventArg::Float;
        out.floatParameter = r.Number(j, path, "float", 0.0f, true);
        ++args;
    }
    if (j.contains("string")) {
        out.arg = AnimEventArg::String;
        out.stringParameter = r.String(j, path, "string", true);
        ++args;
    }
    if (args > 1) r.Error(path, "an event passes at most one of int, float and string");
}

// Reads the length ahead of curves and events because both check their times against it.
void ReadClip(JsonReader& r, const Json& j, const std::string& path, AnimationClip& out) {
    if (!r.ExpectObject(j, path)) return;
    r.OnlyKeys(j, path, {"name", "length", "loop", "curves", "events"});
    out.name = r.String(j, path, "name", true);
    out.length = r.Number(j, path, "length", 1.0f, true);
    // Written as a negation so that NaN fails too. The 1 second put in its place gives the time
    // checks below a usable range, so the rest of the clip is still checked.
    if (!(out.length > 0.0f)) {
        r.Error(JsonReader::Child(path, "length"), "must be above 0 seconds");
        out.length = 1.0f;
    }
    out.loop = r.Bool(j, path, "loop", false);
    if (const Json* curves = r.Array(j, path, "curves", false)) {
        std::set<std::string> seen;
        for (size_t i = 0; i < curves->size(); ++i) {
            std::string cp = JsonReader::Index(JsonReader::Child(path, "curves"), i);
            CurveBinding cb;
            ReadCurve(r, (*curves)[i], cp, out.length, cb);
            // The line breaks keep the three parts apart: without them path "A" with component "B"
            // would look the same as path "AB" with no component. A repeated curve is reported
            // here and still appended.
            if (!seen.insert(cb.path + "\n" + cb.component + "\n" + cb.property).second) {
                r.Error(cp, "a second curve for '" + cb.path + "' " + cb.component + " " + cb.property);
            }
            out.curves.push_back(std::move(cb));
        }
    }
    if (const Json* events = r.Array(j, path, "events", false)) {
        for (size_t i = 0; i < events->size(); ++i) {
            AnimationEvent e;
            ReadEvent(r, (*events)[i], JsonReader::Index(JsonReader::Child(path, "events"), i), out.length, e);
            out.events.push_back(std::move(e));
        }
        // Sorting waits until all events are read, so the messages from ReadEvent carry the index
        // an event has in the file.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
}

// Clip, exit and default state names stay plain text here. A state may exit to one further down,
// and its clip may be in a file not read yet, so Link resolves them.
void ReadController(JsonReader& r, const Json& j, const std::string& path, AnimatorController& out) {
    if (!r.ExpectObject(j, path)) return;
    r.OnlyKeys(j, path, {"name", "defaultState", "states"});
    out.name = r.String(j, path, "name", true);
    out.defaultState = r.String(j, path, "defaultState", true);
    const Json* states = r.Array(j, path, "states", true);
    if (!states) return;
    for (size_t i = 0; i < states->size(); ++i) {
        std::string sp = JsonReader::Index(JsonReader::Child(path, "states"), i);
        const Json& s = (*states)[i];
        if (!r.ExpectObject(s, sp)) continue;
        r.OnlyKeys(s, sp, {"name", "clip", "speed", "loop", "exit"});
        AnimatorState st;
        st.name = r.String(s, sp, "name", true);
        st.clip = r.String(s, sp, "clip", true);
        st.speed = r.Number(s, sp, "speed", 1.0f, false);
        // Assigned only when the file says so; otherwise the state keeps the value AnimatorState
        // starts with.
        if (s.contains("loop")) st.loop = r.Bool(s, sp, "loop", false);
        st.exitState = r.String(s, sp, "exit", false);
        // Looks before st is appended, or every state would find itself. A repeated state is
        // reported and still added.
        if (out.StateIndex(st.name) >= 0) r.Error(JsonReader::Child(sp, "name"), "a second state '" + st.name + "'");
        out.states.push_back(std::move(st));
    }
}

}  // namespace

// Borrows the parsed document, so it is good only for the duration of the LoadParsed call it is
// passed to.
struct AnimationLibrary::ParsedFile {
    const Json& doc;
};

void AnimationLibrary::LoadDirectory(const std::string& dir, ContentErrors& errors,
                                     const std::function<void()>& beside) {
    std::thread besideThread;
    // The callback runs at the same time as the file loop, so it must not touch this library or
    // the errors being collected.
    if (beside) besideThread = std::thread(beside);
    JsonReader::ForEachFile(dir, "animation", errors,
                            [this](JsonReader& r, const Json& doc) { LoadParsed(r, ParsedFile{doc}); });
    // A std::thread destroyed while still joinable ends the program, so it is joined here whenever
    // one was started.
    if (besideThread.joinable()) besideThread.join();
    Link(errors);
}

void AnimationLibrary::LoadText(const std::string& text, const std::string& fileName, ContentErrors& errors) {
    JsonReader r(fileName, errors);
    Json j;
    // Text that does not parse adds nothing. Linking is left to the caller, so that several texts
    // can be loaded first and refer to each other.
    if (r.ParseText(text, j)) LoadParsed(r, ParsedFile{j});
}

// Adds one file to what earlier files left, so names are checked for repeats across files as well
// as within one. On a repeat the first definition stays and the later one is dropped with a
// message.
void AnimationLibrary::LoadParsed(JsonReader& r, const ParsedFile& file) {
    const Json& j = file.doc;
    const std::string& fileName = r.file();
    if (!r.ExpectObject(j, "")) return;
    r.OnlyKeys(j, "", {"clips", "controllers", "rigs", "clipLists"});
    if (const Json* clips = r.Array(j, "", "clips", false)) {
        // Clips stand alone: read side by side, then taken in file order, each clip's problems
        // before the check of its name against the clips before it.
        struct Read {
            std::unique_ptr<AnimationClip> clip = std::make_unique<AnimationClip>();
            ContentErrors errors;
        };
        // Sized before any reading starts: each call of readOne writes only to its own slot, so
        // the helpers need no lock.
        std::vector<Read> read(clips->size());
        auto readOne = [&](size_t i) {
            // A reader of its own per clip sends messages to that clip's list. Sharing r would
            // have several threads adding to one list, in an order that changes from run to run.
            JsonReader cr(fileName, read[i].errors);
            ReadClip(cr, (*clips)[i], JsonReader::Index("clips", i), *read[i].clip);
        };
        // Starting helpers costs more than reading a few clips.
        constexpr size_t kClipsWorthHelpers = 24;
        // 23 clips are read in the plain loop, 24 go to ParallelFor; both fill the same slots.
        if (read.size() >= kClipsWorthHelpers)
            ParallelFor(read.size(), readOne);
        else
            for (size_t i = 0; i < read.size(); ++i) readOne(i);
        // Back on one thread: the maps and vectors of the library are changed only here, and
        // messages come out in file order whichever clip was finished first.
        for (size_t i = 0; i < clips->size(); ++i) {
            std::string path = JsonReader::Index("clips", i);
            for (const std::string& m : read[i].errors.messages()) r.errors().Add(m);
            std::unique_ptr<AnimationClip> clip = std::move(read[i].clip);
            // A clip without a name could not be looked up, so it is dropped once its messages are
            // passed on.
            if (clip->name.empty()) continue;
            if (auto it = clipIndex_.find(clip->name); it != clipIndex_.end()) {
                const Origin& o = clipOrigin_[it->second];
                r.Error(JsonReader::Child(path, "name"),
                        "clip '" + clip->name + "' is already defined in " + o.file + ": " + o.path);
                continue;
            }
            // The size is read before the push below, which makes it the new clip's position. The
            // origin goes in at the same position; adding to one vector without the other would
            // make later messages name the wrong file.
            clipIndex_[clip->name] = clips_.size();
            clipOrigin_.push_back({fileName, path});
            clips_.push_back(std::move(clip));
        }
    }
    if (const Json* ctrls = r.Array(j, "", "controllers", false)) {
        for (size_t i = 0; i < ctrls->size(); ++i) {
            std::string path = JsonReader::Index("controllers", i);
            auto c = std::make_unique<AnimatorController>();
            ReadController(r, (*ctrls)[i], path, *c);
            if (c->name.empty()) continue;
            if (auto it = controllerIndex_.find(c->name); it != controllerIndex_.end()) {
                const Origin& o = controllerOrigin_[it->second];
                r.Error(JsonReader::Child(path, "name"),
                        "controller '" + c->name + "' is already defined in " + o.file + ": " + o.path);
                continue;
            }
            controllerIndex_[c->name] = controllers_.size();
            controllerOrigin_.push_back({fileName, path});
            controllers_.push_back(std::move(c));
        }
    }
    if (j.contains("clipLists") && r.ExpectObject(j.at("clipLists"), "clipLists")) {
        for (auto it = j.at("clipLists").begin(); it != j.at("clipLists").end(); ++it) {
            std::string lp = JsonReader::Child("clipLists", it.key().c_str());
            // Tests the name before operator[] below creates its entry. The entry is made even for
            // an empty list, so a second list of that name is still noticed.
            if (clipListNames_.count(it.key())) {
                r.Error(lp, "clip list '" + it.key() + "' is already defined");
                continue;
            }
            if (!it->is_array()) {
                r.Error(lp, "expected a list of clip names");
                continue;
            }
            std::vector<std::string>& names = clipListNames_[it.key()];
            for (const Json& e : *it) {
                if (e.is_string())
                    names.push_back(e.get<std::string>());
                else
                    r.Error(lp, "expected a list of clip names");
            }
            clipListOrigin_[it.key()] = {fileName, lp};
        }
    }
    if (const Json* rigs = r.Array(j, "", "rigs", false)) {
        for (size_t i = 0; i < rigs->size(); ++i) {
            std::string path = JsonReader::Index("rigs", i);
            auto rig = std::make_unique<RigDescription>();
            rig_detail::ReadRig(r, (*rigs)[i], path, *rig);
            if (rig->name.empty()) continue;
            // Rigs have no index map; FindRig searches the vector itself, and so it already sees
            // the rigs added earlier in this loop.
            if (FindRig(rig->name)) {
                r.Error(JsonReader::Child(path, "name"), "rig '" + rig->name + "' is already defined");
                continue;
            }
            rigOrigin_.push_back({fileName, path});
            rigs_.push_back(std::move(rig));
        }
    }
}

// Runs after all files are loaded, since names may point to content in any of them. Content loaded
// later needs another call: clip lists are rebuilt from their names and each state's clip is
// looked up afresh.
void AnimationLibrary::Link(ContentErrors& errors) {
    clipLists_.clear();
    for (const auto& [name, names] : clipListNames_) {
        std::vector<const AnimationClip*>& list = clipLists_[name];
        for (size_t i = 0; i < names.size(); ++i) {
            const AnimationClip* c = FindClip(names[i]);
            if (!c) {
                const Origin& o = clipListOrigin_[name];
                errors.Add(o.file, JsonReader::Index(o.path, i), "no clip '" + names[i] + "'");
            }
            // A missing clip is stored as null rather than skipped, so positions in the list still
            // match the names. With names A, B, C and no clip B, C stays at index 2.
            list.push_back(c);
        }
    }
    for (size_t i = 0; i < rigs_.size(); ++i) {
        rig_detail::CheckRig(*rigs_[i], rigOrigin_[i].file, rigOrigin_[i].path, errors);
    }
    for (size_t ci = 0; ci < controllers_.size(); ++ci) {
        AnimatorController& c = *controllers_[ci];
        const Origin& o = controllerOrigin_[ci];
        if (c.StateIndex(c.defaultState) < 0) {
            errors.Add(o.file, JsonReader::Child(o.path, "defaultState"), "no state '" + c.defaultState + "'");
        }
        for (size_t si = 0; si < c.states.size(); ++si) {
            AnimatorState& s = c.states[si];
            std::string sp = JsonReader::Index(JsonReader::Child(o.path, "states"), si);
            // Set even when the lookup fails, so a state with an unknown clip holds null after
            // linking.
            s.baseClip = FindClip(s.clip);
            if (!s.baseClip) errors.Add(o.file, JsonReader::Child(sp, "clip"), "no clip '" + s.clip + "'");
            // An empty exit name means the state names no exit, and is not looked up.
            if (!s.exitState.empty() && c.StateIndex(s.exitState) < 0) {
                errors.Add(o.file, JsonReader::Child(sp, "exit"), "no state '" + s.exitState + "'");
            }
        }
    }
}

// Only reports and changes no content. Sprite names are looked up here, so the sprite table must
// be loaded before this is called.
void AnimationLibrary::Lint(const std::vector<const AnimEventTable*>& handlers, ContentErrors& errors) const {
    for (size_t ci = 0; ci < clips_.size(); ++ci) {
        const AnimationClip& clip = *clips_[ci];
        const Origin& o = clipOrigin_[ci];
        for (size_t i = 0; i < clip.curves.size(); ++i) {
            const CurveBinding& cb = clip.curves[i];
            std::string where = JsonReader::Index(JsonReader::Child(o.path, "curves"), i);
            if (!PropertyBindings::IsKnown(cb.component, cb.property)) {
                errors.Add(o.file, where,
                           "no animatable property '" + cb.property + "'" +
                               (cb.component.empty() ? std::string() : " on component '" + cb.component + "'"));
                // The remaining checks depend on what kind of property it is, which an unknown one
                // does not have.
                continue;
            }
            bool isRef = PropertyBindings::IsReference(cb.component, cb.property);
            if (isRef && cb.references.empty())
                errors.Add(o.file, where, "'" + cb.property + "' needs a \"sprites\" list");
            if (!isRef && !cb.references.empty())
                errors.Add(o.file, where, "'" + cb.property + "' takes no \"sprites\" list");
            // Past this line the list has at least one name, which the size() - 1 below relies on:
            // for an empty list the unsigned subtraction would wrap round.
            if (!isRef || cb.references.empty()) continue;
            for (const std::string& name : cb.references) {
                if (!PropertyBindings::LookupReference(cb.component, cb.property, name)) {
                    errors.Add(o.file, JsonReader::Child(where, "sprites"), "no sprite '" + name + "'");
                }
            }
            for (const Keyframe& k : cb.curve.keys()) {
                // A key must be a whole number within the list. With three sprites 0, 1 and 2
                // pass, while -1, 1.5 and 3 are reported.
                if (k.value < 0.0f || k.value > static_cast<float>(cb.references.size() - 1) ||
                    k.value != std::floor(k.value)) {
                    errors.Add(o.file, JsonReader::Child(where, "keys"),
                               "value " + std::to_string(k.value) + " is not an index into the sprites list");
                }
            }
        }
        // Events are sorted after loading; name them by function and time rather than index.
        for (const AnimationEvent& e : clip.events) {
            std::string where =
                JsonReader::Child(o.path, "events") + "(" + e.function + " at " + std::to_string(e.time) + ")";
            // One table with the name is enough for the event to count as handled, but the search
            // goes on, because every class that has the handler gets its argument checked.
            bool found = false;
            for (const AnimEventTable* t : handlers) {
                const AnimEventTable::Entry* entry = t->Find(e.function);
                if (!entry) continue;
                found = true;
                // A handler that takes nothing accepts any event, as it ignores the argument. The
                // reverse is reported: an event without argument for a handler that takes an int
                // is a mismatch.
                if (entry->arg != e.arg && entry->arg != AnimEventArg::None) {
                    errors.Add(o.file, where,
                               std::string("passes ") + ToString(e.arg) + " but " + t->className() + "::" + e.function +
                                   " takes " + ToString(entry->arg));
                }
            }
            if (!found) errors.Add(o.file, where, "no handler named '" + e.function + "'");
        }
    }
    for (size_t i = 0; i < rigs_.size(); ++i)
        LintRigSprites(rigs_[i]->root, rigs_[i]->root.name, rigOrigin_[i], errors);
}

// Walks the tree depth first and builds the node's path on the way down, such as "Body/Arm" for a
// child Arm of the root Body. A sprite entry with an empty name is passed over.
void AnimationLibrary::LintRigSprites(const RigNode& node, const std::string& nodePath, const Origin& o,
                                      ContentErrors& errors) const {
    for (const RigSprite& s : node.sprite) {
        if (!s.sprite.empty() && !SpriteLibrary::Find(s.sprite)) {
            errors.Add(o.file, o.path, "node '" + nodePath + "' shows no sprite '" + s.sprite + "'");
        }
    }
    for (const RigNode& c : node.children) LintRigSprites(c, nodePath + "/" + c.name, o, errors);
}

// The pointer refers to the clip itself, not to a slot in the vector, so loading more files does
// not invalidate it.
const AnimationClip* AnimationLibrary::FindClip(std::string_view name) const {
    auto it = clipIndex_.find(std::string(name));
    return it == clipIndex_.end() ? nullptr : clips_[it->second].get();
}

const AnimatorController* AnimationLibrary::FindController(std::string_view name) const {
    auto it = controllerIndex_.find(std::string(name));
    return it == controllerIndex_.end() ? nullptr : controllers_[it->second].get();
}

}  // namespace engine

namespace engine {

// Compares names one by one, so the cost grows with the number of rigs.
const RigDescription* AnimationLibrary::FindRig(std::string_view name) const {
    for (const auto& r : rigs_) {
        if (r->name == name) return r.get();
    }
    return nullptr;
}

}  // namespace engine

namespace engine {

const std::vector<const AnimationClip*>& AnimationLibrary::ClipList(std::string_view name) const {
    // Static, because the function returns a reference and an empty vector local to the call would
    // be gone by then.
    static const std::vector<const AnimationClip*> kNone;
    // Reads the lists Link built, so before the first Link every name gives the empty list.
    auto it = clipLists_.find(std::string(name));
    return it == clipLists_.end() ? kNone : it->second;
}

}  // namespace engine
