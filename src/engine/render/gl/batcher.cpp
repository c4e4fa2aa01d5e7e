#include "engine/render/gl/batcher.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <glm/matrix.hpp>

#include "engine/render/gl/color_packing.hpp"
#include "engine/render/simplify.hpp"

namespace engine {
namespace {

/// OpenGL may hold back what it is given until a flush. A renderer in software sets triangles up on this thread and
/// fills them in on threads of its own, which would stand idle until the end of the frame without one.
constexpr int mostUnflushedTriangles = 10000;

constexpr float largestSilhouetteCell = 7.f, fewestSilhouetteCells = 7.f;

/// Where the passes of a drawing into a texture are counted from, below those of the screen, which start at 1.
constexpr int firstTexturePass = -100;

/// How far on either side of its number a batch looks for one of its material that held its members.
constexpr int batchesLookedAt = 3;

/// Tells every packing of every mesh apart, so that a kept batch sees when a member's mesh changed.
std::uint64_t packings = 0;

}  // namespace

/// Packs colours in turn, reusing the last one's bytes where a colour repeats, as the corners of a band often do.
class ColorPacker {
public:
    std::array<std::uint8_t, 4> operator()(const Color& color) {
        // Bit for bit, so that only what packs alike is reused.
        if (std::memcmp(&color, &_last, sizeof color) != 0) {
            _last = color;
            _packed = packColor(color);
        }
        return _packed;
    }

private:
    Color _last = colors::clear;
    std::array<std::uint8_t, 4> _packed = packColor(colors::clear);
};

/// A mesh in the form in which it is drawn. Changing a mesh that alone holds it packs its vertices again into the same
/// list; the buffers made of them are made again when next drawn. Changing a mesh that shares it with a copy drops it.
struct GpuMesh {
    UnsetList<PackedVertex> vertices;
    /// Whole triangles whose vertices all exist.
    std::size_t indexCount = 0;
    std::uint64_t revision = 0;
    std::unique_ptr<VertexStream> geometry;
    std::unique_ptr<Mesh> silhouette;

    static GpuMesh& of(const Mesh& mesh) {
        if (!mesh._gpu) return (mesh._gpu = std::make_shared<GpuMesh>())->packWholeMesh(mesh);
        if (mesh._repackWhole) return mesh._gpu->packWholeMesh(mesh);
        return mesh._indicesChanged ? mesh._gpu->takeFront(mesh) : *mesh._gpu;
    }

private:
    /// Each vertex whole in one pass, with the lists that `Lists` names (one bit each, as `withUvs` and the rest) read
    /// for every vertex and the others left at their blanks, so that no list's presence is asked at every vertex.
    template <unsigned Lists>
    static void packWhole(const Mesh& mesh, std::span<PackedVertex> packed) {
        const std::array<std::int8_t, 4> blankNormal = packNormal(axis::up, 0);
        const Vec3* const positions = mesh._vertices.data();
        const Vec2* const uvs = mesh._uvs.data();
        const Vec3* const normals = mesh._normals.data();
        const float* const glow = mesh._glow.data();
        const Color* const colors = mesh._colors.data();
        ColorPacker packColors;
        // Each part written once where it goes, rather than the whole put together aside and then copied.
        for (std::size_t i = 0; i < packed.size(); ++i) {
            PackedVertex& vertex = packed[i];
            vertex.position = {positions[i].x, positions[i].y, positions[i].z};
            if constexpr ((Lists & withUvs) != 0) vertex.uv = {uvs[i].x, uvs[i].y};
            else vertex.uv = {0.f, 0.f};
            std::array<std::int8_t, 4> normalAndGlow = blankNormal;
            if constexpr ((Lists & withNormals) != 0) normalAndGlow = packNormal(normals[i], 0);
            if constexpr ((Lists & withGlow) != 0)
                normalAndGlow[3] = static_cast<std::int8_t>(clamp01(glow[i]) * 127.f);
            vertex.normalAndGlow = normalAndGlow;
            if constexpr ((Lists & withColors) != 0) vertex.color = packColors(colors[i]);
            else vertex.color = {255, 255, 255, 255};
            vertex.member = 0;
        }
    }
    static constexpr unsigned withUvs = 1, withNormals = 2, withGlow = 4, withColors = 8;

