"""Alpha-blended flip-books: the cartoon smoke puff and the splat of a kill."""
import math
import random


def svg(size, body):
    half = size / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="{-half} {-half} {size} {size}">{body}</svg>')


def disc(x, y, radius, fill):
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{max(radius, 0):.2f}" fill="{fill}"/>'


def ease_out(t, power=3):
    return 1 - (1 - t) ** power


def toon_puff(t):
    """A cauliflower of smoke that swells, opens into a ring and shrinks away lobe by lobe."""
    rng = random.Random(7)
    lobes = [(0, 0, 15 * ease_out(min(t * 5 + 0.3, 1)) * (1 - t * 1.5))]
    for i in range(7):
        angle = i * math.tau / 7 + rng.uniform(-0.25, 0.25) + t * 0.5
        reach = (4 + rng.uniform(15, 21) * ease_out(t))
        life = min(t / rng.uniform(0.75, 1.0), 1)
        radius = rng.uniform(9.5, 13) * ease_out(min(t * 5 + 0.25, 1)) * (1 - life ** 2.2)
        lobes.append((math.cos(angle) * reach, math.sin(angle) * reach, radius))
    lobes = [lobe for lobe in lobes if lobe[2] > 0.3]
    shade = "".join(disc(x, y, r + min(1.2, r * 0.3), "#6f6a80") for x, y, r in lobes)
    body = "".join(disc(x, y, r, "#b4b0bf") for x, y, r in lobes)
    light = "".join(disc(x - r * 0.16, y - r * 0.2, r * 0.74, "#f1eee9") for x, y, r in lobes)
    return svg(72, f'<g opacity="{0.95 - 0.35 * t:.2f}">{shade}{body}{light}</g>')


def drop(angle, near, far, radius, fill):
    """A tear that points back at the centre."""
    if radius < 0.3:
        return ""
    return (f'<path transform="rotate({math.degrees(angle):.1f})" fill="{fill}" d="M{near:.1f} 0 '
            f'Q{(near + far) / 2:.1f} {-radius * 0.3:.1f} {far:.1f} {-radius:.1f} '
            f'a{radius:.1f} {radius:.1f} 0 0 1 0 {2 * radius:.1f} '
            f'Q{(near + far) / 2:.1f} {radius * 0.3:.1f} {near:.1f} 0z"/>')


def star(points, outer, inner, fill):
    corners = []
    for i in range(points * 2):
        radius = inner if i % 2 else outer * (1 if i % 4 else 0.75)
        corners.append(f"{math.cos(i * math.pi / points) * radius:.1f},{math.sin(i * math.pi / points) * radius:.1f}")
    return f'<polygon points="{" ".join(corners)}" fill="{fill}"/>'


def splatter(t):
    """A white pop, then a crown of drops that tear loose from the blot and thin out."""
    layers = []
    for fill, grow, shrink in (("#7d1230", 2.2, 1), ("#e0324b", 0, 1), ("#ff9a9a", 0, 0.38)):
        rng = random.Random(3)
        for i in range(15):
            angle = i * math.tau / 15 + rng.uniform(-0.16, 0.16)
            reach = rng.uniform(70, 108) if i % 2 else rng.uniform(44, 70)
            far = 14 + reach * ease_out(t)
            radius = rng.uniform(8, 14) * (1 - t ** 1.8) * min(0.5 + t * 4, 1) * shrink
            near = far * (t ** 1.3 if shrink == 1 else 0.85)
            layers.append(drop(angle, near, far, radius + grow * (1 - t), fill))
        if shrink == 1:
            layers.append(disc(0, 0, (40 + grow) * ease_out(min(t * 4 + 0.3, 1)) * (1 - (t * 1.5) ** 2), fill))
    if t < 0.22:
        layers.append(star(8, 62 + 170 * t, 30 * (1 - t * 3.6), "#fff6dc"))
    return svg(256, "".join(layers))


SPRITES = {f"{name}_f{frame + 1:04}": draw(frame / frames)
           for name, draw, frames in (("gToonPuff", toon_puff, 30), ("gSplatter", splatter, 12))
           for frame in range(frames)}
