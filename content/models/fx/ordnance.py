"""Everything that is launched, thrown, dropped or laid. What flies points along +z."""

from kit import *
from models.fx._parts import flame, unshaded
from models.towers._parts import missile
from palette import *

# Length, radius, nose, body, flame.
ROCKETS = {
    "rocket": (34, 5, RED, WARM_WHITE, "#FF9A2E"),
    "rocket_heavy": (46, 7.5, DEEP_ORANGE, GUNMETAL, "#FF7A1F"),
    "rocket_needle": (24, 2.6, ORANGE, CHROME, "#FFC23C"),
    "rocket_styx": (42, 7, VIOLET, DARK_METAL, "#E066FF"),
    "rocket_enemy": (38, 6.5, CRIMSON, BRASS, "#FF5A3C"),
    "missile": (130, 17, RED, WARM_WHITE, "#FF9A2E"),
}


@models(ROCKETS)
def rocket(m, look):
    length, radius, nose, body, exhaust = look
    unshaded(m)
    m.add(missile(length, radius, nose, body).at(z=-length / 2))
    m.joint("exhaust", (0, 0, 0), flame(length * 0.9, radius * 1.1, exhaust).aim((0, 0, -1)).at(z=-length / 2),
            material="mat_flame")


@models({"grenade": IMPACT, "grenade_fire": "#FF7A1F", "grenade_energy": ENERGY})
def grenade(m, colour):
    m.grounded = False
    m.add(ball((9, 11, 9), GUNMETAL).glow(colour, band(UP, -3, 3)), cylinder(4, 5, STEEL).at(y=9))


@model
def cannonball(m):
    m.grounded = False
    shell = ball(11, IRON).paint(BRASS, band(UP, -2, 2))
    m.add(shell, shell.studs(cone(3, 6, COPPER), scatter(8)), ball(3, GOLD).glow().at(y=14))


@model
def meat(m):
    m.grounded = False
    bone = rod((0, 0, 0), (0, 0, 22), 2.5, BONE) + ball(3.6, BONE).at(2.5, 0, 23).mirror()
    m.add(ball((11, 10, 14), MEAT).noisy(1).paint(BLOOD, behind(-7)), bone)


@model
def eyeball(m):
    m.grounded = False
    m.add(eye(12, iris=SICKLY_GREEN), tube([(0, 0, -9), (3, 2, -18), (-2, -1, -28)], [4, 2.5, 0], BLOOD))


@models({"cluster_bomb": 1.0, "cluster_bomblet": 0.6})
def cluster_bomb(m, size):
    m.grounded, m.size = False, size
    shell = hazard(ball(13), 5, colours=(ORANGE, DARK_METAL))
    m.add(shell, shell.studs(dome(4.5, RED).glow(), scatter(9)))


@models({"bomb_impact": IMPACT, "bomb_fire": "#FF7A1F", "bomb_energy": ENERGY})
def bomb(m, colour):
    m.grounded = False
    body = lathe([(0, -34), (12, -28), (18, -12), (18, 4), (8, 26), (6, 34), (0, 34)], GUNMETAL, sides=10)
    fin = slab([(5, 16), (19, 28), (19, 40), (5, 36)], 2.5, WARM_WHITE)
    m.add(body.glow(colour, band(UP, -16, -6)), fin.around(4))


@models({"mine": IMPACT, "mine_fire": "#FF7A1F"})
def mine(m, colour):
    casing = lathe([(26, 0, DARK_METAL), (26, 6, GUNMETAL), (20, 12), (11, 13), (0, 13)], sides=10)
    m.add(casing, ring(15, 2, colour).glow().at(y=13), hazard(box((10, 6, 14)), 3).at(0, 3, 28).around(4, start=45))
    # The game shows the charge bar at a twentieth of this width, and at up to three quarters of this height.
    m.joint("superChargeCylinder", (0, 10, 0), cylinder(130, 90, colour, bevel=0, sides=8).glow().at(y=10), apart=True)


@models({"disruptor_ball": 20, "pellet": 6})
def energy_ball(m, radius):
    unshaded(m)
    m.joint("core", (0, 0, 0), ball(radius * 0.6), material="mat_flame")
    m.joint("halo", (0, 0, 0), ball(radius, faded(ENERGY, 0.3)), material="mat_flame")


@model
def coin(m):
    m.grounded = False
    m.add(lathe([(0, -2), (11, -2), (12, -3), (15, -3), (15, 3), (12, 3), (11, 2), (0, 2)], GOLD, sides=12).aim(FORWARD))
