"""The icon of the window and the desktop: a gatling tower on the company's badge."""

from imaging.pictures import svg_image
from imaging.studio import render
from kit import load_model


def icon():
    tower = render(load_model("towers/gatling3"), (216, 216), yaw=35, pitch=18, outline=3)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="256" height="256">
      <radialGradient id="glow" cy=".4"><stop stop-color="#1EBAE9"/><stop offset="1" stop-color="#0B2A66"/></radialGradient>
      <path d="M52 10H204L246 52V204L204 246H52L10 204V52Z" fill="url(#glow)" stroke="#F8B94B" stroke-width="12" stroke-linejoin="round"/>
      {svg_image(tower, 20, 18, 216, 216)}
    </svg>"""


TEXTURES = {"icon": icon}
