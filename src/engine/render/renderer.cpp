#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>

#include "engine/platform/console.hpp"
#include "engine/platform/console_overlay.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl/batcher.hpp"
#include "engine/render/gl/framebuffers.hpp"
#include "engine/render/gl/gpu_texture.hpp"
#include "engine/render/gl/programs.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/view.hpp"
#include "engine/resources/resources.hpp"

namespace engine {
namespace {

constexpr int fineSamples = 4;
/// Depths that differ by less than a step count as equal, so that rounding cannot reorder stacked sprites.
constexpr float depthStepsPerUnit = 32.f;
const Mat4 inWorldSpace(1.f);

Renderer* currentRenderer = nullptr;
int contextsMade = 0;

/// Numbers things in the order in which they are first met, since addresses must not decide any order. A table that
/// is open to probing and kept from sort to sort, since a frame numbers thousands of things: each sort marks its own
/// entries, so that starting over leaves the table as it is.
class Numbering {
public:
    void clear(std::size_t most) {
        std::size_t room = 16;
        while (room < most * 2) room *= 2;
        _count = 0;
        if (room <= _slots.size() && ++_sort != 0) return;
        _slots.assign(std::max(room, _slots.size()), {});
        _sort = 1;
    }
    /// How many have been numbered since the last `clear`.
    int count() const { return _count; }
    int of(const void* thing) {
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t at = hash(thing) & mask;; at = (at + 1) & mask) {
            Slot& slot = _slots[at];
            if (slot.sort != _sort) {
                slot = {thing, _count, _sort};
                return _count++;
            }
            if (slot.thing == thing) return slot.number;
        }
    }

private:
    struct Slot {
        const void* thing = nullptr;
        int number = 0;
        std::uint32_t sort = 0;
    };

    static std::size_t hash(const void* thing) {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(thing));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32);
    }

    std::vector<Slot> _slots;
    int _count = 0;
    std::uint32_t _sort = 0;
};

/// Sorts stably by a key below `range`, through `spare`.
template <class Keyed>
void countingSort(std::vector<Keyed>& list, std::vector<Keyed>& spare, std::size_t range, auto keyOf) {
    static std::vector<std::size_t> starts;  // kept, with its room, from sort to sort
    starts.assign(range + 1, 0);
    for (const Keyed& keyed : list) ++starts[keyOf(keyed) + 1];
    for (std::size_t key = 1; key <= range; ++key) starts[key] += starts[key - 1];
    spare.resize(list.size());
    for (const Keyed& keyed : list) spare[starts[keyOf(keyed)]++] = keyed;
    list.swap(spare);
}

/// The box around a thing and its shadow on the ground.
Bounds withShadow(Bounds bounds, Vec3 toSun) {
    const float fall = -std::max(0.f, bounds.max.y) / std::max(0.1f, toSun.y);
    const float fallX = toSun.x * fall, fallZ = toSun.z * fall;
    // The shadow's two corners on the ground taken in turn, as `Bounds::enclose` takes them.
    const auto lower = [](float a, float b) { return b < a ? b : a; };
    const auto higher = [](float a, float b) { return a < b ? b : a; };
    const float fromX = bounds.min.x + fallX, toX = bounds.max.x + fallX;
    const float fromZ = bounds.min.z + fallZ, toZ = bounds.max.z + fallZ;
    bounds.min = {lower(lower(bounds.min.x, fromX), toX), lower(lower(bounds.min.y, 0.f), 0.f),
                  lower(lower(bounds.min.z, fromZ), toZ)};
    bounds.max = {higher(higher(bounds.max.x, fromX), toX), higher(higher(bounds.max.y, 0.f), 0.f),
                  higher(higher(bounds.max.z, fromZ), toZ)};
    return bounds;
}

/// Some drivers offer fewer samples than OpenGL ES promises; asking for more would leave the canvas without storage.
int samplesWithin(int wanted) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::min(wanted, static_cast<int>(most));
}

void clear(GLbitfield buffers, Color color) {
    glColorMask(true, true, true, true);
    glDepthMask(true);
    glClearColor(color.r, color.g, color.b, 1.f);
    glClear(buffers);
}

}  // namespace

struct Renderer::Device {
    explicit Device(Finish finish) : programs(finish == Finish::fine ? "#define FINE\n" : "") {}

    Programs programs;
    Batcher batcher;
    GlBuffer viewBuffer;
    std::optional<Canvas> canvas;
    std::optional<ShadowMap> shadowMap;
    Material shadowCaster{"shadow caster", resources::shader("Engine/ShadowCaster")};
};

struct Renderer::Destination {
    GLuint framebuffer;
    Resolution size;

