// The boards of hi-lo and of find the bonus king.
local cards = import 'cards.libsonnet';
local k = import 'kit/kit.libsonnet';
local room = import 'room.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local screen(id, felt, hint, board) = room.screen(id, id, felt, board, room.info(null, hint), '${blackjack_label_collected}', [
  room.helpButton(54),
  s.button('button-half-collect', 856, room.barY, 280, 72, '${blackjack_half_collect}', c.blue, 26),
  s.button('button-collect', 1126, room.barY, 244, 84, '${collect}'),
]);

local meter(x, y, caption, value) = [
  s.image(null, x, y, ui.well(220, 84)),
  s.text(null, x, y - 23, 196, 24, caption, 16, c.lilac, style=null),
  value,
];
local gamble(x, y) = meter(x, y, '${blackjack_label_gamble}', s.counter('textfield-gamble-value', x, y + 12, 196, 50, 36));

local WINDOW = 600;
local window(id, middle, h, heading, children) = s.group(id, [s.frame(WINDOW, h, heading), children], middle - WINDOW / 2, 170) + s.hidden;
local wonWindow(id, middle, buttons) = window(id, middle, 340, '${blackjack_won_title}', [
  s.particles(null, 300, 160, k.particles.sparkles(480, 110, count=14), autoplay=true),
  [s.image(null, x, 160, k.props.coins(96)) for x in [84, 516]],
  s.amount(id + '-title', 300, 160, 330, 110, '${blackjack_won}', 38),
  buttons,
]);

local placeX(column) = 132 * column - 16, placeY(row) = 142 + 140 * row;
local guess(id, y, label, color, glyph) = [
  s.button('button-' + id, 708, y, 230, 76, label, color, 26, ui.glyph(glyph, 34)),
  s.text('textfield-' + id + '-multi', 708, y + 54, 200, 36, 'x0.00', 26, c.yellow),
];

local hiLo = screen('blackjack-hi-lo-cards-screen', '#1560b8', '${blackjack_hi_lo_hint}', [
  s.heading(null, 226, 90, 480, 76, '${blackjack_hi_lo_name}', 52),
  [
    s.image('hi-low-card-' + (4 * row + column + 1), placeX(column), placeY(row), cards.back) + s.corner
    for row in std.range(0, 2)
    for column in std.range(0, 3)
  ],
  [s.button('button-swap-card-' + (row + 1), 524, placeY(row) + 61, 100, 54, '${blackjack_swap}', c.orange, 18) for row in [0, 1]],
  gamble(708, 130),
  guess('higher', 250, '${blackjack_higher}', c.green, 'up'),
  guess('lower', 386, '${blackjack_lower}', c.red, 'down'),
  wonWindow('window-hi-lo-won', room.middle, s.button('button-window-hi-lo-won-collect', 300, 268, 260, 70, '${collect}')),
]);

// The game lays three and five cards about this line.
local KING_MIDDLE = 372;
local odds(count, x, pays) = [
  s.image(null, x, 150, cards.fan([cards.back for i in std.range(1, count)], 0.66, 17, 9)),
  s.button('button-find-the-bonus-king-' + count + '-cards', x, 236, 170, 62, '${blackjack_cards_' + count + '}', size=22),
  s.text(null, x, 286, 160, 34, pays, 24, c.yellow),
];
local answer(name, x, label, color) = s.button('button-window-find-bonus-king-won-' + name, x, 268, 180, 68, label, color, 21);

local findTheKing = screen('blackjack-find-the-bonus-king-screen', '#a3183a', '${blackjack_king_hint}', [
  s.image(null, 810, 120, cards.fan([cards.bonusKing('clubs')], 0.9) + d.rotate(10)),
  s.heading(null, KING_MIDDLE, 100, 700, 80, '${blackjack_king_name}', 52),
  s.image(null, KING_MIDDLE, 261, d.stack(790, 176, [d.rect(780, 166, '#00000030', 24) + d.stroke('#ffe28ab0', 2)])),
  gamble(KING_MIDDLE - 125, 430),
  meter(KING_MIDDLE + 125, 430, '${blackjack_label_pays}', s.amount('textfield-pays', KING_MIDDLE + 125, 442, 196, 50, '-', 36)),
  s.button('button-change-odds', KING_MIDDLE, 526, 300, 64, '${blackjack_change_odds}', c.purple, 24),
  window('window-find-bonus-king', KING_MIDDLE, 336, '${blackjack_choose_odds}', [
    odds(2, 118, '${blackjack_evens}'),
    odds(3, 300, '2/1'),
    odds(5, 482, '4/1'),
  ]) + { y: 42 },
  wonWindow('window-find-bonus-king-won', KING_MIDDLE, [
    answer('continue', 116, '${blackjack_continue}', c.pink),
    answer('half-collect', 300, '${blackjack_half_collect}', c.blue),
    answer('collect', 484, '${collect}', c.green),
  ]) + { y: 40 },
]);

[hiLo, findTheKing]