    /// List by list, for a mesh of which some list is shorter than the vertices, whose rest keeps its blank.
    static void packByList(const Mesh& mesh, std::span<PackedVertex> packed) {
        const std::size_t count = packed.size();
        packWhole<0>(mesh, packed);
        for (std::size_t i = 0; i < std::min(count, mesh._uvs.size()); ++i)
            packed[i].uv = {mesh._uvs[i].x, mesh._uvs[i].y};
        for (std::size_t i = 0; i < std::min(count, mesh._normals.size()); ++i)
            packed[i].normalAndGlow = packNormal(mesh._normals[i], 0);
        for (std::size_t i = 0; i < std::min(count, mesh._glow.size()); ++i)
            packed[i].normalAndGlow[3] = static_cast<std::int8_t>(clamp01(mesh._glow[i]) * 127.f);
        for (std::size_t i = 0; i < std::min(count, mesh._colors.size()); ++i)
            packed[i].color = packColor(mesh._colors[i]);
    }

    void pack(const Mesh& mesh, std::size_t count) {
        const std::span packed = std::span<PackedVertex>(vertices).first(count);
        using Packer = void (*)(const Mesh&, std::span<PackedVertex>);
        static constexpr auto packers = []<unsigned... Lists>(std::integer_sequence<unsigned, Lists...>) {
            return std::array<Packer, sizeof...(Lists)>{&packWhole<Lists>...};
        }(std::make_integer_sequence<unsigned, 16>{});
        unsigned lists = 0;
        bool shortList = false;
        const auto ask = [&](std::size_t size, unsigned bit) {
            if (size >= count) lists |= bit;
            else if (size > 0) shortList = true;
        };
        ask(mesh._uvs.size(), withUvs);
        ask(mesh._normals.size(), withNormals);
        ask(mesh._glow.size(), withGlow);
        ask(mesh._colors.size(), withColors);
        if (shortList) packByList(mesh, packed);
        else packers[lists](mesh, packed);
        finishPacking(mesh);
    }

    /// Only the positions and colours of the first `count` vertices, which are all that a change at the front can
    /// touch: the other lists are as the last whole packing found them, and so is what it made of them.
    void packFront(const Mesh& mesh, std::size_t count) {
        PackedVertex* const packed = vertices.data();
        const Vec3* const positions = mesh._vertices.data();
        for (std::size_t i = 0; i < count; ++i) packed[i].position = {positions[i].x, positions[i].y, positions[i].z};
        // Where the colours fall short, or there are none, the vertices draw white, as a whole packing has them.
        const std::size_t colored = std::min(count, mesh._colors.size());
        const Color* const colors = mesh._colors.data();
        // Each packed on its own: at the front of a mesh that changes there, as loose triangles fading out are, few
        // colours repeat.
        for (std::size_t i = 0; i < colored; ++i) packed[i].color = packColor(colors[i]);
        for (std::size_t i = colored; i < count; ++i) packed[i].color = {255, 255, 255, 255};
        finishPacking(mesh);
    }

    /// What every packing ends with.
    void finishPacking(const Mesh& mesh) {
        indexCount = wholeTriangles(mesh._indices, vertices.size());
        revision = ++packings;
        mesh._changedFront = 0;
        mesh._indicesChanged = false;
        mesh._repackWhole = false;
    }

