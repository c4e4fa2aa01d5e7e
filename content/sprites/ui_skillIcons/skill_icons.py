"""One pictogram for each skill. Waves share their ripples, fields their ring and the adepts their chevrons."""
from sprites.ui_skillIcons import _motifs as m
from sprites.ui_skillIcons._pen import SHADE, fill, groove, line, motif, oval, shade, star, svg


def wave(emblem):
    return [m.WAVES, emblem]


def adept(emblem):
    return [emblem.at(-12, 0, 0.92), m.CHEVRONS.at(30, 24, 0.48)]


def printed(ground, emblem, y=0, scale=0.55, turn=0):
    return [ground, m.inked(emblem).at(0, y, scale, turn)]


def bombing(emblem):
    return [m.BOMB.shaded().at(28, -22, 0.5, 20), m.BOMB.at(-14, -6, 0.9, 20), emblem.at(24, 23, 0.54)]


ABILITIES = {
    "ShockWave": wave(m.BOLT.at(0, 0, 0.9)),
    "Berserk": [m.RAGE],
    "Rebounder": [m.SHIELD.at(-20, 2, 0.74), motif(line("M44 36L10 4L34 -24", 8), fill("M48 -42L44 -10L19 -32z")),
                  m.SPARK.at(8, 4, 0.36)],
    "HealWave": wave(m.PLUS.at(0, 0, 0.56)),
    "BerserkWave": wave(m.RAGE.at(0, 0, 0.62)),
    "Deathpocalypse": [m.BOMB.shaded().at(-34, -22, 0.52), m.BOMB.shaded().at(34, -22, 0.52),
                       m.BOMB.shaded().at(0, -28, 0.44),
                       m.SKULL.at(0, 19, 0.74)],
    "Electrobomb": bombing(m.BOLT),
    "Firebomb": bombing(m.FLAME),
    "Fragbomb": bombing(m.BURST),
    "Jetpack": [m.JETPACK],
    "SuperStrike": [m.BURST.shaded().at(-17, 19, 0.66), m.ROCKET.at(5, -5, 0.94, 225)],
    "RocketHell": [*(m.ROCKET.at(x, y, 0.5, 195) for x, y in ((-31, 16), (-2, 24), (29, 16))),
                   m.CLOUD.shaded().at(0, -23, 0.86)],
    "DefenderDrone": [m.DRONE.at(0, -12), m.SHIELD.at(0, 31, 0.38)],
    "RemoteRepair": [m.SIGNAL.shaded().at(8, -6, 0.9, 45), m.WRENCH.at(-13, 13, 0.88, 45)],
    "RepairWave": wave(m.WRENCH.at(0, 0, 0.9)),
    "ShieldDeploy": [m.SHIELD, m.inked(m.ARROW).at(0, 0, 0.55, 180)],
    "ShieldWave": wave(m.SHIELD.at(0, 0, 0.6)),
    "Ultratower": [m.TOWER.at(-6, 4, 0.84, flip=True), m.CHEVRONS.at(30, -22, 0.46)],
    "SatCannon": [motif(shade("M-10 -12L0 -20L34 32H6z")), m.BURST.at(22, 29, 0.44),
                  m.SATELLITE.at(-10, -22, 0.82, -25)],
    "AirSupport": [m.CHOPPER.at(0, -10), motif(line("M2 34L6 44M20 32L28 42M38 28L46 36", 5, SHADE))],
    "Cloak": [m.GHOST, motif(groove("M-40 12H-4M-40 22H-14M10 18H40M18 7H40", 3.5))],
    "Automark": [m.CYCLE.shaded(), m.RETICLE.at(0, 0, 0.54), motif(fill(oval(0, 0, 5)))],
    "MarkEnemy": [m.BRACKETS, m.MONSTER.at(0, 1, 0.68)],
    "CloakingField": [m.DOME.shaded(), m.GHOST.at(0, 3, 0.62)],
    "CripplingBlast": wave(m.BONE.at(0, 0, 1, 100)) + [motif(groove("M-12 -4L-4 2L3 -4L12 3", 5))],
    "DisruptionField": [m.FIELD, m.SPIRAL.at(0, -12, 0.95)],
    "Ruin": [m.MONSTER.at(0, 2, 1.05), m.CRACK],
    "Landmine": [m.BURST.shaded().at(0, -16, 0.7), m.MINE.at(0, 12)],
    "Firemine": [m.FLAME.at(0, -18, 0.66), m.MINE.shaded().at(0, 16, 0.92)],
    "AntirealityBlast": [motif(shade(star(49, 33, points=9))), m.EYE.at(0, 0, 0.8, -20)],
    "BadPotion": [m.TENTACLE.shaded().at(-22, -14, 0.66, -28, flip=True), m.TENTACLE.shaded().at(22, -14, 0.66, 28),
                  m.FLASK.at(0, 12, 0.8)],
    "Clone": [m.BOFFIN.shaded().at(20, -10, 0.76), m.BOFFIN.at(-17, 11, 0.8)],
    "QuantumField": [m.FIELD, m.ATOM.at(0, -12, 0.82)],
    "HackWave": wave(m.QUESTION.at(0, 0, 0.85)),
}

