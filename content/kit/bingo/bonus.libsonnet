// What the bonus scenes of the bingo games share. They have 775 by 630 to play in, since no bar shows.
local bingo = import 'bingo.libsonnet';
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local X = bingo.layout.middle;

{
  // A bonus screen and its two popups. `name` is its pattern's, and `look` holds `backdrop`, `icon` and `fill`.
  // The intro's text is the key NAME_intro.
  scenes(type, name, look, children, label='label'): [
    s.item(type, name, [look.backdrop + s.untouchable, bingo.area, children]) {
      introPopup: name + '_intro_popup',
      endPopup: name + '_end_popup',
    },
    bingo.introPopup(name + '_intro_popup', '${' + name + '}', '${' + name + '_intro}', look.icon, look.fill),
    bingo.endPopup(name + '_end_popup', look.icon, look.fill, label),
  ],

  // A backdrop whose layers are placed in the game's coordinates.
  backdrop(fill, layers, density=1.25):
    bingo.backdrop(k.scenery.backdrop(1920, 954, fill, [d.stack(0, 0, layers) + d.at(-X, -297)], density)),

  // A ribbon that tells the player what to do.
  banner(text, x=X, w=520, color=c.pink): [
    s.image(null, x, 34, ui.ribbon(w, 72, color)) + s.untouchable,
    s.text(null, x, 29, w - 120, 48, text, 32, font='title'),
  ],

  // The "bonus" object of a pattern.
  rules(math, name): [pattern.bonus for pattern in math.patterns if pattern.name == name][0],

  // The centres of `count` places in rows of `columns`, about (x, y).
  grid(count, columns, x, y, stepX, stepY):
    local rows = std.ceil(count / columns);
    d.times(count, function(i) [x + stepX * (std.modulo(i, columns) - (columns - 1) / 2), y + stepY * (std.floor(i / columns) - (rows - 1) / 2)]),

  // Frames that play once: layers(t), where t runs from 0 to exactly 1.
  sequence(w, h, count, layers): d.frames(d.times(count, function(i) d.stack(w, h, layers(i / (count - 1))))),
  // How far t has come between two moments, from 0 to 1.
  between(t, from, to): std.clamp((t - from) / (to - from), 0, 1),
  // From 0 to 1, running over on the way.
  spring(t): local left = t - 1; std.max(0.01, 1 + 2.7 * left * left * left + 1.7 * left * left),

  // The sound of a wheel: ticks that come ever further apart.
  ticks(count, seconds):
    local gaps = d.times(count, function(i) 1 + 6 * std.pow(i / count, 4));
    local words = 10 * seconds / std.foldl(function(sum, gap) sum + gap, gaps, 0);
    k.sound.play('woodblock', std.join(' ', ['c6:' + std.floor(gap * words * 100) + '/100' for gap in gaps])) + k.sound.louder(-6),
}