    void bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.width, size.height);
    }
};

Renderer::Renderer(const Window& window, Finish finish) : _window(window), _finish(finish) {
    currentGlContext = ++contextsMade;
    currentRenderer = this;
    _device = std::make_unique<Device>(finish);
    _device->shadowMap.emplace(1);
}

Renderer::~Renderer() {
    _device.reset();
    currentRenderer = nullptr;
    currentGlContext = 0;
}

Renderer* Renderer::current() {
    return currentRenderer;
}
void Renderer::finishDrawing() const {
    glFinish();
}
Renderer::Statistics Renderer::statistics() const {
    return {_device->batcher.drawCalls, _device->batcher.triangles, _device->batcher.keptBatches()};
}

void Renderer::drawToWindow() {
    const Window::Picture picture = _window.picture();
    const auto [width, height] = picture.size;
    if (width <= 0 || height <= 0) return;
    if (_finish == Finish::economy && picture.size == _window.pixelSize()) return drawScreen({0, picture.size});
    draw(picture.size);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    clear(GL_COLOR_BUFFER_BIT, colors::black);
    glBlitFramebuffer(0, 0, width, height, picture.x, picture.y, picture.x + width, picture.y + height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Renderer::draw(Resolution size) {
    std::optional<Canvas>& canvas = _device->canvas;
    if (!canvas || canvas->size() != size)
        canvas.emplace(size, _finish == Finish::fine ? samplesWithin(fineSamples) : 0);
    drawScreen({canvas->framebuffer(), size});
    canvas->resolve();
}

Image Renderer::screenshot(Resolution size) {
    draw(size);
    Image image = readFramebuffer(size.width, size.height);
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

void Renderer::drawIntoTarget(const Camera& camera) {
    const GpuTexture& target = GpuTexture::of(*camera.target);
    if (!target.framebuffer) return;
    _list.gather();
    _device->batcher.startTexture();
    drawCamera(camera, {*target.framebuffer, {camera.target->width(), camera.target->height()}});
}

void Renderer::drawScreen(const Destination& destination) {
    _device->batcher.startFrame();
    _list.gather();
    std::ranges::stable_sort(_list.cameras, {}, &Camera::depth);
    // Whatever lies under a camera that clears its colour would be drawn in vain.
    const auto lowest =
        std::ranges::find(_list.cameras.rbegin(), _list.cameras.rend(), Camera::Clear::color, &Camera::clear);
    if (lowest == _list.cameras.rend()) {
        destination.bind();
        clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, colors::black);
    } else {
        _list.cameras.erase(_list.cameras.begin(), lowest.base() - 1);
    }
    for (const Camera* camera : _list.cameras) drawCamera(*camera, destination);
    if (console::isOpen()) drawConsole();
}

int Renderer::shadowMapSize() const {
    if (display::qualityLevel() == 0) return 0;
    return _finish == Finish::fine && display::qualityLevel() > 1 ? 2048 : 1024;
}

void Renderer::drawCamera(const Camera& camera, const Destination& destination) {
    const PointLights lights(camera, _list);
    View view = View::of(camera, _list, lights, camera.clear == Camera::Clear::color ? shadowMapSize() : 0);
    collectVisible(camera, view, lights);
    if (view.shadowTexel > 0.f && !_visible.empty()) drawShadowMap(camera, view);

    destination.bind();
    if (camera.clear == Camera::Clear::color) clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, camera.backgroundColor);
    if (camera.clear == Camera::Clear::depthOnly && !_visible.empty()) clear(GL_DEPTH_BUFFER_BIT, {});
    setView(view);
    _device->batcher.startPass();
    drawInOrder(_visible);
}

void Renderer::collectVisible(const Camera& camera, const View& view, const PointLights& lights) {
    _particles.clear();
    for (ParticleSystem* system : _list.particleSystems) {
        if (!camera.layers.contains(system->object().layer())) continue;
        const Mesh& quads = system->buildQuads(camera.object().rotation());
        _particles.push_back({&quads, system->material.get(), &inWorldSpace, quads.bounds(), system->object().layer()});
    }

    const Frustum frustum(view.toClip);
    _visible.clear();
    // The fine finish lights every pixel by itself.
    const bool lightsWholes = _finish == Finish::economy && !lights.brightestFirst().empty();
    // Whether the things being collected may be lit: a whole group mostly lies beyond every light's reach.
    bool lit = lightsWholes;
    const auto collect = [&](Drawable& drawable) {
        drawable.seen = camera.layers.contains(drawable.layer) && frustum.sees(drawable.bounds);
        if (!drawable.seen) return;
        drawable.pointLight = lit ? lights.on(drawable.bounds) : Vec3(0.f);
        _visible.push_back(&drawable);
    };
    for (const DrawableGroup& group : _list.groups) {
        const std::span members = std::span(_list.drawables).subspan(group.first, group.count);
        if ((group.layers.bits & camera.layers.bits) == 0 || frustum.missesWhole(group.bounds)) {
            for (Drawable& drawable : members) drawable.seen = false;
            continue;
        }
        lit = lightsWholes && lights.mayReach(group.bounds);
        if (frustum.holdsWhole(group.bounds)) {
            // The group's box is finite and around all of its members that hold no NaN, so those are all seen, and the
            // rest, as a NaN is, by no view.
            for (Drawable& drawable : members) {
                const Vec3 low = drawable.bounds.min, high = drawable.bounds.max;
                const bool holdsNaN = low.x != low.x || low.y != low.y || low.z != low.z || high.x != high.x ||
                                      high.y != high.y || high.z != high.z;
                drawable.seen = camera.layers.contains(drawable.layer) && !holdsNaN;
                if (!drawable.seen) continue;
                drawable.pointLight = lit ? lights.on(drawable.bounds) : Vec3(0.f);
                _visible.push_back(&drawable);
            }
        } else {
            for (Drawable& drawable : members) collect(drawable);
        }
    }
    lit = lightsWholes;
    for (Drawable& drawable : _particles) collect(drawable);

    sortVisible(camera, view);
}

void Renderer::sortVisible(const Camera& camera, const View& view) {
    // These kept, with their room, from frame to frame.
    static Numbering numbers;
    static std::vector<Keyed> solid, sorted, merged;
    /// The queue and number of each material of a solid thing, in the order met.
    static std::vector<std::pair<int, int>> materials;
    static std::vector<std::size_t> rankOf;
    numbers.clear(_visible.size() * 2);
    solid.clear();
    sorted.clear();
    materials.clear();
    // Neighbours in hierarchy order mostly share their material and often their mesh, which then keep their numbers.
    const Material *lastMaterial = nullptr, *queueOf = nullptr;
    const Mesh* lastMesh = nullptr;
    int lastMaterialNumber = 0, lastMeshNumber = 0, queue = 0;
    for (std::size_t i = 0; i < _visible.size(); ++i) {
        const Drawable& drawable = *_visible[i];
        if (drawable.material != queueOf) queue = (queueOf = drawable.material)->queue();
        // A target has no depth buffer, so there even solid things are painted far to near.
        if (queue < renderQueue::firstSorted && !camera.target) {
            if (drawable.material != lastMaterial) {
                const int numbered = numbers.count();
                lastMaterialNumber = numbers.of(drawable.material);
                if (numbers.count() > numbered) materials.emplace_back(queue, lastMaterialNumber);
            }
            if (drawable.mesh != lastMesh) lastMeshNumber = numbers.of(drawable.mesh);
            lastMaterial = drawable.material;
            lastMesh = drawable.mesh;
            solid.push_back({queue, lastMaterialNumber, lastMeshNumber, i, &drawable});
        } else {
            const int depth = roundToInt(dot(drawable.bounds.center(), Vec3(view.toViewer)) * depthStepsPerUnit);
            sorted.push_back({queue, depth, 0, i, &drawable});
        }
    }
    // Solid things by queue, material and mesh, each numbered from 0 in the order first met: counted into place, mesh
    // first, since a count keeps the order of equals. A material is in one queue, so one count by its rank among the
    // materials, ordered by queue and then by number, orders by both. The rest by queue and depth, and both by their
    // place in the list where all that is equal.
    std::ranges::sort(materials);
    rankOf.resize(static_cast<std::size_t>(numbers.count()));
    for (std::size_t rank = 0; rank < materials.size(); ++rank)
        rankOf[static_cast<std::size_t>(materials[rank].second)] = rank;
    countingSort(solid, merged, static_cast<std::size_t>(numbers.count()),
                 [](const Keyed& keyed) { return static_cast<std::size_t>(keyed.third); });
    countingSort(solid, merged, materials.size(),
                 [](const Keyed& keyed) { return rankOf[static_cast<std::size_t>(keyed.second)]; });
    std::ranges::sort(sorted, [](const Keyed& a, const Keyed& b) {
        return std::tie(a.queue, a.second, a.place) < std::tie(b.queue, b.second, b.place);
    });
    // A queue holds solid things only or sorted things only.
    merged.clear();
    std::ranges::merge(solid, sorted, std::back_inserter(merged), {}, &Keyed::queue, &Keyed::queue);
    std::ranges::transform(merged, _visible.begin(), &Keyed::drawable);
}

void Renderer::drawShadowMap(const Camera& camera, const View& view) {
    const Frustum frustum(view.toClip);
    _silhouettes.clear();
    // Neighbours often share their mesh, and so its silhouette.
    const Mesh *lastCasterMesh = nullptr, *lastSilhouette = nullptr;
    for (const DrawableGroup& group : _list.groups) {
        // The shadows of a group fall within the shadow of the box around it, found when one is needed.
        std::optional<bool> groupMissed;
        for (const Drawable& drawable : std::span(_list.drawables).subspan(group.first, group.count)) {
            if (!drawable.castsShadows || !camera.layers.contains(drawable.layer)) continue;
            // What the camera sees casts its shadow into the view, since the box with its shadow holds its own.
            if (!drawable.seen) {
                if (!groupMissed) groupMissed = frustum.missesWhole(withShadow(group.bounds, view.toSun));
                if (*groupMissed || !frustum.sees(withShadow(drawable.bounds, view.toSun))) continue;
            }
            if (drawable.mesh != lastCasterMesh)
                lastSilhouette = &Batcher::silhouetteOf(*(lastCasterMesh = drawable.mesh));
            _silhouettes.emplace_back(drawable).mesh = lastSilhouette;
        }
    }
    _casters.clear();
    for (const Drawable& silhouette : _silhouettes) _casters.push_back(&silhouette);
    // A depth map is the same whatever order its casters come in. The copies of a mesh that is drawn instanced go
    // first, side by side, and the rest stay in hierarchy order, in which they change little from frame to frame, so
    // that their merged streams are kept rather than rearranged.
    // Placed group by group rather than sorted, since only the groups need an order.
    struct MeshGroup {
        const Mesh* mesh;
        std::size_t count = 0, next = 0;
    };
    static Numbering numbers;  // these kept, with their room, from frame to frame
    static std::vector<MeshGroup> groups;
    static std::vector<std::size_t> groupOf;
    static std::vector<const Drawable*> placed;
    numbers.clear(_casters.size());
    groups.clear();
    groupOf.clear();
    const Mesh* lastMesh = nullptr;
    std::size_t number = 0;
    for (const Drawable* caster : _casters) {
        // Neighbours often share their mesh, and so its number.
        if (caster->mesh != lastMesh) number = static_cast<std::size_t>(numbers.of(lastMesh = caster->mesh));
        if (number == groups.size()) groups.push_back({caster->mesh});
        ++groups[number].count;
        groupOf.push_back(number);
    }
    const auto instanced = [](const MeshGroup& group) {
        return group.mesh->vertices().size() * group.count >= Batcher::fewestInstancedVertices;
    };
    std::size_t rest = 0;
    for (MeshGroup& group : groups)
        if (instanced(group)) group.next = std::exchange(rest, rest + group.count);
    placed.resize(_casters.size());
    for (std::size_t i = 0; i < _casters.size(); ++i) {
        MeshGroup& group = groups[groupOf[i]];
        placed[instanced(group) ? group.next++ : rest++] = _casters[i];
    }
    _casters.swap(placed);

    std::optional<ShadowMap>& map = _device->shadowMap;
    if (map->size != shadowMapSize()) map.emplace(shadowMapSize());
    Destination{map->framebuffer, {map->size, map->size}}.bind();
    clear(GL_DEPTH_BUFFER_BIT, {});
    setView({.toClip = view.toShadowClip});
    _device->programs.use(_device->shadowCaster, false);
    _device->batcher.startPass(MemberOrder::any);
    _device->batcher.draw(_casters);
}

void Renderer::drawConsole() {
    const Vec2 size(display::width(), display::height());
    const console::Overlay& overlay = console::buildOverlay(size);
    const Drawable drawable{&overlay.mesh, &overlay.material, &inWorldSpace};
    clear(GL_DEPTH_BUFFER_BIT, {});
    setView({.toClip = glm::ortho(0.f, size.x, size.y, 0.f)});
    _device->batcher.startPass();
    drawInOrder(std::array{&drawable});
}

void Renderer::setView(const View& view) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _device->viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void Renderer::drawInOrder(std::span<const Drawable* const> drawables) {
    while (!drawables.empty()) {
        const Drawable& first = *drawables.front();
        const auto end = std::ranges::find_if(drawables, [&](const Drawable* next) {
            return next->material != first.material || next->receivesShadows != first.receivesShadows;
        });
        _device->programs.use(*first.material, first.receivesShadows);
        _device->batcher.draw({drawables.begin(), end});
        drawables = {end, drawables.end()};
    }
}

}  // namespace engine
