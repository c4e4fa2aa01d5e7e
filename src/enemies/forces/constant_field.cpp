/*
 * Runs a dome that applies one effect per frame to the units within its radius. A survey once a
 * second gathers candidates with a margin, and each frame the exact radius picks from them, so the
 * full unit lists are walked only at survey time. While its lifespan lasts, the field grows and a
 * reveal value climbs. Afterwards that value sinks, and dropping below zero destroys the field.
 * Vertex colours follow the same value.
 */
#include "enemies/forces/constant_field.hpp"

#include <algorithm>

#include "enemies/enemy.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_DynamicForce_ConstantField);

namespace {

constexpr float domeMeshRadius = 12.5f;
/// On the squared radius. Units within it are watched until the next survey, a second later.
constexpr float surveyMargin = 1.5f;

}  // namespace

void GE_DynamicForce_ConstantField::describe(engine::Fields<GE_DynamicForce_ConstantField>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("mf", &GE_DynamicForce_ConstantField::mf);
}

void GE_DynamicForce_ConstantField::init() {
    QVBaseObject::init();
    if (mf) _originalMesh = mf->sharedMesh();
    object().setLocalScale(_fieldScale);
}

void GE_DynamicForce_ConstantField::refresh() {
    QVBaseObject::refresh();
    ++_useCount;
    _exitVal = 0.f;
    _radius = defaultRadius;
    _fieldScale = startingScale;
    object().setLocalScale(_fieldScale);
    // The scrolling and the reveal write into the field's own mesh, so a reused field goes back to
    // the modelled one here.
    if (mf) mf->setSharedMesh(_originalMesh);
    // No reveal value between 0 and 1 equals -1, so the next update is certain to recolour the
    // dome.
    _shownExitVal = -1.f;
}

void GE_DynamicForce_ConstantField::update() {
    QVBaseObject::update();
    doFX();
    nearTargetsTimer += QVTime::deltaTime;
    if (nearTargetsTimer > 1.f) {
        nearTargetsTimer = 0.f;
        updateNearbyUnits();
    }
    actOnUnitsInside();
    age();
    if (mf && _exitVal != _shownExitVal) reveal();
    object().setLocalScale(_fieldScale);
}

void GE_DynamicForce_ConstantField::updateNearbyUnits() {
    // The margin applies to the square, so at a radius of 310 the survey reaches about 310 * 1.22
    // = 380.
    const auto survey = [this](const UnitList& units) {
        for (GE_BaseUnit* unit : units)
            if (unit && engine::sqrDistance(unit->position(), position()) < surveyMargin * square(_radius))
                _nearbyUnits.push_back(unit);
    };
    _nearbyUnits.clear();
    if (fieldType != ENUM_FieldType::cloak) return survey(unitManager().getEnemies());
    survey(unitManager().getHeroes());
    survey(unitManager().getTowers());
}

void GE_DynamicForce_ConstantField::actOnUnitsInside() {
    // The list can be up to a second old, so each entry is tested for null and measured again.
    for (auto entry = _nearbyUnits.rbegin(); entry != _nearbyUnits.rend(); ++entry)
        if (GE_BaseUnit* unit = *entry; unit && engine::sqrDistance(unit->position(), position()) < square(_radius))
            applyUnitEffect(unit);
}

void GE_DynamicForce_ConstantField::applyUnitEffect(GE_BaseUnit* unit) const {
    switch (fieldType) {
    case ENUM_FieldType::cloak:
        if (unit->isHero() || unit->isTower()) unit->goInvisible(1.f);
        break;
    case ENUM_FieldType::enemyCloak:
        if (!unit->isCloaked() && dynamic_cast<GE_BaseEnemy*>(unit)) unit->goInvisible(1.f);
        break;
    case ENUM_FieldType::disruption: unit->disrupt(); break;
    case ENUM_FieldType::quantum: {
        // Damage is set per sixtieth of a second, and deltaP scales it to the real frame length.
        const float perFrame = GE_GameConst::getSkillVal_quantumFieldDMG() +
                               GE_GameConst::getSkillVal_quantumFieldDMGInc() * static_cast<float>(fieldRank);
        unit->dealDamage(perFrame * QVTime::deltaP, dmgType::energy, nullptr);
        break;
    }
    }
}

void GE_DynamicForce_ConstantField::age() {
    lifeSpan -= QVTime::deltaTime;
    if (lifeSpan >= 0.f) {
        _exitVal = std::min(_exitVal + 0.01f, 1.f);
        // At a radius of 310 the scale heads for 310 / 12.5 = 24.8.
        ease(_fieldScale, _radius / domeMeshRadius, 0.1f);
        return;
    }
    // Fading from 1 takes about 200 updates, twice as many as the rise.
    _exitVal -= 0.005f;
    if (_exitVal < 0.f) destruct();
}

void GE_DynamicForce_ConstantField::doFX() {
    if (!mf) return;
    if (fieldType != ENUM_FieldType::disruption) {
        float& scroll = mf->ownMaterial().textureOffset.y;
        scroll = std::fmod(scroll + (fieldType == ENUM_FieldType::quantum ? 0.005f : 0.001f), 1.f);
        return;
    }
    // Each meridian scrolls at a pace of its own, which winds the pattern up.
    std::vector<Vec2>& uvs = mf->ownMesh().editUvs();
    for (std::size_t i = 0; i < uvs.size(); ++i) {
        // U is taken from the modelled mesh so that the sine does not pile up, while V builds on
        // its last value.
        const float modelledU = _originalMesh->uvs()[i].x;
        uvs[i] = {modelledU + std::sin(uvs[i].y * 0.01f), uvs[i].y - (modelledU * 0.005f + 0.005f)};
    }
}

void GE_DynamicForce_ConstantField::reveal() {
    _shownExitVal = _exitVal;
    std::vector<Color>& colors = mf->ownMesh().editColors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // At 0.5, vertices up to a height of 6.25 have their full colour and those above have half
        // of it.
        const bool isRevealed = _originalMesh->vertices()[i].y / domeMeshRadius <= _exitVal;
        colors[i] = _originalMesh->colors()[i] * (isRevealed ? 1.f : _exitVal);
    }
}
