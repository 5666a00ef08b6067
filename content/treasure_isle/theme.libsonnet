// The look of Treasure Isle, shared by its reels and its bonuses.
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, scenery = k.scenery;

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

  chest(size):
    local wood = ['#b8692a', '#6b3410'], edge = d.stroke('#3a1c0a', 2.5);
    d.stack(size, size, [d.stack(120, 120, [
      d.rect(104, 62, wood, 26) + edge + d.at(0, -14),
      d.rect(104, 48, wood, 6) + edge + d.at(0, 20),
      [d.rect(13, 86, c.gold, 4) + d.stroke('#8a4b00', 1.5) + d.at(x, 1) for x in [-31, 31]],
      d.rect(108, 10, c.gold, 4) + d.stroke('#8a4b00', 1.5) + d.at(0, -3),
      d.rect(24, 28, c.gold, 7) + d.stroke('#8a4b00', 1.5) + d.at(0, 4),
      d.circle(9, '#3a1c0a') + d.at(0, 1),
      d.rect(4, 10, '#3a1c0a', 1) + d.at(0, 8),
    ]) + d.shadow(3, 2) + d.scale(size / 126)]),

  // A bonus screen and its popups. `key` names its texts, and `amountId` the end popup's field.
  bonus(type, name, key, icon, amountId, backdrop, children): [
    s.item(type, name, [slot.backdrop(backdrop), children]) { introPopup: name + '_intro', endPopup: name + '_end' },
    slot.introPopup(name + '_intro', $.colors, icon, '${' + key + '}'),
    slot.endPopup(name + '_end', $.colors, icon, amountId),
  ],

  bonusMusic: k.music.loop('reggae', 'Am F C G', 'a4:2 c5 e5 . e5 d5 c5 | a4:2 c5 f5 .:2 e5:2 | g5:2 e5 c5 . c5 d5 e5 | d5:4 b4:2 .:2'),
  surf: k.sound.play('seashore', 'c4:16', 60) + k.sound.looping + { level: -28 },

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
