// The look of Lucky Clover, shared by its reels and its bonuses.
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, scenery = k.scenery;

local W = slot.backdropSize.w, H = slot.backdropSize.h;
local OAK = ['#b8692a', '#6b3410'];

local prop(name, size, x, y) = d.art(name, size) + d.shadow(4, 3, '#00000060') + d.at(x, y);
local across(drawing, step) = d.copies(drawing, [{ x: i * step - W / 2 } for i in std.range(0, std.ceil(W / step))]);

local pot(size) = d.stack(size, size, [d.stack(120, 120, [
  [d.rect(16, 20, c.black, 6) + d.at(x, 46) for x in [-28, 28]],
  k.props.coins(80, 4) + d.at(0, -29),
  d.path('M-40-12C-70 22-44 52 0 52C44 52 70 22 40-12Z', c.radial(c.black, 0.35, 0.3, 0.75)),
  d.rect(98, 16, c.black, 8) + d.stroke('#0e0e16', 1.5) + d.at(0, -12),
  d.art('shamrock', 36) + d.at(0, 22),
]) + d.shadow(3, 2) + d.scale(size / 128)]);

local barrel(size) = d.stack(size, size, [d.stack(100, 100, [
  d.circle(96, c.black),
  d.circle(84, OAK) + d.inset(3, 2),
  [d.rect(1.2, 2 * std.sqrt(42 * 42 - x * x), '#3a1c0a90') + d.at(x, 0) for x in [-27, -9, 9, 27]],
  d.rect(16, 5, c.gold, 2) + d.at(0, 14),
  d.rect(7, 18, c.gold, 3) + d.at(0, 23),
]) + d.shadow(3, 2) + d.scale(size / 104)]);

local lantern(x, y) = d.stack(0, 0, [
  d.rect(4, 400, '#1c0e04') + d.at(0, -200),
  ui.halo(300, '#ffb347') + d.alpha(0.6) + d.at(0, 14),
  d.circle(34, c.cream) + d.blur(2) + d.at(0, 14),
  d.path('M-46 12Q-40-28 0-30Q40-28 46 12Z', c.green) + d.stroke(c.gold, 3),
]) + d.at(x, y);

local shelf(x, y, things) = d.stack(0, 0, [
  [prop(things[i], 66, 68 * (i - 1), -38) for i in [0, 1, 2]],
  d.rect(226, 14, OAK, 4) + d.shadow(5, 3),
]) + d.at(x, y);

local bunting = d.stack(0, 0, [
  d.rect(644, 3, c.cream),
  d.row(46, d.times(14, function(i) d.polygon([[-20, 0], [20, 0], [0, 44]], [c.green, c.paper, c.orange][std.modulo(i, 3)]))),
]);

