#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "heroes/card_warning.hpp"
#include "heroes/hero_path.hpp"
#include "heroes/hero_voice.hpp"
#include "units/armour.hpp"
#include "units/unit.hpp"

class GE_BaseActiveAbility;
class GE_BasePassiveSkill;
class GE_DefenderMine;
class GE_HeroDataFile;
class GE_LandMine;
class GE_RepairGun;
class UIO_HeroCard;

/// A soldier of the player's squad; also a villain, a scientist's clone, or the model in a menu.
/// After `init` its creator sets `datafile` and the health, then calls `initEquipment` and `initSkills`.
class GE_BaseHero : public GE_BaseUnit {
public:
    using Abilities = std::vector<std::shared_ptr<GE_BaseActiveAbility>>;

    /// The one hero in a menu that makes small talk.
    static inline Ref<GE_BaseHero> inspectedHero;

    /// A hero of no class, which templates turn into one of the seven.
    GE_BaseHero() : GE_BaseHero({ENUM_HeroClass::UNUSED, 0.001f, 1.f, {}}) {}
    static void describe(engine::Fields<GE_BaseHero>& fields);
    void init() override;
    void update() override;
    void destruct() override;

    // Setting up
    /// Mounts the record's weapon and armour. A piece that no longer exists is replaced in the record, for good.
    virtual void initEquipment();
    /// For a recruit yet to be hired, who owns nothing: the first weapon and the suit of its class, for show.
    void equipClassDefaults();
    void initSkills(bool onlyPassives);
    void addPassiveSkill(const std::shared_ptr<GE_BasePassiveSkill>& skill, int rank);
    void addHeroAbility(const std::shared_ptr<GE_BaseActiveAbility>& ability, int rank);
    /// Takes the place of `initEquipment`.
    void initVillain();
    /// When the drop-in lands.
    void finaliseDeploy();
    void createShadow() override;
    /// Sat down and dazed, at once: how a panel shows a hero who has fallen.
    void showKnockedOut();
    void setWeapon(GE_BaseWeapon* weapon, SceneObject* parent) override;
    void setArmour(GE_BaseArmour* armour) override;
    /// Each piece replaces the one whose name ends alike, after the last '_'.
    void swapArmour(std::span<const Ref<engine::MeshRenderer>> pieces, const engine::MaterialPtr& material);
    void swapMaterialOnMeshPieceByName(const engine::MaterialPtr& material, std::string_view pieceName);
    /// In the order in which the record learnt them.
    const Abilities& getActiveAbilities() const { return _activeAbilities; }

    // What armour and skills change
    void applyBonusArmourStat(ENUM_armourBonusStat stat, float value);
    void augmentWpnDamage(float factor);
    void augmentWpnRange(float factor);
    void augmentWpnAOE(float extra);
    void setPointBlankBonusOnWeapon(float extra);
    void setAirDamageBonus(float bonus);
    void augmentHealSpeed(float factor);
    void augmentRepairRadius(float factor) { _repairRadius *= factor; }
    void augmentCloneTimer(float factor) { _cloneTimer *= factor; }

    // Orders and combat
    /// Finds a path; the unit's own goal follows it from the next update.
    void setTargetPosition(Vec3 destination) override;
    const HeroPath& path() const { return _path; }
    void runAIDecisionsNextFrame();
    /// By its record, so from the fatal hit on and before the unit itself dies.
    bool isDead() const override;
    bool isHero() const override { return true; }
    bool isValidAggressionTarget() const override;
    void dealDamage(float amount, dmgType type, GE_BaseUnit* source) override;
    void killUnit(GE_BaseUnit* killer) override;
    Vec3 GetAffectorIconHeight() const override { return {0.f, 150.f, 0.f}; }
    void onContact(SceneObject& other) override;
    void setDefenderMine(GE_DefenderMine* drone);
    void addLandMineToList(GE_LandMine* mine);
    void removeLandMineFromList(GE_LandMine* mine);

    // Voice
    QVSoundObj* triggerGreetingSound(int overrideIndex) { return _voice.greet(overrideIndex); }
    QVSoundObj* triggerAwatingOrderSound() { return _voice.sayIfChannelFree(HeroVoice::Line::awaitOrder); }
    QVSoundObj* triggerVictorySound() { return _voice.say(HeroVoice::Line::victory); }
    void triggerDefeatSound() { _voice.say(HeroVoice::Line::defeat); }
    void triggerAffirmativeOrderSound() { _voice.acknowledgeOrder(); }
    void triggerAfterKillingSound() { _voice.onKill(); }
    virtual void triggerUsePowerSound(const GE_BaseActiveAbility& ability);

    /// A clone shares its source's.
    std::shared_ptr<GE_HeroDataFile> datafile;
    Ref<UIO_HeroCard> heroCard;
    Ref<QVBaseObject> uiSelectedCylinder;
    Ref<SceneObject> handR;
    bool hasAbilitiesInUI = false;
    bool doHeroAI = false;
    bool doVillainAI = false;
    bool isVillain = false;
    bool isClone = false;
    bool hasCloneExpiry = true;
    bool cloneOnDeath = false;

    // Extra shares of a mission's winnings
    float xpMultiplier = 0.f;
    float coinMultiplier = 0.f;
    float buildMoneyMultiplier = 0.f;

    float skillRadiusModifier = 1.f;
    float skillDurationModifier = 1.f;
    float skillCooloffModifier = 1.f;

