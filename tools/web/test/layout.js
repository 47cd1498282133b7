// Where things stand on the page, read from the scene files rather than measured off a picture:
// the camera shows 10 world units of height centred on the origin, the canvas is laid out for
// 1080 reference pixels of height, and the page shows both at its own size.
'use strict';
const fs = require('fs');
const path = require('path');

// The scene files are JSON with // comments; a comment never starts inside a string here.
function readScene(file) {
  const text = fs.readFileSync(file, 'utf8');
  let out = '', inString = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (inString) {
      out += c;
      if (c === '\\') out += text[++i];
      else if (c === '"') inString = false;
    } else if (c === '"') {
      inString = true;
      out += c;
    } else if (c === '/' && text[i + 1] === '/') {
      while (i < text.length && text[i] !== '\n') ++i;
      out += '\n';
    } else {
      out += c;
    }
  }
  return JSON.parse(out);
}

function findObject(objects, pred) {
  for (const o of objects || []) {
    if (pred(o)) return o;
    const inner = findObject(o.children, pred);
    if (inner) return inner;
  }
  return null;
}

const component = (o, type) => (o.components || []).find((c) => c.type === type) || {};

class Layout {
  constructor(sceneDir, width, height) {
    this.dir = sceneDir;
    this.width = width;
    this.height = height;
    this.scenes = {};
  }

  scene(name) {
    if (!this.scenes[name]) this.scenes[name] = readScene(path.join(this.dir, name + '.json'));
    return this.scenes[name];
  }

  object(sceneName, key, value) {
    const o = findObject(this.scene(sceneName).objects, (x) => x[key] === value);
    if (!o) throw new Error(`${sceneName}.json has no object with ${key} "${value}"`);
    return o;
  }

  // A world point on the page: 10 units tall, x from the middle.
  world([x, y]) {
    const unit = this.height / 10;
    return [Math.round(this.width / 2 + x * unit), Math.round(this.height / 2 - y * unit)];
  }

  // A point of the canvas's reference layout, from the middle of the screen, on the page.
  canvas([x, y]) {
    const unit = this.height / 1080;
    return [Math.round(this.width / 2 + x * unit), Math.round(this.height / 2 - y * unit)];
  }

  // A piece of the menu's scenery at its place (below 16:9 the places keep their 4:3 positions).
  menuScenery(placeId) {
    return this.world(component(this.object('MainMenu', 'id', placeId), 'Transform').localPosition);
  }

  // A game button of the menu's row, laid out left to right from the row's middle.
  menuButton(name) {
    const row = this.object('MainMenu', 'name', 'Games');
    const spacing = component(row, 'HorizontalLayoutGroup').spacing || 0;
    const widths = row.children.map((c) => component(c, 'RectTransform').size[0]);
    const total = widths.reduce((a, b) => a + b, 0) + spacing * (widths.length - 1);
    const index = row.children.findIndex((c) => c.name === name);
    if (index < 0) throw new Error(`the menu has no game button "${name}"`);
    let x = -total / 2;
    for (let i = 0; i < index; ++i) x += widths[i] + spacing;
    const [ox, oy] = component(row, 'RectTransform').anchoredPosition || [0, 0];
    return this.canvas([ox + x + widths[index] / 2, oy]);
  }

  feedingFoods() {
    return this.object('MatchingMinigame', 'name', 'FoodPlaces').children
      .map((c) => this.world(component(c, 'Transform').localPosition));
  }

  feedingMonsters() {
    return this.object('MatchingMinigame', 'name', 'MonsterPlaces').children
      .map((c) => this.world(component(c, 'Transform').localPosition));
  }
}

module.exports = { Layout, readScene };
