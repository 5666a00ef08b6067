// Backdrops and their parts. Parts are w by h and centred, like every drawing; `seed` picks another arrangement.
local c = import 'color.libsonnet';
local d = import 'draw.libsonnet';
local ui = import 'ui.libsonnet';

local upTo(count) = std.range(0, count - 1);

{
  // An opaque picture for the back of a screen; `layers` lie about its centre.
  backdrop(w, h, fill, layers=[], density=1.25): d.stack(w, h, [d.rect(w, h, fill), layers]) + d.density(density),

  // Copies of a drawing strewn over the area, each scaled by `smallest` to 1 and turned by up to `turn` either way.
  scatter(w, h, drawing, count, seed=1, smallest=0.4, turn=0): d.stack(w, h, [d.copies(drawing, [{
    x: d.random(seed, 4 * i, -w / 2, w / 2),
    y: d.random(seed, 4 * i + 1, -h / 2, h / 2),
    scale: d.random(seed, 4 * i + 2, smallest, 1),
    rotate: d.random(seed, 4 * i + 3, -turn, turn),
  } for i in upTo(count)])]),

  // Lights out of focus.
  bokeh(w, h, colors=['#ffd54a', '#ff6ac1', '#5fb8ff'], count=36, seed=1): d.stack(w, h, [
    local light = d.circle(56, c.radial([[0.5, c.fade(colors[i], 0.36)], [1, c.fade(colors[i], 0)]]));
    $.scatter(w, h, light, std.ceil(count / std.length(colors)), seed + i / 16, 0.35)
    for i in upTo(std.length(colors))
  ]),

  stars(w, h, count=70, seed=1): $.scatter(w, h, d.star(12, '#ffffffd0', 4, 0.3), count, seed, 0.25),

  // Darkens the corners.
  vignette(w, h, color='#00000090'): d.rect(w, h, c.radial([[0.5, c.fade(color, 0)], [1, color]], r=0.75)),

  // Land, snow or water: filled from a rolling line near the top to the bottom.
  hills(w, h, fill, crests=3, rise=40, seed=1):
    local step = w / (2 * crests);
    local x(i) = std.floor(i * step - w / 2);
    local y(i) = std.floor(rise * ((i & 1) * 0.6 + d.random(seed, i, 0, 0.4)) - h / 2);
    local curves = ['S' + (x(i) - std.floor(step / 2)) + ' ' + y(i) + ' ' + x(i) + ' ' + y(i) for i in std.range(1, 2 * crests)];
    d.stack(w, h, [d.path('M' + x(0) + ' ' + y(0) + std.join('', curves) + 'H' + w / 2 + 'V' + h / 2 + 'H' + x(0) + 'Z', fill)]),

  // Peaks that stand on the bottom edge, with caps in `snow` unless that is null.
  mountains(w, h, fill, peaks=5, snow='#ffffffe0', seed=1): d.stack(w, h, [
    local tall = h * d.random(seed, i, 0.6, 1), half = w / peaks * 0.95, cap = 0.27;
    d.stack(0, 0, [
      d.polygon([[0, 0], [half, tall], [-half, tall]], fill),
      if snow != null then d.polygon([[p[0] * half * cap, p[1] * tall * cap] for p in [[0, 0], [1, 1], [0.4, 0.8], [0, 1.15], [-0.45, 0.8], [-1, 1]]], snow),
      d.polygon([[0, 0], [half, tall], [half * 0.2, tall]], '#00002020'),
    ]) + d.at(w * ((i + 0.5) / peaks - 0.5), h / 2 - tall)
    for parity in [0, 1]
    for i in upTo(peaks)
    if (i & 1) == parity
  ]),

  cloud(w, color='#ffffffe6'): d.stack(w, w / 2, [
    d.path('M-34 22A15 15 0 0 1-33-8A20 20 0 0 1 2-14A16 16 0 0 1 28-3A13 13 0 0 1 36 22Z', [color, c.mix(color, '#bcd9f0d0', 0.7)]) + d.scale(w / 104),
  ]),

  // Towers with lit windows, standing on the bottom edge.
  skyline(w, h, color='#1b0640', light='#ffd54a99', seed=1):
    local count = std.ceil(w / 74), pitch = w / count;
    d.stack(w, h, [
      local tall = h * d.random(seed, i, 0.42, 1), rows = std.floor(tall / 17) - 1;
      d.stack(0, 0, [
        d.rect(pitch - 3, tall, color, [3, 3, 0, 0]) + d.at(0, tall / 2),
        d.copies(d.rect(6, 9, light, 1), [
          { x: (column - 2) * 12.5, y: 17 * (row + 1) }
          for row in upTo(rows)
          for column in upTo(5)
          if d.random(seed + i + 1, row * 5 + column) < 0.27
        ]),
      ]) + d.at(pitch * (i + 0.5) - w / 2, h / 2 - tall)
      for i in upTo(count)
    ]),

  // The house's own night: rays, lights and, at `skyline` above 0, a city that high.
  night(w, h, skyline=0): $.backdrop(w, h, c.night, [
    ui.rays(w * 1.3, '#ffffff10') + d.at(0, -h * 0.05),
    $.bokeh(w, h),
    if skyline > 0 then $.skyline(w, skyline) + d.at(0, (h - skyline) / 2),
  ]),
}
