// A clearing in the jungle.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, scenery = k.scenery;

local W = 1920, H = 954;
local bothSides(drawing) = [drawing, d.stack(0, 0, [drawing]) + d.mirror];
local plant(name, size, x, y, angle=0) = d.art(name, size) + d.at(x, y) + d.rotate(angle) + d.shadow(3, 4, '#00200060');
local treeLine(y, size, color, seed) =
  scenery.scatter(W, 50, d.art('palm-tree', size), 26, seed, 0.6, 8) + d.pad(size / 2) + d.tint(color) + d.at(0, y);

// It hangs from (0, 0).
local frond(length, color) = d.stack(0, 0, [
  d.path('M0 0C34 22 30 74 0 100C-30 74-34 22 0 0Z', c.linear([c.lighter(color, 0.22), c.darker(color, 0.3)], 0)) + d.scale(length / 100),
  d.path('M0 0V94M0 22L15 38M0 22L-15 38M0 42L17 58M0 42L-17 58M0 62L12 75M0 62L-12 75', null) + d.stroke(c.darker(color, 0.45), 1) + d.scale(length / 100),
]);
local fan(x, y, length, color, from, count) =
  d.copies(frond(length, color), d.times(count, function(i) { x: x, y: y, rotate: from + 27 * i, scale: d.random(x, i, 0.75, 1) }));

local vine(x, length) = d.stack(0, 0, [
  d.path('M0 0Q22 ' + length / 4 + ' 0 ' + length / 2 + 'T0 ' + length, null) + d.stroke('#1c5a1e', 5),
  d.copies(frond(34, '#4cb32e'), d.times(std.floor(length / 30), function(i) { x: 10 * d.sin(360 * (i + 1) * 30 / length), y: 30 * (i + 1), rotate: 110 * (i & 1) - 55 })),
]) + d.at(x, -H / 2);

scenery.backdrop(W, H, ['#2fb9b0', '#9fe8b0', '#f4f7a6', '#58b947'], [
  ui.rays(2000, '#ffffff26', 22) + d.at(0, -200),
  scenery.mountains(W, 330, ['#4fb596', '#8fdca0'], 7, null, 4) + d.at(0, -90),
  treeLine(20, 250, '#3fa374', 2),
  scenery.hills(W, 420, ['#2f9455', '#17703c'], 5, 50, 3) + d.at(0, 270),
  treeLine(110, 300, '#1c7a45', 7),
  scenery.hills(W, 300, ['#6cc93c', '#1d6f2a'], 4, 44, 8) + d.at(0, 335),
  bothSides(d.stack(0, 0, [
    plant('palm-tree', 520, -770, 10),
    vine(-440, 330),
    vine(-610, 280),
    fan(-700, -360, 230, '#1f8a35', -110, 5),
    fan(-480, -400, 170, '#2ba23a', -60, 5),
    fan(-900, -400, 280, '#17702e', -80, 5),
    fan(-200, -470, 190, '#1f8a35', -55, 5),
    fan(-670, 300, 210, '#1f8a35', 130, 5),
    fan(-880, 420, 280, '#17702e', 130, 5),
    fan(-380, 480, 190, '#2ba23a', 125, 5),
    plant('hibiscus', 84, -640, 222, -14),
  ])),
  d.path('M-720-70Q-580-30-450-52', null) + d.stroke('#5c3112', 15),
  fan(-505, 262, 190, '#17702e', 125, 5),
  plant('tiger-face', 112, -505, 172, -6),
  fan(-505, 290, 104, '#3cb53e', 99, 7),
  plant('butterfly', 62, 520, -130, 20),
  scenery.vignette(W, H, '#00200880'),
])
