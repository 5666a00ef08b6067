// A bare slot on the template, whose strips let a test choose each grid: the stop 3 × n shows the nth of SYMBOLS in the
// middle row, between blanks, and the last such stop fills the column with the wild.
local k = import 'kit/kit.libsonnet';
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

slot.game({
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
  fragments: [{
    scenes: [s.item('test-bonus', 'chest') + { endPopup: 'chest_end' }, slot.endPopup('chest_end', colors, 'gem-stone', 'bns_win')],
  }],
})
