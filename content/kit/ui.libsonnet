// The house look: gold-rimmed, glossy controls and panels. Unless it says otherwise, a recipe is exactly w by h, with
// its shadow inside that. A `color` is a gradient of the palette or any single colour.
local c = import 'color.libsonnet';
local d = import 'draw.libsonnet';

local SHADOW = 3;  // the room on each side of a raised body
local smaller(a, b) = if a < b then a else b;
local raised(w, h, layers) =
  d.stack(w, h, [d.stack(w, h, layers) + d.shadow(2, 1.3, '#00000090') + d.at(0, -1)]);
local rimWidth(h) = if h < 44 then 2.5 else if h < 70 then 3.5 else 4;
local evenly(length, gap) =
  local count = std.floor(length / gap + 0.5);
  [length * (i / (if count < 1 then 1 else count) - 0.5) for i in std.range(0, count)];

local GLYPHS = {
  close: 'M-26-26L26 26M26-26L-26 26',
  plus: 'M0-32V32M-32 0H32',
  minus: 'M-30 0H30',
  check: 'M-30 2L-9 24L31-24',
  left: 'M12-30L-18 0L12 30',
  right: 'M-12-30L18 0L-12 30',
  up: 'M-30 12L0-18L30 12',
  down: 'M-30-12L0 18L30-12',
  menu: 'M-32-28H32M-32 0H32M-32 28H32',
  back: 'M32 0H-28M-4-27L-31 0L-4 27',
  help: 'M-19-18C-19-42 21-42 21-18C21-4 0-6 0 11M0 35v.1',
  info: 'M0-32v.1M0-6V34',
  pause: 'M-16-28V28M16-28V28',
  play: 'M-16-27L28 0L-16 27ZM-8-10L10 0L-8 10Z',
  stop: 'M-22-22H22V22H-22ZM-8-8H8V8H-8Z',
  repeat: 'M28 14A31 31 0 1 1 22-22M31-36V-12H7',
  home: 'M-36 0L0-33L36 0M-23-8V32H23V-8',
  sound: 'M-36-9H-24L-6-26V26L-24 9H-36ZM-20 0H-12M24-22Q40 0 24 22',
  mute: 'M-36-9H-24L-6-26V26L-24 9H-36ZM-20 0H-12M20-12L42 12M42-12L20 12',
};

