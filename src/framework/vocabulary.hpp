#pragma once
#include "engine/math/color.hpp"
#include "engine/scene/scene_object.hpp"

// The engine's names that appear on nearly every line of the game.
using engine::Color;
using engine::Quat;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace engine {
class Animator;
class BoxCollider;
class Camera;
class Light;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
class Template;
class Texture;
struct Material;
struct Shader;
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using TexturePtr = std::shared_ptr<Texture>;
}  // namespace engine
