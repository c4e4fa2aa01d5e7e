"""Endless missions: for each path, a growing budget and the enemies that it may be spent on."""

from dataclasses import dataclass

from waves.elements import element

TOUGHNESS_PER_POINT = 100


@dataclass
class Offer:
    enemy: str
    first_wave: int
    most: float
    growth: float
    every: int
    pack: int
    gap: float

    def element(self, roster):
        cost = max(1, round(roster[self.enemy].toughness / TOUGHNESS_PER_POINT))
        # The game counts the cap from the wave before the first.
        return element("unit", type=self.enemy, cost=cost, minWave=self.first_wave, maxPerWave=self.most + self.growth,
                       maxPerWaveInc=self.growth, waveMod=self.every, waveModOffset=-(self.first_wave - 1) % self.every,
                       cluster=self.pack, clusterGap=6.0, clusterInc=0.15 if self.pack else 0.0, spawnEvery=self.gap)


def offer(enemy, first_wave=1, most=6.0, growth=1.0, every=1, pack=0, gap=1.6):
    """From `first_wave` on, in every `every`th wave: at most `most`, and `growth` more with each wave."""
    return Offer(enemy, first_wave, most, growth, every, pack, gap)


@dataclass
class Front:
    path: int
    share: float
    offers: tuple


def front(path, *offers, share=1.0):
    return Front(path, share, offers)


class Endless:
    """`budget` is the toughness of the first wave, over all fronts; `growth` steepens its rise."""

    kind = "endless"

    def __init__(self, *fronts, cash, budget, growth):
        self.fronts, self.cash, self.budget, self.growth = fronts, cash, budget, growth

    def document(self, roster):
        points = self.budget / TOUGHNESS_PER_POINT / sum(front.share for front in self.fronts)
        paths = [element("path", [offer.element(roster) for offer in front.offers], pathID=front.path,
                         baseBudget=round(points * front.share * 0.7), budgetIncrement=round(points * front.share * 0.3),
                         budgetExponent=self.growth, maxUnitCost=0, maxUnitCostInc=0, tag=f"front {front.path}")
                 for front in self.fronts]
        return element("mission", paths, startingCash=self.cash, maxWaveDuration=70, maxWaveDurationInc=2)
