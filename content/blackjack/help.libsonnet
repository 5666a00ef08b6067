// The table's rules, three to a page. The game centres 800 units; the panel is wider than that.
local cards = import 'cards.libsonnet';
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;
local face = cards.face, king = cards.bonusKing, back = cards.back;

local W = 1080, H = 670;
local fan(list) = cards.fan(list, 0.85, 24, 10);
local chips = d.row(56, [k.props.chip(60, chip.color, chip.value) for chip in cards.chips[2:]]) + d.pad(2);

local PAGES = {
  basics: [['goal', fan([face('K', 'hearts'), face('9', 'clubs')])], ['bets', chips], ['dealer', fan([face('A', 'spades'), face('6', 'diamonds')])]],
  moves: [
    ['double', fan([face('5', 'clubs'), face('6', 'hearts'), back])],
    ['split', cards.fan([face('8', 'spades'), face('8', 'diamonds')], 0.85, 84, 16)],
    ['insurance', fan([face('A', 'hearts'), back])],
  ],
  payouts: [
    ['natural', fan([face('A', 'spades'), face('J', 'hearts')])],
    ['ties', fan([face('7', 'clubs'), face('7', 'hearts'), face('7', 'spades')])],
    ['kings', fan([king('hearts'), king('spades')])],
  ],
  bonus: [
    ['offer', fan([face('10', 'diamonds'), king('diamonds')])],
    ['hi_lo', fan([face('3', 'hearts'), back, face('Q', 'spades')])],
    ['find', fan([back, back, king('clubs')])],
  ],
};
local ORDER = ['basics', 'moves', 'payouts', 'bonus'];

local rule(row, topic, picture) =
  local y = 172 + 150 * row;
  [
    s.image(null, W / 2, y, ui.tray(W - 100, 140)),
    s.image(null, 160, y, picture),
    s.amount(null, 635, y - 47, 740, 36, '${blackjack_help_' + topic + '}', 25) + s.left,
    s.paragraph(null, 635, y + 18, 740, 94, '${blackjack_help_' + topic + '_text}', 20) + s.left + s.top,
  ];

local page(index) = [
  s.text(null, W / 2, 37, 420, 58, '${blackjack_help_' + ORDER[index] + '}', 40, font='title'),
  [rule(row, PAGES[ORDER[index]][row][0], PAGES[ORDER[index]][row][1]) for row in [0, 1, 2]],
  [s.image(null, W / 2 + 28 * (dot - 1.5), 598, ui.dot(dot == index)) for dot in [0, 1, 2, 3]],
];

local LEFT = 400 - W / 2, TOP = 12;

s.item('helpscreen', 'helpscreen', [
  s.image(null, 400, TOP + H / 2, ui.popup(W, H) + d.density(1.25)),
  [s.group('page_' + (index + 1), page(index), LEFT, TOP) for index in [0, 1, 2, 3]],
  s.roundButton('previous-help-button', 270, TOP + 598, 72, 'left'),
  s.roundButton('next-help-button', 530, TOP + 598, 72, 'right'),
  s.closeButton('exit-help-button', LEFT + W - 32, TOP + 60, 68),
])
