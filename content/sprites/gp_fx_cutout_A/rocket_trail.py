"""The additive puff that rockets and burning debris leave behind: an ember cooling into a faint haze. Added light can
only brighten, so grey smoke here would wash whatever it drifts over into a pale ghost; the haze stays dim."""
import math
import random

FRAMES = 32


def mix(a, b, t):
    return "rgb({},{},{})".format(*(round(x + (y - x) * t) for x, y in zip(a, b)))


def trail(t):
    cooled = min(t * 3.2, 1)
    fade = (1 - t) ** 1.5
    rng = random.Random(11)
    lobes = ""
    for i in range(5):
        angle = i * math.tau / 5 + rng.uniform(-0.3, 0.3) + t
        reach = 3 + 10 * t ** 0.6 * rng.uniform(0.7, 1)
        radius = rng.uniform(9, 12) + 7 * t ** 0.6
        lobes += (f'<circle cx="{math.cos(angle) * reach:.2f}" cy="{math.sin(angle) * reach:.2f}" '
                  f'r="{radius:.2f}" fill="url(#puff)"/>')
    colour = mix((170, 58, 6), (30, 28, 36), cooled)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="-32 -32 64 64">
<radialGradient id="puff"><stop offset=".35" stop-color="{colour}" stop-opacity=".6"/>
<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>
<g opacity="{fade:.3f}">{lobes}</g>
<circle r="{4 * (1 - cooled):.2f}" fill="#ffc060" opacity="{1 - cooled:.3f}"/></svg>'''


SPRITES = {f"gRocketTrailMini_f{frame + 1:04}": trail(frame / FRAMES) for frame in range(FRAMES)}
