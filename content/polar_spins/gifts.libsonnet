// The gift bonus: parcels in the snow hold prizes, until one says to collect.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = slot.centreX, GIFT = 124;
local PLACES = bonus.grid(12, 4, X, 384, 176, 138);
local HUES = [0, 120, 280];

local unwrapping(hue) = bonus.sequence(GIFT, GIFT, 10, function(t) [
  local gone = bonus.between(t, 0.4, 1);
  ui.icon('wrapped-gift', GIFT) + d.tone(hue=hue) + d.rotate(8 * d.sin(900 * t)) + d.scale(1 - 0.7 * gone) + d.alpha(1 - gone),
]);

// It stays behind, and the prize is written on it in white. The pill is no wider than a parcel, which hides it
// until it is opened.
local plaque = d.stack(150, 120, [
  d.ellipse(148, 40, ['#ffffff', '#9fd4f7']) + d.shadow(2, 2, '#0b2a6b50') + d.at(0, 36),
  ui.well(94, 50, 20, c.silver, ['#081c52', '#14449c']),
]);

{
  scenes: [
    s.item('slot_bonus_pick_and_collect', 'gift_bonus', [
      slot.backdrop(theme.camp),
      bonus.banner('${gift_bonus_pick}', X, color=c.blue),
      s.group('scoreboard', s.meter('collected', X, 122, 240, 80, '${slot_win}')),
      s.clip(null, 900, 450, k.motion.sway(ui.icon('seal', 190), 12, 3), fps=6) + s.untouchable,
      [s.image(null, place[0], place[1], plaque) for place in PLACES],
      s.group('targets', [
        s.clip('' + (i + 1), PLACES[i][0], PLACES[i][1], unwrapping(HUES[std.modulo(i, std.length(HUES))]), loop=false)
        for i in std.range(0, std.length(PLACES) - 1)
      ]),
      s.particles('particle', 0, 0, k.particles.stars),
    ]) + { introPopup: 'gift_bonus_intro', endPopup: 'gift_bonus_end', shouldRemoveUnderlyingScreen: true },
    slot.introPopup('gift_bonus_intro', theme.colors, 'wrapped-gift', '${gift_bonus_intro}', '${gift_bonus}'),
    slot.endPopup('gift_bonus_end', theme.colors, 'wrapped-gift', 'bns_win'),
  ],

  sounds: { bns_get_item: sound.pick, bns_get_collect: sound.fanfare },

  music: {
    bns_loop: k.music.loop('winter', 'F Dm Bb C F Bb C F', |||
      a5 c6 a5 f5 c5:2 f5:2 | d5 f5 a5 . d6:4 | d6 c6 bb5 . f5:2 bb5:2 | g5 e5 c5:4 .:2 |
      a5 c6 f6 . c6:2 a5:2 | bb5 . d6 . f6:4 | e6 d6 c6 bb5 g5:2 e5:2 | f5:6 .:2
    |||, tempo=126),
  },
}
