/*
 * Plays clips by moving playheads through a graph of states and writing the sampled values to
 * joints. `awake` binds each state's clip to the joints once and only then registers the animator,
 * so `advanceAll` meets no animator without a rig. Each step starts a due transition, moves the
 * playheads, ends a finished fade and then poses the joints. Playhead times count runs of the
 * clip, not seconds.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>

#include "engine/animation/animator_graph.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/resources/model.hpp"

namespace engine {
ENGINE_COMPONENT(Animator);

namespace {

using Property = AnimationChannel::Property;

std::vector<Ref<Animator>> animators;
const ResetHook forgetAnimators([] { animators.clear(); });

Quat toQuat(glm::vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

/// Moves the joint's property toward the channel's value at `time` by `weight`.
void write(SceneObject& joint, const AnimationChannel& channel, float time, std::size_t& key, float weight) {
    // At full weight the joint's old value is not read, so nothing of the last pose remains in the
    // new one.
    const bool whole = weight >= 1.f;
    switch (channel.property) {
    case Property::position: {
        const Vec3 value(channel.sample(time, key));
        return joint.setLocalPosition(whole ? value : lerp(joint.localPosition(), value, weight));
    }
    case Property::scale: {
        const Vec3 value(channel.sample(time, key));
        return joint.setLocalScale(whole ? value : lerp(joint.localScale(), value, weight));
    }
    case Property::rotation:
        if (whole) return joint.setUnitLocalRotation(channel.unitRotation(time, key));
        return joint.setLocalRotation(lerpRotation(joint.localRotation(), toQuat(channel.sample(time, key)), weight));
    }
}

}  // namespace

/// The graph's clips, bound to this object's joints.
struct Animator::Rig {
    struct Binding {
        const AnimationChannel* channel;
        Ref<SceneObject> joint;
        // Passed by reference to each sampling, so every binding keeps its own from frame to
        // frame.
        std::size_t key = 0;
    };
    struct BoundClip {
        // Stays 1 for a missing clip or one without length, because `advance` divides by it.
        float length = 1.f;
        std::vector<Binding> bindings;
    };

    // Runs parallel to the graph's states, so a state without a clip still needs its empty entry.
    std::vector<BoundClip> clips;  ///< By state.
    // `_graph` points here when no graph was given, so it has to live as long as the rig.
    AnimatorGraph singleClipGraph;
};

// Defined here because `Rig` is incomplete in the header and the `unique_ptr` needs the whole type
// to delete it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Fields<Animator>& fields) {
    fields.inherit<Component>();
    fields.optional("model", &Animator::_model);
    fields.optional("graph", &Animator::_graph);
    fields.optional("clip", &Animator::_clip);
    fields.optional("speed", &Animator::_speed);
}

void Animator::awake() {
    _rig = std::make_unique<Rig>();
    if (!_graph) {
        _rig->singleClipGraph.states.push_back({stateHash("base." + _clip), _clip});
        _graph = &_rig->singleClipGraph;
    }
    for (const AnimatorGraph::State& state : _graph->states) {
        Rig::BoundClip& bound = _rig->clips.emplace_back();
        const AnimationClip* clip = _model ? _model->findClip(state.clip) : nullptr;
        if (!clip) {
            log::error("the animator of \"{}\" finds no clip \"{}\"", name(), state.clip);
            continue;
        }
        if (clip->length > 0.f) bound.length = clip->length;
        // The bindings point into the model's clip, which must therefore outlive the rig. A
        // channel whose joint is not found is left out.
        for (const AnimationChannel& channel : clip->channels)
            if (SceneObject* joint = object().findNamed(channel.joint)) bound.bindings.push_back({&channel, joint});
    }
    _current.state = 0;
    animators.push_back(this);
}

void Animator::setFlag(std::string_view flag, bool value) {
    // An unknown flag gives 0, and then both branches below leave `_flags` as it was.
    const std::uint32_t bit = _graph ? _graph->flagBit(flag) : 0;
    _flags = value ? _flags | bit : _flags & ~bit;
}

void Animator::setFlag(const AnimatorFlag& flag, bool value) {
    const std::uint32_t bit = _graph ? flag.bitIn(*_graph) : 0;
    _flags = value ? _flags | bit : _flags & ~bit;
}

std::uint32_t AnimatorFlag::bitIn(const AnimatorGraph& graph) const {
    // The graph made in `awake` has serial 0, like a flag that has met none. It has no flags
    // either, so the initial bit 0 is right for it.
    if (_graph != graph.serial) {
        _bit = graph.flagBit(_name);
        _graph = graph.serial;
    }
    return _bit;
}

bool Animator::flag(std::string_view flag) const {
    return _graph && (_flags & _graph->flagBit(flag));
}

std::uint32_t Animator::currentState() const {
    return _rig ? _graph->states[_current.state].hash : 0;
}

float Animator::transitionProgress() const {
    return inTransition() ? _fadeElapsed / _fadeLength : 0.f;
}

void Animator::play(std::uint32_t state, float time) {
    const std::optional<int> index = _graph ? _graph->findState(state) : std::nullopt;
    if (!index) return;
    // The time is in runs of the clip: 0.5 starts halfway. Clearing `_next` drops a fade under
    // way.
    _current = {*index, time};
    _next = {};
}

void Animator::advanceAll(float seconds) {
    std::erase(animators, nullptr);
    for (Animator* animator : animators)
        if (animator->isLive()) animator->advance(seconds * animator->_speed);
}

void Animator::advance(float seconds) {
    // Transitions are not looked for during a fade, so a fade always finishes unless `play` cuts
    // it off.
    if (!inTransition()) beginDueTransition();
    advance(_current, seconds);
    if (inTransition()) {
        advance(_next, seconds);
        // The absolute value lets a fade end at negative speed too. The seconds already include
        // the animator's speed: at speed 2 a fade of 0.1 takes 0.05 seconds.
        _fadeElapsed += std::abs(seconds);
        // The new state keeps the time it reached while fading in. A fade of 0 ends here in the
        // step that began it, so `transitionProgress` never divides by 0.
        if (_fadeElapsed >= _fadeLength) _current = std::exchange(_next, {});
    }
    // The order matters: the second pose blends from the values that the first has just written.
    pose(_current, 1.f);
    if (inTransition()) pose(_next, transitionProgress());
}

void Animator::advance(Playhead& playhead, float seconds) const {
    // Half a second at speed 1 in a clip of 2 seconds adds 0.25.
    playhead.time += seconds * _graph->states[playhead.state].speed / _rig->clips[playhead.state].length;
}

void Animator::beginDueTransition() {
    // The first match in the graph's order wins, so earlier transitions take precedence.
    const auto due = std::ranges::find_if(_graph->transitions, [this](const AnimatorGraph::Transition& way) {
        return (way.fromStates >> _current.state & 1) && (_flags & way.flagsSet) == way.flagsSet &&
               !(_flags & way.flagsClear) && std::abs(_current.time) >= way.exitTime;
    });
    if (due == _graph->transitions.end()) return;
    _next = {due->to, 0.f};
    _fadeLength = due->fade;
    _fadeElapsed = 0.f;
}

void Animator::pose(const Playhead& playhead, float weight) {
    Rig::BoundClip& clip = _rig->clips[playhead.state];
    // Subtracting the floor also works backwards: -0.25 becomes 0.75. A state that does not loop
    // holds its first or last moment.
    const float phase =
        _graph->states[playhead.state].loops ? playhead.time - std::floor(playhead.time) : clamp01(playhead.time);
    for (Rig::Binding& binding : clip.bindings)
        if (SceneObject* alive = binding.joint)
            write(*alive, *binding.channel, phase * clip.length, binding.key, weight);
}

}  // namespace engine
