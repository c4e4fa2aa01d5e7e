/*
 * Turns a binary glTF file into the engine's Model and samples its animation channels. Loading
 * parses the file with tinygltf, then GltfReader walks the scene's nodes and the animations,
 * copying the numbers out of the buffers and converting space, winding and colours on the way.
 * Problems in the data are thrown as exceptions, which Model::load turns into a log line and an
 * empty result. Sampling keeps the last answer in each channel and searches the keys only when the
 * time differs.
 */
#include "engine/resources/model.hpp"

#include <tiny_gltf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr std::string_view defaultMaterial = "mat_unit";
// Roots have depth 0, so depth 64 still passes and 65 throws. Without the limit, a node that is
// its own descendant would recurse until the stack ran out.
constexpr int deepestHierarchy = 64;

// glTF is right-handed; mirroring x makes it ours and keeps +z forward.
Vec3 mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
// Mirroring x reverses turns about y and z but keeps those about x. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
glm::vec4 mirroredRotation(glm::vec4 q) {
    return {q.x, -q.y, -q.z, q.w};
}

// The sRGB curve: a straight piece near black, a power above it. Linear 0.5 gives about 0.735.
float toGamma(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.f / 2.4f) - 0.055f;
}

// Replaces as many parts of the fallback as there are numbers, four at most. An empty list gives
// the fallback itself; {1, 0, 0} over zeros gives (1, 0, 0, 0).
glm::vec4 toVector(const std::vector<double>& numbers, glm::vec4 fallback) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i)
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class Stored>
float readNumber(const unsigned char* bytes, bool normalized) {
    Stored value;
    // Copied byte by byte because the address inside the buffer need not be aligned for the type.
    std::memcpy(&value, bytes, sizeof value);
    // Normalized integers are divided by their type's largest value: an unsigned byte of 255 reads
    // as 1, and 51 as 0.2.
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1.f);
}

float readNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return readNumber<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return readNumber<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readNumber<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return readNumber<float>(bytes, false);
    default: throw std::runtime_error("unknown number type");
    }
}

// Holds the parsed file by reference, so that must outlive the reader. The Model it returns owns
// copies. Indices from the file go through at(), where a bad or negative one throws instead of
// reading elsewhere.
class GltfReader {
public:
    explicit GltfReader(const tinygltf::Model& file) : _file(file) {}

    Model read() const {
        Model model;
        // defaultScene is -1 when the file names none; the first scene is then used.
        for (const int root : _file.scenes.at(std::max(0, _file.defaultScene)).nodes)
            model.roots.push_back(readNode(_file.nodes.at(root), 0));
        for (const tinygltf::Animation& animation : _file.animations) model.clips.push_back(readClip(animation));
        return model;
    }

private:
    /// Components that the file lacks read as 1.
    std::vector<glm::vec4> readAccessor(int index) const {
        const tinygltf::Accessor& accessor = _file.accessors.at(index);
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = _file.buffers.at(view.buffer).data;
        const int width = std::min(4, tinygltf::GetNumComponentsInType(accessor.type));
        const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes, not a whole stride. Three float vec3 at
        // stride 12 end at 2 * 12 + 12 = 36. A count of zero is refused first, as count - 1 would
        // wrap around; callers can therefore rely on at least one value.
        if (stride <= 0 || accessor.count == 0 || accessor.count > bytes.size() ||
            start + (accessor.count - 1) * stride + width * numberSize > bytes.size())
            throw std::runtime_error("an accessor lies outside its buffer");

        std::vector<glm::vec4> values(accessor.count, glm::vec4(1.f));
        for (std::size_t i = 0; i < values.size(); ++i)
            for (int k = 0; k < width; ++k)
                values[i][k] = readNumber(&bytes[start + i * stride + k * numberSize], accessor);
        return values;
    }

