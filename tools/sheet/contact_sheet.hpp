#pragma once
#include <string>
#include <vector>

#include "engine/render/texture.hpp"

/// Throws when a family has no members.
engine::Image drawContactSheet(const std::vector<std::string>& families);
