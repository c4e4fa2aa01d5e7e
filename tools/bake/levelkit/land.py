"""A kind of country: its colours, its roads and what grows there. The kinds are in content/levels/_lands.py."""

from dataclasses import dataclass, field


@dataclass(frozen=True)
class Cover:
    """A layer of turf, moss or ash over the bare ground."""

    colours: tuple  #: Two, which it drifts between.
    share: float = 0.3  #: Of the land, apart from what a level lays down by hand.
    litter: dict = field(default_factory=dict)  #: What is painted on it, like `Land.litter`.


@dataclass(frozen=True)
class Paving:
    colours: tuple  #: The surface, and its joints or ruts.
    pattern: str = "ruts"  #: "ruts", "cobbles", "slabs" or "tarmac".


@dataclass(frozen=True)
class Liquid:
    shallow: str
    deep: str
    glow: float = 0.0  #: 1 for what shines by itself.


@dataclass(frozen=True)
class Land:
    look: str  #: Its light: "steamCrust", "horror" or "robo".
    music: str
    gate: str  #: The model that enemies come through.

    ground: tuple  #: Two colours, which it drifts between.
    grain: str  #: "ripples" or "cracks".
    cover: Cover
    road: Paving
    plaza: Paving
    rock: str
    timber: str
    liquid: Liquid
    #: Small things painted on the bare ground: {(stamp, colour): how many on a tile}.
    litter: dict

    # Scenery models by name; one that is listed twice is twice as common.
    tall: str
    medium: str
    small: str
    rocks: str
    shore: str = ""
    afloat: str = ""
    roadside: str = ""
    #: The colour of the light that a model throws on the ground.
    glows: dict = field(default_factory=dict)
    #: The share of the open land that is wooded.
    wildness: float = 0.25
    #: What the company's camp beside the HQ is pitched from, and what is laid round it.
    camp: tuple = ("supply_crates", "company_flag", "floodlight", "tent", "supply_crates")
    camp_dressing: str = ""
    #: Like `litter`, but heaped: in drifts along the road's edges and in piles round the scenery named in `piles`.
    heaps: dict = field(default_factory=dict)
    piles: str = ""
    #: A second bare ground in drifts over the first, like sand over rock, which also banks up round water.
    drifts: Cover = None
