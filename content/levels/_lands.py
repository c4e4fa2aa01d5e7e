"""The kinds of country that the levels are set in."""

from dataclasses import replace

from levelkit import *
from palette import *

# Steamcrust

SEA = Liquid(TURQUOISE, DEEP_WATER)
SEA_GRASS = Cover(("#8DB064", "#6A9C62"), 0.22,
                  {("tuft", "#7FAE5C"): 420, ("flower", PEARL): 35, ("flower", CORAL): 22})
SANDSTONE = Paving(("#CDB98F", "#8A7657"), "slabs")

BEACH = Land(
    look="steamCrust", music="music_steamcrust", gate="gate_steamcrust",
    ground=("#E6D3A2", "#D8BF8C"), grain="ripples", cover=SEA_GRASS,
    road=Paving(("#B08D62", "#80603F")), plaza=SANDSTONE, rock="#7A879C", timber="#B98A58", liquid=SEA,
    litter={("pebble", "#B9AE9C"): 60, ("shell", CORAL): 20, ("shell", PEARL): 26, ("tuft", "#A9B56E"): 30},
    tall="palm_a palm_b palm_c palm_a palm_b palm_c rock_c",
    medium="rock_b bush coral_fan coral_branch coral_brain buried_cog",
    small="dune_grass dune_grass bush rock_a starfish conch scallop", rocks="rock_a rock_b rock_b rock_c",
    shore="rock_a rock_b driftwood kelp starfish coral_branch conch", afloat="rock_b rock_a buoy", wildness=0.16,
    camp_dressing="sandbags sandbags crate barrel")

MEADOW = replace(
    BEACH, cover=replace(SEA_GRASS, colours=("#7BA95E", "#568F5E"), share=0.86), road=Paving(("#A8845C", "#775838")),
    ground=("#D6C08E", "#C4AA7A"), tall="screw_tree_a screw_tree_b screw_tree_a palm_b",
    small="dune_grass bush bush rock_a",
    medium="bush bush rock_b rock_b buried_cog", wildness=0.42)

HEADLAND = replace(MEADOW, tall="palm_a palm_b palm_c rock_c", wildness=0.14, cover=replace(MEADOW.cover, share=0.7))

REEF = replace(
    BEACH, ground=("#8499AC", "#69829E"), grain="cracks", road=Paving(("#E0CEA0", "#AD9468")), rock="#5F6C84",
    cover=Cover(("#6FA58E", "#5C9684"), 0.2, {("tuft", "#62A07E"): 260, ("flower", CORAL): 45}),
    litter={("pebble", "#A7B1BD"): 120, ("shell", CORAL): 40, ("shell", PEARL): 40},
    tall="rock_c cliff_a cliff_b coral_fan coral_branch", medium="coral_fan coral_branch coral_brain rock_b anchor",
    small="kelp starfish conch scallop rock_a", wildness=0.12,
    drifts=Cover(("#B9A684", "#A69478"), 0.28, {("shell", CORAL): 30, ("shell", PEARL): 40, ("tuft", "#A9B56E"): 25}))

#: Where anchors lie on the shore rather than anywhere on the reef.
LAGOON = replace(REEF, medium="coral_fan coral_branch coral_brain rock_b rock_b", shore=BEACH.shore + " anchor",
                 cover=replace(REEF.cover, share=0.26))

AIRFIELD = replace(
    HEADLAND, cover=Cover(("#B5B56C", "#92A861"), 0.8, {("tuft", "#A3AE60"): 380, ("flower", PEARL): 25}),
    road=Paving(("#6C7382", "#474C5C"), "tarmac"), plaza=Paving(("#A5A7A6", "#6F7479"), "slabs"),
    medium="bush barrel crate rock_b", roadside="brass_lamp", wildness=0.06)

CINDER_COAST = replace(
    BEACH, ground=("#6B5F66", "#554C5A"), grain="cracks", road=Paving(("#C2A27A", "#86684D"), "cobbles"),
    rock="#4A4456",
    cover=Cover(("#96826E", "#84706A"), 0.25, {("pebble", "#6B5F66"): 110, ("tuft", "#B39560"): 130}),
    liquid=Liquid("#F5902E", "#C8341C", glow=1), timber="#8B8F9C",
    litter={("pebble", "#7C7480"): 130, ("bolt", COPPER): 16},
    tall="spire_a spire_b screw_tree_b dead_tree_b", medium="rock_b rock_b rock_b steam_vent buried_cog barrel",
    small="rock_a rock_a coral_branch",
    shore="rock_a rock_b", afloat="rock_a rock_b", wildness=0.12)

