"""Campaign missions. A wave names its enemies and how hard it presses; the kit works out how many that makes."""

from dataclasses import dataclass

from waves.elements import element

MESSAGE_SECONDS = 7.0
SHORTEST_GAP = 0.35
MOST_OF_A_KIND = 45


@dataclass
class Squad:
    enemy: str
    paths: tuple
    share: float
    count: int | None
    start: float
    end: float
    packs: int
    raid: float
    brawl: float
    on_budget: bool = True

    def events(self, count, seconds):
        """One spawn event for each path, the paths taking turns."""
        window = seconds * (self.end - self.start)
        for turn, path in enumerate(self.paths):
            own = len(range(turn, count, len(self.paths)))
            if own == 0:
                continue
            gap = max(SHORTEST_GAP, window / own)
            tight = min(gap, 0.6) if self.packs else gap
            yield element("event", type=f"spawn:{self.enemy}", path=path, unitCount=own,
                          initialDelay=seconds * self.start + min(gap, 4.0) * turn / len(self.paths), emitEvery=tight,
                          cluster=self.packs, clusterGap=(gap - tight) * self.packs, spawnGroup=0,
                          tAgg=self.raid, hAgg=self.brawl, temper=15)


def send(enemy, *paths, share=1.0, count=None, start=0.0, end=1.0, packs=0, raid=0.0, brawl=2.0):
    """Enemies of one kind, spread over `paths` and from `start` to `end` of the wave's length.

    They get `share` parts of what the wave's fixed counts leave of its budget. `packs` makes them come in bunches of
    that size. Each may stop to fight towers for `raid` seconds in all, and heroes for `brawl`.
    """
    return Squad(enemy, paths or (0,), share, count, start, end, packs, raid, brawl)


def boss(enemy, path=0, start=0.0):
    """One enemy on top of the wave's budget."""
    return Squad(enemy, (path,), 0.0, 1, start, 1.0, 0, 0.0, 0.0, on_budget=False)


def rush(enemy, *paths, count, start):
    """A charge on top of the wave's budget, in the last part of the wave, that stops for nobody."""
    return Squad(enemy, paths or (0,), 0.0, count, start, 1.0, 0, 0.0, 0.0, on_budget=False)


def _timed(kind, argument, after, seconds):
    return element("event", type=f"{kind}:{argument}", initialDelay=after, duration=seconds, waitBeforeProceed=False)


def say(text, after=0.0):
    return _timed("msg", text, after, MESSAGE_SECONDS)


def event(name, after=0.0):
    return _timed("engineEvent", name, after, 0.1)


def deploy(tag, after=0.0):
    return _timed("customDeploy", tag, after, 0.1)


@dataclass
class Wave:
    intensity: float
    parts: tuple
    seconds: float
    rest: float
    lead_out: float

    def head_counts(self, budget, roster):
        squads = [part for part in self.parts if isinstance(part, Squad)]
        budget -= sum(squad.count * roster[squad.enemy].toughness for squad in squads if squad.count and squad.on_budget)
        shares = sum(squad.share for squad in squads if not squad.count)
        for squad in squads:
            affordable = 0 if squad.count else budget * squad.share / shares / roster[squad.enemy].toughness
            yield squad, squad.count or max(1, min(MOST_OF_A_KIND * len(squad.paths), round(affordable)))


def wave(intensity, *parts, seconds=20.0, rest=4.0, lead_out=22.0):
    """`intensity` is 1 for an ordinary wave. It begins after `rest`, spawns for `seconds`, and ends when the field is
    clear or `lead_out` has passed."""
    return Wave(intensity, parts, seconds, rest, lead_out)


class Campaign:
    """A wave brings `pressure` times its intensity times the damage that the defence can deal while it spawns.

    The defence is reckoned as the squad's damage per second, `heroes`, plus one for each unit of money that the
    player has had so far, up to `most_towers`, which is what the map has room for.
    """

    kind = "normal"

    def __init__(self, *waves, cash, heroes, pressure, most_towers=float("inf"), preparation=22.0):
        self.waves, self.cash, self.heroes, self.pressure = waves, cash, heroes, pressure
        self.most_towers, self.preparation = most_towers, preparation

    def document(self, roster):
        written, money = [], self.cash
        for number, planned in enumerate(self.waves, 1):
            defence = self.heroes + min(money, self.most_towers)
            events = [part for part in planned.parts if not isinstance(part, Squad)]
            for squad, count in planned.head_counts(self.pressure * planned.intensity * defence * planned.seconds, roster):
                events += squad.events(count, planned.seconds)
                money += count * roster[squad.enemy].bounty
            written.append(element("wave", events, tag=f"wave {number}", leadOut=planned.lead_out,
                                   initialDelay=self.preparation if number == 1 else planned.rest))
        return element("mission", written, startingCash=self.cash)
