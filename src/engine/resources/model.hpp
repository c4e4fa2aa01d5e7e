#pragma once
#include <filesystem>
#include <glm/vec4.hpp>
#include <optional>

#include "engine/math/rotation.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

/// One property of one joint over time.
struct AnimationChannel {
    enum class Property { position, rotation, scale };

    std::string joint;
    Property property = Property::position;
    std::vector<float> times;
    std::vector<glm::vec4> values;
    /// Every key holds the same value, made of zeros and powers of two, which a blend with itself gives back exactly.
    bool steady = false;

    glm::vec4 sample(float time) const;
    /// The same, where `key` is the index of the first key after `time` in the previous call: a playhead mostly
    /// stays between the same two keys, or moves on to the next.
    glm::vec4 sample(float time, std::size_t& key) const;
    /// Once the keys are read.
    void findSteadiness();

private:
    glm::vec4 interpolate(float time, std::size_t& key) const;

    /// The last answer, by the bits of its time: the animators of one kind mostly play a clip in step, so the same
    /// time is often asked for again within a frame. Beyond any time's bits while nothing is kept.
    mutable std::uint64_t _lastTime = ~std::uint64_t{0};
    mutable std::size_t _lastKey = 0;
    mutable glm::vec4 _lastValue{0.f};
};

struct AnimationClip {
    std::string name;
    float length = 0.f;
    std::vector<AnimationChannel> channels;
};

/// The contents of a glTF file, in the engine's space and colours.
struct Model {
    struct Node {
        std::string name;
        Vec3 position{0.f};
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        Vec3 scale{1.f};
        MeshPtr mesh;
        std::string material;
        std::vector<Node> children;
    };

    std::vector<Node> roots;
    std::vector<AnimationClip> clips;

    /// Logs why when it fails.
    static std::optional<Model> load(const std::filesystem::path& file);
    const AnimationClip* findClip(std::string_view name) const;
    /// The mesh of the node with that name; with an empty name, the first mesh.
    MeshPtr findMesh(std::string_view node) const;
};

}  // namespace engine
