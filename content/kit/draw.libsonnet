// The drawing language. Every drawing is centred on (0, 0) and has a size, `w` by `h`, in stage units; used as a
// picture, it is cut off at that size plus its `margin`. Modifiers are added on: d.art('crab', 90) + d.at(20, 0).
// Angles are degrees, clockwise.
local pi = 3.141592653589793;
local abs(value) = if value < 0 then -value else value;
local larger(a, b) = if a > b then a else b;
local side(drawing, length, axis) =
  local margin = if 'margin' in drawing then drawing.margin else 0;
  local scale = if 'scale' in drawing then drawing.scale else 1;
  (length + 2 * margin) * abs(scale * (if axis in drawing then drawing[axis] else 1));
local still(drawing) = if drawing.draw == 'frames' then drawing.frames[0] else drawing;
local reach(points, axis) = 2 * std.foldl(function(most, point) larger(most, abs(point[axis])), points, 0);
local effect(settings, margin=0) = { effects+: [settings], margin+: std.ceil(margin) };

local fonts = {
  label: 'LeagueSpartan-ExtraBold.otf',
  title: 'lobster.otf',
  tall: 'BebasNeue-Bold.otf',
  round: 'Quicksand-Bold.ttf',
  plain: 'Arimo-Bold.ttf',
};

