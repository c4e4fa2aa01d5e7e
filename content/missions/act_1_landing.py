"""From the second contact to the first boss. Each level brings one new tower, and enemies that it suits."""

from waves import *

MISSIONS = {
    "secondContact": Campaign(
        wave(0.8, event("handHold_secondContact"), say("They have brought friends. Build early, and build at the bends."),
             send("deathCod")),
        wave(0.9, say("Codlets: small, quick and never alone."), send("deathCod_small", packs=5)),
        wave(1.0, send("deathCod"), send("deathCod_small", start=0.5, packs=4)),
        wave(0.8, say("A Kaiser Crab! Bullets bounce off that helmet. Pulse cannons do not."), send("kaiserCrab", count=1),
             send("deathCod", start=0.4), rest=10),
        wave(0.7, say("Tap a tower to upgrade it. Accounting has approved the expense."), send("deathCod_small", packs=6)),
        wave(1.1, send("kaiserCrab", raid=2), send("deathCod", start=0.3)),
        wave(1.4, say("This is the bigger force we mentioned."), send("kaiserCrab", end=0.6), send("deathCod", packs=4),
             send("deathCod_small", share=0.6, start=0.5), seconds=26),
        cash=300, heroes=150, pressure=0.9),

    "blundercliff": Campaign(
        wave(0.8, send("deathCod", 0)),
        wave(0.9, say("The road forks. So, it turns out, do the fish."), send("deathCod", 1)),
        wave(1.0, say("They travel in schools. One rocket can graduate a whole class."), send("deathCod_small", 0, 1, packs=7)),
        wave(1.0, send("kaiserCrab", 0, raid=2), send("deathCod", 1, packs=4)),
        wave(0.8, say("Ultra Cod! Just as fast, and it has been working out."), send("ultraCod", 1, count=2),
             send("deathCod_small", 0, packs=6), rest=8),
        wave(1.1, send("deathCod", 0, 1, packs=5), send("kaiserCrab", 1, share=0.6)),
        wave(1.5, say("Both sides at once. Split the squad."), send("ultraCod", 0, 1), send("deathCod", 0, 1, packs=5),
             send("deathCod_small", 0, 1, share=0.5, start=0.6, packs=8), seconds=26),
        cash=350, heroes=320, pressure=1.1),

    "theWoods": Campaign(
        wave(0.8, say("Ankle Biters. Everything in this dimension burns nicely."), send("ankleBiter")),
        wave(0.9, send("ankleBiter", packs=5)),
        wave(1.0, say("Unpaid Interns. They keep coming, for the experience."), send("intern")),
        wave(1.1, send("intern", raid=2), send("ankleBiter", start=0.4, packs=4)),
        wave(0.8, say("Night Carrots. Fast, and good for their eyesight."), send("carrot"), rest=8),
        wave(1.0, send("intern", packs=3), send("carrot", start=0.5)),
        wave(0.7, send("ankleBiter", packs=8), seconds=16),
        wave(1.6, say("The whole forest is on its way."), send("intern", raid=2), send("ankleBiter", packs=6),
             send("carrot", start=0.55), seconds=26),
        cash=400, heroes=360, pressure=1.3),

    "surrounded": Campaign(
        wave(0.8, say("Three roads, one HQ. Towers near the middle cover them all."), send("ankleBiter", 0)),
        wave(0.9, send("intern", 2), send("ankleBiter", 0, share=0.5)),
        wave(0.9, say("Short road, fast carrots. A shock tower would slow them down."), send("carrot", 1)),
        wave(1.0, send("ankleBiter", 0, 1, 2, packs=4)),
        wave(0.8, say("Boomkins explode at the HQ. Do not sign for the delivery."), send("exploder", 2), send("intern", 0), rest=8),
        wave(1.0, say("A Deady Bear. It only wants a hug, structurally speaking."), send("deadyBear", 0, count=1),
             send("carrot", 1, 2, start=0.3)),
        wave(0.7, send("ankleBiter", 1, 2, packs=5)),
        wave(1.5, send("deadyBear", 0, 2, raid=3), send("intern", 0, 1, 2), send("exploder", 1, share=0.4, start=0.6), seconds=28),
        cash=500, heroes=520, pressure=1.2),

    "screwForest": Campaign(
        wave(0.8, say("A long way in. Towers between the turns get two shots."), send("deathCod", packs=4)),
        wave(1.0, send("kaiserCrab"), send("deathCod_small", packs=6)),
        wave(1.0, say("Dr. Cod heals his colleagues. Cancel his appointments."), send("drCod", count=1, start=0.2), send("ultraCod")),
        wave(1.0, say("Shanktopus! It shrugs off energy, and it stabs heroes."), send("shanktopus", count=2, brawl=5),
             send("deathCod", start=0.3), rest=8),
        wave(0.7, say("A gatling can become a Blamwitzer. Big shells for big shellfish."), send("deathCod_small", packs=9)),
        wave(1.2, send("kaiserCrab", raid=2), send("drCod", count=2, start=0.3), send("shanktopus", start=0.3)),
        wave(1.0, send("ultraCod", packs=3, raid=1.5), send("deathCod", packs=6)),
        wave(1.6, send("shanktopus", brawl=4), send("kaiserCrab", share=0.6), send("drCod", count=2, start=0.2),
             send("ultraCod", start=0.5), seconds=28),
        cash=500, heroes=600, pressure=1.5),

    "rockpool": Campaign(
        wave(0.8, send("deathCod", 0, 1)),
        wave(1.0, send("kaiserCrab", 0), send("deathCod", 1, packs=4)),
        wave(0.7, say("Helicrabs! They fly straight across the pools."), send("helicrab", 2), rest=8),
        wave(1.0, send("ultraCod", 1), send("deathCod_small", 0, packs=8)),
        wave(1.0, say("A rocket tower can become an anti-air battery. Just saying."), send("helicrab", 2, packs=3),
             send("shanktopus", 0)),
        wave(0.9, say("A Puffalin. Pop it early: it is full of passengers."), send("puffalin", 2, count=2),
             send("kaiserCrab", 1), rest=8),
        wave(0.7, send("deathCod", 0, 1, packs=6)),
        wave(1.1, send("shanktopus", 1, raid=2), send("drCod", 1, count=1, start=0.2), send("ultraCod", 0)),
        wave(1.5, say("By land, by sea and by rotor."), send("puffalin", 2), send("helicrab", 2, start=0.4),
             send("kaiserCrab", 0, 1), send("ultraCod", 0, 1, start=0.4), seconds=28),
        cash=600, heroes=680, pressure=1.2),

    "midBossAirfield": Campaign(
        wave(0.8, send("deathCod", packs=5), send("helicrab", 1, share=0.4, start=0.5)),
        wave(0.9, say("Gun Clams only open up to heroes. Go and be approachable."), send("gunClam", count=4, brawl=6),
             send("deathCod")),
        wave(1.0, send("kaiserCrab"), send("helicrab", 1, packs=3)),
        wave(1.1, send("puffalin", 1), send("ultraCod"), send("gunClam", count=3, brawl=6)),
        wave(0.7, say("Air traffic control reports something large. Buy things that point up."), send("helicrab", 1)),
        wave(1.2, send("shanktopus"), send("drCod", count=2, start=0.2), send("helicrab", 1, start=0.4)),
        wave(0.4, say("That is a shark. With jets. Shoot it and we can all go home."), boss("sharkBoss"),
             send("deathCod", start=0.3), rest=14, seconds=30),
        wave(0.5, send("ultraCod"), send("helicrab", 1), seconds=30),
        wave(0.6, send("kaiserCrab"), send("deathCod_small", packs=8), seconds=30),
        cash=700, heroes=760, pressure=0.95),
}
