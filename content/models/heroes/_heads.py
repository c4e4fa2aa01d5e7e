"""A head for each class, round the origin and about 28 across. Each gives its shape and the height of its crown."""

from kit import *
from palette import *

from models.heroes._forms import *


def _face(skin, nose=2.6, jaw=1.0):
    return join(blob((12.6, 12.5, 11.8), skin, 2.6, sides=12, rings=5),
                blob((10 * jaw, 6, 9), skin, 2.8, sides=8, rings=3).at(0, -7.5, 2.6),
                ball((1.8, 3.2, 2.4), darker(skin, 0.06), sides=6).at(12.8, -1.5).mirror(),
                ball((nose, nose * 0.9, nose), mix(skin, CORAL, 0.3), sides=6).at(0, -2.8, 12.2))


def _eye(look=0.0):
    pupil = ball((1.6, 1.9, 0.8), INK, sides=6, rings=3)
    return join(ball((3, 3.3, 1.6), WHITE, sides=8, rings=3), pupil.at(look - 0.3, -0.1, 1.15),
                ball(0.55, WHITE, sides=4).glow().at(look + 0.2, 0.7, 1.7)).turn(y=14).at(5.2, 0.8, 10.6)


def _brow(colour, slant):
    return blob((3.9, 1.2, 1.5), colour, sides=6).turn(y=14, z=slant).at(5.3, 4.1, 11.4)


def _grin(width=5.5, tilt=0):
    lips = [(-width, 1.4), (0, 0.7), (width, 1.4), (width * 0.6, -1.7), (0, -2.3), (-width * 0.6, -1.7)]
    mouth = slab(lips, 2, "#5B2230", smooth=2) + slab(lips, 2, WHITE, smooth=2).scale(0.84, 0.62, 1).at(z=0.3)
    return mouth.turn(z=tilt).at(0, -7.6, 11.2)


def _shell(look, half=(14.6, 14, 14.2), square=2.4, rings=5):
    return look.pattern(blob(half, look.helmet, square, sides=12, rings=rings))


def _open_faced(shell, brow, cheek=10.5):
    """Cuts the window for the face out of a helmet."""
    return shell.cut(ahead(2) & below(brow) & band(RIGHT, -cheek, cheek)).cut(below(-9)).two_sided(DARK_METAL)


def _ear_cups(look):
    return (cylinder(4.6, 3, look.plate, bevel=1, sides=6).glow(look.light, above(2.9) & band(UP, 0, 9)).aim(RIGHT)
            .at(13.2, -1).mirror())


def engineer(look):
    hair = "#8A4A22"
    hat = join(look.pattern(dome((14.2, 12.5, 14.2), look.helmet, sides=12)),
               blob((15.8, 1.2, 17.5), look.helmet, 2.2, sides=12, rings=4).at(0, 0.4, 2),
               dome((2.6, 14, 15), lighter(look.helmet, 0.2), sides=8),
               lens(2.8, "#FFF6C8", DARK_METAL, 4).at(0, 6, 12)).turn(x=-7).at(y=5.5)
    moustache = tube([(0.8, -5.2, 13), (5, -6, 12.6), (8.4, -9, 11)], [2.1, 2.5, 1], hair, sides=6).mirror()
    sideburns = (blob((1.6, 4.5, 2.6), hair, sides=6).at(12, 1.5, 4).mirror()
                 + blob((11.5, 6, 6), hair, sides=8).at(0, 1, -7))
    pencil = lathe([(0, 0, MEAT), (0.9, 0), (0.9, 2, HAZARD), (0.9, 10, CREAM), (0, 13)],
                   sides=6).aim((0, -0.2, 1)).at(14, 3, -6)
    return join(_face(SKIN, 3.2), _eye().mirror(), _brow(hair, 4).mirror(), moustache, sideburns, hat, pencil), 18.5


def assault(look):
    visor = ahead(4) & ((band(UP, -1.2, 3.2) & band(RIGHT, -10.5, 10.5)) | (band(UP, -7, 0) & band(RIGHT, -2, 2)))
    surround = ahead(2) & band(UP, -2.6, 4.6)
    helmet = _shell(look, (13.6, 14, 13.6), 2.8, 6).paint(DARK_METAL, surround).glow(look.light, visor)
    cheeks = hull([(3, -3.5, 14.6), (3, -12, 14.4), (12.5, -3, 9), (14, -11, 2), (10, -13.5, 9), (14.5, -3, 1),
                   (3, -10, 4)], look.plate)
    brow = tube([(-12.5, 6.6, 6), (-7, 6, 12.6), (0, 4.6, 14.4), (7, 6, 12.6), (12.5, 6.6, 6)], 1.7, look.plate,
                sides=6)
    ridge = slab([(12, 7), (8, 16), (-4, 17.5), (-15, 11), (-13, 2)], 4, look.plate, "side", bevel=1)
    return join(helmet, cheeks.mirror(), brow, ridge, _ear_cups(look)), 17


def recon(look):
    skin = "#B97A52"
    hood = _open_faced(_shell(look, (14.8, 15, 14.8), 2.2), 6.5).at(y=0.5)
    peak = blob((11, 1.4, 8), darker(look.helmet, 0.15), 2.2, sides=10, rings=3).turn(x=10).at(0, 7.4, 11)
    tail = tube([(0, 8, -8), (0, 6, -17), (0, -3, -21)], [7, 4.5, 0.8], look.helmet, sides=8)
    scarf = (blob((13.4, 5.4, 12.6), look.cloth, 2.5, sides=12, rings=4).at(0, -8.2, 1.6)
             + hull([(6, -9, 13), (0, -18, 14), (5, -10, 8)], look.cloth, mirror=True))
    monocle = lens(3, "#FF4438", DARK_METAL, 6).at(5.4, 1, 10) + rod((8, 1.5, 12), (14.6, 1.5, 4), 1.1, DARK_METAL,
                                                                     sides=6)
    aerial = rod((-14.5, 0, -2), (-16.5, 20, -5), 0.5, DARK_METAL,
                 sides=5) + ball(1.2, look.light, sides=6).glow().at(-16.5, 20, -5)
    return join(_face(skin, 2), _eye().flip(), _brow(INK, 14).flip(), hood, peak, tail, scarf, monocle, aerial,
                _ear_cups(look)), 15


