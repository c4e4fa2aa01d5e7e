"""The six endless levels."""

from waves import *


def doom(bomb):
    """The spawner is too slow to overwhelm a full defence with numbers, so in the end it is bombs that do it."""
    return offer(bomb, 12, most=1, growth=1, pack=2, gap=1.2)


SMALL_HORRORS = (offer("ankleBiter", most=10, pack=4, gap=0.7), offer("intern", pack=2), offer("carrot", 2, pack=3, gap=0.9),
                 offer("exploder", 4, most=2, growth=0.6, every=2))
BIG_HORRORS = (offer("deadyBear", 3, most=2), offer("blob", 2, most=4), offer("thrower", 4, most=2, growth=0.5),
               offer("mobilityButcher", 6, most=1, gap=3), offer("blobElder", 7, most=1, growth=0.5, gap=4),
               offer("cultist", 8, most=1, growth=0.3, every=2), offer("ghostTrain", 9, most=1, gap=4),
               offer("headTenant", 10, most=1, growth=1.5, gap=4), doom("exploderWedding"))
SKULLS = (offer("flyingSkull", 3, most=2, growth=2, pack=2),)

SMALL_FRY = (offer("deathCod", most=10, pack=4, gap=0.8), offer("deathCod_small", most=12, pack=6, gap=0.5),
             offer("ultraCod", 2, most=3, growth=1.5, pack=2), offer("kaiserCrab", most=3))
BIG_FISH = (offer("shanktopus", 3, most=2), offer("drCod", 4, most=1, growth=0.15), offer("crabtaur", 5, most=1, gap=3),
            offer("gunClamHyper", 6, most=1, growth=0.3, every=3), offer("fishTank", 7, most=1, growth=0.2, every=2),
            offer("wartoise", 9, most=1, growth=1.5, gap=4), doom("seaMine"))
SEA_BIRDS = (offer("helicrab", 2, most=4, pack=2), offer("puffalin", 4, most=1), offer("puffalinForte", 8, most=1, gap=4))

ROBOTS = (offer("toasterBot", most=5, pack=2), offer("chairBot", 3, most=2, every=2), offer("ghostBot", 4, most=1, gap=3),
          offer("managerBot", 8, most=1, growth=1.5, gap=4), doom("chairBotExecutive"))

MISSIONS = {
    "surrounded": Endless(
        front(0, *SMALL_HORRORS, *BIG_HORRORS), front(1, *SMALL_HORRORS, *SKULLS, share=0.6),
        front(2, *SMALL_HORRORS, *BIG_HORRORS),
        cash=900, budget=24000, growth=0.14),
    "gnarledForest": Endless(
        front(0, *SMALL_HORRORS, *BIG_HORRORS), front(1, *BIG_HORRORS, *SKULLS), front(2, *SMALL_HORRORS, share=0.6),
        cash=1000, budget=32000, growth=0.16),
    "eternalMarch": Endless(
        front(0, *SMALL_FRY, *BIG_FISH, *SEA_BIRDS, share=3), front(1, *SMALL_FRY, offer("shanktopus", 6, most=2), doom("seaMine")),
        cash=1100, budget=40000, growth=0.18),
    "endlessNightmare": Endless(
        front(0, *SMALL_HORRORS, *BIG_HORRORS, offer("sentientEntrails", 5, most=1)),
        front(1, *SMALL_HORRORS, *BIG_HORRORS, offer("exploderCake", 6, most=2)), front(2, *SKULLS, doom("exploderWedding"), share=0.5),
        cash=1200, budget=46000, growth=0.2),
    "tutorial": Endless(
        front(0, *SMALL_FRY, *BIG_FISH, *SEA_BIRDS),
        cash=1000, budget=36000, growth=0.2),
    "hijack": Endless(
        front(0, *SMALL_FRY, *BIG_FISH), front(1, *SMALL_FRY, *BIG_FISH), front(2, *ROBOTS),
        front(3, *SEA_BIRDS, offer("spamBot", 3, most=2, pack=2), share=0.5),
        cash=1500, budget=50000, growth=0.2),
}
