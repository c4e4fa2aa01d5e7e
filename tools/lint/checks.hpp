#pragma once
#include "engine/engine.hpp"

// Each check logs an error for every mistake that it finds.
namespace lint {

void checkShaders();
void checkMaterials();
void checkTemplates();
void checkNames();
void checkPages();
void checkGame(engine::Engine& host);

}  // namespace lint
