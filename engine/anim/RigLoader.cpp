/*
 * Reads a rig from JSON into a RigDescription and checks that its paths lead somewhere. ReadRig
 * goes down through ReadNode, which calls itself for children; mistakes are reported to the
 * JsonReader and reading mostly goes on, so one pass can report many. CheckRig needs the finished
 * tree: it follows part paths, list paths and joint targets with FindRigNode and adds what it
 * finds to ContentErrors. A rig with errors may still be partly filled, so judge it by the errors
 * and not by the result.
 */
#include "engine/anim/RigLoader.hpp"

#include <cmath>

namespace engine::rig_detail {

namespace {

using Json = JsonReader::Json;

// Far beyond any fighter's chain of bones; it keeps every walk of the tree shallow.
constexpr int kMaxRigDepth = 40;
constexpr float kMaxColliderUnits = 100.0f;
// Above the physics' linear slop (0.005), below which it asserts on an edge.
constexpr float kMinEdgeLength = 0.01f;

// Reads two elements without checking, so the list passed in must hold at least two.
Vec2 Vec2From(const std::vector<float>& v) { return {v[0], v[1]}; }

// A missing key gives the fallback silently; a value of the wrong shape gives it too, but with an
// error, so the caller can read on.
Vec2 ReadVec2(JsonReader& r, const Json& obj, const std::string& path, const char* key, Vec2 fallback) {
    if (!obj.contains(key)) return fallback;
    const Json& v = obj[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        r.Error(JsonReader::Child(path, key), "expected [x, y]");
        return fallback;
    }
    const Vec2 out{v[0].get<float>(), v[1].get<float>()};
    // A proper JSON number can still be too big for a float: 1e39 becomes infinity and is refused
    // here.
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) {
        r.Error(JsonReader::Child(path, key), "expected finite numbers");
        return fallback;
    }
    return out;
}

Color ReadColor(JsonReader& r, const Json& obj, const std::string& path, const char* key, Color fallback) {
    if (!obj.contains(key)) return fallback;
    const Json& v = obj[key];
    if (!v.is_array() || v.size() < 3 || v.size() > 4) {
        r.Error(JsonReader::Child(path, key), "expected [r, g, b] or [r, g, b, a] in 0..1");
        return fallback;
    }
    // Alpha starts at 1, not at the fallback's alpha. A trail's endColor falls back to alpha 0,
    // yet [1, 1, 1] in the file gives alpha 1.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) {
            r.Error(JsonReader::Child(path, key), "expected numbers");
            return fallback;
        }
        c[i] = v[i].get<float>();
        if (!(c[i] >= 0.0f && c[i] <= 1.0f)) {
            r.Error(JsonReader::Child(path, key), "expected [r, g, b] or [r, g, b, a] in 0..1");
            return fallback;
        }
    }
    return {c[0], c[1], c[2], c[3]};
}

// The three kinds accept the same keys, and size and radius are read even where the kind does not
// use them; points is read for an edge only. Missing numbers keep RigCollider's defaults, such as
// radius 0.5.
void ReadCollider(JsonReader& r, const Json& j, const std::string& path, RigCollider::Kind kind, RigCollider& out) {
    r.OnlyKeys(j, path, {"size", "radius", "offset", "points", "trigger", "enabled", "contactOrder"});
    out.kind = kind;
    // A collider becomes a physics shape: its size must be a real, bounded one.
    if (j.contains("size"))
        out.size = Vec2From(r.Numbers(j, path, "size", 2, {out.size.x, out.size.y}, 0.001f, kMaxColliderUnits));
    out.radius = r.Number(j, path, "radius", out.radius, false, 0.001f, kMaxColliderUnits);
    out.offset = ReadVec2(r, j, path, "offset", out.offset);
    out.trigger = r.Bool(j, path, "trigger", false);
    out.enabled = r.Bool(j, path, "enabled", true);
    out.contactOrder = r.Int(j, path, "contactOrder", 0, false);
    if (kind == RigCollider::Kind::Edge) {
        const Json* pts = r.Array(j, path, "points", true);
        if (pts) {
            for (size_t i = 0; i < pts->size(); ++i) {
                const Json& p = (*pts)[i];
                const std::string at = JsonReader::Index(JsonReader::Child(path, "points"), i);
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                    r.Error(at, "expected [x, y]");
                    continue;
                }
                const Vec2 point{p[0].get<float>(), p[1].get<float>()};
                if (!(std::fabs(point.x) <= kMaxColliderUnits && std::fabs(point.y) <= kMaxColliderUnits)) {
                    r.Error(at, "x and y must be from -" + std::to_string(static_cast<int>(kMaxColliderUnits)) +
                                    " to " + std::to_string(static_cast<int>(kMaxColliderUnits)));
                    continue;
                }
                // The physics refuses an edge between two points closer than its slop.
                if (!out.points.empty() && Vec2::Distance(point, out.points.back()) < kMinEdgeLength) {
                    r.Error(at, "is the same point as the one before");
                    continue;
                }
                // Distances run from the last point kept, not the last one read: of (0, 0),
                // (0.005, 0) and (0.012, 0) the second is refused at 0.005, and the third is kept
                // at 0.012 from the first.
                out.points.push_back(point);
            }
        }
        // Counts the points kept, so a list of two with one refused fails here as well.
        if (out.points.size() < 2) r.Error(JsonReader::Child(path, "points"), "an edge needs two points or more");
    }
}

