// The look of Treasure Isle, shared by its reels and its bonuses.
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, scenery = k.scenery;

local W = slot.backdropSize.w, H = slot.backdropSize.h, HORIZON = 24;

local prop(name, size, x, y) = d.art(name, size) + d.shadow(4, 3, '#00000050') + d.at(x, y);

local beach(sky, sea, sand, heavens, shade, density) = scenery.backdrop(W, H, sky[0], [
  d.rect(W, 420, sky) + d.at(0, HORIZON - 210),
  heavens,
  d.stack(W, H, [
    d.art('desert-island', 110) + d.at(-800, HORIZON - 38),
    d.rect(W, 200, sea) + d.at(0, HORIZON + 100),
    scenery.scatter(W, 120, d.rect(54, 3, '#ffffff50', 2), 70, 3) + d.at(0, HORIZON + 76),
    scenery.hills(W, 360, '#ffffffb0', 3, 60, 4) + d.at(0, 294),
    scenery.hills(W, 360, sand, 3, 60, 4) + d.at(0, 302),
    scenery.scatter(W, 260, d.circle(5, '#b9853a60'), 160, 7) + d.at(0, 340),
    prop('sailboat', 116, 560, HORIZON - 22),
    prop('palm-tree', 350, -570, 30),
    prop('palm-tree', 300, 830, 60) + d.mirror,
    prop('spiral-shell', 66, -510, 204),
    prop('crab', 70, -790, 210),
    prop('tropical-drink', 70, 800, 310),
    prop('coin', 40, -700, 420),
  ]) + shade,
], density);

{
  colors: slot.colors({
    frame: '#3a1c0a',
    outline: '#3a1c0a',
    popup: c.radial(['#1fb5c9', '#0a5c96', '#062a55'], cy=0.42, r=0.75),
    ribbon: c.red,
  }),

  day: beach(['#1fa2e8', '#6fd0f2', '#b6eef0'], c.sea, c.sand, [
    ui.halo(420, '#ffe98a') + d.at(520, -210),
    d.circle(84, '#fffbe0') + d.blur(3) + d.at(520, -210),
    scenery.cloud(190) + d.at(-560, -240),
    scenery.cloud(130) + d.at(-790, -150),
    scenery.cloud(150) + d.at(780, -130),
  ], {}, 1.25),

  dusk: beach(['#2a1266', '#c2378a', '#ffb347'], ['#e0706a', '#3a2a86'], c.sand, [
    scenery.stars(W, 300, 90) + d.at(0, -320),
    ui.halo(560, '#ffb347') + d.at(540, HORIZON - 30),
    d.circle(170, ['#fff3b0', '#ff9a3c']) + d.at(540, HORIZON - 30),
    scenery.cloud(190, '#ffb3c7a0') + d.at(-560, -240),
  ], d.tint('#4a1566', 0.3), 1),
}