{
  // A white sign for a button: close, plus, minus, check, left, right, up, down, menu, back, help, info, pause, play,
  // stop, repeat, home, sound or mute.
  glyph(name, size, color='#fff'):
    local shape = d.path(GLYPHS[name], null) + d.scale(size / 110);
    d.stack(size, size, [shape + d.stroke('#00000066', 29) + d.at(0, size / 50), shape + d.stroke(color, 17)]),

  // One state of a button: 'up', 'down' or 'disabled'. `face` is a drawing or a list of them, over its centre.
  button(w, h, color=c.green, state='up', face=null, radius=null, rim=c.gold):
    local bodyW = w - 2 * SHADOW, bodyH = h - 2 * SHADOW, edge = rimWidth(smaller(w, h));
    local corner = smaller(if radius == null then smaller(bodyH * 0.46, 26) else radius, smaller(bodyW, bodyH) / 2);
    local inner = d.rect(bodyW - 2 * edge, bodyH - 2 * edge, c.shades(color), corner - edge);
    local glossH = inner.h * 0.47;
    local layers = [
      d.rect(bodyW, bodyH, rim, corner),
      if state == 'down' then inner + d.tone(0.82) + d.inset(3, 2.5) else inner + d.inset(-2, 1.5, '#00000040'),
      d.stack(w, h, [d.rect(inner.w - 10, glossH, c.gloss, corner - edge - 4) + d.at(0, 2 + (glossH - inner.h) / 2)])
      + d.clip(inner { w: inner.w - 4, h: inner.h - 4 }) + d.alpha(if state == 'down' then 0.35 else 1),
      d.stack(w, h, [face]) + d.at(0, if state == 'down' then 1.5 else 0),
    ];
    if state == 'down' then d.stack(w, h, layers)
    else if state == 'disabled' then raised(w, h, layers) + d.tone(0.75, 0.12)
    else raised(w, h, layers),

  // `face` may also be the name of a glyph.
  roundButton(size, face=null, color=c.pink, state='up', rim=c.gold):
    $.button(size, size, color, state, if std.type(face) == 'string' then $.glyph(face, size * 0.52) else face, size * 0.42, rim),

  // The dark hollow that holds a number.
  well(w, h, radius=20, rim=c.gold, fill=c.well): d.rect(w, h, fill, radius) + d.stroke(rim, if h < 36 then 2 else 2.5),

  // A darker, rimless area inside a panel, for a list or a paragraph.
  tray(w, h, radius=16, fill='#0d032299'): d.rect(w, h, fill, radius) + d.inset(2, 2) + d.inset(-1.5, 0, '#ffffff30'),

  // A lighter, raised strip inside a panel: a row of a list.
  plate(w, h, color=['#6a35c2', '#45198f'], radius=14):
    raised(w, h, [d.rect(w - 2 * SHADOW, h - 2 * SHADOW, color, radius) + d.inset(1.5, 0, '#ffffff50')]),

  // A gold-rimmed surface. `layers` are drawn about its centre and cut off at the rim.
  panel(w, h, fill=c.bar, layers=[], radius=26, edge=5, rim=c.gold):
    local inner = d.rect(w - 2 * (SHADOW + edge), h - 2 * (SHADOW + edge), fill, radius - edge * 0.85);
    d.stack(w, h, [
      raised(w, h, [d.rect(w - 2 * SHADOW, h - 2 * SHADOW, rim, radius)]),
      d.stack(w, h, [inner, layers]) + d.clip(inner { fill: '#000' }) + d.inset(1, 1.5, '#00000070') + d.at(0, -1),
    ]),

  // A header or footer across the screen, with a gold line along its 'bottom' or 'top'.
  bar(w, h, line='bottom', fill=c.bar, rim=c.gold):
    d.stack(w, h, [d.rect(w, h, fill), d.rect(w, 4, rim) + d.at(0, (h / 2 - 2) * (if line == 'top' then -1 else 1))]),

  // A soft light.
  halo(size, color=c.yellow): d.circle(size, c.radial([c.fade(c.lighter(color, 0.7), 0.95), c.fade(color, 0)])),

  bulb(size=7, lit=true): d.stack(size * 3, size * 3, [
    if lit then $.halo(size * 3),
    d.circle(size + 1, if lit then '#fff' else '#c98a2a') + d.stroke('#b86a00', size / 8),
  ]),

  // A panel whose rim is set with bulbs. With `phase` 0 or 1, every other bulb is dark: two frames that chase.
  bulbFrame(w, h, fill=c.sky, layers=[], radius=30, edge=14, rim=c.gold, phase=null):
    local x = (w - edge) / 2 - SHADOW, y = (h - edge) / 2 - SHADOW, gap = edge * 2.4;
    local across = evenly(w - 2 * (radius + SHADOW), gap), down = evenly(h - 2 * (radius + SHADOW), gap);
    local places = [{ x: a, y: -y } for a in across] + [{ x: x, y: a } for a in down]
                   + [{ x: -a, y: y } for a in across] + [{ x: -x, y: -a } for a in down];
    local every(second) = [places[i] for i in std.range(0, std.length(places) - 1) if (i & 1) == second];
    d.stack(w, h, [
      $.panel(w, h, fill, layers, radius, edge, rim),
      [d.copies($.bulb(edge / 2, phase != second), every(second)) + d.at(0, -1) for second in [0, 1]],
    ]),

  // A banner with folded tails, to carry a heading.
  ribbon(w, h, color=c.pink, rim=c.gold):
    local shades = c.shades(color), tail = h * 0.62, bodyH = h * 0.8, x = w / 2 - 4, top = -h * 0.24, bottom = h / 2 - 5;
    local end = d.polygon([[x - tail * 1.5, top], [x, top], [x - tail * 0.4, (top + bottom) / 2], [x, bottom], [x - tail * 1.5, bottom]], shades[1:])
                + d.stroke(rim, 2.5);
    raised(w, h, [end, end + d.mirror, $.button(w - 2 * tail, bodyH + 2 * SHADOW, color, radius=h * 0.2, rim=rim) + d.at(0, -h * 0.05)]),

  // The frame of a popup. Its heading goes on the ribbon, whose middle lies 38 below the top; `ribbon` null leaves it out.
  popup(w, h, fill=c.night, ribbon=c.pink, layers=[], rim=c.gold):
    local drop = if ribbon == null then 0 else 30;
    d.stack(w, h, [
      $.bulbFrame(w, h - drop, fill, [$.rays(1.5 * (if w > h then w else h), '#ffffff14'), layers], 36, rim=rim) + d.at(0, drop / 2),
      if ribbon != null then $.ribbon(smaller(w - 100, 560), 84, ribbon, rim) + d.at(0, 43 - h / 2),
    ]),

  // Lettering for a logo: script in gold, outlined. Its size follows the text; it shrinks to fit `w`.
  title(text, size, fill=c.gold, outline=c.ink, w=null):
    d.text(text, size, fill, 'title', w) + d.stroke(outline, size * 0.09) + d.shadow(size / 18, size / 26),

  // Bold outlined capitals, for the word on a symbol or a painted number.
  word(text, size, fill='#fff', outline=c.ink, w=null):
    d.text(text, size, fill, 'label', w) + d.stroke(outline, size * 0.095) + d.shadow(size / 16, size / 24),

  // Clip art with a shadow, within `size`.
  icon(name, size): d.stack(size, size, [d.art(name, size * 0.88) + d.shadow(size / 40, size / 60) + d.at(0, -size / 80)]),

  // Beams from the centre that fade towards their ends.
  rays(size, color='#ffffff30', count=18):
    d.stack(size, size, [d.around(count, d.slice(size, 0, 165 / count, color))])
    + d.clip(d.circle(size, c.radial([[0.35, '#000'], [1, '#0000']]))),

  // Rays and a halo, to turn behind a prize.
  burst(size, color=c.yellow): d.stack(size, size, [$.rays(size, c.fade(color, 0.6), 14), $.halo(size * 0.7, color)]) + d.density(1),

  sparkle(size, color=c.yellow): d.stack(size, size, [$.halo(size * 0.7, color), d.star(size, '#fff', 4, 0.16)]),

  // The filling of a progress bar, or any glossy pill.
  pill(w, h, color=c.blue): d.stack(w, h, [
    d.rect(w, h, c.shades(color), h / 2),
    d.rect(w - h * 0.4, h * 0.42, c.gloss, h / 2) + d.at(0, -h * 0.23),
  ]),

  // A small round plate: a counter, or the tag of a payline.
  badge(size, color=c.red, rim=c.gold): d.circle(size, c.shades(color)) + d.stroke(rim, 1 + size / 30),

  // A page indicator's dot.
  dot(on, size=16): d.circle(size, if on then c.gold else '#6b49ad'),

  checkbox(size, checked): d.stack(size, size, [$.well(size, size, size / 4), if checked then $.glyph('check', size * 0.8, '#9bf05a')]),

  // The picture of a game in the lobby: its hero between two props, over its name. The bottom 50 of 380 stay free.
  gameTile(w, h, fill, name, hero, left=null, right=null):
    local art(subject, size) = if std.type(subject) == 'string' then $.icon(subject, size) else subject;
    $.bulbFrame(w, h, fill, [
      d.stack(w, h, [$.rays(h * 1.5, '#ffffff38'), $.halo(w * 0.75) + d.alpha(0.7)]) + d.at(0, -h * 0.1),
      if left != null then art(left, w * 0.34) + d.at(-w * 0.3, h * 0.07),
      if right != null then art(right, w * 0.32) + d.at(w * 0.31, h * 0.09),
      art(hero, w * 0.74) + d.at(0, -h * 0.11),
      $.title(name, w * 0.17, w=w - 44) + d.at(0, h * 0.27),
    ]),
}