// Fills one node and, through itself, the nodes below it. Only a value that is not an object, or a
// node too deep, returns early and leaves out as it came in; after other errors it reads on.
void ReadNode(JsonReader& r, const Json& j, const std::string& path, RigNode& out, int depth) {
    if (!r.ExpectObject(j, path)) return;
    // The root is depth 0, so a node at depth 40 is still read and one at 41 is refused. The test
    // stands before the children are read, which bounds the recursion.
    if (depth > kMaxRigDepth) {
        r.Error(path, "a rig may nest " + std::to_string(kMaxRigDepth) + " levels at most");
        return;
    }
    r.OnlyKeys(j, path,
               {"name", "tag", "layer", "active", "position", "z", "rotation", "scale", "sprite", "trail", "body",
                "box", "circle", "edge", "hinge", "distance", "animator", "children"});
    out.name = r.String(j, path, "name", true);
    out.tag = r.String(j, path, "tag", false);
    out.layer = r.Int(j, path, "layer", -1, false);
    // -1 is allowed because it is also the default, meaning the parent's layer.
    if (out.layer < -1 || out.layer > 31) r.Error(JsonReader::Child(path, "layer"), "a layer is 0 to 31");
    out.active = r.Bool(j, path, "active", true);
    Vec2 p = ReadVec2(r, j, path, "position", {});
    out.position = {p.x, p.y, r.Number(j, path, "z", 0.0f, false)};
    out.rotation = r.Number(j, path, "rotation", 0.0f, false);
    out.scale = ReadVec2(r, j, path, "scale", {1.0f, 1.0f});
    out.animator = r.String(j, path, "animator", false);
    // At most one entry can be added, as a JSON object holds one value per key; an empty list
    // tells FillNode to add no component.
    if (j.contains("sprite")) {
        std::string sp = JsonReader::Child(path, "sprite");
        const Json& s = j["sprite"];
        if (r.ExpectObject(s, sp)) {
            r.OnlyKeys(s, sp, {"name", "sortingLayer", "order", "color"});
            RigSprite rs;
            rs.sprite = r.String(s, sp, "name", false);
            rs.sortingLayer = r.String(s, sp, "sortingLayer", false);
            rs.order = r.Int(s, sp, "order", 0, false);
            rs.color = ReadColor(r, s, sp, "color", rs.color);
            out.sprite.push_back(std::move(rs));
        }
    }
    if (j.contains("trail")) {
        std::string tp = JsonReader::Child(path, "trail");
        const Json& t = j["trail"];
        if (r.ExpectObject(t, tp)) {
            r.OnlyKeys(t, tp,
                       {"time", "startWidth", "endWidth", "widthMultiplier", "startColor", "endColor", "sortingLayer",
                        "order"});
            RigTrail rt;
            rt.time = r.Number(t, tp, "time", rt.time, false);
            rt.startWidth = r.Number(t, tp, "startWidth", rt.startWidth, false);
            rt.endWidth = r.Number(t, tp, "endWidth", rt.endWidth, false);
            rt.widthMultiplier = r.Number(t, tp, "widthMultiplier", rt.widthMultiplier, false);
            rt.startColor = ReadColor(r, t, tp, "startColor", rt.startColor);
            rt.endColor = ReadColor(r, t, tp, "endColor", rt.endColor);
            rt.sortingLayer = r.String(t, tp, "sortingLayer", false);
            rt.order = r.Int(t, tp, "order", 0, false);
            out.trail.push_back(std::move(rt));
        }
    }
    if (j.contains("body")) {
        std::string bp = JsonReader::Child(path, "body");
        const Json& b = j["body"];
        if (r.ExpectObject(b, bp)) {
            r.OnlyKeys(b, bp, {"type", "gravityScale", "mass", "freezeRotation"});
            RigBody rb;
            // With no type the body is kinematic. An unknown word is reported and leaves that same
            // default in rb.
            std::string type = b.contains("type") ? r.String(b, bp, "type", false) : "kinematic";
            if (type == "dynamic")
                rb.type = RigBody::Type::Dynamic;
            else if (type == "kinematic")
                rb.type = RigBody::Type::Kinematic;
            else if (type == "static")
                rb.type = RigBody::Type::Static;
            else
                r.Error(JsonReader::Child(bp, "type"), "'" + type + "' is not dynamic, kinematic or static");
            rb.gravityScale = r.Number(b, bp, "gravityScale", 1.0f, false);
            rb.mass = r.Number(b, bp, "mass", 1.0f, false);
            if (!(rb.mass > 0.0f)) r.Error(JsonReader::Child(bp, "mass"), "must be above 0");
            rb.freezeRotation = r.Bool(b, bp, "freezeRotation", false);
            out.body.push_back(rb);
        }
    }
    // One key per shape, so a node can have a box, a circle and an edge, but not two boxes. This
    // table's order, not the file's, sets the order in which the colliders are added.
    const std::pair<const char*, RigCollider::Kind> kinds[] = {
        {"box", RigCollider::Kind::Box}, {"circle", RigCollider::Kind::Circle}, {"edge", RigCollider::Kind::Edge}};
    for (const auto& [key, kind] : kinds) {
        if (!j.contains(key)) continue;
        std::string cp = JsonReader::Child(path, key);
        if (!r.ExpectObject(j[key], cp)) continue;
        RigCollider c;
        ReadCollider(r, j[key], cp, kind, c);
        out.colliders.push_back(std::move(c));
    }
    const std::pair<const char*, RigJoint::Kind> joints[] = {{"hinge", RigJoint::Kind::Hinge},
                                                             {"distance", RigJoint::Kind::Distance}};
    for (const auto& [key, kind] : joints) {
        if (!j.contains(key)) continue;
        std::string jp = JsonReader::Child(path, key);
        const Json& jj = j[key];
        if (!r.ExpectObject(jj, jp)) continue;
        // Both kinds accept the same keys, though ConnectJoints uses limits only for a hinge, and
        // distance and maxDistanceOnly only for a distance joint.
        r.OnlyKeys(jj, jp, {"connected", "anchor", "connectedAnchor", "limits", "distance", "maxDistanceOnly"});
        RigJoint rj;
        rj.kind = kind;
        // The node this path names may not have been read yet, so CheckJoints tests it later, on
        // the whole tree.
        rj.connected = r.String(jj, jp, "connected", true);
        rj.anchor = ReadVec2(r, jj, jp, "anchor", {});
        // The flag follows the key's presence, which keeps a given [0, 0] apart from no anchor at
        // all.
        rj.hasConnectedAnchor = jj.contains("connectedAnchor");
        rj.connectedAnchor = ReadVec2(r, jj, jp, "connectedAnchor", {});
        if (jj.contains("limits")) {
            Vec2 lim = ReadVec2(r, jj, jp, "limits", {});
            // Giving limits is what turns them on. Equal ends pass; only a lower end above the
            // upper one is an error.
            rj.useLimits = true;
            rj.lower = lim.x;
            rj.upper = lim.y;
            if (lim.x > lim.y) r.Error(JsonReader::Child(jp, "limits"), "lower above upper");
        }
        rj.distance = r.Number(jj, jp, "distance", 0.0f, false);
        rj.maxDistanceOnly = r.Bool(jj, jp, "maxDistanceOnly", false);
        out.joints.push_back(std::move(rj));
    }
    if (const Json* kids = r.Array(j, path, "children", false)) {
        for (size_t i = 0; i < kids->size(); ++i) {
            RigNode child;
            ReadNode(r, (*kids)[i], JsonReader::Index(JsonReader::Child(path, "children"), i), child, depth + 1);
            // Siblings need different names, since a path picks a child by name alone: two
            // children called Arm would leave Body/Arm with two meanings. The clash is reported
            // and the child is still added.
            for (const RigNode& other : out.children) {
                if (other.name == child.name) {
                    r.Error(JsonReader::Index(JsonReader::Child(path, "children"), i),
                            "a second child '" + child.name + "' makes paths ambiguous");
                }
            }
            out.children.push_back(std::move(child));
        }
    }
}

