// The ice bonus, played on the reels: one of the three blocks that started it is cracked open.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local SIZE = 136;

// It hides the symbol on the reel, and is light enough for the grey figures of the blocks not picked.
local tile(layers) = ui.panel(SIZE, SIZE, c.radial(['#ffffff', theme.frost]), layers, 20);
local block = ui.icon('ice', 112);
local shard = d.polygon([[0, -16], [11, 8], [-9, 12]], ['#ffffff', '#7fd4ff']);

local waiting = d.animate(10, function(t) tile([block + d.scale(0.84 + 0.05 * d.cos(360 * t)) + d.at(0, -10)]));

local cracking = bonus.sequence(SIZE, SIZE, 16, function(t) [
  local burst = bonus.between(t, 0.35, 1);
  ui.panel(SIZE, SIZE, theme.colors.popup, [
    ui.rays(220),
    if burst > 0 then [
      k.props.coins(88) + d.scale(bonus.spring(burst)) + d.at(0, -18),
      d.around(9, shard + d.at(0, -20 - 90 * burst)),
    ] else block + d.scale(0.89) + d.rotate(9 * d.sin(2000 * t)) + d.at(0, -10),
  ], 20),
]);

local target(column) = s.group('block_' + (column + 1), [
  s.clip('idle', 0, 0, waiting),
  s.clip('click', 0, 0, cracking, fps=12, loop=false),
  s.text('text', 0, 44, SIZE - 22, 32, '', 28, style=null),
], slot.reelSpace.columnX(column), 205);

{
  scenes: [
    s.item('slot_bonus_pick_from_reel', 'ice_bonus', [
      slot.veil(0.55),
      // Under the reels, clear of the logo.
      s.group(null, bonus.banner('${ice_bonus_pick}', slot.centreX, color=c.blue), 0, 526),
      s.group('targets', [target(column) for column in [0, 2, 4]]) + slot.reelSpace.placed,
    ]) + { introPopup: 'ice_bonus_intro', endPopup: 'ice_bonus_end' },
    slot.introPopup('ice_bonus_intro', theme.colors, 'ice', '${ice_bonus_intro}', '${ice_bonus}'),
    slot.endPopup('ice_bonus_end', theme.colors, 'ice', 'bns_coins_win'),
  ],

  sounds: { scatter_select_snd: sound.sparkle, scatter_prize_snd: sound.coins },

  music: {
    sc_music_loop_snd: k.music.loop('winter', 'Em C Am B7', 'e5 g5 b5 . e6:4 | e6 c6 g5 . e5:4 | a5 c6 e6 . c6:2 a5:2 | b5 a5 f#5 . d#5:4'),
  },
}
