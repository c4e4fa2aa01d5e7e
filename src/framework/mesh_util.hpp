#pragma once
#include "framework/vocabulary.hpp"

/// Tints by vertex colours. An object without a mesh is left alone; with `maskAlpha` each vertex keeps its alpha.
/// A mesh that has no colours yet starts from clear black.
namespace QVMeshUtil {

void setMeshColor(engine::MeshRenderer* mf, Color c, bool maskAlpha = false);
void setMeshColorOnObject(SceneObject& inObj, Color c, bool maskAlpha = false);
void setRecursiveMeshColorOnAllObjectsIn(SceneObject& inObj, Color c, bool maskAlpha = false);
void multiplyMeshColor(engine::MeshRenderer* mf, Color c);
void multiplyMeshColorOnObject(SceneObject& inObj, Color c);

/// Moves a quad's window on its texture by `shift` times its size, then scales it about its centre.
void shiftThenScaleUVs(SceneObject& inObj, Vec2 shift, Vec2 scale);

}  // namespace QVMeshUtil
