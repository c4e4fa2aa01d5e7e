"""The towers' build buttons show the turrets themselves."""

from functools import partial

from imaging.studio import render
from kit import load_model

SIZE = (104, 104)
# The name in the sprite, the model, and the side from which its outline tells most.
TOWERS = [
    ("Gatling", "gatling1", 58), ("Blamwitzer", "blamwitzer2", 48), ("Velocadrone", "velocadrone1", 160),
    ("Cannon", "pulseCannon1", 58), ("Omnicannon", "omnicannon2", 30), ("Disruptorchet", "disruptorchet2", 62),
    ("Rocket", "rocket2", 42), ("Needler", "needler2", 40), ("AABattery", "AABattery2", 62),
    ("Shock", "shock1", 20), ("HealthGun", "healthGun1", 55), ("ShieldEmitter", "shieldEmitter1", 0),
]


def icon(name, yaw):
    shape = load_model(f"towers/{name}").shape()
    if name.startswith("velocadrone"):
        shape += load_model("company/drone1").shape().scale(0.85).turn(12, -170).at(0, 62, -8)
    return render(shape, SIZE, yaw=yaw, pitch=22, margin=0.09, outline=1.2)


SPRITES = {f"gTowerBtn{sprite}LVL1": partial(icon, name, yaw) for sprite, name, yaw in TOWERS}
