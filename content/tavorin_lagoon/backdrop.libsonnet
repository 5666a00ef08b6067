// A turquoise lagoon under green peaks.
local k = import 'kit/kit.libsonnet';
local tavorin = import 'kit/bingo/tavorin.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, scenery = k.scenery;

local W = 1920, H = 954;
local thing(name, size, x, y) = ui.icon(name, size) + d.at(x, y);

scenery.backdrop(W, H, ['#1690e6', '#8fe3f5', '#fff0c4', '#fff0c4'], [
  ui.halo(640) + d.at(520, -240),
  [scenery.cloud(p[2]) + d.at(p[0], p[1]) for p in [[-470, -270, 190], [600, -190, 200], [-840, -300, 250], [850, -300, 230], [0, -410, 240]]],
  scenery.mountains(760, 250, ['#2fae7c', '#7fd6a8'], 3, null, 3) + d.at(-600, -155),
  scenery.mountains(560, 150, ['#3fb890', '#8fdcc0'], 3, null, 6) + d.at(740, -105),
  tavorin.sea(W, 420, ['#0f9fd0', '#25d6d0', '#b6f7e2']) + d.at(0, 178),
  thing('hut', 150, 520, -50),
  thing('canoe', 90, 630, 36),
  tavorin.shore(W, 340, 3) + d.at(0, 310),
  thing('palm-tree', 520, -640, -10) + d.mirror,
  thing('palm-tree', 460, 830, 20),
  thing('hibiscus', 96, -590, 216),
  thing('pineapple', 110, -470, 186),
  thing('spiral-shell', 60, 420, 236),
  scenery.vignette(W, H, '#00304050'),
])
