// A bare slot on the template, whose strips let a test choose each grid: the stop 3 × n shows the nth of SYMBOLS in the
// middle row, between blanks, and the last such stop fills the column with the wild.
local k = import 'kit/kit.libsonnet';
local reels = import 'kit/slot/reels.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local d = k.draw, s = k.scene;

// A blank, two that pay, free spins, a retrigger, a bonus, a bonus without a scene, and the wild.
local SYMBOLS = ['x', 'a', 'c', 'f', 'r', 'b', 'g', 'w'];
local strip = std.flattenArrays([['x', symbol, 'x'] for symbol in SYMBOLS[:7]]) + ['w', 'w', 'w'] + d.times(76, function(i) 'x');
local sets = { reelstrips: 'all', payline: 'all' };
local bonus(name, symbol, index) =
  { index: index, type: 3, name: name, symbols: [symbol], match: [2], game: { multipliers: [10], probabilities: [1], base_value: 1, additional: {} } };

local colors = slot.colors();
local plain = d.rect(slot.backdropSize.w, slot.backdropSize.h, '#246') + d.density(0.25);
local tune = k.music.loop('lounge', 'C', 'c5:8');

local theme = {
  name: 'Plain Slot',
  backdrop: plain,
  freespinBackdrop: plain,
  spinMusic: [tune, tune],
  music: tune,
  symbols: { [name]: slot.letter(name, k.color.blue) { expands: name == 'w' } for name in SYMBOLS },
  math: {
    slotType: '5x3',
    symbols: SYMBOLS,
    paylines: [{ index: i + 1, line: d.times(5, function(column) [2, 1, 3][i]) } for i in [0, 1, 2]],
    payline_sets: { all: [1, 2, 3] },
    reels: { all: { ['reel_' + column]: strip for column in std.range(1, 5) } },
    base_game: {
      reelstrip: 'all',
      payline: 'all',
      paytable: [{ symbol: 'a', name: 'A', match: [2, 3, 4, 5], value: [5, 20, 500, 501] }, { symbol: 'c', name: 'C', match: [5], value: [9] }],
      paytable_scatter: [],
      scatter_prizes: ['f', 'r', 'b', 'g'],
      substitutes: [{ symbol: 'w', not_substitute: [] }],
      freespins: { symbols: ['f'], match: [3], times: [3], runOnBaseGame: true, game: sets { type: 2, multiplier: 2, multiplierSymbols: ['w'] } },
      retrigger: sets { symbols: ['r'], pool: [2], runOnFreespin: true },
      bonuses: { first: bonus('chest', 'b', 0), second: bonus('ghost', 'g', 1) },
    },
  },
};

local total = s.amount('fs_total', 100, 30, 100, 40);
local blinking = k.motion.pulse(d.rect(80, 40, '#fff'), 15);
local classicFreespin = s.item('slot_freespin_classic', 'classic', [
  s.group('bg_fs', []),
  reels.items(theme { colors: colors }),
  s.image('freespin_fg', 0, 0, d.rect(8, 8, '#fff')),
  s.clip('logo', 400, 20, blinking, loop=false),
  s.group('fs_btn_bar', [total, s.amount('fs_counter', 200, 30, 100, 40), s.clip('skip_btn', 400, 30, blinking, loop=false)]),
  s.group('popup_fs', [total]),
  s.group('popup_fs_win', [total]),
]);

slot.game(theme {
  fragments: [{
    scenes: [s.item('test-bonus', 'chest') + { endPopup: 'chest_end' }, slot.endPopup('chest_end', colors, 'gem-stone', 'bns_win'), classicFreespin],
  }],
})
