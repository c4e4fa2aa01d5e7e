/*
 * Holds effects that wear out by themselves: a beam, a timed object and a drifting sprite. Beam
 * and timed object keep the colour they had at init() and write a dimmed version of it to their
 * own material, so the dimming is worked out afresh in each update instead of piling up. All three
 * end in destruct().
 */
#include "enemies/effects/fading.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"

ENGINE_COMPONENT(GE_FX_EnergyDischargeLine);
ENGINE_COMPONENT(GE_FX_GenericTimedAutoDestruct);
ENGINE_COMPONENT(GE_FX_BlastWisp);
ENGINE_COMPONENT(GE_FX_EntrailPuff);

void GE_FX_EnergyDischargeLine::describe(engine::Fields<GE_FX_EnergyDischargeLine>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("fxLineMF", &GE_FX_EnergyDischargeLine::fxLineMF);
}

void GE_FX_EnergyDischargeLine::init() {
    QVBaseObject::init();
    _color = fxLineMF->sharedMaterial()->color;
}

void GE_FX_EnergyDischargeLine::refresh() {
    QVBaseObject::refresh();
    fxLineFade = 1.f;
    fxLineDeFadeAccel = 0.f;
    // Without this a reused beam would still wear the dark colour in which its last use ended.
    fxLineMF->ownMaterial().color = _color;
}

void GE_FX_EnergyDischargeLine::update() {
    QVBaseObject::update();
    if (fxLineFade <= 0.f) return destruct();
    fxLineMF->ownMaterial().color = _color * fxLineFade;
    fxLineFade -= fxLineDeFadeAccel * QVTime::deltaP;
    // The loss per step both grows by a fixed amount and compounds. With deltaP at 1 it goes 0,
    // 0.00525, 0.0108 and so on, so the fade is used up after eighteen updates and the nineteenth
    // removes the beam.
    fxLineDeFadeAccel = (fxLineDeFadeAccel + 0.005f * QVTime::deltaP) * std::pow(1.05f, QVTime::deltaP);
}

void GE_FX_GenericTimedAutoDestruct::describe(engine::Fields<GE_FX_GenericTimedAutoDestruct>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("lifespan", &GE_FX_GenericTimedAutoDestruct::lifespan);
    fields.optional("scaleBy", &GE_FX_GenericTimedAutoDestruct::scaleBy);
    fields.optional("fadeAlphaInMeshColors", &GE_FX_GenericTimedAutoDestruct::fadeAlphaInMeshColors);
    fields.optional("fadeAlphaInMeshColorsStartingAtSecRemaining",
                    &GE_FX_GenericTimedAutoDestruct::fadeAlphaInMeshColorsStartingAtSecRemaining);
    fields.optional("fadeColorInMeshColors", &GE_FX_GenericTimedAutoDestruct::fadeColorInMeshColors);
    fields.optional("fadeColorInMeshColorsStartingAtSecRemaining",
                    &GE_FX_GenericTimedAutoDestruct::fadeColorInMeshColorsStartingAtSecRemaining);
    fields.optional("mf", &GE_FX_GenericTimedAutoDestruct::mf);
}

void GE_FX_GenericTimedAutoDestruct::init() {
    QVBaseObject::init();
    if (mf) _color = mf->sharedMaterial()->color;
}

void GE_FX_GenericTimedAutoDestruct::update() {
    lifespan -= QVTime::deltaTime;
    if (lifespan < 0.f) destruct();
    if (scaleBy != 0.f) object().setLocalScale(object().localScale() + scaleBy);
    if (!mf) return;
    // With a window of 0.5 seconds and 0.2 left this gives 0.4. The clamp makes it 0 in the update
    // where the lifespan runs out, as the code carries on after destruct().
    const auto leftOf = [this](float fadeSeconds) { return engine::clamp01(lifespan / fadeSeconds); };
    // Fading the whole colour takes precedence; the alpha fade has its turn only while the colour
    // fade is off or its window has not begun.
    if (fadeColorInMeshColors && lifespan < fadeColorInMeshColorsStartingAtSecRemaining)
        mf->ownMaterial().color = _color * leftOf(fadeColorInMeshColorsStartingAtSecRemaining);
    else if (fadeAlphaInMeshColors && lifespan < fadeAlphaInMeshColorsStartingAtSecRemaining)
        mf->ownMaterial().color.a = _color.a * leftOf(fadeAlphaInMeshColorsStartingAtSecRemaining);
}

void GE_FX_BlastWisp::update() {
    QVBaseObject::update();
    // The speed drops by a twentieth in each update, so the whole drift stays under 19 times the
    // starting vel.
    vel *= 0.95f;
    object().move(vel);
    // Frames count from 0: with 8 of them, reaching frame 7 ends it.
    if (static_cast<float>(currentFrame()) >= totalFrames() - 1.f) destruct();
}
