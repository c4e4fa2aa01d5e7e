/*
 * Paints a set of meshes in one flat colour as the element is selected, deselected or held down,
 * and takes its size and touch area from optional linked objects. Selection goes through the
 * virtual setColor, so a subclass can replace the look while the selected flag is still kept.
 */
#include "hud/cards/selectable_element.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"

using Element = UIO_BaseSelectableHUDElement;

ENGINE_COMPONENT(UIO_BaseSelectableHUDElement);

void Element::describe(engine::Fields<Element>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("colorSwapMeshes", &Element::colorSwapMeshes);
    fields.optional("hitBoxParent", &Element::hitBoxParent);
    fields.optional("boundsObj", &Element::boundsObj);
    fields.optional("selectedColor", &Element::selectedColor);
    fields.optional("deselectedColor", &Element::deselectedColor);
    fields.optional("downColor", &Element::downColor);
}

float Element::w() const {
    return boundsObj ? boundsObj->bounds().size().x : _w;
}

float Element::h() const {
    return boundsObj ? boundsObj->bounds().size().y : _h;
}

engine::BoxCollider* Element::addCustomBoxCollider() {
    _hitBox = &(hitBoxParent ? *hitBoxParent : object()).add<engine::BoxCollider>();
    return _hitBox;
}

void Element::setColor(Color inColor) {
    // A repeat of the held colour stops here and spares the meshes a rewrite. The held colour
    // starts as clear, so a first call with clear paints nothing either.
    if (std::exchange(_currentColor, inColor) == inColor) return;
    for (const Ref<engine::MeshRenderer>& renderer : colorSwapMeshes)
        if (renderer) std::ranges::fill(renderer->ownMesh().editColors(), inColor);
}

void Element::setSelected() {
    setColor(selectedColor);
    _isSelected = true;
}

void Element::setDeselected() {
    setColor(deselectedColor);
    _isSelected = false;
}

void Element::setEnabled(bool val) {
    if (std::exchange(_enabled, val) != val && _hitBox) _hitBox->setEnabled(val);
}