WORKS = replace(
    BEACH, ground=("#C79C74", "#B08363"), grain="cracks", road=Paving(("#737B8C", "#424757"), "slabs"),
    cover=Cover(("#7FA886", "#6B9A80"), 0.15, {("tuft", "#74A076"): 300}),
    plaza=Paving(("#B7A58C", "#7A6A58"), "cobbles"),
    litter={("bolt", BRASS): 35, ("bolt", STEEL): 25, ("pebble", "#A98E78"): 70}, timber="#8FA0A8",
    tall="screw_tree_a screw_tree_b screw_tree_a steam_vent rock_c", medium="barrel crate crate buried_cog anchor",
    small="barrel crate rock_a dune_grass", roadside="brass_lamp", wildness=0.14)

VILLAGE = replace(BEACH, road=Paving(("#A99578", "#6E5C48"), "cobbles"), cover=replace(SEA_GRASS, share=0.45),
                  medium="barrel crate bush bush coral_fan rock_b", roadside="brass_lamp", afloat="rowboat buoy rock_a")

SACRED_GROUND = replace(MEADOW, road=SANDSTONE, plaza=Paving(("#9FB7A8", "#5E7C74"), "slabs"),
                        roadside="pillar broken_pillar",
                        tall="palm_a palm_b palm_c screw_tree_a", medium="broken_pillar bush buried_cog", wildness=0.3)

OCCUPIED_BEACH = replace(
    BEACH, look="robo", music="music_robot", gate="gate_robot", road=Paving(("#666C7E", "#363A48"), "slabs"),
    plaza=Paving(("#565B6B", "#30333F"), "slabs"),
    timber="#8A93A4", medium="hazard_crate server_rack rock_b coral_fan", tall="palm_a palm_b palm_c pylon",
    camp_dressing="hazard_crate sandbags hazard_crate",
    litter=BEACH.litter | {("bolt", STEEL): 30})

# The Nightmare

SLIME = Liquid("#9BE04A", "#2F7A48", glow=0.55)
DARK_MOSS = Cover(("#4C6650", "#3B5350"), 0.68,
                  {("tuft", "#587A55"): 380, ("leaf", RUST): 70, ("flower", "#B58AE8"): 16})

WOODS = Land(
    look="horror", music="music_horror", gate="gate_horror",
    ground=("#5E4C6A", "#4D3F60"), grain="cracks", cover=DARK_MOSS,
    road=Paving(("#AE968E", "#705664")), plaza=Paving(("#7E7A92", "#47405C"), "slabs"), rock="#7A7096",
    timber="#8C6C5C", liquid=SLIME,
    litter={("pebble", "#7A7090"): 70, ("leaf", RUST): 60, ("bone", "#CFC4AE"): 14},
    tall="pine_a pine_b pine_a pine_b dead_tree_a dead_tree_b", medium="crag_b thorn_bush stump pumpkin eye_plant",
    small="toadstools crag_a crag_a thorn_bush thorn_bush pumpkin reeds", rocks="crag_a crag_b crag_b crag_c",
    shore="reeds reeds crag_a toadstools", afloat="tentacle reeds", roadside="lantern_post", wildness=0.45,
    camp=("supply_crates", "company_flag", "floodlight", "tent_drab", "supply_crates"),
    camp_dressing="candles pumpkin candles",
    glows={"lantern_post": "#C8F56A", "floodlight": "#FFE4A0", "gate_horror": SICKLY_GREEN, "gate_robot": MAGENTA,
           "pumpkin": "#F5A04A", "candles": "#FFC878", "crystal": "#C890FF", "mushroom_a": "#6FE8D8",
           "mushroom_b": "#B080FF"})

THICKET = replace(WOODS, tall="gnarled_tree gnarled_tree dead_tree_a dead_tree_b dead_tree_c", wildness=0.5,
                  cover=Cover(("#7A4E56", "#5E4160"), 0.6, {("leaf", "#C0703A"): 420, ("tuft", "#7C5A62"): 140}),
                  ground=("#4A4460", "#3E3A56"), road=Paving(("#A8968E", "#6C5A62")))

