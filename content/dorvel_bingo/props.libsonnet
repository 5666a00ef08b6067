// What the main screen and the bonuses share.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui;

local BANDS = ['#ff4b4b', '#ff9a2e', '#ffe14a', '#55d24a', '#38a8ff', '#8a5cf0'];

{
  // A pot of gold, with `front` on its belly.
  pot(size, front=d.art('four-leaf-clover', 62)): d.stack(size, size, [
    d.stack(250, 250, [
      k.props.coins(170, 4) + d.at(0, -36),
      [d.rect(24, 34, c.black, 10) + d.at(side * 52, 98) + d.rotate(-side * 18) for side in [-1, 1]],
      d.path('M-78 8C-122 60-84 106 0 106S122 60 78 8Z', c.radial(['#6a6a7c', '#22222e', '#0b0b12'], 0.35, 0.3, 0.8)),
      ui.pill(186, 24, '#3a3a4a') + d.at(0, 6),
      if front != null then front + d.at(0, 60),
    ]) + d.scale(size / 250),
  ]),

  // A whole ring; the land hides its lower half.
  rainbow(size, band=22): d.stack(size, size, d.times(6, function(i) d.circle(size - band * (1 + 2 * i), null) + d.stroke(BANDS[i], band + 0.5))),

  leprechaun(height): d.svg(importstr 'leprechaun.svg', height / 1.4, height),
}
