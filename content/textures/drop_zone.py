"""The landing mark of a drop-in, and the bands that run down its column of light."""
from sprites.console import *

chevrons = "".join(placed(path("M-22-92L0-70L22-92V-76L0-54L-22-76Z", WHITE), 128, 128, 1, turn) for turn in range(0, 360, 90))

TEXTURES = {
    "drop_zone_ground": svg(256, 256, radial("fill", (WHITE, 0.1), (WHITE, 0.45)), circle(128, 128, 118, "url(#fill)", WHITE, 7),
                            dashed_ring(128, 128, 103, 16, 9, WHITE, 6), chevrons, circle(128, 128, 14, "none", WHITE, 6)),
    "drop_zone_column": svg(8, 64, vertical("band", (WHITE, 0.06), (WHITE, 0.06, 0.6), (WHITE, 0.4, 0.92), (WHITE, 0.06)),
                            rect(0, 0, 8, 64, "url(#band)")),
}
