"""A small additive pop: a hot core, a thin ring and a few flying sparks."""
import math
import random

FRAMES = 18


def pop(t):
    spread = 1 - (1 - t) ** 3
    rng = random.Random(5)
    sparks = ""
    for i in range(8):
        far = 8 + rng.uniform(15, 25) * spread
        sparks += (f'<path transform="rotate({i * 45 + rng.uniform(-14, 14):.1f})" '
                   f'd="M{far * (0.3 + 0.7 * t):.1f} 0H{far:.1f}"/>')
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="72" height="72" viewBox="-36 -36 72 72">
<radialGradient id="core"><stop offset=".3" stop-color="#fff"/>
<stop offset="1" stop-color="#ffc878" stop-opacity="0"/></radialGradient>
<circle r="{22 * math.sin(math.pi * min(0.25 + t, 1)):.2f}" fill="url(#core)"/>
<circle r="{5 + 19 * spread:.2f}" fill="none" stroke="#fff" stroke-width="{4 * (1 - t) ** 2:.2f}" opacity="{0.8 * (1 - t):.2f}"/>
<g stroke="#fff0c8" stroke-width="{2.6 * (1 - t):.2f}" stroke-linecap="round">{sparks}</g></svg>'''


SPRITES = {f"gSplodeMiniWhite_f{frame + 1:04}": pop(frame / FRAMES) for frame in range(FRAMES)}
