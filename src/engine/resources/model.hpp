#pragma once
#include <bit>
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
    glm::vec4 sample(float time, std::size_t& key) const {
        if (steady) return values.front();
        return recall(time, key).value;
    }
    /// A rotation's sample as a unit quaternion, just as `glm::normalize` makes it of the sample.
    Quat unitRotation(float time, std::size_t& key) const { return recall(time, key).unit; }
    /// Once the keys are read.
    void findSteadiness();

private:
    struct Answer {
        /// Beyond any time's bits while nothing is kept.
        std::uint64_t time = ~std::uint64_t{0};
        std::size_t key = 0;
        glm::vec4 value{0.f};
        Quat unit{1.f, 0.f, 0.f, 0.f};
    };

    const Answer& recall(float time, std::size_t& key) const {
        if (const std::uint64_t bits = std::bit_cast<std::uint32_t>(time); bits != _last.time) remember(time, bits, key);
        key = _last.key;
        return _last;
    }
    void remember(float time, std::uint64_t bits, std::size_t key) const;
    glm::vec4 interpolate(float time, std::size_t& key) const;

    /// The last answer, by the bits of its time: the animators of one kind mostly play a clip in step, so the same
    /// time is often asked for again within a frame.
    mutable Answer _last;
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
