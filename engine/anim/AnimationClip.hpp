#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.hpp"

namespace engine {

/// The one argument an event passes to its handler.
enum class AnimEventArg : uint8_t { None, Int, Float, String };

/// A timed call in a clip: the handler named `function` on the animator's object.
struct AnimationEvent {
    float time = 0.0f;  ///< clip seconds
    std::string function;
    AnimEventArg arg = AnimEventArg::None;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

/// One animated float: the object at `path` below the animator's object ("" is that object
/// itself), the component type name ("" for the object and its transform) and the property
/// (see PropertyBindings). A reference property (a renderer's sprite) names its pictures in
/// `references` and its keys hold indices into that list.
struct CurveBinding {
    std::string path;
    std::string component;
    std::string property;
    std::vector<std::string> references;
    AnimationCurve curve;
};

/// Curves and events over `length` clip seconds. Content: owned by an AnimationLibrary and
/// immutable once loaded.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  ///< clip seconds, above 0
    bool loop = false;
    std::vector<CurveBinding> curves;
    /// In time order; events at the same time keep their order in the file.
    std::vector<AnimationEvent> events;
};

}  // namespace engine