// Carries two paths: nodePath is the node's place in the rig, as in Body/Chest, and path is the
// rig's place in the file. Both ends of a joint need a body, so one joint can raise two errors.
void CheckJoints(const RigDescription& rig, const RigNode& node, const std::string& nodePath, const std::string& file,
                 const std::string& path, ContentErrors& errors) {
    for (const RigJoint& jt : node.joints) {
        if (node.body.empty()) errors.Add(file, path, "joint on '" + nodePath + "', which has no body");
        const RigNode* other = FindRigNode(rig.root, jt.connected);
        if (!other)
            errors.Add(file, path, "joint on '" + nodePath + "' connects to no node '" + jt.connected + "'");
        else if (other->body.empty())
            errors.Add(file, path, "joint on '" + nodePath + "' connects to '" + jt.connected + "', which has no body");
    }
    for (const RigNode& c : node.children) {
        CheckJoints(rig, c, nodePath.empty() ? c.name : nodePath + "/" + c.name, file, path, errors);
    }
}

}  // namespace

// Does not test whether the paths name real nodes: that is left to CheckRig, which has to run
// after this has filled the description.
void ReadRig(JsonReader& r, const Json& j, const std::string& path, RigDescription& out) {
    if (!r.ExpectObject(j, path)) return;
    r.OnlyKeys(j, path, {"name", "root", "parts", "partLists"});
    out.name = r.String(j, path, "name", true);
    if (j.contains("root"))
        ReadNode(r, j["root"], JsonReader::Child(path, "root"), out.root, 0);
    else
        r.Error(path, "a rig needs a root");
    if (j.contains("parts")) {
        const Json& p = j["parts"];
        if (r.ExpectObject(p, JsonReader::Child(path, "parts"))) {
            for (auto it = p.begin(); it != p.end(); ++it) {
                if (it->is_string())
                    out.parts[it.key()] = it->get<std::string>();
                else
                    r.Error(JsonReader::Child(JsonReader::Child(path, "parts"), it.key().c_str()), "expected a path");
            }
        }
    }
    if (j.contains("partLists")) {
        const Json& p = j["partLists"];
        std::string lp = JsonReader::Child(path, "partLists");
        if (r.ExpectObject(p, lp)) {
            for (auto it = p.begin(); it != p.end(); ++it) {
                // The list is made before its type is checked, so a wrong value leaves an empty
                // list, which PartList's callers see just like an unknown one.
                std::vector<std::string>& list = out.partLists[it.key()];
                if (!it->is_array()) {
                    r.Error(JsonReader::Child(lp, it.key().c_str()), "expected a list of paths");
                    continue;
                }
                for (const Json& e : *it) {
                    // Dropping a bad entry moves the later ones up: ["A", 3, "B"] puts B at index
                    // 1.
                    if (e.is_string())
                        list.push_back(e.get<std::string>());
                    else
                        r.Error(JsonReader::Child(lp, it.key().c_str()), "expected a list of paths");
                }
            }
        }
    }
}

