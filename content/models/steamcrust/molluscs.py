"""The gun clams and the shanktopus."""

from kit import *
from models._creatures import *
from palette import *

# The game turns a clam's shell about z, so the shell's own +x points forward.
SIDEWAYS = (0, -90, 0)


@models({"gunClam": False, "gunClamHyper": True})
def gun_clam(m, hyper):
    m.size = 1.25 if hyper else 0.95
    colour, rib = (GOLD, COPPER) if hyper else (lighter(VIOLET, 0.3), lighter(VIOLET, 0.62))
    shell = fluted_shell(colour, rib, MEAT)
    guns = cannon(30, 4.6).at(9.5, 27, 0).mirror() if hyper else cannon(30, 6.5).at(0, 27, 0)
    body = m.joint("mainBody", (0, 0, 0), shell.turn(z=180).at(y=19), guns,
                   ball(11, PEARL).at(0, 22, -6), rod((-20, 22, -36), (20, 22, -36), 6, BRASS),
                   gear(11, 4, COPPER).aim(RIGHT).at(22, 22, -36).mirror(),
                   teeth(arc(33, -65, 65, 6, y=19), (0, 9, 0), 3.6), turn=SIDEWAYS)
    # The lid is built a little open: the game shuts it by eight degrees.
    lid = join(shell, eye(8.5, RED if hyper else TURQUOISE, lid=darker(colour, 0.3), slant=26, droop=0.4).turn(x=-20)
               .at(10, 18, 20).mirror())
    if hyper:
        lid += shell.studs(cone(5, 17, IRON, 5), [polar(1, heading, 0.9) for heading in (75, 130, 180, 230, 285)],
                           (0, 0, 0))
    body.joint("gcTop", (0, 22, -36), lid.at(y=22).turn(x=-8, about=(0, 22, -36)), turn=SIDEWAYS, apart=True)
    body.joint("hitLoc", (0, 42, 0))
    m.joint("weaponParent", (0, 28, 32))


def knife_arm(m, name, heading, skin):
    """Four joints in a row. The game sets their rotation in the world, so each arm starts on the body's own axis."""
    joint, y = m.joint(name, (0, 40, 0), turn=(0, heading, 0)), 40
    stops, radii = (0, 34, 52, 68, 80), (10, 8.5, 7, 5.8, 5)
    for index in range(4):
        piece = tube([(0, y, stops[index]), (0, y, stops[index + 1])], radii[index:index + 2], skin, sides=5)
        piece = piece.fade(lighter(MEAT), y - 2, y - 6)
        if index == 3:
            piece += blade(36, 10).at(0, y, 88)
        joint = joint.joint(f"{name}_{index}", polar(stops[index], heading, y),
                            piece.turn(y=heading), turn=(0, heading, 0))


@model
def shanktopus(m):
    skin = mix(VIOLET, MEAT, 0.35)
    # A striped jersey: its bands are rings of the profile, so that no triangle has to be cut for them.
    mantle = lathe([(0, 22), (16.5, 25, INK), (22, 26), (22.44, 30, WHITE), (22.89, 35, INK), (23.33, 40, WHITE),
                    (24, 44), (24.32, 45, INK), (25.91, 50, skin), (31, 66), (30, 86), (18, 102), (0, 106)], skin,
                   sides=10)
    beanie = (lathe([(29, 0, darker(RED, 0.2)), (30, 9, RED), (26, 10), (20, 22), (0, 28)], sides=10)
              + ball(7, PEARL).at(y=31))
    face = join(eye(11, GOLD, lid=darker(skin), slant=24, droop=0.42).turn(-12, 14).at(12, 68, 24),
                ball((10, 10, 4), INK, sides=8).turn(-5, -22).at(-12, 68, 28),
                ring(30.5, 1.4, INK, sides=12).turn(z=18).at(y=74),
                tube([(-8, 54, 26), (2, 53, 28), (11, 56, 25)], 1.8, MAW), rod((6, 54, 26), (15, 52, 44), 2.6, WOOD),
                ball(3, FURNACE).glow().at(15, 52, 44))
    body = m.joint("body", (0, 24, 0), mantle, beanie.turn(x=-14).at(0, 84, -3), face)
    foot = tube([(10, 28, 0), (22, 10, 0), (38, 5, 0), (48, 14, 0)], [9, 7.5, 5, 1.5], skin, sides=5)
    feet = [m.pair(name, (10, 28, 0), foot.turn(y=heading)) for name, heading in (("frontFoot", -62), ("hindFoot", 50))]
    for name, heading in (("leftArm1", -55), ("leftArm2", -125), ("rightArm1", 55), ("rightArm2", 125)):
        knife_arm(m, name, heading, skin)
    m.clip("move", 0.8).scuttle(feet, reach=24, lift=14).squash(body, 0.06, cycles=2).swing(body, z=4)
    combat_points(m, (0, 55, 0), (0, 50, 50))
