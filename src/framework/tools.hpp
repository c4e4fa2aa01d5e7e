#pragma once
#include "framework/math_lib.hpp"
#include "framework/vocabulary.hpp"

namespace QVTools {

inline void recursiveLayerChange(SceneObject& inTransform, engine::Layer inLayer) {
    inTransform.setLayerRecursively(inLayer);
}

/// The nearest `T` above `inStartingObj`, looking no higher than `inTerminationObj`.
template <class T>
T* findComponentInParentHeirarchy(const SceneObject* inStartingObj, const SceneObject* inTerminationObj) {
    for (const SceneObject* at = inStartingObj; at && at != inTerminationObj && at->parent(); at = at->parent())
        if (T* found = at->parent()->get<T>()) return found;
    return nullptr;
}

/// The list must not be empty.
auto getRandomElementFromList(const auto& inList, engine::Random& chance = engine::random()) {
    return *std::next(std::begin(inList), MathLib::randomIntFromArray(inList, chance));
}

/// From pixels off the bottom left corner to pixels off the centre.
Vec3 getCentroidalScreenPosition(Vec3 p);

/// "heavyGunner" gives " Heavy Gunner": titles rely on the leading space.
std::string ToSpaceSeparatedStringFromCamelCase(std::string_view inString);
std::string ToUpperFromCamelCase(std::string_view inString);
/// These raise the first letter of each word, or sentence, and lower none.
std::string ToCapitalCase(std::string_view inString);
std::string ToSentenceCase(std::string_view inString);

/// Scales a model to fit a frame, and returns the centre of its box in the world. Its depth is fitted to the
/// frame's width, since models are shown turned to the side.
Vec3 Fit3DModelToFrame(SceneObject& inModel, float inWidth, float inHeight, bool scaleIfSmaller);

}  // namespace QVTools

/// The framework's chatter, which a release keeps to itself.
namespace QVLog {

inline void Log(std::string_view) {}
inline void Warn(std::string_view) {}
inline void Error(std::string_view) {}
inline void LogToScreen(std::string_view) {}
inline void Clear() {}
/// The one call that does reach the log.
void AllPlatforms(std::string_view msg);

}  // namespace QVLog
