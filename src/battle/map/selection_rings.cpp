/*
 * Keeps a pool of ring objects matched by index to the current selection, plus one range ring made
 * when the level starts. startLevel has to run before update, or no range ring appears. Each
 * update resizes the pool, moves the wanted rings to their units and then places or hides the
 * range ring.
 */
#include "battle/map/selection_rings.hpp"

#include "data/assets.hpp"
#include "framework/core_system.hpp"
#include "units/unit.hpp"

namespace {

constexpr float unitRingHeight = 0.2f;
constexpr float rangeRingHeight = 1.1f;
constexpr float rangeRingModelDiameter = 100.f;
/// Drawn a little tight, so that whatever is inside the ring really is in range.
constexpr float shownShareOfRange = 0.98f;

}  // namespace

void SelectionRings::startLevel(QVCoreSystem& map) {
    _selectionRings.clear();
    _unitRangeDisplay = map.createObjectFromPrefab(BRAXOAssets::instance->ui_rangeDisplay);
    _unitRangeDisplay->object().setActive(false);
}

void SelectionRings::update(QVCoreSystem& map, const std::vector<Ref<GE_BaseUnit>>& selection) {
    updateUnitRings(map, selection);
    updateRangeRing(selection);
}

void SelectionRings::updateUnitRings(QVCoreSystem& map, const std::vector<Ref<GE_BaseUnit>>& selection) {
    // Surplus rings go from the back. A slot may be empty, since a ring is made only once a unit
    // in that slot wants one.
    while (_selectionRings.size() > selection.size()) {
        if (_selectionRings.back()) _selectionRings.back()->destruct();
        _selectionRings.pop_back();
    }
    _selectionRings.resize(selection.size());

    for (std::size_t i = 0; i < selection.size(); ++i) {
        Ref<QVBaseObject>& ring = _selectionRings[i];
        // A slot belongs to a place in the selection, not to a unit, so a ring left by one unit is
        // moved or hidden for the next.
        const bool wanted = selection[i] && selection[i]->showSelectionRing;
        if (wanted && !ring) ring = map.createObjectFromPrefab(BRAXOAssets::instance->ui_selectionRingUnit);
        if (ring) ring->object().setActive(wanted);
        if (!wanted) continue;
        ring->object().setLocalScale(ringScale);
        ring->object().setPosition(selection[i]->position() + Vec3(0.f, unitRingHeight, 0.f));
    }
}

void SelectionRings::updateRangeRing(const std::vector<Ref<GE_BaseUnit>>& selection) {
    if (!_unitRangeDisplay) return;
    SceneObject& ring = _unitRangeDisplay->object();
    const GE_BaseUnit* unit = selection.size() == 1 ? selection.front().get() : nullptr;
    ring.setActive(unit != nullptr);
    if (!unit) return;
    // An attack radius of 300 gives 300 * 0.98 / 100 * 2 = 5.88, a ring 588 across.
    ring.setLocalScale(unit->attackRadius() * shownShareOfRange / rangeRingModelDiameter * 2.f);
    ring.setPosition({unit->x(), rangeRingHeight, unit->z()});
}