{
  pi: pi,
  fonts: fonts,
  sin(degrees): std.sin(degrees * pi / 180),
  cos(degrees): std.cos(degrees * pi / 180),
  // The point `distance` from the centre, `angle` clockwise from the top.
  polar(distance, angle): [distance * std.sin(angle * pi / 180), -distance * std.cos(angle * pi / 180)],
  // A repeatable random number from `low` up to `high`.
  random(seed, index, low=0, high=1): low + (high - low) * std.native('noise')(seed, index),
  // The number as text, with zeros in front.
  padded(number, digits=2): local text = '' + number; std.substr('00000000', 0, larger(digits - std.length(text), 0)) + text,
  // [make(0), ..., make(count - 1)]
  times(count, make): std.makeArray(count, make),
  // The size of a drawing as a picture: with its margin, and scaled.
  width(drawing): local first = still(drawing); side(first, first.w, 'scaleX'),
  height(drawing): local first = still(drawing); side(first, first.h, 'scaleY'),

  // Shapes. `fill` may be null; `radius` may be four numbers, clockwise from the top left.
  rect(w, h, fill, radius=0): { draw: 'rect', w: w, h: h, fill: fill, radius: radius },
  ellipse(w, h, fill): { draw: 'ellipse', w: w, h: h, fill: fill },
  circle(size, fill): { draw: 'ellipse', w: size, h: size, fill: fill },
  slice(size, from, to, fill): { draw: 'ellipse', w: size, h: size, fill: fill, from: from, to: to },
  polygon(points, fill): { draw: 'polygon', w: reach(points, 0), h: reach(points, 1), points: points, fill: fill },
  line(points, paint, width): $.polygon(points, null) + $.stroke(paint, width) + $.pad(width),
  star(size, fill, points=5, inner=0.5):
    local corners = [[$.polar(size / 2, 360 * i / points), $.polar(size / 2 * inner, 360 * (i + 0.5) / points)] for i in std.range(0, points - 1)];
    { draw: 'polygon', w: size, h: size, fill: fill, points: [point for pair in corners for point in pair] },
  // SVG path data, in its parent's coordinates. It has no size of its own: put it in a stack or on a canvas.
  path(data, fill): { draw: 'path', w: 0, h: 0, d: data, fill: fill },

  // Painted text, for logos, symbols and numbers. It shrinks to fit `w`. d.stroke outlines it; further keys:
  // `spacing` (ems), `leading` (ems, for text with '\n') and `arc` (a radius; negative to sag).
  text(text, size, fill='#fff', font='label', w=null): {
    draw: 'text',
    text: '' + text,
    size: size,
    fill: fill,
    font: if font in fonts then fonts[font] else font,
    local outline = if 'strokeWidth' in self then self.strokeWidth else 0,
    local spacing = if 'spacing' in self then self.spacing else 0,
    w: if w != null then w else std.ceil(std.native('textWidth')(self.text, self.font, self.size, spacing) + 2 * outline + self.size / 3),
    h: std.ceil(self.size * (0.3 + std.length(std.splitLimit(self.text, '\n', -1))) + 2 * outline),
  },

  // Noto clip art by name; `pellamor-pack --search WORD` finds names.
  art(name, size): { draw: 'art', art: name, w: size, h: size },
  // An SVG document with a viewBox, fitted into the size: d.svg(importstr 'chest.svg', 120, 100).
  svg(document, w, h): { draw: 'svg', svg: document, w: w, h: h },
  // SVG elements, with (0, 0) at the top left.
  markup(w, h, elements): $.svg('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + w + ' ' + h + '">' + elements + '</svg>', w, h),

  // Groups, painted in order. Their lists may hold nulls and further lists.
  // A stack has (0, 0) in its centre; a canvas has it at the top left.
  stack(w, h, layers): { draw: 'group', w: w, h: h, layers: layers },
  canvas(w, h, layers): { draw: 'group', w: w, h: h, layers: layers, places: [{ x: -w / 2, y: -h / 2 }] },
  blank(w, h): $.stack(w, h, []),
  // A stack as large as `base`, with `layers` over it.
  over(base, layers): $.stack($.width(base), $.height(base), [base, layers]),
  // The drawing once for each place: { x, y, rotate, scale }.
  copies(drawing, places): { draw: 'group', w: 0, h: 0, layers: [drawing], places: places },
  // Copies turned evenly about the centre.
  around(count, drawing, from=0): $.copies(drawing, [{ rotate: from + 360 * i / count } for i in std.range(0, count - 1)]),
  // Drawings side by side, their centres `step` apart.
  row(step, drawings):
    local count = std.length(drawings);
    $.stack(step * count, $.height(drawings[0]), [drawings[i] + $.at(step * (i - (count - 1) / 2), 0) for i in std.range(0, count - 1)]),

  // Frames of a clip, named <name>_00, <name>_01...; the keys `first` and `digits` change the numbering.
  frames(list): { draw: 'frames', frames: list },
  // `count` frames of frame(t), where t runs from 0 to just under 1.
  animate(count, frame): $.frames([frame(i / count) for i in std.range(0, count - 1)]),

  // Modifiers: placement.
  at(x, y): { x: x, y: y },
  rotate(angle): { rotate: angle },
  scale(factor): { scale: factor },
  stretch(x, y): { scaleX: x, scaleY: y },
  mirror: { scaleX: -1 },
  alpha(alpha): { alpha: alpha },
  // 'add', 'screen', 'multiply', 'overlay', 'atop' (only over the earlier layers of its group) or 'erase'.
  blend(mode): { blend: mode },
  // Keeps only what lies under `shape`, which is given about the drawing's own centre.
  clip(shape): { clip: shape },
  stroke(paint, width): { stroke: paint, strokeWidth: width },
  // Clip art or SVG with some of its colours swapped: d.art('horse-racing', 120) + d.recolor({ '#ff8e00': '#e53935' }).
  recolor(colors): { recolor+: colors },
  pad(margin): { margin+: margin },

  // Modifiers: effects, applied in order. Those that spread add the margin they need.
  shadow(dy=4, blur=3, color='#00000080', dx=0):
    effect({ effect: 'shadow', color: color, blur: blur, dx: dx, dy: dy }, 2 * blur + larger(abs(dx), abs(dy))),
  glow(color='#ffd54a', blur=6, strength=1.6): effect({ effect: 'shadow', color: color, blur: blur, strength: strength }, 2.5 * blur),
  // A shadow on the inside; in a light colour, a lit edge.
  inset(dy=3, blur=2, color='#00000080', dx=0): effect({ effect: 'inset', color: color, blur: blur, dx: dx, dy: dy }),
  // A sticker's border around any drawing.
  outline(color, width): effect({ effect: 'outline', color: color, width: width }, width),
  blur(blur): effect({ effect: 'blur', blur: blur }, 2.5 * blur),
  tint(color, amount=1): effect({ effect: 'tone', color: std.native('fade')(color, amount) }),
  tone(brightness=1, saturation=1, hue=0): effect({ effect: 'tone', brightness: brightness, saturation: saturation, hue: hue }),
  grey: $.tone(brightness=0.85, saturation=0),

  // Modifiers: how a picture is packed.
  // The texture's name, for a picture in a scene that code also looks up.
  named(name): { name: name },
  density(density): { density: density },
  // Keeps the transparent border in the atlas.
  untrimmed: { trim: false },
  // 'png', 'jpeg' (opaque), 'compressed' or 'mipmapped' (both ETC2).
  page(format): { page: format },
}
