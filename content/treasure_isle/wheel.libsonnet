// The wheel that opens the free spins. Its first slice is at three o'clock, a quarter turn from the pointer.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = slot.centreX, Y = 326, SIZE = 440, SLICES = 8;

local label(slice) =
  local angle = 90 + 360 * slice / SLICES, place = d.polar(SIZE * 0.33, angle);
  s.text('text_' + slice, place[0], place[1], 100, 60, '', 48) + s.pivoted + { rotation: angle };

{
  freespin: {
    type: 'slot_freespin_wheel_variable_multiplier',
    children: [s.group('intro', [
      slot.backdrop(theme.dusk),
      s.image(null, X, Y, ui.burst(760)),
      bonus.banner('${treasure_isle_wheel}', X, 620, c.red),
      s.group('wheel', [
        s.image(null, 0, 0, k.props.wheel(SIZE, d.times(SLICES, function(i) null), [c.blue, c.red, c.teal, c.purple])),
        d.times(SLICES, label),
      ], X, Y),
      s.image(null, X, Y - SIZE / 2 + 6, k.props.pointer(64)),
      s.button('fs-spin-button', X, 590, 240, 76, '${spin}'),
    ])],
  },
  sounds: {
    fs_wheel_spin_button: sound.pop,
    bns_wheel_snd: sound.whoosh,
    fs_wheel_multiplier_reveal: sound.fanfare,
  } + { ['fs_wheel_wedge_' + peg]: sound.tick + sound.transposed(peg) for peg in std.range(1, 4) },
  music: { fs_wheel_music_loop: theme.bonusMusic, fs_wheel_beach_fx_loop: theme.surf },
}
