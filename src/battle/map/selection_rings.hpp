#pragma once
#include <vector>

#include "framework/vocabulary.hpp"

class GE_BaseUnit;
class QVBaseObject;
class QVCoreSystem;

/// The rings under the selected units, and the ring that shows the range of a single selected unit.
class SelectionRings {
public:
    void startLevel(QVCoreSystem& map);
    void update(QVCoreSystem& map, const std::vector<Ref<GE_BaseUnit>>& selection);

    Vec3 ringScale{1.f};

private:
    void updateUnitRings(QVCoreSystem& map, const std::vector<Ref<GE_BaseUnit>>& selection);
    void updateRangeRing(const std::vector<Ref<GE_BaseUnit>>& selection);

    std::vector<Ref<QVBaseObject>> _selectionRings;
    Ref<QVBaseObject> _unitRangeDisplay;
};
