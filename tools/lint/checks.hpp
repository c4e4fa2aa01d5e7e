#pragma once

// Each check logs an error for every mistake that it finds.
namespace lint {

void checkShaders();
void checkMaterials();
void checkTemplates();
void checkSheets();

}  // namespace lint
