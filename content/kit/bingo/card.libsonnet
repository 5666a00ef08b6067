// The four cards and the pictures of their cells.
local k = import 'kit/kit.libsonnet';
local layout = import 'layout.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

// The code fixes the cell's size, so a card is laid out small and then enlarged.
local CELL_W = 39, CELL_H = 30, GAP = 1, SCALE = 1.34, DENSITY = 2.1;
local W = 213, H = 130, LEFT = 7, TOP = 30, STRIP_Y = 17;
local GRID_W = 5 * CELL_W + 4 * GAP, GRID_H = 3 * CELL_H + 2 * GAP, GRID_Y = TOP + GRID_H / 2;
local sharp(picture) = picture + d.density(DENSITY);

local cell(fill, layers) = sharp(d.stack(CELL_W, CELL_H, [d.rect(CELL_W, CELL_H, fill, 4), layers]));
local gloss = d.rect(CELL_W - 4, 12, ['#ffffff60', '#ffffff08'], 3) + d.at(0, -7.5);
local digits(number, color, size=23) = d.text(number, size, color);
local markers(theme) = {
  normal(n): cell(['#ffffff', '#f3ead0'], digits(n, '#2a1a3e')),
  draw(n): cell(theme.daub, [gloss, digits(n, '#fff') + d.stroke(c.darker(c.main(theme.daub), 0.55), 1.3)]),
  almost(n): cell(['#ff5a4a', '#d01428', '#70061a'], [digits(n, '#fff', 18) + d.at(0, -5.5)]),
  prize(n): cell(['#fff3a8', '#ffd02e', '#f59b12'], [gloss, digits(n, '#5a2300')]),
  predaub(n): cell(['#efe0ff', '#c9a4ff'], digits(n, '#3d1080')),
};

local glyph(text, w) = sharp(d.stack(w, 12, [d.text(text, 11.5, '#ffee70', w=if w > 20 then w) + d.at(0, -0.5)]));
local GLYPHS = { ['small_numbers_' + n]: glyph(n, 7.4) for n in std.range(0, 9) } + {
  small_numbers_dot: glyph('.', 3),
  small_numbers_k: glyph('k', 7),
  small_numbers_m: glyph('m', 10),
  small_numbers_bonus: glyph('BONUS', 38),
  small_numbers_bingo: glyph('BINGO', 38),
  small_numbers_pexmill: glyph('PEXMILL', 38),
};

// A won cell flashes three times and keeps a bright rim.
local lit(strength) = sharp(d.stack(CELL_W + 12, CELL_H + 12, [
  d.rect(CELL_W, CELL_H, c.fade('#fff', 0.7 * strength), 4),
  d.rect(CELL_W, CELL_H, null, 4) + d.stroke('#fff', 1.2 + strength) + d.glow('#ffe14a', 0.6 + 1.6 * strength),
]));
local FLASHES = d.frames([lit(strength) for flash in [1, 2, 3] for strength in [0.33, 0.66, 1, 0.66, 0.33, 0]]);

local cellX(column) = LEFT + column * (CELL_W + GAP), cellY(row) = TOP + row * (CELL_H + GAP);
local prizeAnimation(pattern) = s.item('prize_animation', pattern.bitmask, [
  s.clip(null, cellX(place[0]) - 6, cellY(place[1]) - 6, 'cell_flash_', 20, loop=false) + s.hidden
  for place in layout.cells(pattern.bitmask)
]) { name: pattern.bitmask };

// The whole card is the button; all that shows of it is this switch.
local switch(id, on) =
  local look(state) = sharp(d.canvas(W, H, [d.stack(36, 20, [
    d.rect(32, 16, if on then c.green[1:] else ['#3a3550', '#1d1830'], 8) + d.stroke(c.gold, 1.4),
    d.circle(if state == 'down' then 9 else 11.5, ['#fff', '#d5dde8']) + d.at(if on then 8 else -8, 0),
  ]) + d.at(26, STRIP_Y) + (if state == 'disabled' then d.alpha(0.45) else {})]));
  s.pictureButton(id, W / 2, H / 2, look('up'), look('down'), look('disabled')) { sound: null };

local shutter(theme) =
  local shape = d.rect(GRID_W + 1, GRID_H + 1, theme.card, 4);
  local blind = d.over(shape, [ui.rays(260, '#ffffff22', 14), ui.halo(110) + d.alpha(0.55), ui.icon(theme.emblem, 70)]);
  local STEPS = 7;
  d.frames([
    d.stack(shape.w, shape.h, [if i > 0 then blind + d.at(0, shape.h * (i / STEPS - 1))]) + d.clip(shape)
    for i in std.range(0, STEPS)
  ]);

local card(theme, math, index) = s.item('card', 'card_' + (index + 1), [
  s.image(null, 0, 0, 'card_face'),
  switch('turn-on-card', true),
  switch('turn-off-card', false) + s.hidden,
  s.text(null, 84, STRIP_Y, 72, 20, '${bingo_card_' + (index + 1) + '}', 13) + s.left,
  s.amount('won_label', 150, STRIP_Y, 66, 22, '0', 16) + s.right,
  s.group('numbers', []),
  s.group('prize_animations', [prizeAnimation(pattern) for pattern in math.patterns]) + s.untouchable,
  [
    s.clip('base_' + way, LEFT - 0.5, TOP - 0.5, 'card_shutter_', 30, loop=false) + s.untouchable + { reverse: way == 'backward' }
    for way in ['forward', 'backward']
  ],
  s.particles('card_particle', W / 2, GRID_Y, 'card_sparkles'),
  s.particles('number_triggered_particle', 0, 0, 'cell_stars'),
], (index & 1) * (layout.width - W * SCALE), 82 + std.floor(index / 2) * 176) {
  scaleX: SCALE,
  scaleY: SCALE,
  absolute_h_offset: LEFT,
  absolute_v_offset: TOP,
  relative_h_offset: GAP,
  relative_v_offset: GAP,
  rows: 3,
  cols: 5,
};

{
  // One cell, for the help: `marker` is 'normal', 'draw', 'almost' or 'prize'.
  cell(theme, marker, number): markers(theme)[marker](number),

  cards(theme, math): s.group('cards', d.times(4, function(index) card(theme, math, index))),

  pictures(theme, math):
    local looks = markers(theme);
    GLYPHS + {
      card_face: sharp(ui.panel(W, H, theme.card, [
        d.rect(GRID_W + 3, GRID_H + 3, '#00000070', 5) + d.at(0, GRID_Y - H / 2 + 1),
        k.props.coin(19) + d.at(W / 2 - 18, STRIP_Y - H / 2 + 1),
      ], 11, 2.5)),
      card_shutter: shutter(theme),
      cell_flash: FLASHES,
    } + {
      ['card_number_' + marker + '_' + n]: looks[marker](n)
      for marker in ['normal', 'draw', 'almost', 'prize'] + (if theme.preDaubs then ['predaub'] else [])
      for n in std.range(1, math.ballsAvailable)
    },

  particles: {
    card_sparkles: k.particles.sparkles(GRID_W, GRID_H, count=40),
    cell_stars: k.particles.emitter(d.star(32, c.gold), 40, 0.7, 18) + { emitter+: { speed: 130, gravity: { x: 0, y: 120 }, finishParticleSize: 6 } },
  },
}