def rocketeer(look):
    helmet = _open_faced(_shell(look).paint(look.plate if look.plate != look.helmet else look.trim,
                                            band(RIGHT, -3.4, 3.4)), 6).at(y=1)
    pane = (blob((5.4, 3.9, 1.6), "#1B2A52", 2.6, sides=8, rings=3).fade(CYAN, 1, -5)
            .paint(WHITE, band((1, -0.7, 0), -2.2, -1.2)))
    shades = pane.turn(y=14, z=6).at(5.6, 1.2, 12).mirror() + rod((-11, 4.4, 11.5), (11, 4.4, 11.5), 0.9, GOLD,
                                                                  sides=6).at(z=1)
    fin = slab([(6, 13), (-9, 23), (-16, 23), (-13, 4)], 2.4, look.trim, "side").paint(look.plate, above(20))
    strap = tube([(12, -5, 3), (8, -13, 6), (0, -14.4, 7), (-8, -13, 6), (-12, -5, 3)], 1.2, DARK_METAL, smooth=1,
                 sides=5)
    return join(_face("#F3C29B", 2.3, 1.08), shades, _grin(6, 5), helmet, fin, strap, _ear_cups(look)), 14.5


def saboteur(look):
    skin = "#E9BFA6"
    mask = blob((13.1, 13, 12.2), INK, 2.6, sides=12, rings=7).cut(~band(UP, -2.6, 5))
    knot = join(tube([(0, 1, -12), (side * 4, 0, -17), (side * 7, -6 - side * 2, -20)], [1.4, 2, 0.6], INK, sides=5)
                for side in (-1, 1))
    cap = join(look.pattern(dome((13.2, 12, 12.8), look.helmet, sides=12)).at(y=2),
               blob((14.2, 2.8, 13.6), darker(look.helmet, 0.2), 2.4, sides=12, rings=4).at(y=1.6),
               ball(3.4, look.plate, sides=8).at(0, 14, -6)).turn(x=-9, z=6).at(y=6)
    lid = dome((3.3, 3.6, 2), INK, sides=8).turn(y=14, z=14).at(5.2, 2, 11.2)
    whisker = tube([(0.6, -5, 12.6), (4.5, -5.6, 12.6), (8, -4.6, 12), (8.2, -2.8, 12)], [0.9, 1, 0.4], INK,
                   sides=4).mirror()
    goatee = spike((0, -11.5, 9.5), (0, -18, 12), 2.6, INK, sides=6)
    eyes = (_eye(1.1) + _eye(-0.5).flip()).at(z=0.6)
    return join(_face(skin, 2.2, 0.85), mask, knot, eyes, lid.mirror(), whisker, _grin(4.6, -9).at(y=-0.8), goatee,
                cap), 19


def bombardier(look):
    skin, hair = "#8C5A3C", "#2A2230"
    pot = join(look.pattern(dome((14, 11.5, 14), look.helmet, sides=12)),
               lathe([(13, -0.5), (19, -2.4), (19.4, -1.2), (13.6, 2)], look.helmet, sides=12),
               hoop(13.8, 1.1, look.plate, 12).at(y=2.6)).turn(x=-12, z=-5).at(y=6.5)
    beard = (blob((13, 8, 9.5), hair, 2.6, sides=12, rings=4).at(0, -10, 4.5)
             + blob((2, 6, 4), hair, sides=6).at(11.8, -2, 3).mirror())
    cigar = lathe([(0, 0), (1.5, 0.5), (1.6, 8, STEEL), (1.5, 9.5), (0, 9.6)], "#A9703F",
                  sides=6).glow(DEEP_ORANGE, above(9))
    return join(_face(skin, 3.4, 1.15), _eye().mirror(), _brow(hair, 14).mirror(), beard, _grin(5).at(0, -0.6, 2.6),
                cigar.aim((0.7, 0.15, 1)).at(3, -8.2, 13), pot), 17.5


def scientist(look):
    skin, hair = "#F2C9A8", "#EEF2FA"
    tufts = join(tube([polar(9, heading, y), polar(15, heading, y + lift * 0.4), polar(21, heading + 6, y + lift)],
                      [4.6, 3.6, 0.3], hair, smooth=1, sides=4)
                 for heading, y, lift in ((85, 5, 10), (95, 0, 1), (125, 6, 13), (135, -1, -1), (165, 4, 8))).mirror()
    goggles = join(lens(4.2, lighter(look.light, 0.4), look.helmet, 4),
                   ball((1.3, 1.3, 0.5), INK, sides=6).at(0.5, 0, 3.8)).turn(y=10).at(5.7, 1.6, 10)
    strap = blob((13.1, 13, 12.3), darker(look.helmet, 0.3), 2.6, sides=12, rings=7).cut(~band(UP, 0, 3.6))
    brain = ball((12, 11, 11.4), skin, sides=10).at(0, 6, -0.5)
    brows = _brow(hair, -12).at(0, 4.4, -0.6) + _brow(hair, 16).flip().at(0, 3.6, -0.4)
    return join(_face(skin, 2.4, 0.8), brain, tufts, goggles, goggles.scale(0.9, 0.9, 1).flip(), strap, brows,
                _grin(4.4, 10).at(y=-0.6)), 16.5
