// The night over the city, and what crosses it.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, scenery = k.scenery, s = k.scene;

local W = 1920;

local plane(t) = d.stack(214, 70, [
  d.path('M-104-14Q-80-20-56-14T-8-14V14Q-32 20-56 14T-104 14L-94 0Z', c.pink) + d.stroke(c.gold, 1.5) + d.at(0, 2 * d.sin(360 * t)),
  d.row(24, [d.star(18, c.gold) for i in [0, 1, 2]]) + d.at(-52, 2 * d.sin(360 * t)),
  d.line([[-8, 0], [20, 0]], '#ffffff90', 1.5),
  d.path('M18-18H27L37-5H84Q99-4 99 3Q99 11 84 12H56L20 1Z', c.red) + d.stroke(c.ink, 1.5),
  d.path('M62-5Q68-17 80-5Z', '#bfe9ff') + d.stroke(c.ink, 1.5),
  d.ellipse(38, 8, c.gold) + d.stroke(c.ink, 1) + d.at(68, 7),
  d.circle(8, c.ink) + d.at(80, 20),
  d.ellipse(4, 22 + 12 * d.cos(720 * t), '#ffffffb0') + d.at(102, 3),
]);

local blimp = d.stack(243, 110, [
  d.copies(d.path('M70-10L100-40H117L108 0L117 34H100L70 6Z', c.pink) + d.stroke(c.gold, 2), [{ y: -6 }]),
  d.rect(58, 22, c.gold, [0, 0, 12, 12]) + d.at(-14, 38),
  d.row(13, [d.rect(8, 7, c.ink, 2) for i in [0, 1, 2]]) + d.at(-14, 40),
  d.ellipse(220, 82, ['#c79bff', '#7a34d6', '#35107a']) + d.stroke(c.gold, 2) + d.at(-9, -8),
  d.ellipse(150, 22, c.gloss) + d.at(-14, -32),
  ui.title('Pellamor', 36) + d.at(-10, -8),
]);

local firework(color) = d.animate(14, function(t)
  local left = 1 - t, reach = 12 + 112 * (1 - left * left * left);
  local spark(distance, size, paint) = d.ellipse(size, size + 30 * left * distance / 124, [c.lighter(paint, 0.8), c.fade(paint, 0.2)]) + d.at(0, -distance);
  d.stack(300, 300, [d.stack(300, 300, [
    if t < 0.3 then ui.halo(2 * reach + 30, color) + d.alpha(1 - 3 * t),
    d.around(18, spark(reach, 8, color)),
    d.around(12, spark(reach * 0.68, 7, c.yellow), 10),
    d.around(7, spark(reach * 0.36, 6, color), 25),
  ]) + d.at(0, 16 * t * t) + d.alpha(std.min(1, 2.2 * left))])) + d.density(0.6);

local beam(x, foot, angle) =
  d.stack(0, 0, [d.polygon([[-8, 0], [8, 0], [130, -1000], [-130, -1000]], ['#ffffff00', '#ffe9ff2a'])]) + d.at(x, foot) + d.rotate(angle);

{
  // A backdrop `h` high with its light at `glow` and the foot of its city at `street`, both from the top.
  night(h, glow, street):
    local foot = street - h / 2;
    scenery.backdrop(W, h, '#16053a', [
      d.ellipse(3000, 1900, c.radial(['#9230d8', '#42128c', '#16053a'])) + d.at(0, glow - h / 2),
      ui.rays(2600, '#ffffff12') + d.at(0, glow - h / 2),
      scenery.stars(W, h, 170),
      scenery.bokeh(W, h, count=66),
      beam(-760, foot, 16),
      beam(760, foot, -16),
      d.rect(W, 420, ['#ff4fb000', '#ff4fb048']) + d.at(0, foot - 210),
      d.stack(0, 0, [scenery.skyline(W / 1.1, 330, '#33106e', '#ff9ad055', 7) + d.scale(1.1)]) + d.at(0, foot - 181),
      d.stack(0, 0, [scenery.skyline(W / 1.5, 175) + d.scale(1.5)]) + d.at(0, foot - 131),
      if street < h then [
        d.rect(W, h - street, ['#2c0d63', '#0d0322']) + d.at(0, (foot + h / 2) / 2),
        scenery.scatter(W, 150, d.ellipse(90, 5, '#ffd54a50'), 70) + d.at(0, foot + 90),
        d.rect(W, 4, c.gold) + d.at(0, foot),
      ],
    ], 1),

  // `top` is the highest that they fly.
  traffic(top): [
    s.clip('fireworks_0', 190, top + 130, firework('#ff6ac1'), 12, loop=false) + s.untouchable,
    s.clip('fireworks_1', 1740, top + 150, firework('#5fd0ff'), 12, loop=false) + s.untouchable,
    s.clip('fireworks_2', 1200, top + 50, firework('#9bf05a'), 12, loop=false) + s.untouchable,
    s.image('blimp', 0, top + 70, blimp) + s.untouchable,
    s.clip('plane', 0, top + 30, d.animate(6, plane), 12) + s.untouchable,
  ],
}
