// Motions turn a drawing into the frames of a clip. The frames keep the drawing's size, so leave it some air (ui.icon
// and props.symbol do; d.pad adds more). The first frame is the drawing at rest, and every motion loops.
local c = import 'color.libsonnet';
local d = import 'draw.libsonnet';
local ui = import 'ui.libsonnet';

// From 0 up to 1 and back. Both halves give exactly the same numbers, so their frames share regions in the atlas.
local swell(t) = std.floor(500 * (1 - d.cos(360 * t)) + 0.5) / 1000;
local wave(t) = std.floor(1000 * d.sin(360 * t) + 0.5) / 1000;

{
  // The general form: layers(t, subject) gives the layers of the frame at t, from 0 to just under 1. `drawing` may be
  // frames already, so that motions combine; it then sets the count.
  of(drawing, count, layers):
    local w = d.width(drawing), h = d.height(drawing), given = if drawing.draw == 'frames' then drawing.frames;
    local total = if given == null then count else std.length(given);
    d.frames([d.stack(w, h, layers(i / total, d.stack(w, h, [if given == null then drawing else given[i]]))) for i in std.range(0, total - 1)]),

  pulse(drawing, count=12, amount=0.12): $.of(drawing, count, function(t, it) [it + d.scale(1 + amount * swell(t))]),

  shake(drawing, count=12, angle=9): $.of(drawing, count, function(t, it) [it + d.rotate(angle * wave(2 * t))]),

  sway(drawing, count=12, angle=6): $.of(drawing, count, function(t, it) [it + d.rotate(angle * wave(t))]),

  bounce(drawing, count=12, height=0.08): $.of(drawing, count, function(t, it) [
    it + d.at(0, -it.h * height * swell(t)) + d.stretch(1 - 0.05 * swell(t) + 0.08 * swell(2 * t), 1 - 0.08 * swell(2 * t)),
  ]),

  float(drawing, count=12, height=0.04): $.of(drawing, count, function(t, it) [it + d.at(0, it.h * height * wave(t))]),

  spin(drawing, count=12, angle=360): $.of(drawing, count, function(t, it) [it + d.rotate(angle * t)]),

  // One whole turn about the upright axis.
  flip(drawing, count=12): $.of(drawing, count, function(t, it) [
    local width = 1 - 2 * swell(t);
    it + d.stretch(if width * width < 0.01 then 0.1 else width, 1),
  ]),

  // A gleam sweeps across.
  shine(drawing, count=12): $.of(drawing, count, function(t, it) [
    it,
    if t > 0 then d.rect(it.w * 0.42, it.h * 2, c.linear(['#fff0', '#ffffffd8', '#fff0'], 0))
                  + d.at(it.w * (1.4 * t - 0.7), 0) + d.rotate(22) + d.blend('atop'),
  ]),

  // A light swells behind it.
  glow(drawing, count=12, color=c.yellow): $.of(drawing, count, function(t, it) [
    ui.halo(std.min(it.w, it.h), color) + d.alpha(swell(t)),
    it + d.glow(c.fade(color, swell(t)), it.w / 40, 2),
  ]),

  flash(drawing, count=12, color='#fff'): $.of(drawing, count, function(t, it) [it + d.tint(color, 0.6 * swell(t))]),

  // Sparkles come and go over it.
  twinkle(drawing, count=12, sparkles=4): $.of(drawing, count, function(t, it) [it] + [
    local age = (t - 0.5 * i / sparkles) * 2, place = d.polar(0.3, 50 + 137 * i);
    if age > 0 && age < 1 then ui.sparkle(it.w * 0.36) + d.at(place[0] * it.w, place[1] * it.h) + d.scale(swell(age)) + d.rotate(60 * age)
    for i in std.range(0, sparkles - 1)
  ]),

  // These do not loop: they end on their last state.
  popIn(drawing, count=8): $.of(drawing, count, function(t, it) [
    local left = t * count / (count - 1) - 1;
    it + d.scale(1 + 2.7 * left * left * left + 1.7 * left * left),
  ]),

  vanish(drawing, count=8): $.of(drawing, count, function(t, it) [
    local done = t * count / (count - 1);
    it + d.scale(1 - 0.6 * done) + d.alpha(1 - done),
  ]),

  // `front` turns over and becomes `back`.
  reveal(front, back, count=8): $.of(front, count, function(t, it) [
    local width = d.cos(180 * t * count / (count - 1));
    if width > 0 then it + d.stretch(width, 1) else d.stack(it.w, it.h, [back]) + d.stretch(-width, 1),
  ]),
}
