// A surfers' beach at sunset.
local k = import 'kit/kit.libsonnet';
local tavorin = import 'kit/bingo/tavorin.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, scenery = k.scenery;

local W = 1920, H = 954;
local thing(name, size, x, y) = ui.icon(name, size) + d.at(x, y);
local board(color, x, y, angle) =
  local shape = d.path('M0-150C52-90 46 70 30 130H-30C-46 70-52-90 0-150Z', c.linear([c.lighter(color, 0.35), color, c.darker(color, 0.2)], 0));
  d.stack(0, 0, [
    shape + d.stroke('#fff', 4),
    d.rect(14, 290, '#ffffffd0') + d.clip(shape),
    d.art('hibiscus', 52) + d.at(0, -20),
  ]) + d.shadow(3, 4) + d.at(x, y) + d.rotate(angle);

scenery.backdrop(W, H, ['#3a1c8f', '#d8408f', '#ffb04a', '#ffe9a0', '#ffe9a0'], [
  ui.rays(2200, '#ffffff20', 24) + d.at(530, -20),
  ui.halo(620) + d.at(530, -40),
  d.circle(190, ['#fffbe0', '#ffcf4d']) + d.at(530, -50),
  [scenery.cloud(p[2], '#ffd6e6c0') + d.at(p[0], p[1]) for p in [[-480, -250, 200], [600, -250, 220], [-850, -170, 250], [860, -150, 200]]],
  tavorin.sea(W, 400, ['#c8509a', '#2a6fc8', '#19c3cf'], 3) + d.at(0, 190),
  d.ellipse(240, 150, c.radial(['#ffe9a0b0', '#ffe9a000'])) + d.at(530, 50),
  tavorin.shore(W, 320, 8, ['#f8d090', '#d89a58']) + d.at(0, 320),
  thing('palm-tree', 560, -700, -20) + d.mirror + d.tone(0.75),
  thing('palm-tree', 480, 860, 20) + d.tone(0.75),
  board('#ff4b6a', -560, 110, -10),
  board('#18b8e8', -468, 124, 8),
  d.ellipse(230, 44, ['#f0c484', '#e4b070']) + d.at(-512, 250),
  scenery.vignette(W, H, '#20004070'),
])
