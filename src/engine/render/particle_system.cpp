#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/render/render_list.hpp"
#include "engine/resources/fields.hpp"

namespace engine {
ENGINE_COMPONENT(ParticleSystem);

namespace {

constexpr std::size_t mostParticles = 512;

Random dice;
const ResetHook resetDice([] { dice = Random(); });

Vec3 randomDirection(ParticleSystem::Shape shape, float coneAngle) {
    using enum ParticleSystem::Shape;
    if (shape == sphere) return dice.onUnitSphere();
    const float highest = shape == ring ? 0.f : 1.f;
    const float rise = dice.range(shape == cone ? std::cos(radians(coneAngle)) : 0.f, highest);
    const float heading = dice.range(0.f, 2.f * pi);
    const float level = std::sqrt(std::max(0.f, 1.f - rise * rise));
    return {std::cos(heading) * level, rise, std::sin(heading) * level};
}

Color sample(const std::vector<Color>& gradient, float t) {
    if (gradient.empty()) return colors::white;
    const float place = clamp01(t) * static_cast<float>(gradient.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return lerp(gradient[before], gradient[std::min(before + 1, gradient.size() - 1)],
                place - static_cast<float>(before));
}

constexpr std::array<Vec2, 4> quadCorners{Vec2(0.f, 1.f), Vec2(1.f, 1.f), Vec2(0.f, 0.f), Vec2(1.f, 0.f)};

/// The corners of a quad, and their colour, from `at` on, taken into the box around the quads as they are written.
void placeQuad(Vec3* at, Color* colorAt, BoxAround& box, Vec3 center, Vec3 right, Vec3 up, Color color) {
    for (const Vec2 corner : quadCorners) {
        const Vec3 placed = center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f);
        *at++ = placed;
        box.take(placed);
        *colorAt++ = color;
    }
}

const Quat& groundPlane() {
    static const Quat plane = fromEuler(90.f, 0.f, 0.f);
    return plane;
}

/// What every quad of a system has alike, its texture's corners and the order of its own corners, for quads `from` to
/// `to`.
void frameQuads(Mesh& quads, std::size_t from, std::size_t to, Rect region) {
    std::vector<Vec2>& uvs = quads.editUvs();
    std::vector<std::uint32_t>& indices = quads.editIndices();
    uvs.resize(to * 4);
    indices.resize(to * 6);
    for (std::size_t quad = from; quad < to; ++quad) {
        for (std::size_t i = 0; i < 4; ++i)
            uvs[quad * 4 + i] = {region.x + region.width * quadCorners[i].x,
                                 region.y + region.height * quadCorners[i].y};
        const auto first = static_cast<std::uint32_t>(quad * 4);
        for (std::size_t i = 0; const std::uint32_t corner : {0, 1, 2, 1, 3, 2}) indices[quad * 6 + i++] = first + corner;
    }
}

}  // namespace

void ParticleSystem::describe(Fields<ParticleSystem>& fields) {
    fields.inherit<Component>();
    fields.required("material", &ParticleSystem::material);
    fields.optional("textureRegion", &ParticleSystem::textureRegion);
    fields.optional("burst", &ParticleSystem::burst);
    fields.optional("rate", &ParticleSystem::rate);
    fields.optional("duration", &ParticleSystem::duration);
    fields.optional("delay", &ParticleSystem::delay);
    fields.optional("lifetime", &ParticleSystem::lifetime);
    fields.optional("startSize", &ParticleSystem::startSize);
    fields.optional("startSpeed", &ParticleSystem::startSpeed);
    fields.optional("variation", &ParticleSystem::variation);
    fields.optional("shape", &ParticleSystem::shape);
    fields.optional("radius", &ParticleSystem::radius);
    fields.optional("coneAngle", &ParticleSystem::coneAngle);
    fields.optional("gravity", &ParticleSystem::gravity);
    fields.optional("drag", &ParticleSystem::drag);
    fields.optional("spin", &ParticleSystem::spin);
    fields.optional("facing", &ParticleSystem::facing);
    fields.optional("stretch", &ParticleSystem::stretch);
    fields.optional("sizeOverLife", &ParticleSystem::sizeOverLife);
    fields.optional("colorOverLife", &ParticleSystem::colorOverLife);
}

void ParticleSystem::play() {
    _particles.clear();
    _firstDeath = std::numeric_limits<float>::infinity();
    _time = _owed = 0.f;
    _emitting = _burstPending = true;
}

void ParticleSystem::update() {
    _time += clock::delta();
    if (_time >= _firstDeath) {
        std::erase_if(_particles, [this](const Particle& particle) { return _time >= particle.birth + particle.life; });
        _firstDeath = std::numeric_limits<float>::infinity();
        for (const Particle& particle : _particles) _firstDeath = std::min(_firstDeath, particle.birth + particle.life);
    }
    if (!_emitting || _time < delay) return;
    if (std::exchange(_burstPending, false)) _owed += static_cast<float>(burst);
    if (duration <= 0.f || _time <= delay + duration) _owed += rate * clock::delta();
    for (; _owed >= 1.f && _particles.size() < mostParticles; _owed -= 1.f) emit();
    // What is owed is mostly a fraction already, which the remainder would give back as it is.
    if (!(std::abs(_owed) < 1.f)) _owed = std::fmod(_owed, 1.f);
}

void ParticleSystem::emit() {
    const auto varied = [this](float value) { return value * (1.f - variation * dice.value()); };
    const float scale = std::abs(object().worldScale().x);
    const Vec3 direction = object().rotation() * randomDirection(shape, coneAngle) * scale;
    _particles.push_back({object().position() + direction * varied(radius), direction * varied(startSpeed), _time,
                          varied(lifetime), varied(startSize) * scale, spin != 0.f ? dice.range(0.f, 360.f) : 0.f,
                          dice.range(-spin, spin)});
    _firstDeath = std::min(_firstDeath, _particles.back().birth + _particles.back().life);
}

void ParticleSystem::submit(RenderList& list) {
    if (!_particles.empty() && material && material->shader) list.particleSystems.push_back(this);
}

/// Motion is a function of age, so particles that nobody looks at cost nothing.
const Mesh& ParticleSystem::buildQuads(Quat cameraRotation) {
    const Quat plane = facing == Facing::ground ? groundPlane() : cameraRotation;
    // The texture's corners and the indices stay as they were for the quads there were before, as long as the
    // texture's region does.
    const std::size_t count = _particles.size();
    const bool sameRegion = std::memcmp(&textureRegion, &_framedRegion, sizeof textureRegion) == 0;
    frameQuads(_quads, sameRegion ? std::min(count, _quads.uvs().size() / 4) : 0, count, textureRegion);
    _framedRegion = textureRegion;
    std::vector<Vec3>& vertices = _quads.editVertices();
    std::vector<Color>& colors = _quads.editColors();
    vertices.resize(count * 4);
    colors.resize(count * 4);
    Vec3* corner = vertices.data();
    Color* cornerColor = colors.data();
    BoxAround box;
    // Most neither spin nor start turned, so their angle is +0 and they all take the axes worked out here, exactly as
    // each would work them out. Any other angle, -0 among them, is worked out for its particle.
    const Vec3 unturnedRight = plane * Vec3(1.f, 0.f, 0.f), unturnedUp = plane * Vec3(-0.f, 1.f, 0.f);
    for (const Particle& particle : _particles) {
        const float age = _time - particle.birth;
        // Without drag, as most have it, nothing slows: the factor is 1 to the bit, for an age that is finite.
        const float slowing = drag != 0.f ? std::exp(-drag * age) : 1.f;
        const float travel = drag > 0.f ? (1.f - slowing) / drag : age;
        const Vec3 center = particle.origin + particle.velocity * travel - axis::up * (0.5f * gravity * age * age);
        const float size = particle.size * sizeOverLife.evaluate(age / particle.life);

        float angle = radians(particle.angle + particle.spin * age), height = size;
        if (facing == Facing::velocity) {
            const Vec2 motion(glm::conjugate(plane) * (particle.velocity * slowing - axis::up * (gravity * age)));
            angle = std::atan2(-motion.x, motion.y);
            height += length(motion) * stretch;
        }
        Vec3 right = unturnedRight, up = unturnedUp;
        if (angle != 0.f || std::signbit(angle)) {
            // At -0 these are exact too.
            const float cosine = angle == 0.f ? 1.f : std::cos(angle), sine = angle == 0.f ? angle : std::sin(angle);
            right = plane * Vec3(cosine, sine, 0.f);
            up = plane * Vec3(-sine, cosine, 0.f);
        }
        placeQuad(corner, cornerColor, box, center, right * size, up * height,
                  sample(colorOverLife, age / particle.life));
        corner += 4;
        cornerColor += 4;
    }
    _quads.foundBounds(box.box());
    return _quads;
}

}  // namespace engine
