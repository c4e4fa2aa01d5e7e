/*
 * Reads an animator's graph from XML and answers lookups by state hash and flag name. States are
 * read before transitions, which refer to them by index. Flags get their bits in the order in
 * which conditions first mention them. A faulty transition is reported and left out, and the rest
 * of the graph stays usable.
 */
#include "engine/animation/animator_graph.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/core/text.hpp"

namespace engine {
namespace {

// Sets of states and of flags are 32-bit masks, so an index of 32 or more would have no bit.
constexpr std::size_t mostBits = 32;

std::vector<std::string> names(pugi::xml_attribute list) {
    return words(replaceAll(list.value(), ",", " "));
}

AnimatorGraph::State readState(const XmlFile& file, pugi::xml_node element) {
    file.allowOnly(element, {"name", "clip", "speed", "loop"});
    const std::string name = element.attribute("name").value();
    // The clip is preset to the state's own name before the attribute is read.
    AnimatorGraph::State state{stateHash("base." + name), name};
    file.read(element, "clip", state.clip);
    file.read(element, "speed", state.speed);
    file.read(element, "loop", state.loops);
    return state;
}

int requireState(const AnimatorGraph& graph, const std::string& name) {
    const std::optional<int> state = graph.findState(stateHash("base." + name));
    if (!state) throw FieldError("no state \"" + name + '"');
    return *state;
}

AnimatorGraph::Transition readTransition(AnimatorGraph& graph, const XmlFile& file, pugi::xml_node element) {
    file.allowOnly(element, {"from", "to", "when", "exitTime", "fade"});
    AnimatorGraph::Transition transition;
    transition.to = requireState(graph, element.attribute("to").value());
    // "*" is every state but the target, so a state re-enters itself only when named outright.
    // Without a "from" the mask stays 0 and the transition never comes due.
    for (const std::string& from : names(element.attribute("from")))
        transition.fromStates |= from == "*" ? ~(1u << transition.to) : 1u << requireState(graph, from);
    // In a graph without flags yet, "run !hurt" gives run bit 1 and hurt bit 2, so `flagsSet` is 1
    // and `flagsClear` is 2.
    for (const std::string& condition : names(element.attribute("when"))) {
        const bool negated = condition.starts_with('!');
        const std::string flag = condition.substr(negated ? 1 : 0);
        if (!graph.flagBit(flag)) {
            if (graph.flags.size() == mostBits) throw FieldError("too many flags");
            graph.flags.push_back(flag);
        }
        (negated ? transition.flagsClear : transition.flagsSet) |= graph.flagBit(flag);
    }
    file.read(element, "exitTime", transition.exitTime);
    file.read(element, "fade", transition.fade);
    return transition;
}

}  // namespace

AnimatorGraph AnimatorGraph::read(const XmlFile& file, pugi::xml_node element) {
    static std::uint64_t graphsRead = 0;
    AnimatorGraph graph;
    // Counting starts at 1, as 0 stands for no graph in `AnimatorFlag`.
    graph.serial = ++graphsRead;
    for (const pugi::xml_node state : element.children("state")) graph.states.push_back(readState(file, state));
    if (graph.states.empty() || graph.states.size() > mostBits) {
        file.complain(element, "an animator has from 1 to 32 states");
        // Adds a default state or keeps only the first, since an animator starts in state 0
        // without checking. Transitions that name a dropped state are then reported below.
        graph.states.resize(1);
    }
    for (const pugi::xml_node transition : element.children("transition")) {
        try {
            graph.transitions.push_back(readTransition(graph, file, transition));
        } catch (const FieldError& error) {
            file.complain(transition, error.what());
        }
    }
    return graph;
}

std::optional<int> AnimatorGraph::findState(std::uint32_t hash) const {
    const auto state = std::ranges::find(states, hash, &State::hash);
    return state == states.end() ? std::nullopt : std::optional(static_cast<int>(state - states.begin()));
}

std::uint32_t AnimatorGraph::flagBit(std::string_view flag) const {
    const auto known = std::ranges::find(flags, flag);
    return known == flags.end() ? 0 : 1u << (known - flags.begin());
}

}  // namespace engine
