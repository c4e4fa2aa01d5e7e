#pragma once
#include "playtest/driver.hpp"

namespace playtest {

/// Opens what no touch reaches: "devMenu", "researchLab", "cloud" (on the save-slot screen) or "displaySettings".
void openDormant(Driver& driver, const std::string& what);

}  // namespace playtest
