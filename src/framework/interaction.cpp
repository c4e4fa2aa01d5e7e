/*
 * Gives touchable objects their response to a press or hover, as a tint on the mesh or a swelling
 * button, and decides when a release counts as a click.
 */
#include "framework/interaction.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "framework/mesh_util.hpp"

namespace {

constexpr float pressedBrightness = 0.5f;
constexpr float hoveredBrightness = 0.8f;
/// A press swells the button within a tenth of a second.
constexpr float swellSpeed = 10.f;

}  // namespace

void QVUIInteractionHoverEffect::apply(interactionPhase phase, HoverPhase hover) const {
    // Shades start from `defaultColor`, not the mesh's present colour, so repeated presses don't
    // darken it further.
    const auto shade = [this](float brightness) {
        QVMeshUtil::setMeshColor(target, (defaultColor * brightness).withAlpha(defaultColor.a));
    };
    // The phase is tested before the hover, so a press that arrives with `Enter` gets the pressed
    // shade.
    if (phase == interactionPhase::down) {
        shade(pressedBrightness);
    } else if (phase == interactionPhase::up || phase == interactionPhase::upOutside || hover == HoverPhase::Exit) {
        shade(1.f);
    } else if (hover == HoverPhase::Enter) {
        shade(hoveredBrightness);
    }
}

QVUIInteraction QVUIInteraction::release(int intVal, std::string stringVal) {
    QVUIInteraction interaction;
    interaction.currentPhase = interactionPhase::up;
    interaction.intVal = intVal;
    interaction.stringVal = std::move(stringVal);
    return interaction;
}

bool QVUIInteraction::pressButton(float pressScale, QVBaseObject* swelling) const {
    // A release with `canClick` off neither acts nor shrinks the button, which then waits for a
    // hover exit.
    const bool clicked = isUp() && canClick;
    if (swelling && (clicked || hoverPhase == HoverPhase::Exit)) swelling->ScaleToBase();
    if (swelling && isDown()) swelling->ScaleBtn(pressScale, swellSpeed);
    return clicked;
}
