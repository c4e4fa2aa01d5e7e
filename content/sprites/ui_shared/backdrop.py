"""The sky behind the title poster; darkened, it is the background of every menu."""

import palette as p
from sprites._poster import landscape as land
from sprites._poster.brand import rift
from sprites._poster.cast import figure
from sprites._poster.shapes import circle, linear, placed, polygon, radial, star, svg

WIDTH, HEIGHT = 1024, 768
# Wide screens show only the middle 520 units, and the poster's ground covers what lies below about 540.
HORIZON = 520


def _wash(name):
    return f"<rect width='{WIDTH}' height='{HEIGHT}' fill='url(#{name})'/>"


def _sky():
    return (linear("sky", (0, p.DEEP_BLUE), (0.25, "#173C86"), (0.47, "#7A4FA8"), (0.6, "#F0766A"), (0.68, "#FFC56B"),
                   (1, "#FFC56B"))
            + linear("sides", (0, p.CYAN, 0.3), (0.4, p.CYAN, 0), (0.6, p.VIOLET, 0), (1, "#4B1470", 0.55), across=True)
            + _wash("sky") + _wash("sides") + land.stars(WIDTH, 330, 170, seed=4))


def _great_rift():
    halo = radial("halo", (0.3, p.CYAN_GLOW, 0.75), (0.55, p.CYAN, 0.25), (1, p.CYAN, 0))
    fade = radial("fade", (0.6, p.WHITE), (1, p.WHITE, 0))
    mask = f"<mask id='soft'>{circle(0, 0, 250, 'url(#fade)')}</mask>"
    return placed(512, 310, halo, fade, mask, land.rays(22, 800, p.WHITE, 0.07), circle(0, 0, 400, "url(#halo)"),
                  f"<g mask='url(#soft)'>{rift(250)}</g>")


def _clouds():
    banks = ((120, 300, 300, "#5A62B4", "#9FB6F0"), (930, 270, 320, "#4C3585", "#9A72D0"),
             (270, 430, 330, "#C9679A", "#FFB49A"), (770, 420, 360, "#9A4C98", "#F79A9C"),
             (520, 485, 300, "#F6987A", "#FFDCA0"))
    return "".join(placed(x, y, land.cloud(width, body, light, seed))
                   for seed, (x, y, width, body, light) in enumerate(banks))


def _skyline():
    far, middle, near = "#B45A86", "#6B3778", "#2C1F52"
    fleet = [placed(x, y, land.dropship("#22306B", p.CYAN_GLOW), scale=size, turn=-12)
             for x, y, size in ((262, 232, 0.55), (300, 196, 0.4), (250, 186, 0.3))]
    return "".join([
        *fleet,
        placed(140, 420, land.great_cog(105, far)), placed(268, 480, land.great_cog(52, far)),
        land.ridge(WIDTH, HORIZON - 8, 120, HEIGHT, far, seed=2),
        placed(690, 520, land.dead_tree(105, middle, 3)), placed(800, 505, land.dead_tree(170, middle, 8)),
        placed(950, 480, land.dead_tree(230, middle, 5)),
        land.ridge(WIDTH, HORIZON + 10, 75, HEIGHT, middle, seed=7, step=60),
        land.ridge(WIDTH, HORIZON + 22, 36, HEIGHT, "url(#ground)", seed=11, step=38),
        linear("ground", (0, near), (1, p.DEEP_BLUE)),
    ])


def _skirmish():
    """Towers hold the ridge between the two armies."""
    fire = [land.tracer(x, y, -2, 30, "#FFF2B0") for x, y in ((432, 497), (478, 503), (515, 494))]
    blast = radial("blast", (0, p.WHITE), (0.35, "#FFE27A"), (0.7, p.FIRE, 0.7), (1, p.FIRE, 0))
    return "".join([
        figure("towers/rocket3", 305, 496, 92, yaw=62), figure("towers/gatling3", 388, 504, 80, yaw=72), *fire,
        blast, placed(572, 494, circle(0, 0, 46, "url(#blast)"), polygon(star(34, 14, 9), "#FFF2B0"), turn=12),
        figure("steamcrust/deathCod", 590, 478, 52, yaw=-60, roll=-35),
        figure("steamcrust/kaiserCrab", 642, 518, 66, yaw=-50), figure("steamcrust/fishTank", 718, 502, 86, yaw=-60),
    ])


SPRITES = {"gBG": lambda: svg(WIDTH, HEIGHT, _sky(), _great_rift(), _clouds(), _skyline(), _skirmish())}