    /// How many indices, in whole triangles, come before the first that names no vertex. The largest is found first, a
    /// few lanes at a time, as nearly always none is astray.
    static std::size_t wholeTriangles(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
        using Lanes = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
        Lanes largest{};
        std::size_t i = 0;
        for (; i + 4 <= indices.size(); i += 4) {
            Lanes four;
            std::memcpy(&four, indices.data() + i, sizeof four);
            const auto more = reinterpret_cast<Lanes>(four > largest);
            largest = (four & more) | (largest & ~more);
        }
        std::uint32_t most = std::max({largest[0], largest[1], largest[2], largest[3]});
        for (; i < indices.size(); ++i) most = std::max(most, indices[i]);
        if (indices.empty() || most < vertexCount) return indices.size() / 3 * 3;
        const auto stray = std::ranges::find_if(indices, [&](std::uint32_t index) { return index >= vertexCount; });
        return static_cast<std::size_t>(stray - indices.begin()) / 3 * 3;
    }

    /// Packs every vertex, and drops what was made of the form before.
    GpuMesh& packWholeMesh(const Mesh& mesh) {
        vertices.resize(mesh._vertices.size());
        pack(mesh, mesh._vertices.size());
        geometry.reset();
        silhouette.reset();
        return *this;
    }

    /// Repacks and uploads only the front that changed, and the indices.
    GpuMesh& takeFront(const Mesh& mesh) {
        const std::size_t count = std::min(mesh._changedFront, vertices.size());
        packFront(mesh, count);
        silhouette.reset();
        if (geometry && geometry->layout.isCurrent()) {
            glBindVertexArray(geometry->layout);
            glBindBuffer(GL_ARRAY_BUFFER, geometry->vertices);
            glBufferSubData(GL_ARRAY_BUFFER, 0,
                            std::ssize(std::as_bytes(std::span<const PackedVertex>(vertices).first(count))),
                            vertices.data());
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(mesh._indices))),
                         mesh._indices.data(), GL_DYNAMIC_DRAW);
        }
        return *this;
    }
};

const Mesh& Batcher::silhouetteOf(const Mesh& mesh) {
    GpuMesh& gpu = GpuMesh::of(mesh);
    if (gpu.indexCount != mesh.indices().size()) return mesh;
    if (gpu.silhouette) return *gpu.silhouette;
    const float cell = std::clamp(length(mesh.bounds().size()) / fewestSilhouetteCells, 1e-3f, largestSilhouetteCell);
    gpu.silhouette = std::make_unique<Mesh>(simplify(mesh, cell));
    return *gpu.silhouette;
}

std::size_t Batcher::BatchKeyHash::operator()(const BatchKey& key) const {
    return std::hash<const void*>()(key.material) ^ (static_cast<std::size_t>(key.pass) << 20) ^
           static_cast<std::size_t>(key.number);
}

Batcher::Batcher() = default;
Batcher::~Batcher() = default;

void Batcher::startFrame() {
    drawCalls = triangles = 0;
    std::erase_if(_batches, [this](const auto& entry) { return entry.second.lastFrame < _frame; });
    ++_frame;
    _pass = 0;
    _batchesOfMaterial.clear();
}

void Batcher::startPass(MemberOrder order) {
    ++_pass;
    _order = order;
    _batchesOfMaterial.clear();
}

void Batcher::startTexture() {
    _pass = firstTexturePass;
    _order = MemberOrder::kept;
}

void Batcher::draw(std::span<const Drawable* const> drawables) {
    while (!drawables.empty()) {
        const Mesh* mesh = drawables.front()->mesh;
        const auto sameMesh = [mesh](const Drawable* d) { return d->mesh == mesh; };
        const auto run = static_cast<std::size_t>(std::ranges::find_if_not(drawables, sameMesh) - drawables.begin());
        // Copies that would be too few to instance even with no mirror among them are merged without asking.
        if (run * mesh->vertices().size() < fewestInstancedVertices) {
            merge(drawables.first(run));
            drawables = drawables.subspan(run);
            continue;
        }
        const auto end =
            std::ranges::find_if(drawables.first(run), [](const Drawable* d) { return mirrors(*d->placement); });
        const auto copies = static_cast<std::size_t>(end - drawables.begin());
        if (copies * mesh->vertices().size() >= fewestInstancedVertices) {
            drawMerged();
            drawInstanced(drawables.first(copies));
        } else {
            merge(drawables.first(std::max<std::size_t>(copies, 1)));
        }
        drawables = drawables.subspan(std::max<std::size_t>(copies, 1));
    }
    drawMerged();
}

