"""Paints a level's ground: one picture of the whole map, a pixel for each texel of the game's ground tiles."""

import math
import zlib

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from levelkit import patterns, stamps
from levelkit.areas import distance_to, resampled
from levelkit.level import HQ_RADIUS, ROAD_HALF_WIDTH, TILE
from levelkit.terrain import TOWER_RADIUS, ramp
from palette import CONCRETE, DARK_METAL, GUNMETAL, ORANGE, RED, WARM_WHITE, darker, lighter, mix

TILE_PIXELS = 1024
SHADE = "#1A1233"
SUNLIT = "#FFF6DC"
#: Where no road is laid, the paths are tracks worn this wide into the ground on either side of their line.
TRACK_HALF_WIDTH = 46
#: Turf never grows this near a build point, so that its pad stands on bare ground.
PAD_CLEARANCE = 68


class Painter:
    def __init__(self, terrain):
        self.terrain = terrain
        self.level = terrain.level
        self.land = terrain.level.land
        self.random = terrain.random
        self.size = (self.level.grid.columns * TILE_PIXELS, self.level.grid.rows * TILE_PIXELS)
        self.image = Image.new("RGB", self.size, self.land.ground[0])
        self._fray = self._repeated(patterns.speckle(9) * 0.8 + patterns.speckle(28))
        # A map without roads still shows where its enemies walk: feet and wheels wear a track down its paths.
        self._track = (np.maximum(terrain.trail - TRACK_HALF_WIDTH + terrain.noise(150) * 5,
                                  4 - np.minimum(terrain.shore, terrain.pit))
                       if not any(route.has_road for route in self.level.routes) else np.full(terrain.shape, 5000.0))

        # Negative where drifts lie: in patches, and in beaches that are wide on one side of a pool and gone on another.
        drifts = self.land.drifts
        # They keep off the roads, which stay the palest ground.
        self._drift = (np.maximum(np.minimum(terrain.patches(drifts.share, 340) + terrain.noise(60) * 6,
                                             terrain.shore + 15 - 220 * ramp(terrain.noise(330), -0.7, 1.1)),
                                  36 - terrain.road)
                       if drifts else np.full(terrain.shape, 5000.0))

        # Negative where turf lies: where it grows wild or was asked for, unless something wears it away.
        wild = terrain.patches(self.land.cover.share, 560) - ramp(terrain.edge, 380, 0) * 110
        wanted = np.min([wild, terrain.within(self.level.covers, 25), 30 - terrain.hill_height], 0)
        self._clearing_shapes = [_Clearing(point.place) for point in self.level.build_points]
        clearings = np.min([clearing.distance(terrain.points) for clearing in self._clearing_shapes], 0) \
            if self._clearing_shapes else np.full(terrain.shape, 5000.0)
        bare = np.min([terrain.road - 20, self._track - 16, terrain.shore - 75, terrain.pit - 25, clearings,
                       terrain.hq - 25, terrain.plaza - 8, 45 - terrain.slope * 110], 0)
        self._cover = np.maximum(wanted, terrain.noise(120) * 9 - bare)

    def paint(self, scatter):
        self._bare_ground()
        self._drifts()
        self._shores()
        self._cliffs()
        self._turf()
        self._trails()
        self._pave(self.terrain.plaza, self.land.plaza)
        self._roads()
        self._litter()
        self._clearing_finds()
        self._heaps(scatter)
        self._markings()
        self._ground_scenery(scatter)
        self._wash(SHADE, ramp(self.terrain.edge, 420, -60) * 0.15)
        return self.image

    # Masks are coarse fields of the terrain or fine arrays of pixels, with values from 0 to 1.

    def _fine(self, field):
        return np.asarray(Image.fromarray(field.astype(np.float32)).resize(self.size, Image.BILINEAR))

    def _repeated(self, pattern):
        return np.tile(pattern.astype(np.float32), (self.size[1] // patterns.SIZE, self.size[0] // patterns.SIZE))

    def _mask(self, values):
        mask = Image.fromarray((np.clip(values, 0, 1) * 255).astype(np.uint8))
        return mask if mask.size == self.size else mask.resize(self.size, Image.BILINEAR)

    def _wash(self, colour, amount, image=None):
        (image or self.image).paste(colour, mask=self._mask(amount))

    def _inside(self, distance, fray):
        """A crisp mask of an area whose edge is frayed by about so many units."""
        return np.clip(0.5 - (self._fine(distance) + self._fray * fray) / 2.5, 0, 1)

    def _mottled(self, colours):
        """A sheet that drifts between two colours, with blotches at two scales."""
        terrain = self.terrain
        sheet = Image.new("RGB", self.size, colours[0])
        self._wash(colours[1], ramp(terrain.noise(520) + 0.5 * terrain.noise(170), -1.2, 1.2), sheet)
        blotches = self._fine(terrain.noise(130) + 0.4 * terrain.noise(45)) + self._fray * 0.13
        self._wash(SHADE, np.clip((blotches - 0.75) * 6, 0, 1) * 0.055, sheet)
        self._wash(SUNLIT, np.clip((-blotches - 0.85) * 6, 0, 1) * 0.05, sheet)
        return sheet

    def _emboss(self, heights, strength, image=None):
        """Lights the upper edges of a relief and shades its lower ones."""
        rise = (heights - np.pad(heights, ((2, 0), (1, 0)), "edge")[:-2, :-1]) * strength
        self._wash(SUNLIT, rise * 0.8, image)
        self._wash(SHADE, -rise, image)

    def _bare_ground(self):
        terrain = self.terrain
        self.image = self._mottled(self.land.ground)
        where = self._fine(ramp(terrain.noise(430), -0.4, 0.9))
        if self.land.grain == "ripples":
            phase = terrain.points @ (0.07, 0.17) + terrain.noise(210) * 4.5 + terrain.noise(70) * 0.9
            self._emboss(np.abs(np.sin(self._fine(phase) * 0.5)) * where, 0.3)
        else:
            joint, _ = patterns.cells(73)
            self._emboss(np.clip((self._repeated(joint) + self._fray * 0.6) / 2.5 + 1.15 - where * 1.2, 0, 1), 0.17)

    def _drifts(self):
        if self.land.drifts:
            drift = self._inside(self._drift, 3.5)
            self._wash(SHADE, np.roll(drift, (-2, -1), (0, 1)) * 0.12)
            sheet = self._mottled(self.land.drifts.colours)
            phase = self.terrain.points @ (0.05, 0.12) + self.terrain.noise(240) * 4
            self._emboss(np.abs(np.sin(self._fine(phase) * 0.5)) * 0.7, 0.22, sheet)
            self.image.paste(sheet, mask=self._mask(drift))

    def _shores(self):
        terrain, liquid = self.terrain, self.land.liquid
        if self.level.waters:
            damp = darker(mix(self.land.ground[1], liquid.deep, 0.12), 0.2)
            self._wash(damp, ramp(terrain.shore - terrain.noise(230) * 30, 85, 0) * 0.45)
            self._wash(damp, self._inside(terrain.shore - 34 + terrain.noise(140) * 9, 1) * 0.45)
            self._wash(liquid.shallow, ramp(terrain.shore, 70, -10) * liquid.glow * 0.45)
            self._wash(liquid.deep, ramp(terrain.shore, -20, -260) * 0.8)

    def _cliffs(self):
        terrain, rock = self.terrain, self.land.rock
        if not self.level.hills and not self.level.pits:
            return
        self._wash(SHADE, ramp(np.minimum(terrain.hill, terrain.pit), 70, -10) * ramp(terrain.hill_height, 60, 0) * 0.3)
        face = Image.new("RGB", self.size, rock)
        # The steep ground stretches these stones into upright blocks, and each block has its own strata.
        joint, shade = patterns.cells(52)
        self._lay_stones(face, darker(rock, 0.5), joint, shade * 1.6)
        strata = np.sin(self._fine(terrain.height * 0.17) + self._repeated(shade) * 3)
        self._wash(SHADE, np.clip(strata * 5 - 4, 0, 1) * 0.16, face)
        self._wash(SUNLIT, ramp(terrain.height, 30, 130) * 0.1, face)
        self._wash(SHADE, ramp(terrain.height, -15, -150) * 0.92, face)
        ooze = terrain.pit + 105 + terrain.noise(70) * 9
        self._wash(self.land.liquid.deep, ramp(ooze, 45, 0) * 0.6, face)
        ripples = np.sin(self._fine(ooze) * 0.16 + self._fray * 0.5)
        self._wash(self.land.liquid.shallow, self._inside(ooze, 1) * (0.6 + 0.12 * ripples), face)
        steep = np.minimum((0.42 - terrain.slope * (terrain.hill < 5)) * 40, terrain.pit + 6)
        self.image.paste(face, mask=self._mask(self._inside(steep, 1.5)))

    def _turf(self):
        turf = self._inside(self._cover, 3.2)
        self._wash(self.land.cover.colours[1], ramp(self._cover, 55, -10) * ramp(self.terrain.slope, 0.4, 0.1) * 0.22)
        self._wash(SHADE, np.roll(turf, (3, 1), (0, 1)) * 0.3)
        sheet = self._mottled(self.land.cover.colours)
        self._wash(SUNLIT, ramp(self._cover, -28, 0) * 0.1, sheet)
        self._emboss(self._repeated(patterns.speckle(7)), 0.028, sheet)
        self.image.paste(sheet, mask=self._mask(turf))

    def _trails(self):
        if self._track.min() < 0:
            self._pave(self._track, self.land.road, self.terrain.trail)

    def _roads(self):
        terrain = self.terrain
        road = np.minimum(terrain.road + terrain.noise(150) * 4, terrain.hq + 15)
        self._pave(np.maximum(road, 4 - np.minimum(terrain.shore, terrain.pit)), self.land.road, terrain.road_middle)

    def _pave(self, distance, paving, middle=None):
        """`middle`, the distance to the line down its middle, lays ruts along a road."""
        if distance.min() > 0:
            return
        surface, joints = paving.colours
        sheet = self._mottled((surface, mix(surface, joints, 0.18)))
        if paving.pattern == "ruts":
            self._wear_ruts(sheet, joints, middle)
        elif paving.pattern != "tarmac":
            stones = patterns.cells(30) if paving.pattern == "cobbles" else patterns.slabs(8, 14)
            self._lay_stones(sheet, joints, *stones)
        self._wash(joints, ramp(distance, -24, 2) * 0.55, sheet)

        self._wash(surface, ramp(distance, 36, -4) * ramp(self.terrain.shore, -5, 10) * 0.35)
        paved = self._inside(distance, {"ruts": 3.2, "cobbles": 2.2}.get(paving.pattern, 0.4))
        self.image.paste(sheet, mask=self._mask(paved))
        self._emboss(paved, -0.24 if paving.pattern == "ruts" else 0.24)

    def _wear_ruts(self, sheet, colour, middle):
        terrain = self.terrain
        across = self._fine(middle + terrain.noise(170) * 4) + self._fray * 0.9
        worn = self._fine(ramp(terrain.noise(190), -1.2, 0.6))
        ruts = np.clip(1.6 - np.abs(across - 27) / 5, 0, 1) * worn
        self._wash(colour, ruts * 0.36, sheet)
        self._emboss(self._repeated(patterns.speckle(12)) * 0.2 - ruts, 0.16, sheet)

    def _lay_stones(self, sheet, colour, joint, shade):
        stones, shades = self._repeated(np.clip((joint - 0.5) / 2.2, 0, 1)), self._repeated(shade)
        self._wash(SUNLIT, shades * 0.1, sheet)
        self._wash(colour, np.maximum((1 - stones) * 0.75, -shades * 0.28), sheet)
        self._emboss(stones, 0.14, sheet)

    def _pixel(self, places):
        return (np.asarray(places) * (1, -1) + self.terrain.half_size) / TILE * TILE_PIXELS

    def _stamp(self, litter, likelihood):
        terrain = self.terrain
        for (name, colour), count in litter.items():
            images = stamps.variants(name, colour, self.random)
            places = self.random.uniform(-terrain.half_size, terrain.half_size,
                                         (3 * count * self.level.grid.columns * self.level.grid.rows, 2))
            drifts = likelihood * (0.08 + ramp(terrain.noise(210), 0.1, 1))
            chosen = places[terrain.at(drifts, places) > self.random.uniform(size=len(places))]
            for corner in self._pixel(chosen) - stamps.SIZE / 2:
                image = images[self.random.randint(len(images))]
                self.image.paste(image, tuple(corner.astype(int)), image)

    def _litter(self):
        terrain, land = self.terrain, self.land
        flat = (terrain.slope < 0.3) & (terrain.pit > 0) & (terrain.shore > -40) & (terrain.plaza > 5)
        self._stamp(land.litter, flat * (self._cover > 8) * (terrain.road > 8) * (self._track > 8))
        self._stamp(land.cover.litter, flat * (self._cover < -6))
        if land.drifts:
            self._stamp(land.drifts.litter, flat * (self._cover > 8) * (self._drift < -10) * (terrain.road > 8))
        self._stamp({("tuft", land.cover.colours[0]): 2600}, flat * (np.abs(self._cover - 4) < 13) * (terrain.road > 6))
        self._stamp({("pebble", lighter(land.road.colours[1], 0.25)): 1900},
                    flat * (np.minimum(np.abs(terrain.road), np.abs(self._track)) < 11))

    def _clearing_finds(self):
        """A pebble or a shell, or a few together, left in some of the clearings round the build points."""
        terrain = self.terrain
        finds = [key for key in self.land.litter if key[0] in ("pebble", "shell", "bolt")]
        if not finds:
            return
        for clearing in self._clearing_shapes:
            random = clearing.random
            if random.uniform() > 0.55:
                continue
            name, colour = finds[random.randint(len(finds))]
            images = stamps.variants(name, colour, random, count=3)
            # In the widest part of the clearing, between the pad and the turf.
            start = random.uniform(0, 2 * math.pi)
            room, middle = max((clearing.room(start + turn) for turn in np.arange(6) * 1.05),
                               key=lambda found: found[0])
            if room < 16:
                continue
            for _ in range(random.randint(1, 4)):
                place = middle + random.normal(0, 7, 2)
                if terrain.at(self._cover, place[None])[0] < 4 or terrain.at(terrain.road, place[None])[0] < 10:
                    continue
                image = images[random.randint(len(images))]
                grown = round(stamps.SIZE * random.uniform(1.5, 2.3))
                image = image.resize((grown, grown), Image.BILINEAR).rotate(random.uniform(0, 360))
                corner = self._pixel(place) - grown / 2
                self.image.paste(image, tuple(corner.astype(int)), image)

    def _heaps(self, scatter):
        terrain, land = self.terrain, self.land
        if not land.heaps:
            return
        flat = (terrain.slope < 0.3) & (terrain.pit > 0) & (terrain.shore > 10) & (terrain.plaza > 5)
        piled = [prop.place for prop in scatter.props if prop.model in land.piles.split()]
        piles = ramp(distance_to(np.array(piled), terrain.points) + terrain.noise(50) * 20, 150, 30) if piled else 0
        verges = ramp(np.abs(terrain.road - 22), 26, 6) * ramp(terrain.noise(170), 0.1, 0.9)
        clumps = ramp(terrain.patches(0.06, 200), 10, -30)
        self._stamp(land.heaps, flat * (terrain.towers > 10) * (terrain.hq > 10) * np.max([piles, verges, clumps], 0))

    def _markings(self):
        """Drawn at double size and shrunk, for smooth edges."""
        sheet = Image.new("RGBA", (self.size[0] * 2, self.size[1] * 2))
        draw = ImageDraw.Draw(sheet)

        def fill(points, colour):
            draw.polygon([tuple(point) for point in self._pixel(points) * 2], colour)

        stripes = list(self.level.stripes)
        if self.land.road.pattern == "tarmac":
            stripes += [(WARM_WHITE, 7, route.line[:-45], 55) for route in self.level.routes[:1]]
        for colour, width, line, dash in stripes:
            points = resampled(line, dash or 20)
            for a, b in list(zip(points, points[1:]))[::2 if dash else 1]:
                side = (b - a)[::-1] * (1, -1) / np.linalg.norm(b - a) * width / 2
                fill([a - side, b - side, b + side, a + side], colour + "C0")
        self._landing_pad(fill)
        self._entry_arrows(fill)
        sheet = sheet.reduce(2)
        self.image.paste(sheet, mask=sheet)

    def _landing_pad(self, fill):
        def corners(radius, drop=0):
            return [self.level.hq + (radius * math.sin(turn), radius * math.cos(turn) - drop)
                    for turn in (np.arange(8) + 0.5) * math.pi / 4]

        radius = HQ_RADIUS - 5
        fill(corners(radius + 6, 8), SHADE + "50")
        fill(corners(radius, 7), DARK_METAL)
        fill(corners(radius), GUNMETAL)
        outer, inner = np.array(corners(radius - 7)), np.array(corners(radius - 27))
        for side in range(8):
            for start in np.arange(0.05, 0.9, 0.25):
                fill([rim[side - 1] + (rim[side] - rim[side - 1]) * share for rim, share in
                      ((outer, start), (outer, start + 0.125), (inner, start + 0.19), (inner, start + 0.065))], ORANGE)
        plates = corners(radius - 34)
        for side in range(8):
            fill([self.level.hq, plates[side - 1], plates[side]], darker(CONCRETE, 0.2 + 0.05 * (side % 2)))

    def _entry_arrows(self, fill):
        for route in self.level.entrances():
            line = route.line[route.gate_index:]
            for step, opacity in enumerate(("D0", "A0", "68") if route.has_road or self._track.min() < 0
                                           else ("90", "58")):
                place, ahead = line[14 + step * 10], (line[16 + step * 10] - line[12 + step * 10]) / 24
                side = ahead[::-1] * (1, -1) * ROAD_HALF_WIDTH * 0.58
                fill([place + ahead * 34, place + side, place + side - ahead * 22, place + ahead * 12,
                      place - side - ahead * 22, place - side], RED + opacity)

    def _ground_scenery(self, scatter):
        """A soft shadow under everything that stands, and a pool of light under whatever glows."""
        standing = [prop for prop in scatter.props if prop.model != self.land.gate and not scatter.is_long(prop)]
        self._blots(darker(self.land.road.colours[1], 0.6), 0.2, 16,
                    [(prop.place, scatter.size_of(prop).foot * 0.85 + 6) for prop in standing])
        for model, colour in self.land.glows.items():
            self._blots(colour, 0.24, 38, [(prop.place, 55 + scatter.size_of(prop).radius * 0.5)
                                           for prop in scatter.props if prop.model == model])

    def _blots(self, colour, opacity, blur, circles):
        if not circles:
            return
        shrink = 4
        mask = Image.new("L", (self.size[0] // shrink, self.size[1] // shrink))
        draw = ImageDraw.Draw(mask)
        for place, radius in circles:
            draw.ellipse([tuple(self._pixel(place + np.array(corner) * radius) / shrink)
                          for corner in ((-1, 1), (1, -1))], round(opacity * 255))
        mask = mask.filter(ImageFilter.GaussianBlur(blur / shrink))
        self.image.paste(colour, mask=mask.resize(self.size, Image.BILINEAR))


class _Clearing:
    """The bare ground round one build point: its own size, stretch and outline, and now and then a few small
    clearings beside it. Its randomness comes from its place, so it never shifts the rest of the painting."""

    def __init__(self, place):
        self.place = np.asarray(place, float)
        self.random = random = np.random.RandomState(zlib.crc32(f"{place[0]:.0f} {place[1]:.0f}".encode()))
        wobble = random.uniform(0.03, 0.07, 2)
        self.radius = max(PAD_CLEARANCE / (1 - wobble.sum()), TOWER_RADIUS * random.uniform(0.9, 1.2))
        self.stretch = random.uniform(1, 1.4)
        self.heading = random.uniform(0, math.pi)
        self.lobes = [(2, wobble[0], random.uniform(0, 2 * math.pi)), (3, wobble[1], random.uniform(0, 2 * math.pi))]
        self.beside = []
        for _ in range(random.choice([0, 0, 1, 2, 3])):
            angle, size = random.uniform(0, 2 * math.pi), random.uniform(9, 22)
            reach = self.radius * random.uniform(0.95, 1.2) + size
            self.beside.append((self.place + reach * np.array([math.cos(angle), math.sin(angle)]), size))

    def room(self, angle):
        """How much bare ground lies beyond the pad in one direction, and the middle of it."""
        heading = np.array([math.cos(angle), math.sin(angle)])
        reach = np.arange(PAD_CLEARANCE, PAD_CLEARANCE + 120, 4.0)
        inside = reach[self.distance(self.place + reach[:, None] * heading) < 0]
        if not len(inside):
            return 0, self.place
        return inside[-1] - PAD_CLEARANCE, self.place + (PAD_CLEARANCE + inside[-1]) / 2 * heading

    def distance(self, points):
        offset = points - self.place
        along = offset @ (math.cos(self.heading), math.sin(self.heading))
        across = offset @ (-math.sin(self.heading), math.cos(self.heading))
        angle = np.arctan2(across, along)
        edge = self.radius * (1 + sum(size * np.sin(turns * angle + phase) for turns, size, phase in self.lobes))
        field = np.hypot(along / self.stretch, across) - edge
        for middle, size in self.beside:
            field = np.minimum(field, np.hypot(*np.moveaxis(points - middle, -1, 0)) - size)
        return field
