"""Flashes, beams, fireballs, shields and force fields."""

from kit import *
from models.fx._parts import flame, gradient, unshaded, wrapped
from palette import *


@models({"muzzle_flash": "#FFD23C", "muzzle_flash_energy": "#2CE6FF", "muzzle_flash_fire": "#FF7A1F"})
def muzzle_flash(m, colour):
    """Points along +x."""
    unshaded(m)
    petals = flame(17, 4, colour).turn(x=58).around(5)
    m.joint("flare", (0, 0, 0), (petals + flame(36, 8, colour)).aim((1, 0, 0)), material="mat_flame")


@model
def energy_line(m):
    """50 long on +z, and shown five times as thick."""
    unshaded(m)

    def sheath(radius, colour):
        return gradient([(0, 0, colour), (radius, 1.5, colour), (radius * 0.8, 49, colour), (0, 50, colour)], 6)

    beam = sheath(2.6, faded(CYAN, 0.3)) + sheath(1.5, faded(ENERGY, 0.55)) + sheath(0.6, WHITE)
    m.joint("beam", (0, 0, 0), beam.aim(FORWARD), material="mat_light")


@models({"fireball_dome": dome, "fireball": ball})
def fireball(m, form):
    """Grows by one times its size for every 50 of blast radius."""
    unshaded(m)
    m.joint("skin", (0, 0, 0), form(23, sides=18).noisy(1.3, size=12, seed=3), material="mat_fire")


@model
def shield_bubble(m):
    unshaded(m)
    m.joint("skin", (0, 0, 0), wrapped(ball(58, sides=24)), material="mat_shieldBubble")


@model
def flux_shell(m):
    unshaded(m)
    m.joint("rim", (0, 0, 0), ball(70, sides=24).at(y=50), material="mat_fluxRim")
    m.joint("sparks", (0, 0, 0), ball(71, sides=18).at(y=50), material="mat_light")


@models({"field_cloak": "mat_cloakField", "field_disruption": "mat_disruptionField", "field_quantum": "mat_quatum"})
def field(m, material):
    """Radius 12.5. Dense at the foot, where it marks its reach, and thin on top, where the units must show."""
    unshaded(m)
    skin = dome(12.5, sides=48).fade(faded(WHITE, 0.62), 0, 1.6).fade(faded(WHITE, 0.34), 2, 9)
    skin += gradient([(12.6, 0.1, WHITE), (12.2, 0.1, WHITE)], 48)
    m.joint("dome", (0, 0, 0), wrapped(skin), material=material)


@model
def blast_wave(m):
    """Scaled as if its radius were 25, but brightest at 17.7: that is as far as a wave acts."""
    unshaded(m)
    dark = faded(WHITE, 0)
    front = gradient([(20, 0.1, dark), (18.3, 0.1, faded(WHITE, 0.04)), (17.7, 0.1, faded(WHITE, 0.4)),
                      (16.9, 0.1, faded(WHITE, 0.13)), (15.5, 0.1, faded(WHITE, 0.02)), (12, 0.1, dark)], 64)
    wall = gradient([(17.7, 0.1, faded(WHITE, 0.2)), (17.2, 2.2, dark)], 64)
    m.joint("mainBlast", (0, 0, 0), front, wall, material="mat_brightLight")
    blade = triangles([[polar(17.9, -3, 0.2), polar(17.9, 2, 0.2), polar(13, 9, 0.2)]], faded(WHITE, 0.2), UP)
    m.joint("subBlast", (0, 0, 0), blade.fade(dark, 17.5, 13, FORWARD).around(24), material="mat_brightLight")


@model
def sat_cannon(m):
    unshaded(m)
    bolt = flame(520, 26, ENERGY).at(y=-60)
    m.joint("strikeObj", (0, 0, 0), bolt, material="mat_flame")

    def column(radius, colour):
        return gradient([(radius, 0, colour), (radius, 900, colour), (radius, 2400, faded(colour, 0))], 10)

    m.joint("trailLine", (0, 0, 0), column(30, faded(CYAN, 0.2)), column(16, faded(ENERGY, 0.4)), column(6, WHITE),
            material="mat_brightLight")
    pointer = triangles([[(0, 0, 34), (-11, 0, 62), (11, 0, 62)]], WHITE, UP)
    reticle = join(disc(82, CYAN, hole=72, sides=36).cut(sectors(8)), disc(24, CYAN_GLOW, hole=20, sides=20), pointer.around(4))
    m.joint("groundObj", (0, 0, 0), reticle.at(y=2), material="mat_groundRing")


@model
def rim_cylinder(m):
    unshaded(m)
    m.joint("skin", (0, 0, 0), gradient([(50, 0, WHITE), (50, 100, faded(WHITE, 0))], 24), material="mat_fx_rim")


@model
def loot_burst(m):
    """Faces along z."""
    unshaded(m)
    m.joint("rays", (0, 0, 0), flame(26, 3, GOLD).at(y=8).around(8, "z"), material="mat_flame")


@model
def blob_shadow(m):
    unshaded(m)
    stops = [(42, 0.4, faded(DEEP_BLUE, 0)), (26, 0.4, faded(DEEP_BLUE, 0.33)), (0, 0.4, faded(DEEP_BLUE, 0.4))]
    m.joint("blob", (0, 0, 0), gradient(stops, 14), material="mat_paintedShadow")
