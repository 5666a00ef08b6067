// Green hills under a rainbow.
local k = import 'kit/kit.libsonnet';
local props = import 'props.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, scenery = k.scenery;

local W = 1920, H = 954;
local thing(name, size, x, y) = ui.icon(name, size) + d.at(x, y);

scenery.backdrop(W, H, ['#1c8fe0', '#7fd8f7', '#fff3c4', '#fff3c4'], [
  ui.halo(620) + d.at(-560, -260),
  [scenery.cloud(place[2]) + d.at(place[0], place[1]) for place in [[-530, -230, 210], [570, -250, 230], [-820, -130, 260], [840, -100, 200]]],
  props.rainbow(1240) + d.alpha(0.85) + d.at(0, 110),
  scenery.hills(W, 480, ['#8fd98a', '#4fb868'], 4, 90, 5) + d.at(0, 237),
  thing('castle', 190, -545, -6),
  scenery.hills(W, 420, ['#6fd04a', '#2b9a3c'], 3, 70, 2) + d.at(0, 267),
  [thing('deciduous-tree', place[2], place[0], place[1]) for place in [[-720, 60, 190], [-860, 90, 230], [730, 50, 180], [860, 80, 240]]],
  scenery.hills(W, 320, ['#45b83a', '#146a2c'], 4, 50, 9) + d.at(0, 317),
  scenery.scatter(W, 240, d.art('shamrock', 44), 70, 4, 0.5, 30) + d.at(0, 340),
  scenery.scatter(W, 240, d.art('blossom', 26), 40, 6, 0.6, 30) + d.at(0, 330),
  thing('mushroom', 120, -560, 180),
  thing('mushroom', 74, -470, 210),
  thing('ewe', 84, -445, 104),
  scenery.vignette(W, H, '#00203060'),
])
