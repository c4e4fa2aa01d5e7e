#pragma once
#include <vector>

#include "framework/vocabulary.hpp"

class GE_BaseUnit;

/// Units that someone else owns. Any entry may have been removed since it was listed, and then reads as none.
using UnitList = std::vector<Ref<GE_BaseUnit>>;

inline void append(UnitList& list, const UnitList& more) {
    list.insert(list.end(), more.begin(), more.end());
}