// An empty path passes, as FindRigNode takes it for the root. Errors name the place in the file:
// the rig's path, then .parts or .partLists, the role and, for a list, the index.
void CheckRig(const RigDescription& rig, const std::string& file, const std::string& path, ContentErrors& errors) {
    for (const auto& [role, p] : rig.parts) {
        if (!FindRigNode(rig.root, p)) errors.Add(file, path + ".parts." + role, "no node '" + p + "'");
    }
    for (const auto& [role, list] : rig.partLists) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!FindRigNode(rig.root, list[i])) {
                errors.Add(file, JsonReader::Index(path + ".partLists." + role, i), "no node '" + list[i] + "'");
            }
        }
    }
    CheckJoints(rig, rig.root, "", file, path, errors);
}

}  // namespace engine::rig_detail

namespace engine {

// Takes one name per turn from the path and steps to the child that bears it. For Body/Chest,
// start is 0 and end 4, giving Body; then start is 5 and no slash is left, giving Chest and ending
// the loop. An empty path skips the loop and returns root.
const RigNode* FindRigNode(const RigNode& root, const std::string& path) {
    const RigNode* n = &root;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const RigNode* next = nullptr;
        for (const RigNode& c : n->children) {
            if (c.name == part) next = &c;
        }
        if (!next) return nullptr;
        n = next;
        if (end == std::string::npos) break;
        // After a closing slash start equals the path's length, so Body/ finds the same node as
        // Body.
        start = end + 1;
    }
    return n;
}

}  // namespace engine
