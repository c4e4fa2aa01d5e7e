#pragma once
#include <string_view>

#include "engine/scene/scene_object.hpp"

namespace engine {

struct AnimatorGraph;
struct Model;

/// Identifies an animator state by its full name: `stateHash("base.idle")`.
constexpr std::uint32_t stateHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

/// A flag's name for a caller that sets it every frame: it remembers its bit in the graph it last met, so that
/// only a change of graph searches the names again.
class AnimatorFlag {
public:
    explicit constexpr AnimatorFlag(std::string_view name) : _name(name) {}
    std::uint32_t bitIn(const AnimatorGraph& graph) const;

private:
    std::string_view _name;
    /// The serial of the graph last met; 0 for none.
    mutable std::uint64_t _graph = 0;
    mutable std::uint32_t _bit = 0;
};

/// Plays a model's clips on the joints at and below its object, led by a graph of states and flags.
/// It runs on game time, drawn or not. Flags and state survive deactivation.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;
    static void describe(Fields<Animator>& fields);
    void awake() override;

    /// A flag that the graph does not mention is ignored.
    void setFlag(std::string_view flag, bool value);
    void setFlag(const AnimatorFlag& flag, bool value);
    bool flag(std::string_view flag) const;
    float speed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }

    /// During a fade this is still the state being left.
    std::uint32_t currentState() const;
    /// How many times the current state's clip has run: 1.5 is halfway through the second time.
    float stateTime() const { return _current.time; }
    bool inTransition() const { return _next.state >= 0; }
    /// 0 to 1 during a fade, else 0.
    float transitionProgress() const;
    /// Jumps to a state without a fade. An unknown state is ignored.
    void play(std::uint32_t state, float time = 0.f);

    /// Advances every live animator; a stage of the frame.
    static void advanceAll(float seconds);

private:
    struct Playhead {
        int state = -1;
        float time = 0.f;
    };
    struct Rig;

    void advance(float seconds);
    void advance(Playhead& playhead, float seconds) const;
    void beginDueTransition();
    void pose(const Playhead& playhead, float weight);

    const Model* _model = nullptr;
    const AnimatorGraph* _graph = nullptr;
    std::string _clip;
    std::unique_ptr<Rig> _rig;
    std::uint32_t _flags = 0;
    float _speed = 1.f;
    Playhead _current, _next;
    float _fadeLength = 0.f, _fadeElapsed = 0.f;
};

}  // namespace engine
