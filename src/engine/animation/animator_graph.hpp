#pragma once
#include <optional>

#include "engine/resources/xml_file.hpp"

namespace engine {

/// The states of an animator and the ways between them. Flags and states are numbered, and sets of them are bits.
struct AnimatorGraph {
    struct State {
        std::uint32_t hash = 0;
        std::string clip;
        float speed = 1.f;
        bool loops = true;
    };
    struct Transition {
        std::uint32_t fromStates = 0;
        int to = 0;
        std::uint32_t flagsSet = 0;
        std::uint32_t flagsClear = 0;
        float exitTime = 0.f;
        float fade = 0.1f;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<std::string> flags;
    /// Unique among the graphs read since the program started, unlike an address, which a later graph may reuse.
    std::uint64_t serial = 0;

    static AnimatorGraph read(const XmlFile& file, pugi::xml_node element);
    /// Among the animators of all template files.
    static const AnimatorGraph* find(std::string_view name);

    std::optional<int> findState(std::uint32_t hash) const;
    /// 0 for an unknown flag.
    std::uint32_t flagBit(std::string_view flag) const;
};

}  // namespace engine
