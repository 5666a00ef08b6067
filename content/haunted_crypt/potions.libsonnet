// The potion bonus: medals hide potions for four cauldrons, and spiders that double their prizes.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = slot.centreX, MEDAL = 96, SIDE_X = 666;
local BREWS = [c.green, c.blue, c.pink, c.orange];
local PLACES = bonus.grid(15, 5, 280, 442, 104, 98);

local flask(size, brew) =
  local glass = 'M-9-34H9V-14A29 29 0 1 1-9-14Z';
  d.stack(size, size, [d.stack(100, 100, [
    d.path(glass, '#e6f4ff70') + d.stroke('#fff', 3.5),
    d.path('M-24 4H24A25.5 25.5 0 1 1-24 4Z', brew),
    d.ellipse(8, 16, '#ffffffb0') + d.rotate(20) + d.at(-13, 12),
    d.rect(24, 12, c.bronze, 4) + d.at(0, -38),
  ]) + d.scale(size / 100)]);

local spider(size) = d.stack(size, size, [d.circle(size * 0.92, c.radial(['#f2ffe0', theme.glow])), d.art('spider', size * 0.78)]);

// What a medal can hide: the spider, then the potion of each cauldron.
local finding(kind, size) = if kind == 0 then spider(size) else flask(size, BREWS[kind - 1]);

local cauldron(brew) = d.stack(176, 150, [
  ui.halo(140, c.main(brew)) + d.alpha(0.6) + d.at(0, -6),
  [d.rect(18, 26, c.black, 6) + d.rotate(-20 * side) + d.at(48 * side, 58) for side in [-1, 1]],
  d.ellipse(160, 108, c.radial(['#77779a', '#2b2b44', '#0e0e1c'], 0.35, 0.3, 0.75)) + d.stroke('#0a0418', 2) + d.at(0, 12),
  d.ellipse(150, 38, c.silver) + d.at(0, -28),
  d.ellipse(132, 26, brew) + d.at(0, -29),
  [d.circle(bubble[2], c.radial(brew, 0.35, 0.3, 0.7)) + d.at(bubble[0], bubble[1]) for bubble in [[-28, -36, 18], [20, -40, 24], [44, -31, 12]]],
]);

local medal = d.stack(MEDAL, MEDAL, [
  d.circle(MEDAL - 10, c.gold) + d.shadow(2, 1.5),
  d.circle(MEDAL - 24, c.radial(c.purple, 0.4, 0.3, 0.8)) + d.inset(2, 2),
  ui.icon('skull', MEDAL * 0.56),
]);

local opening = bonus.sequence(MEDAL, MEDAL, 11, function(t) [
  medal + d.stretch((1 - 0.5 * t) * d.cos(400 * t), 1 - 0.5 * t) + d.alpha(1 - t * t),
]);

// Three sockets about (x, y), and the holder of what lights them.
local sockets(id, kind, x, y) =
  local places = bonus.grid(3, 3, x, y, 56, 0);
  [
    [s.image(null, place[0], place[1], d.over(ui.well(52, 52, 26), finding(kind, 44) + d.alpha(0.16))) for place in places],
    s.group(id, [s.image(null, place[0], place[1], finding(kind, 48)) + s.pivoted for place in places]),
  ];

local pot(number) =
  local x = X + 192 * (number - 2.5);
  [
    s.image(null, x, 202, cauldron(BREWS[number - 1])),
    s.amount('total_win_pot' + number, x, 226, 124, 44, size=32),
    sockets('holder_pot_' + number, number, x, 112),
  ];

local target(index) = s.group('medal_' + (index + 1), [
  s.image('medal', 0, 0, medal),
  s.clip('anim_medal', 0, 0, opening, loop=false),
  d.times(std.length(BREWS) + 1, function(kind) s.image('' + kind, 0, 0, finding(kind, 80))),
  s.group('particle', [s.particles(null, 0, 0, k.particles.sparkles(70, 70, theme.glow, 16))]),
], PLACES[index][0], PLACES[index][1]);

{
  scenes: [
    s.item('slot_bonus_pick_vell_moor', 'potion_bonus', [
      slot.backdrop(theme.vault),
      bonus.banner('${potion_bonus_pick}', X, color=c.purple),
      [pot(number) for number in std.range(1, std.length(BREWS))],
      s.stretched(null, 280, 443, 548, 322, ui.panel(96, 96, c.well), 40),
      s.stretched(null, SIDE_X, 393, 208, 222, ui.panel(96, 96, c.well), 40),
      s.amount(null, SIDE_X, 330, 160, 64, 'x2', 52),
      sockets('spider_holder', 0, SIDE_X, 388),
      s.paragraph(null, SIDE_X, 452, 176, 60, '${potion_bonus_spiders}', 19),
      s.meter('total_win', SIDE_X, 556, 202, 88, '${slot_win}'),
      s.group('targets', d.times(std.length(PLACES), target)),
      s.particles('moving_particle', 0, 0, k.particles.sparkles(16, 16, theme.glow, 50)),
    ]) + { introPopup: 'potion_bonus_intro', endPopup: 'potion_bonus_end', shouldRemoveUnderlyingScreen: true },
    slot.introPopup('potion_bonus_intro', theme.colors, 'alembic', '${potion_bonus_intro}', '${potion_bonus}'),
    slot.endPopup('potion_bonus_end', theme.colors, 'alembic', 'bns_coins_win'),
  ],

  sounds: {
    bns_particle: sound.sparkle + sound.louder(-4),
    bns_pick_objects: sound.splash,
    bns_get_spider: sound.play('pizzicato', 'e5 f5 e5 f5 bb5:2'),
    bns_double: sound.levelUp,
    bns_item_ends: sound.fanfare,
  },

  music: {
    bns_music_loop: k.music.loop('spooky', 'Am Am Dm E7 Am F E7 Am', |||
      a4 c5 e5 c5 a4 c5 e5:2 | d#5 e5 c5 . a4:4 | d5 f5 a5 f5 d5 f5 a5:2 | g#5 e5 d5 . b4:4 |
      a4 c5 e5 a5 c6:2 a5:2 | f5 a5 c6 . a5:4 | g#5 b5 g#5 e5 d5:2 b4:2 | a4:6 .:2
    |||, tempo=120) + sound.voiced('bassoon'),
  },
}
