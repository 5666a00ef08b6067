// The look of Haunted Crypt, shared by its reels and its bonuses.
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, scenery = k.scenery;

local W = slot.backdropSize.w, H = slot.backdropSize.h;
local GLOW = '#9dffb0', SILHOUETTE = '#12062e';

local prop(name, size, x, y) = d.art(name, size) + d.shadow(4, 3, '#00000070') + d.at(x, y);
local lantern(name, size, x, y) = [ui.halo(size * 2.4, '#ff9a3c') + d.alpha(0.55) + d.at(x, y), prop(name, size, x, y)];
local cobweb(size, x, y) = d.art('spider-web', size) + d.tint('#fff') + d.alpha(0.4) + d.at(x, y);
local mist(y, seed) = scenery.scatter(W, 70, d.ellipse(420, 70, c.radial([c.fade(GLOW, 0.16), c.fade(GLOW, 0)])), 22, seed) + d.at(0, y);

local railings = d.stack(W, 90, [
  d.copies(d.path('M-2 45V-28H-6L0-45L6-28H2V45Z', SILHOUETTE), d.times(74, function(i) { x: 26 * i - W / 2 })),
  [d.rect(W, 4, SILHOUETTE) + d.at(0, y) for y in [-16, 22]],
]);

// `horizon` is where the ground begins.
local graveyard(sky, moon, horizon) = scenery.backdrop(W, H, sky[0], [
  d.rect(W, 480, sky) + d.at(0, horizon - 200),
  scenery.stars(W, 400, 130) + d.at(0, horizon - 330),
  ui.halo(460, moon) + d.alpha(0.6) + d.at(556, -200),
  d.art('full-moon', 170) + d.tint(moon, 0.45) + d.at(556, -200),
  d.art('bat', 76) + d.tint(SILHOUETTE) + d.rotate(14) + d.at(520, -180),
  d.art('bat', 48) + d.tint(SILHOUETTE) + d.rotate(-10) + d.at(620, -250),
  d.art('castle', 250) + d.tint(SILHOUETTE, 0.82) + d.at(-565, horizon - 116),
  railings + d.at(0, horizon - 20),
  scenery.hills(W, H / 2 - horizon, ['#35206b', '#1d1046', '#0c0428'], 4, 30, 5) + d.at(0, (H / 2 + horizon) / 2),
  mist(horizon + 40, 2),
  prop('headstone', 150, -590, 130) + d.rotate(-7),
  prop('headstone', 120, 790, 150) + d.rotate(8),
  prop('coffin', 150, -810, 230),
  lantern('jack-o-lantern', 92, -516, 196),
  lantern('candle', 70, 840, 300),
  mist(280, 6),
  scenery.vignette(W, H),
]);

local bricks = d.copies(d.rect(114, 54, ['#ffffff16', '#00000028'], 7), [
  { x: 120 * column + 60 * (row & 1) - W / 2, y: 60 * row - H / 2 }
  for row in std.range(0, 16)
  for column in std.range(0, 16)
]);

{
  glow: GLOW,
  colors: slot.colors({
    frame: '#12062e',
    reel: ['#1c0c44', '#43268a', '#4f2f9c', '#43268a', '#1c0c44'],
    tag: c.purple,
    litTag: c.green,
    popup: c.radial(['#1f8f6a', '#2c1670', '#0c0428'], cy=0.42, r=0.75),
    ribbon: c.purple,
    title: ['#f2ffe0', GLOW, '#35b224'],
  }),

  night: graveyard(['#0c0428', '#3a1480', '#1f8f6a'], '#fff6c2', 40),
  bloodMoon: graveyard(['#1c0218', '#7a0f3a', '#ff6a3c'], '#ff4a3c', 40),
  // With ground enough for three rows of graves.
  graves: graveyard(['#0c0428', '#3a1480', '#1f8f6a'], '#fff6c2', -130),

  vault: scenery.backdrop(W, H, c.radial(['#3f3a78', '#221650', '#0c0428'], r=0.7), [
    bricks,
    cobweb(300, -590, -230),
    cobweb(240, 610, -250),
    d.rect(2, 330, '#ffffff90') + d.at(530, -290),
    prop('spider', 90, 530, -100) + d.glow(GLOW, 5),
    [[d.rect(190, 16, c.wood, 5) + d.shadow() + d.at(540 * side, 170), lantern('candle', 110, 580 * side, 108)] for side in [-1, 1]],
    prop('skull', 76, -496, 126),
    prop('crystal-ball', 84, 496, 122),
    mist(330, 4),
    scenery.vignette(W, H),
  ], 1),
}