{
  colors: slot.colors({
    frame: '#08351a',
    outline: '#08351a',
    popup: c.radial(['#23a04c', '#0c5f2e', '#052b16'], cy=0.42, r=0.75),
    ribbon: c.orange,
    tag: c.green,
  }),

  pot: pot,

  leprechaun(size): d.stack(size, size, [d.stack(120, 120, [
    d.rect(84, 26, c.green, [22, 22, 4, 4]) + d.at(0, 47),
    [d.circle(15, '#f6b98a') + d.at(x, 4) for x in [-33, 33]],
    d.around(11, d.circle(22, '#e8701a') + d.at(0, -26)) + d.at(0, 14),
    d.ellipse(56, 58, ['#ffdcb8', '#f6b98a']) + d.at(0, 8),
    [[
      d.circle(12, '#ff7a6a70') + d.at(18 * side, 14),
      d.ellipse(6, 8, '#27170e') + d.at(11 * side, 3),
      d.rect(13, 4, '#e8701a', 2) + d.rotate(12 * side) + d.at(12 * side, -5),
    ] for side in [-1, 1]],
    d.path('M-13 19Q0 23 13 19Q10 31 0 31Q-10 31-13 19Z', '#7a1f12'),
    d.ellipse(12, 10, '#f09a72') + d.at(0, 12),
    d.path('M-26-14L-31-54Q0-61 31-54L26-14Z', c.green),
    d.rect(55, 12, c.black) + d.at(0, -25),
    d.rect(17, 15, null, 2) + d.stroke(c.gold, 3.5) + d.at(0, -25),
    d.rect(86, 10, c.green, 5) + d.at(0, -14),
  ]) + d.shadow(3, 2) + d.scale(size / 132)]),

  horseshoe(size): d.stack(size, size, [d.stack(100, 100, [
    d.path('M-39-42H-14V-31C-30-4-24 22 0 22C24 22 30-4 14-31V-42H39V-31H35C54 8 36 44 0 44C-36 44-54 8-35-31H-39Z', c.gold) + d.stroke('#8a4b00', 2.5),
    d.copies(d.circle(5, '#8a4b00'), [{ x: side * nail[0], y: nail[1] } for side in [-1, 1] for nail in [[28, -20], [32, 0], [27, 19], [11, 32]]]),
  ]) + d.shadow(3, 2) + d.scale(size / 108)]),

  // A bonus screen and its popups. `key` names the intro's text, and `amountId` the end popup's field.
  bonus(type, name, key, icon, amountId, children): [
    s.item(type, name, children) { introPopup: name + '_intro', endPopup: name + '_end' },
    slot.introPopup(name + '_intro', $.colors, icon, '${' + key + '}'),
    slot.endPopup(name + '_end', $.colors, icon, amountId),
  ],

  pub: scenery.backdrop(W, H, ['#06341f', '#127a3e', '#06341f'], [
    across(d.rect(30, H, '#ffffff0c'), 60),
    d.rect(W, 200, c.wood) + d.at(0, 130),
    across(d.rect(104, 84, '#00000030', 6) + d.stroke('#b8692a80', 3), 128) + d.at(0, 100),
    d.rect(W, 14, OAK) + d.shadow(4, 3) + d.at(0, 30),
    [bunting + d.at(x, -304) for x in [-640, 640]],
    [lantern(x, -215) for x in [-560, 560]],
    shelf(-560, -50, ['bottle-with-popping-cork', 'honey-pot', 'wine-glass']),
    shelf(560, -50, ['amphora', 'trophy', 'four-leaf-clover']),
    prop('bullseye', 150, -810, -110),
    prop('banjo', 170, 810, -110),
    d.rect(W, 320, c.wood) + d.at(0, 350),
    d.rect(W, 44, ['#e0994e', '#96521c']) + d.shadow(6, 4) + d.at(0, 190),
    prop('beer-mug', 130, -590, 126),
    prop('cheese-wedge', 70, -490, 160),
    [barrel(170) + d.at(x, 104) for x in [-810, 810]],
    scenery.vignette(W, H),
  ]),

  meadow: scenery.backdrop(W, H, c.sky, [
    local bands = ['#ff5a52', '#ff9f2e', '#ffe14d', '#5fd35a', '#3fa9f0', '#8a5be0'];
    [d.circle(1330 - 52 * i, null) + d.stroke(bands[i], 27) + d.at(0, 290) for i in std.range(0, 5)],
    scenery.cloud(190) + d.at(-570, -230),
    scenery.cloud(150) + d.at(590, -200),
    scenery.hills(W, 440, ['#8fdc5a', '#2f9a3a'], 4, 90, 2) + d.at(0, 260),
    prop('castle', 130, 790, 50),
    prop('deciduous-tree', 220, -800, 20),
    scenery.hills(W, 340, ['#4fc23c', '#0f6a2a'], 3, 60, 5) + d.at(0, 310),
    scenery.scatter(W, 250, d.art('shamrock', 44), 70, 4, turn=30) + d.at(0, 340),
    pot(170) + d.at(-570, 150),
  ]),

  cellar: scenery.backdrop(W, H, '#2a1c18', [
    [across(d.rect(112, 52, ['#6b4a3a', '#4a3128'], 8), 120) + d.at(60 * (row & 1), 60 * row - 450) for row in std.range(0, 11)],
    d.rect(W, 240, ['#3a2a22', '#1c120e']) + d.at(0, 358),
    [[barrel(190) + d.at(side * place[0], place[1]) for place in [[540, 190], [720, 190], [900, 190], [630, 34], [810, 34]]] for side in [-1, 1]],
    [lantern(x, -215) for x in [-560, 560]],
    scenery.vignette(W, H),
  ], 1),
}