    /// The share of a tower's health that the gun restores in a sixtieth of a second.
    float repairSpeed;
    float repairGunMedicLevel = 0.f;
    float repairGunBlackhatLevel = 0.f;
    float repairGunChainLevel = 0.f;

protected:
    struct PowerSound {
        std::string_view ability;
        std::string_view sound;
    };
    /// What a class differs in without code of its own.
    struct Traits {
        ENUM_HeroClass heroClass;
        float repairSpeed;
        float shadowScale;
        std::vector<PowerSound> powerSounds;
    };
    /// The animator states that the weapon in hand calls for.
    struct Stance {
        std::uint32_t idleHash;
        std::uint32_t moveHash;
        std::uint32_t shootHash;
    };

    explicit GE_BaseHero(const Traits& traits);

    virtual void resolvePathToLocation(Vec3 destination) { _path.resolve(destination); }
    // A class may take over a decision by returning true; none does. A villain asks only the first.
    virtual bool runAICircitB() { return false; }
    virtual bool runAICircitC() { return false; }
    /// At once, so that a hero in a menu is not seen fading out of the wrong pose.
    void takeStance(std::string_view flag, const Stance& stance);
    void setAnimatorFlag(std::string_view flag, bool value);
    void triggerSpecialCaseChatter(std::string_view soundName);

    void installDefaultWeapon() override {}
    void resetFrameBonuses() override {}
    void updateTotalTargets() override;
    void sortNearbyTargetsList() override;
    bool canAttack() override;
    void setBaseDisplay() override;
    void setAttackDisplay(bool rewind) override;
    void setIdleDisplay() override;
    void setMovementDisplay() override;

    Ref<engine::Animator> topAnim;
    Ref<engine::Animator> bottomAnim;
    Stance _stance;
    HeroVoice _voice;
    HeroPath _path{*this};

private:
    enum class Activity { standing, running, shooting, repairing };

    // hero.cpp
    void updateAbilities();
    void applyOngoingPassives();
    void followPath();

    // hero_equipment.cpp
    void equipWeapon();
    void replaceMissingWeapon();
    void adoptStanceFor(const GE_BaseWeapon& weapon);
    void equipArmour();
    void replaceMissingArmour();
    void wearClassSuit(const std::string& className);
    void dressInArmour();
    GE_BaseWeapon* weaponToAugment(std::string_view context);
    void shortenCooldowns(float share);

    // hero_ai.cpp
    void updateAI();
    void decideWhenDue(void (GE_BaseHero::*decide)());
    void runHeroAI();
    void runVillainAI();
    bool runAICircitA();
    float runAILogic_retreat();
    float runAILogic_moveByDirection(Vec3 direction, float distance);
    Vec3 directionAwayFromThreats();
    void preferEnemiesAtHQ();
    bool isIdleMoveDue();
    Vec3 chooseIdlePoint();
    void rememberThreat(GE_BaseUnit& source);
    void forgetOldThreats();

    // hero_death.cpp
    void beginDying();
    void disarmAbilities();
    void updateDeathSequence();
    void burstApart();
    void updateClone();
    void detonateClone(GE_BaseUnit* killer);

    // hero_repair.cpp
    void createRepairGun();
    void regenerate();
    void updateRepairGun();
    void seekRepairTargets();
    GE_BaseUnit* nearestPatient() const;
    GE_LandMine* nearestUnchargedMine() const;
    Vec3 repairPoint() const;
    void emitRepairBeam();
    void mend(GE_BaseUnit& patient);
    void chargeMine(GE_LandMine& mine);
    void aimRepairGun();
    void drawRepairGun();
    void holsterRepairGun();
    void scaleRepairGunToward(float scale);
    void stopRepairSound();

    // hero_display.cpp
    void showActivity(Activity activity, float playbackSpeed);
    void turnLegsAfterAim();
    void poseForMenu();

    Traits _traits;
    Ref<SceneObject> bottomPivot;
    Ref<SceneObject> handL;
    float moveAnimSpeed = 1.f;
    /// Frames spent in the shooting pose.
    float _attackAnimBuffer = 0.f;
    float _timeSinceLastPathResolve = 0.f;
    CardWarning _cardWarning;

    Abilities _activeAbilities;
    std::vector<std::shared_ptr<GE_BasePassiveSkill>> _passiveSkills;
    Ref<GE_DefenderMine> _defenderMine;
    std::vector<Ref<GE_LandMine>> _deployedLandMines;

    float _aiDecisionTimer = 0.f;
    float _aiIdlePathTimer = 0.f;
    float _aiIdlePathThreshhold = 3.f;
    /// Oldest first.
    std::vector<Ref<GE_BaseUnit>> _recentThreats;
    float _recentThreatsPurgeTimer = 0.f;
    Ref<GE_BaseUnit> _nearestThreat;
    Ref<GE_BaseUnit> _unitLastAttackedBy;
    float _lastAttackedTimer = 0.f;

    /// Real seconds; above 0 while dying.
    float _deathSequence = 0.f;
    bool _deathSequenceFlash = false;
    float _cloneTimer = 480.f;
    float _kamikazetimer = 0.f;

    float _healSpeed = 1.f;
    float _healTimer = 0.f;
    Ref<GE_RepairGun> _repairGun;
    QVSoundObj* _repairSound = nullptr;
    Ref<GE_BaseUnit> _repairTarget;
    Ref<GE_LandMine> _repairTargetSpecial;
    float _repairRadius = 300.f;
    float _repairTowerSeekTimer = 0.f;
    bool _repairingTarget = false;
    bool _repairingTargetAndEmittingRepairJuice = false;
};