    // A missing attribute gives an empty list rather than an error, and the callers fill in what
    // they need.
    std::vector<glm::vec4> readAttribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto attribute = primitive.attributes.find(name);
        return attribute == primitive.attributes.end() ? std::vector<glm::vec4>() : readAccessor(attribute->second);
    }

    // The vertices must be in the mesh already, since their number sets how many colours and glow
    // values are written.
    void readSurface(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const std::size_t count = mesh.vertices().size();
        glm::vec4 tint(1.f);
        bool glows = false;
        if (primitive.material >= 0) {
            const tinygltf::Material& material = _file.materials.at(primitive.material);
            tint = toVector(material.pbrMetallicRoughness.baseColorFactor, tint);
            glows = toVector(material.emissiveFactor, glm::vec4(0.f)) != glm::vec4(0.f);
        }
        std::vector<glm::vec4> colors = readAttribute(primitive, "COLOR_0");
        // Pads with white, or cuts, to one colour per vertex.
        colors.resize(count, glm::vec4(1.f));
        for (glm::vec4 color : colors) {
            // The tint is applied while the colours are still linear; the gamma curve follows, and
            // alpha stays as it is.
            color *= tint;
            mesh.editColors().push_back({toGamma(color.r), toGamma(color.g), toGamma(color.b), color.a});
        }
        mesh.editGlow().assign(count, glows ? 1.f : 0.f);
        // glTF counts v from the top of the image, so v is turned over: 0.25 becomes 0.75.
        for (const glm::vec4 uv : readAttribute(primitive, "TEXCOORD_0")) mesh.editUvs().emplace_back(uv.x, 1.f - uv.y);
    }

    Mesh readPrimitive(const tinygltf::Primitive& primitive) const {
        Mesh mesh;
        for (const Vec3 position : readAttribute(primitive, "POSITION"))
            mesh.editVertices().push_back(mirrored(position));
        for (const Vec3 normal : readAttribute(primitive, "NORMAL")) mesh.editNormals().push_back(mirrored(normal));
        readSurface(primitive, mesh);

        std::vector<std::uint32_t>& indices = mesh.editIndices();
        if (primitive.indices >= 0)
            for (const glm::vec4 index : readAccessor(primitive.indices)) indices.push_back(truncToInt(index.x));
        else
            for (std::uint32_t i = 0; i < mesh.vertices().size(); ++i) indices.push_back(i);
        // Checked before the normals are worked out, which follows these indices into the
        // vertices.
        if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= mesh.vertices().size(); }))
            throw std::runtime_error("a triangle names a vertex that is not there");
        // Mirroring x turned each triangle inside out; swapping two corners restores its facing,
        // so (0, 1, 2) becomes (0, 2, 1).
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        if (mesh.normals().size() != mesh.vertices().size()) mesh.recalculateNormals();
        return mesh;
    }

    // Merges the primitives into one mesh, so the node has a single material: the last one whose
    // name starts with "mat_", or the default if there is none.
    void readMesh(const tinygltf::Mesh& source, Model::Node& node) const {
        node.mesh = std::make_shared<Mesh>();
        node.mesh->name = node.name;
        node.material = defaultMaterial;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            node.mesh->append(readPrimitive(primitive), Mat4(1.f));
            if (primitive.material >= 0 && _file.materials.at(primitive.material).name.starts_with("mat_"))
                node.material = _file.materials[primitive.material].name;
        }
    }

    Model::Node readNode(const tinygltf::Node& source, int depth) const {
        if (depth > deepestHierarchy) throw std::runtime_error("the nodes form a loop");
        const glm::vec4 turn = mirroredRotation(toVector(source.rotation, {0.f, 0.f, 0.f, 1.f}));
        // glTF stores a quaternion as x, y, z, w, while Quat takes w first. Scale needs no
        // mirroring, as flipping an axis does not alter sizes along it.
        Model::Node node{source.name, mirrored(toVector(source.translation, glm::vec4(0.f))),
                         Quat(turn.w, turn.x, turn.y, turn.z), toVector(source.scale, glm::vec4(1.f))};
        if (source.mesh >= 0) readMesh(_file.meshes.at(source.mesh), node);
        for (const int child : source.children) node.children.push_back(readNode(_file.nodes.at(child), depth + 1));
        return node;
    }

    AnimationClip readClip(const tinygltf::Animation& animation) const {
        using enum AnimationChannel::Property;
        AnimationClip clip{animation.name};
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            // Morph target weights have no counterpart among the channel's properties.
            if (source.target_path == "weights") continue;
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(source.sampler);
            AnimationChannel& channel = clip.channels.emplace_back();
            channel.joint = _file.nodes.at(source.target_node).name;
            channel.property = source.target_path == "rotation" ? rotation
                               : source.target_path == "scale"  ? scale
                                                                : position;
            for (const glm::vec4 time : readAccessor(sampler.input)) channel.times.push_back(time.x);
            channel.values = readAccessor(sampler.output);
            // Cubic splines store three values per key, so two keys come with six values and end
            // up here.
            if (channel.values.size() != channel.times.size())
                throw std::runtime_error("only linear animation is read");
            for (glm::vec4& value : channel.values) {
                if (channel.property == rotation) value = mirroredRotation(value);
                if (channel.property == position) value.x = -value.x;
            }
            // Must follow the mirroring, because it judges the values as they will be sampled.
            channel.findSteadiness();
            clip.length = std::max(clip.length, channel.times.back());
        }
        return clip;
    }

    const tinygltf::Model& _file;
};