MOOR = replace(WOODS, tall="dead_tree_a dead_tree_b dead_tree_c crag_c", wildness=0.14, roadside="",
               cover=replace(DARK_MOSS, colours=("#585478", "#47506C"),
                             litter={("tuft", "#68628E"): 420, ("flower", "#A888D8"): 16}))

BADLANDS = replace(
    WOODS, ground=("#734A5C", "#5C3C56"),
    cover=Cover(("#4A5650", "#3F4754"), 0.3, {("tuft", "#5E7058"): 320, ("leaf", RUST): 40, ("flower", "#B58AE8"): 8}),
    road=Paving(("#B59A94", "#7A5C64")), tall="spire_a spire_b crag_c dead_tree_c",
    medium="crag_b ribcage tooth_a tentacle",
    small="crag_a crag_a crag_a thorn_bush bones skull", roadside="", wildness=0.12,
    litter={("pebble", "#8A6C80"): 30, ("bone", "#CFC4AE"): 4},
    heaps={("pebble", "#8A6C80"): 900, ("bone", "#CFC4AE"): 450, ("pebble", "#A08898"): 300},
    piles="ribcage skull bones shark_skeleton crag_b")

MOUNTAIN = replace(BADLANDS, ground=("#504E70", "#414262"), cover=replace(DARK_MOSS, share=0.2), rock="#7A7498",
                   road=Paving(("#BDB0B4", "#6A5E78"), "cobbles"), tall="pine_a pine_b spire_a spire_b",
                   medium="crag_b crystal candles",
                   small="crag_a crag_a crag_a toadstools", roadside="candles lantern_post", wildness=0.2)

GROTTO = replace(WOODS, ground=("#413A68", "#35305A"), liquid=Liquid("#4FE8D0", "#2A5CA8", glow=0.7),
                 cover=Cover(("#3C7472", "#365E74"), 0.45, {("flower", "#66C8B8"): 35, ("tuft", "#488A80"): 260}),
                 road=Paving(("#968EA8", "#5A5278")), tall="mushroom_a mushroom_b mushroom_a spire_a",
                 medium="crystal crag_b mushroom_b",
                 small="toadstools toadstools crystal crag_a", roadside="", wildness=0.3)

MARSH = replace(WOODS, ground=("#77705E", "#625E58"), liquid=Liquid("#3C8C7C", "#183C4C", glow=0.15),
                cover=replace(DARK_MOSS, colours=("#66784C", "#526848")), road=Paving(("#A0927E", "#665A54")),
                tall="dead_tree_a dead_tree_b tooth_a tooth_b gnarled_tree", medium="tooth_a tooth_b reeds stump",
                small="reeds reeds toadstools", afloat="tooth_a tooth_b reeds reeds", wildness=0.2)

BONE_YARD = replace(BADLANDS, liquid=Liquid("#E0566C", "#7A1430", glow=0.3), timber="#CFC4AE",
                    medium="ribcage tooth_b crag_b crag_b",
                    shore="bones skull crag_a", afloat="ribcage tentacle")

GARDEN = replace(WOODS, cover=replace(DARK_MOSS, share=0.9), road=Paving(("#C2B8A6", "#7E7276"), "cobbles"),
                 liquid=BONE_YARD.liquid,
                 tall="pine_a pine_b dead_tree_c", medium="eye_plant thorn_bush thorn_bush skull",
                 small="skull bones toadstools thorn_bush crag_a", wildness=0.12)

CEMETERY = replace(WOODS, road=Paving(("#A9A2B0", "#564E68"), "cobbles"),
                   tall="dead_tree_a dead_tree_b dead_tree_c pine_b",
                   medium="tombstone_a tombstone_b grave_cross", small="candles pumpkin bones toadstools", wildness=0.1)

SEWER = replace(WOODS, ground=("#55566C", "#474860"), cover=replace(DARK_MOSS, share=0.25),
                road=Paving(("#948C9C", "#565068"), "slabs"),
                tall="spire_a crag_c tentacle mushroom_a", medium="barrel crag_b tentacle", timber="#7C8494",
                wildness=0.12)

OCCUPIED_MOOR = replace(MOOR, music="music_robot", gate="gate_robot", liquid=Liquid("#FF7AD8", "#6A2CA8", glow=0.7),
                        timber="#8A93A4",
                        plaza=OCCUPIED_BEACH.plaza, medium="hazard_crate crag_b server_rack crystal", afloat="crystal",
                        camp_dressing=OCCUPIED_BEACH.camp_dressing)
