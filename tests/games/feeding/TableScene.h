// A small feeding table for the tests: two food places, three food templates from content/, one
// monster place, the bubble and the screen (no music, no narration: every wait is 0 s).
#pragma once

#include <string>

namespace test {

// Builds the JSON text of one whole scene, in which objects name each other by "#" and an id: the
// screen component points at the bubble, the two roots and the pivot objects declared above it.
// The caller's flag is the only part that varies. There are three food templates for two food
// places, so one food has no place of its own.
inline std::string TableScene(bool shuffleFruits) {
  // The raw string is closed right after the flag's colon and reopened at the comma behind it, so
  // the flag lands as a bare JSON true or false. Wrapping it in std::string lets + join the
  // pieces, as two literals cannot be added.
  return R"({ "objects": [
    { "id": "bubble", "name": "Bubble",
      "components": [ { "type": "Transform", "localPosition": [0, 0, -1] },
                      { "type": "SpriteRenderer", "color": [1, 1, 1, 0] },
                      { "type": "CircleCollider2D", "radius": 1.15, "offset": [0, 1.46] },
                      { "type": "AlphaTween", "propagate": true, "playbackTime": 0.2 },
                      { "type": "DialoguePopupController", "itemPivotPoint": "#item" } ],
      "children": [ { "id": "item", "name": "Item", "components": [ { "type": "Transform", "localPosition": [0, 1.46, 0] } ] } ] },
    { "id": "foods", "name": "Foods" },
    { "id": "monsters", "name": "Monsters" },
    { "id": "p0", "name": "P0", "components": [ { "type": "Transform", "localPosition": [-2, -3, 0] } ] },
    { "id": "p1", "name": "P1", "components": [ { "type": "Transform", "localPosition": [2, -3, 0] } ] },
    { "id": "m0", "name": "M0", "components": [ { "type": "Transform", "localPosition": [0, 1, 2] } ] },
    { "name": "Screen",
      "components": [ { "type": "AudioSource" },
                      { "type": "MatchingMinigameScreen", "shuffleFruitsOnLoad": )" +
         std::string(shuffleFruits ? "true" : "false") + R"(,
                        "dialogue": "#bubble", "fruitsRoot": "#foods", "monstersRoot": "#monsters",
                        "fruitsTemplates": { "list": [ "prefabs/feeding/foods/lemon.json", "prefabs/feeding/foods/apple.json",
                                                       "prefabs/feeding/foods/corn.json" ] },
                        "fruitsPivotPoints": { "list": [ "#p0", "#p1" ] },
                        "monstersTemplates": { "list": [ "prefabs/feeding/monsters/bobo.json" ] },
                        "monstersPivotPoints": { "list": [ "#m0" ] } } ] }
  ] })";
}

}  // namespace test