// Depth first, a node before its children. A node with the right name but no mesh does not end the
// search.
MeshPtr findMeshIn(const std::vector<Model::Node>& nodes, std::string_view name) {
    for (const Model::Node& node : nodes) {
        if (node.mesh && (name.empty() || node.name == name)) return node.mesh;
        if (MeshPtr below = findMeshIn(node.children, name)) return below;
    }
    return nullptr;
}

}  // namespace

glm::vec4 AnimationChannel::sample(float time) const {
    std::size_t key = 0;
    return sample(time, key);
}

// Fills the cache that recall then hands out. It writes mutable state from const calls, so one
// channel must not be sampled on two threads at once. The unit quaternion is renewed for rotations
// alone.
void AnimationChannel::remember(float time, std::uint64_t bits, std::size_t key) const {
    const glm::vec4 value = steady ? values.front() : interpolate(time, key);
    _last.time = bits;
    _last.key = key;
    _last.value = value;
    if (property == Property::rotation) _last.unit = unitOf(Quat(value.w, value.x, value.y, value.z));
}

glm::vec4 AnimationChannel::interpolate(float time, std::size_t& key) const {
    // The first key after the time, as an upper bound finds it.
    const auto isFirstAfter = [&](std::size_t at) {
        return at <= times.size() && (at == 0 || !(time < times[at - 1])) && (at == times.size() || time < times[at]);
    };
    // Tries the remembered key, then the next one, then a binary search. With times {0, 1, 2},
    // time 1.5 and key 1, the first test fails and key 2 fits. A stale key beyond the end just
    // fails the tests.
    if (!isFirstAfter(key) && !isFirstAfter(++key))
        key = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    const std::size_t after = key;
    // Outside the keys, the first or last value holds.
    if (after == 0) return values.front();
    if (after == times.size()) return values.back();
    // The key before is not after the time and the next one is, so the divisor is above zero even
    // where keys share a time.
    const float t = (time - times[after - 1]) / (times[after] - times[after - 1]);
    // The four parts in the processor's vector lanes, in the steps and the order that glm takes them one by one.
    using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
    Lanes from, to;
    std::memcpy(&from, &values[after - 1], sizeof from);
    std::memcpy(&to, &values[after], sizeof to);
    const auto dotOf = [](Lanes a, Lanes b) {
        const Lanes products = a * b;
        return (products[0] + products[1]) + (products[2] + products[3]);
    };
    // q and -q are the same rotation. A negative dot product means the keys lie on opposite sides,
    // so the second is negated to turn the short way: at t = 0.25 the blend is 0.75 * from - 0.25
    // * to.
    const bool otherWayRound = property == Property::rotation && dotOf(from, to) < 0.f;
    const Lanes blend = from * (1.f - t) + to * (otherWayRound ? -t : t);
    return {blend[0], blend[1], blend[2], blend[3]};
}

std::optional<Model> Model::load(const std::filesystem::path& file) {
    tinygltf::Model gltf;
    std::string error, warning;
    try {
        if (tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &error, &warning, file)) return GltfReader(gltf).read();
    } catch (const std::exception& fault) {
        error = fault.what();
    }
    log::error("{}: {}", file.string(), error);
    return std::nullopt;
}

void AnimationChannel::findSteadiness() {
    // The kept answer is recognised by time alone and would otherwise outlive a change of keys.
    _last = {};
    const auto exactInBlends = [](float component) {
        int exponent = 0;
        // frexp gives a mantissa of exactly 0.5 for powers of two: 0.25 is 0.5 * 2^-1 and passes,
        // 0.75 does not. The exponent limits admit sizes from 2^-20 to 2^18.
        const float mantissa = std::frexp(std::abs(component), &exponent);
        return component == 0.f || (mantissa == 0.5f && exponent > -20 && exponent < 20);
    };
    const glm::vec4 first = values.empty() ? glm::vec4(0.f) : values.front();
    // The values are compared by their bits, so 0 and -0 count as different.
    steady = !values.empty() &&
             std::ranges::all_of(values, [&](glm::vec4 value) { return std::memcmp(&value, &first, sizeof value) == 0; }) &&
             exactInBlends(first.x) && exactInBlends(first.y) && exactInBlends(first.z) && exactInBlends(first.w);
}

const AnimationClip* Model::findClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    // Points into clips, so it lasts no longer than that vector stays unchanged.
    return clip == clips.end() ? nullptr : &*clip;
}

MeshPtr Model::findMesh(std::string_view node) const {
    return findMeshIn(roots, node);
}

}  // namespace engine