void Batcher::merge(std::span<const Drawable* const> copies) {
    // Their mesh in the form in which it is drawn is the same for all.
    const GpuMesh& gpu = GpuMesh::of(*copies.front()->mesh);
    const std::span<const PackedVertex> vertices = gpu.vertices;
    const std::span<const std::uint32_t> indices = std::span(copies.front()->mesh->indices()).first(gpu.indexCount);
    const std::size_t most = placementsPerBlock();
    for (const Drawable* copy : copies) {
        if (_merging.size() == most) drawMerged();
        if (_merging.empty()) _mergingMaterial = copy->material;
        _merging.push_back({copy->placement, vertices, indices, gpu.revision, copy->pointLight, copy->pose});
    }
}

void Batcher::drawMerged() {
    if (_merging.empty()) return;
    MergedBatch& batch = batchFor(_mergingMaterial, _merging);
    batch.update(_merging, _order);
    _merging.clear();
    if (batch.triangles() == 0) return;
    batch.draw();
    countCall(static_cast<int>(batch.triangles()));
}

MergedBatch& Batcher::batchFor(const Material* firstMaterial, std::span<const MergedMember> members) {
    const int number = _batchesOfMaterial[firstMaterial]++;
    KeptBatch& kept = _batches[{_pass, firstMaterial, number}];
    // The batches of a material are split where a run of copies is drawn instanced, and so split otherwise from frame
    // to frame as things come and go: the members that one held may come under another number now. Another batch of
    // the material that holds them and is yet to be drawn in this frame serves them, rather than each being laid out
    // anew. Which batch holds a stream changes nothing drawn.
    if (kept.batch->keepsNoneOf(members)) {
        for (int other = std::max(0, number - batchesLookedAt); other <= number + batchesLookedAt; ++other) {
            const auto found = _batches.find({_pass, firstMaterial, other});
            if (other == number || found == _batches.end() || found->second.lastFrame >= _frame ||
                found->second.batch->keepsNoneOf(members))
                continue;
            std::swap(kept.batch, found->second.batch);
            break;
        }
    }
    kept.lastFrame = _frame;
    return *kept.batch;
}

void Batcher::drawInstanced(std::span<const Drawable* const> copies) {
    const Mesh& mesh = *copies.front()->mesh;
    GpuMesh& gpu = GpuMesh::of(mesh);
    if (!gpu.geometry || !gpu.geometry->layout.isCurrent()) {
        gpu.geometry = std::make_unique<VertexStream>();
        gpu.geometry->fill(gpu.vertices, mesh.indices(), GL_STATIC_DRAW);
    }
    glBindVertexArray(gpu.geometry->layout);
    while (!copies.empty()) {
        const std::span drawn = copies.first(std::min(copies.size(), placementsPerBlock()));
        _instances.clear();
        for (const Drawable* copy : drawn)
            _instances.push_back(Placement::of(*copy->placement, packLight(copy->pointLight)));
        // A block of its own for each call, whole, so that none waits for the one before it.
        glBindBuffer(GL_UNIFORM_BUFFER, _instanceBlock);
        glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(placementBlockBytes()), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, std::ssize(std::as_bytes(std::span(_instances))), _instances.data());
        glBindBufferBase(GL_UNIFORM_BUFFER, placementBinding, _instanceBlock);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(gpu.indexCount), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(drawn.size()));
        countCall(static_cast<int>(gpu.indexCount / 3 * drawn.size()));
        copies = copies.subspan(drawn.size());
    }
}

void Batcher::countCall(int drawn) {
    ++drawCalls;
    triangles += drawn;
    _unflushed += drawn;
    if (_unflushed < mostUnflushedTriangles) return;
    glFlush();
    _unflushed = 0;
}

}  // namespace engine
