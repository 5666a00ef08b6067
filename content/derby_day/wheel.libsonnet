// The fairground wheel: one spin, and every slice is a prize.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = slot.centreX, Y = 318, SIZE = 450;
local SLICES = std.foldl(function(sum, count) sum + count, (import 'math.json').base_game.bonuses.wheel.game.probabilities, 0);

// Along the spoke, where a long prize has room.
local label(slice) =
  local angle = 360 * slice / SLICES, place = d.polar(SIZE * 0.29, angle);
  s.text('wheel_lbl_' + (slice + 1), place[0], place[1], 122, 46, '', 34) + s.pivoted + { rotation: angle - 90 };

{
  scenes: [
    s.item('slot_bonus_wheel', 'fair_bonus', [
      slot.backdrop(theme.fair),
      s.image(null, X, Y, ui.burst(700)),
      bonus.banner('${wheel_bonus_hint}', X, color=c.red),
      s.group('wheel', [
        s.image(null, 0, 0, k.props.wheel(SIZE, d.times(SLICES, function(i) null), [c.red, c.blue, c.purple, c.teal])),
        s.group('align', d.times(SLICES, label)),
      ], X, Y),
      s.group('animate_on_spin', [s.clip(null, X, Y - SIZE / 2 + 6, k.motion.sway(k.props.pointer(64) + d.pad(4), 4, 10), fps=12)]),
      s.button('spin', X, 586, 240, 76, '${spin}'),
    ]) + { introPopup: 'fair_bonus_intro', endPopup: 'fair_bonus_end', shouldRemoveUnderlyingScreen: true },
    slot.introPopup('fair_bonus_intro', theme.colors, 'ferris-wheel', '${fair_bonus_intro}', '${fair_bonus}'),
    slot.endPopup('fair_bonus_end', theme.colors, 'ferris-wheel', 'bns_win'),
  ],
  sounds: { bns_wheel: bonus.ticks(40, 6), bns_wheel_stop: sound.fanfare },
}