PASSIVES = {
    "ThickSkin": [m.SHIELD.at(8, 0, 0.98), m.inked(m.BURST).at(6, -2, 0.42), m.BULLET.at(-28, 24, 0.46, 55)],
    "FieldMedic": [m.MEDKIT],
    "FrontLine": [m.SOLDIER.at(0, -14, 0.76), m.BRICKS.at(0, 28, 0.95)],
    "PointBlank": [m.BURST.shaded().at(22, -10, 0.58), m.FIST.at(-10, 6, 0.84, 65)],
    "Vengeance": [m.HEART.shaded().at(0, 8, 0.92), m.CRACK.at(0, 12, 0.7), m.FLAME.at(22, -20, 0.58)],
    "BombWhisperer": [m.ROUND_BOMB, m.inked(m.HEART).at(-9, 13, 0.38), m.SPARK.at(38, -32, 0.24)],
    "Fireproof": printed(m.SHIELD, m.FLAME, -2),
    "Unstable": [m.BURST.shaded().at(0, 0, 1.04), m.SKULL.at(0, 1, 0.6, 12)],
    "NowhereToRun": [m.SNAIL.at(0, 9), m.RETICLE.at(-22, -24, 0.5)],
    "AdvRocketry1": adept(m.ROCKET.at(6, -2, 1.05, 25)),
    "AdvRocketry2": [m.ROCKET.at(0, -16, 0.92, 70), m.RANGE.shaded().at(0, 32)],
    "IncendiaryGibs": [m.FLAME.shaded().at(0, -6, 0.92), m.BONE.at(0, 22, 0.95, -18)],
    "AntiAir": [m.RETICLE.shaded(), m.BAT.at(0, 2, 0.95, -12)],
    "HqGuideAssist": [m.HQ.shaded().at(-18, 16, 0.66), m.ROCKET.at(20, -18, 0.68, 55)],
    "GotBack": [m.ROCKET.at(4, -26, 0.72, 80), m.SOLDIER.shaded().at(24, 22, 0.56), m.SOLDIER.at(-22, 22, 0.58)],
    "Mechanic": [m.GEAR.shaded(), m.WRENCH.at(0, 0, 1.1, 45)],
    "AutoShield": [m.CYCLE.shaded(), m.SHIELD.at(0, 1, 0.56)],
    "RepairRange": [m.WRENCH.at(0, -18, 0.98, 90), m.RANGE.shaded().at(0, 30)],
    "SurgeArrest": [m.PLUG],
    "MgAdept": [m.MACHINE_GUN.at(0, -14, 1, -14), m.CHEVRONS.at(30, 28, 0.44)],
    "Ultramechanic": [motif(line("M-28 20L-14 -2L-6 8L0 -20L8 6L14 -4L28 20", 5, SHADE)),
                      m.TOWER.at(-29, 26, 0.46, flip=True),
                      m.TOWER.at(29, 26, 0.46), m.WRENCH.at(0, -29, 0.72, 90)],
    "Deadshot": [m.RETICLE.shaded(), m.SKULL.at(0, 1, 0.6)],
    "PistolGenius": [m.PISTOL.at(0, 8, 0.98, -12), m.STAR.at(27, 28, 0.42)],
    "Sneak": [m.EYE, m.SLASH.shaded()],
    "AdvancedRunner": [m.SHIELD.shaded().at(22, 0, 0.68), m.RUNNER.at(-10, 2, 0.98)],
    "Backstab": [m.MONSTER.shaded().at(-16, 14, 0.7), m.KNIFE.at(13, -12, 0.95, 222)],
    "Blackhat": [m.MINE.shaded().at(0, 18, 0.86), m.TOP_HAT.at(0, -16, 0.78, -10)],
    "Ouroboros": [m.SERPENT.at(0, 3), m.BULLET.shaded().at(0, 8, 0.36)],
    "Sabotage": [m.DART.at(0, -14, 0.98, -20), m.CHEVRONS.shaded().at(22, 28, 0.46, 180)],
    "CurrentMaster": [m.BOLT.shaded().at(-29, -18, 0.56, -25), m.BOLT.shaded().at(30, -18, 0.56, 25, flip=True),
                      m.FIST.at(0, 10, 0.8)],
    "BulletVest": printed(m.VEST, m.BULLET, 2, 0.5, 35),
    "ShockVest": printed(m.VEST, m.BOLT, 3, 0.52),
    "FlameVest": printed(m.VEST, m.FLAME, 1, 0.52),
    "FieldProfessor": [m.MORTARBOARD.at(0, -8), m.STAR.at(-26, 30, 0.38)],
    "AutoClone": [m.CYCLE.shaded(), m.BOFFIN.at(0, -2, 0.58)],
    "Endurance": [m.HEART.at(0, 2, 1.04), m.PULSE],
    "EnergyAdept": adept(m.BOLT),
    "FarSight": [m.BINOCULARS],
    "FireAdept": adept(m.FLAME),
    "ImpactAdept": adept(m.BULLET.at(0, 0, 1, 20)),
    "QuickFoot": [m.BOOT.at(8, 6, 0.86, 12), m.WING.at(-22, -16, 0.58, 10)],
    "RapidHealing": [m.SPEED, m.HEART.at(12, 2, 0.82), m.inked(m.PLUS).at(12, -1, 0.34)],
    "ReloadAdept": [m.CYCLE.shaded(), m.MAGAZINE.at(-2, 0, 0.62)],
    "SharpShooter": [motif(fill(oval(0, 0, 42)), groove(oval(0, 0, 30) + oval(0, 0, 16), 5)).at(-5, 5).shaded(),
                     m.SPARK.at(-5, 5, 0.4), m.BULLET.at(25, -25, 0.52, 225)],
    "HqDefender": [m.HQ.at(-6, -4, 0.92), m.SHIELD.shaded().at(27, 25, 0.5)],
}

NOT_FOUND = [m.BRACKETS.shaded(), m.QUESTION.at(0, 0, 0.75)]

SPRITES = {f"gSkillIcon{key}": svg(motifs) for key, motifs in {**ABILITIES, **PASSIVES, "NotFound": NOT_FOUND}.items()}
