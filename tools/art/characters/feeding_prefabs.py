#!/usr/bin/env python3
"""Writes the feeding game's templates into content/prefabs/feeding/: one food per food id, the
kids' interchangeable heads, arms and legs (one kid template per skin tone) and the monsters that
stand at the table. Placement rules are in content/art/characters/README.md. Run after changing
the foods, the kid parts or the monster rig."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "prefabs", "feeding")

FOODS = ["lemon", "strawberry", "apple", "potatoes", "pear", "corn", "watermelon", "onion", "red_pepper",
         "lentals_pot", "grapes", "egg", "rice_bowl", "bananas", "mushroom", "eggplant", "roti", "chilli", "carrot"]
TONES = ["light", "tan", "brown", "deep"]
MONSTERS = ["bobo", "zizi", "mumu", "pipa", "tiko"]

# Sorting orders inside the groups (back to front) and of the groups in the scene.
FOOD_GROUP = 8       # over the table, the monsters and the bubble
KID_GROUP = 2        # behind the table
MONSTER_GROUP = 3    # behind the table, in front of the kids
MONSTER_SCALE = 0.75

# A food is 1.6 units wide; its hit circle (1.44 across) is big enough for a small finger.
FOOD_RADIUS = 0.72
HELD_SCALE = 1.18
# World units per second, following the finger and gliding home: quick enough that a fast little
# hand is not left waiting, slow enough that the food visibly trails it.
TRAVEL_SPEED = 8
# Curves that play out and come back in one pass, so a single PlayForward is a whole gesture.
THERE_AND_BACK = {"keys": [{"time": 0, "value": 0, "inSlope": 0, "outSlope": 0},
                           {"time": 0.5, "value": 1, "inSlope": 0, "outSlope": 0},
                           {"time": 1, "value": 0, "inSlope": 0, "outSlope": 0}]}
HOLD_AND_BACK = {"keys": [{"time": 0, "value": 0, "inSlope": 0, "outSlope": 0},
                          {"time": 0.2, "value": 1, "inSlope": 0, "outSlope": 0},
                          {"time": 0.8, "value": 1, "inSlope": 0, "outSlope": 0},
                          {"time": 1, "value": 0, "inSlope": 0, "outSlope": 0}]}
EASE_OUT = {"keys": [{"time": 0, "value": 0, "inSlope": 2, "outSlope": 2},
                     {"time": 1, "value": 1, "inSlope": 0, "outSlope": 0}]}


def sprite(path, order, **extra):
    comp = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    comp.update(extra)
    return comp


def food(name):
    return {"root": {
        "name": name.replace("_", " ").title().replace(" ", ""),
        "components": [
            {"type": "SortingGroup", "sortingOrder": FOOD_GROUP},
            sprite("art/foods/%s.svg" % name, 0),
            {"type": "CircleCollider2D", "radius": FOOD_RADIUS, "offset": [0, -0.05]},
            # Home glides are in world positions (the food is dragged about in world space).
            {"type": "PositionTween", "local": False, "curve": EASE_OUT},
            {"type": "ScaleTween", "from": [1, 1, 1], "to": [HELD_SCALE, HELD_SCALE, 1], "playbackTime": 0.15},
            {"type": "AlphaTween", "propagate": True, "from": 0, "to": 1, "playbackTime": 0.3},
            {"type": "FruitController", "id": "m_" + name, "shadowGO": "#shadow", "travelSpeed": TRAVEL_SPEED},
        ],
        "children": [{
            "id": "shadow", "name": "Shadow",
            "components": [{"type": "Transform", "localPosition": [0, -0.66, 0]},
                           sprite("art/foods/shadow.svg", -1)],
        }],
    }}


def head(tone, n):
    # Faces pair each head with one set of eyes, pupils and mouth, so no two heads look alike.
    i = (TONES.index(tone) + n) % 3
    return {"root": {
        "name": "Head",
        "components": [
            sprite("art/kids/head_%s_%d.svg" % (tone, n), 2),
            {"type": "KidHead", "eyes": "#eyes", "pupils": "#pupils"},
        ],
        "children": [
            {"id": "eyes", "name": "Eyes",
             "components": [{"type": "Transform", "localPosition": [0, 0.86, 0]},
                            sprite("art/kids/eyes_%d.svg" % i, 3),
                            {"type": "ScaleTween", "from": [1, 1, 1], "to": [1, 0.08, 1], "playbackTime": 0.2,
                             "curve": THERE_AND_BACK}],
             "children": [
                 {"id": "pupils", "name": "Pupils",
                  "components": [sprite("art/kids/pupils_%d.svg" % i, 4),
                                 {"type": "PositionTween", "from": [0, 0, 0], "to": [0, 0, 0], "playbackTime": 1.8,
                                  "curve": HOLD_AND_BACK}]}]},
            {"name": "Mouth",
             "components": [{"type": "Transform", "localPosition": [0, 0.46, 0]},
                            {"type": "KidMouth", "smileTween": "#smile"}],
             "children": [
                 {"name": "Neutral", "components": [sprite("art/kids/mouth_neutral_%d.svg" % i, 5)]},
                 {"id": "smile", "name": "Smile",
                  "components": [{"type": "Transform", "localScale": [0, 0, 1]},
                                 sprite("art/kids/mouth_smile_%d.svg" % i, 6),
                                 {"type": "ScaleTween", "from": [0, 0, 1], "to": [1, 1, 1], "playbackTime": 1.6,
                                  "curve": HOLD_AND_BACK}]}]},
        ],
    }}


def limb(kind, tone, n):
    behaviour = "KidArms" if kind == "arms" else "KidLegs"
    order = 1 if kind == "arms" else 0
    return {"root": {"name": kind.capitalize(),
                     "components": [sprite("art/kids/%s_%s_%d.svg" % (kind, tone, n), order), {"type": behaviour}]}}


def kid(tone):
    return {"root": {
        "name": "Kid",
        "components": [
            {"type": "SortingGroup", "sortingOrder": KID_GROUP},
            {"type": "KidController",
             "headOptions": ["prefabs/feeding/kids/head_%s_%d.json" % (tone, n) for n in range(2)],
             "headPivotPoint": "#head",
             "legsOptions": ["prefabs/feeding/kids/legs_%s_%d.json" % (tone, n) for n in range(3)],
             "legsPivotPoint": "#legs",
             "armsOptions": ["prefabs/feeding/kids/arms_%s_%d.json" % (tone, n) for n in range(3)],
             "armsPivotPoint": "#arms"},
        ],
        "children": [{"id": "legs", "name": "Legs"}, {"id": "arms", "name": "Arms"}, {"id": "head", "name": "Head"}],
    }}


def monster(name):
    # The collider sits on the object with the behaviour: a drop is judged by what it hits.
    return {"root": {
        "id": "monster", "prefab": "prefabs/characters/%s.json" % name,
        # A new look at every deal; the hop comes only as thanks for a food, so it means something.
        "set": {"SortingGroup.sortingOrder": MONSTER_GROUP,
                "Transform.localScale": [MONSTER_SCALE, MONSTER_SCALE, 1],
                "QuibboAnimated.assignRandom": True, "QuibboAnimated.playExtraAnimation": False},
        "components": [
            {"type": "BoxCollider2D", "size": [3.0, 3.3], "offset": [0, -0.25]},
            {"type": "MatchingAppMonsterController",
             "normalParts": ["#monster/Rig/Eyes", "#monster/Rig/Mouth"],
             "sadParts": ["#monster/Rig/EyesSad", "#monster/Rig/MouthSad"]},
        ],
    }}


def write(rel, data, what):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("// Made by tools/art/characters/feeding_prefabs.py: %s.\n" % what)
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    count = 0
    for name in FOODS:
        write("foods/%s.json" % name, food(name), "a food of the feeding table")
        count += 1
    for tone in TONES:
        for n in range(2):
            write("kids/head_%s_%d.json" % (tone, n), head(tone, n), "a kid's head, blinking, glancing, smiling")
        for n in range(3):
            write("kids/arms_%s_%d.json" % (tone, n), limb("arms", tone, n), "a kid's arms")
            write("kids/legs_%s_%d.json" % (tone, n), limb("legs", tone, n), "a kid's legs")
        write("kids/kid_%s.json" % tone, kid(tone), "a kid assembled from parts of one skin tone")
        count += 9
    for name in MONSTERS:
        write("monsters/%s.json" % name, monster(name), "a monster that asks for food")
        count += 1
    print("wrote %d feeding templates to %s" % (count, os.path.relpath(OUT, ROOT)))


if __name__ == "__main__":
    main()
