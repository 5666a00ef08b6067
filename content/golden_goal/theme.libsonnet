// The look of Golden Goal, shared by its reels and its bonus.
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, scenery = k.scenery;

local W = slot.backdropSize.w, H = slot.backdropSize.h, TOUCHLINE = 20, ROWS = 8;
local SHIRTS = ['#e5384a', '#fff', '#ffd54a', '#3d8bff'];

local fan(shirt) = d.stack(0, 0, [d.rect(18, 16, shirt, 6) + d.at(0, 10), d.circle(11, '#e8b088') + d.at(0, -2)]);
local stand = d.stack(0, 0, [
  d.rect(W, 200, ['#0c1440', '#2a3a86']) + d.at(0, -130),
  [
    d.copies(fan(SHIRTS[team]), [
      { x: 22 * seat + 11 * (row & 1), y: -208 + 22 * row + d.random(row + 20, seat + 44, -3, 3) }
      for seat in std.range(-44, 44)
      if std.floor(d.random(row, seat + 44, 0, 4)) == team
    ])
    for row in std.range(0, ROWS - 1)
    for team in std.range(0, 3)
  ],
  d.rect(W, 200, ['#0a1040d0', '#0a104040']) + d.at(0, -130),
  d.rect(W, 14, c.silver) + d.at(0, -232),
  [
    d.over(d.rect(158, 36, if (i & 1) == 0 then c.blue else c.red, 3), d.row(36, d.times(3, function(star) d.star(22, c.gold)))) + d.at(160 * i, -18)
    for i in std.range(-6, 6)
  ],
]);

// The mown stripes widen towards the viewer.
local grass = d.stack(0, 0, [
  local top = 14 * i + 5 * i * i, depth = 20 + 10 * i;
  d.rect(W, depth, if (i & 1) == 0 then '#2f9e33' else '#3fb83f') + d.at(0, top + depth / 2)
  for i in std.range(0, 8)
]);

local floodlight(lit) = d.stack(0, 0, [
  d.rect(10, 90, c.silver) + d.at(0, 50),
  d.rect(112, 56, '#26305a', 8) + d.stroke(c.silver, 3),
  if lit then ui.halo(380, '#cfe6ff'),
  d.copies(d.circle(18, if lit then '#fff' else '#c9d6f0'), [{ x: 25 * (i - 1.5), y: y } for i in std.range(0, 3) for y in [-12, 12]]),
]);

local stadium(sky, heavens, lit, layers) = scenery.backdrop(W, H, sky, [
  heavens,
  d.stack(0, 0, [stand, grass]) + d.at(0, TOUCHLINE),
  [floodlight(lit) + d.at(x, -262) for x in [-570, 570]],
  layers,
  scenery.vignette(W, H, if lit then '#050a3090' else '#05203050'),
]);

local markings = d.path('M-960 44H960M-480 44L-760 300H760L480 44', null) + d.stroke('#ffffffb0', 6);
local sidelines = [markings, ui.icon('triangular-flag', 130) + d.at(-610, 0), ui.icon('soccer-ball', 130) + d.at(-570, 170)];

{
  colors: slot.colors({
    frame: '#0a2a18',
    outline: '#08203a',
    popup: c.radial(['#2a62d8', '#14308c', '#0a1650'], cy=0.42, r=0.75),
    ribbon: c.green,
    tag: c.green,
  }),

  // The ground under floodlights; `layers` lie about the backdrop's centre.
  evening(layers): stadium(['#050a30', '#2a3aa8', '#2a3aa8'], scenery.stars(W, 260, 80) + d.at(0, -340), true, layers),

  day: stadium(['#1f8ee8', '#b6e6fa', '#b6e6fa'], [scenery.cloud(170) + d.at(x, -300) for x in [-780, -330, 360, 800]], false, sidelines),
  night: $.evening(sidelines),
}
