from sprites._poster.brand import crest, logo
from sprites._poster.shapes import placed, svg

SPRITES = {
    "gLoadingLogo": lambda: svg(408, 240, placed(0, 0, logo(), scale=0.6), origin=(204, 120)),
    "gCompanyCrest": lambda: svg(400, 270, crest(), origin=(200, 135)),
}
