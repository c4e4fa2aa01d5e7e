/*
 * Blinks a button by switching the vertex colours of its listed meshes between their originals and
 * a more transparent copy. `init` saves the originals, `update` picks the phase from a running
 * timer, and `showMuted` rewrites the meshes when that phase changes.
 */
#include "hud/wave_widgets.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"

ENGINE_COMPONENT(UIO_NextWaveBtn);
ENGINE_COMPONENT(UIO_CashWaveDisplay);

namespace {

// Of every 16 counts, 0 to 8 are bright and 9 to 15 muted.
constexpr int flashFrames = 16;
constexpr int brightFrames = 9;
constexpr float mutedAlpha = 0.8f;

}  // namespace

void UIO_NextWaveBtn::describe(engine::Fields<UIO_NextWaveBtn>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("dynamicColorMeshes", &UIO_NextWaveBtn::dynamicColorMeshes);
}

void UIO_NextWaveBtn::init() {
    QVBaseObject::init();
    // Saved in mesh order, because `showMuted` pairs the two lists by index.
    for (const Ref<engine::MeshRenderer>& renderer : dynamicColorMeshes)
        originalColors.push_back(renderer->ownMesh().colors());
}

void UIO_NextWaveBtn::update() {
    QVBaseObject::update();
    _flashTimer += QVTime::deltaP;
    showMuted(engine::truncToInt(_flashTimer) % flashFrames >= brightFrames);
}

void UIO_NextWaveBtn::showMuted(bool muted) {
    // Stores the new state and compares the old one in a single step, so the meshes are touched
    // only on a change.
    if (std::exchange(_hasMutedStateColors, muted) == muted) return;
    for (std::size_t index = 0; index < originalColors.size(); ++index) {
        // Starts from the originals each time; muting the current colours again would compound,
        // from 0.8 to 0.64 and on down.
        std::vector<Color>& colors = dynamicColorMeshes[index]->ownMesh().editColors() = originalColors[index];
        if (!muted) continue;
        for (Color& color : colors) color.a *= mutedAlpha;
    }
}

void UIO_CashWaveDisplay::describe(engine::Fields<UIO_CashWaveDisplay>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("nextWaveBtnContainer", &UIO_CashWaveDisplay::nextWaveBtnContainer);
}
