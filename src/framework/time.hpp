#pragma once
#include "engine/scene/routine.hpp"

/// The frame's length in the forms that game code needs. Only the controller writes it.
class QVTime {
public:
    static constexpr float longestFrame = 0.09996f;
    static constexpr float beforeFirstFrame = 0.016f;

    /// Game seconds.
    static inline float deltaTime = beforeFirstFrame;
    /// Real seconds, but 0 in a pause, so that slow motion waits for the player.
    static inline float deltaTimeUnscaled = beforeFirstFrame;
    /// Sixtieths of a game second.
    static inline float deltaP = beforeFirstFrame;
    /// Smoothing factors: that percentage of `deltaP`, at most 1.
    static inline float delta50 = beforeFirstFrame;
    static inline float delta25 = beforeFirstFrame;
    static inline float delta20 = beforeFirstFrame;
    static inline float delta10 = beforeFirstFrame;
    static inline float deltaTimeUI = beforeFirstFrame;
    /// These two keep their last running values in a pause.
    static inline float deltaPUI = beforeFirstFrame;
    static inline float delta25UI = beforeFirstFrame;

    /// Once a frame, right after the time scale has been set.
    static void update();
};

namespace CoroutineTools {

/// Ends after that many real seconds, whatever the time scale; at once for none.
engine::Routine WaitForRealSeconds(float seconds);

}  // namespace CoroutineTools
