"""The icon of the window and the desktop: a gatling tower on the company's badge."""

from imaging.pictures import svg_image
from imaging.studio import render
from kit import load_model


def badge(size, frame, outline):
    """The badge drawn on a square of 256 and shown at `size` pixels: a small one needs a bolder frame and outline."""
    tower = render(load_model("towers/gatling3"), (216, 216), yaw=35, pitch=18, outline=outline)
    # An octagon whose frame stays inside the square.
    low, cut = max(10, frame // 2 + 1), 42
    high = 256 - low
    octagon = (f"M{low + cut} {low}H{high - cut}L{high} {low + cut}V{high - cut}"
               f"L{high - cut} {high}H{low + cut}L{low} {high - cut}V{low + cut}Z")
    return f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        width="{size}" height="{size}" viewBox="0 0 256 256">
      <radialGradient id="glow" cy=".4"><stop stop-color="#1EBAE9"/><stop offset="1" stop-color="#0B2A66"/></radialGradient>
      <path d="{octagon}" fill="url(#glow)" stroke="#F8B94B" stroke-width="{frame}" stroke-linejoin="round"/>
      {svg_image(tower, 20, 18, 216, 216)}
    </svg>"""


def icon():
    return badge(256, frame=12, outline=3)


def icon_small():
    return badge(48, frame=22, outline=9)


TEXTURES = {"icon": icon, "icon_small": icon_small}
