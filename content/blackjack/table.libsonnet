// The blackjack table. The game places the hands; the print on the felt is drawn to match.
local cards = import 'cards.libsonnet';
local k = import 'kit/kit.libsonnet';
local room = import 'room.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local MIDDLE = room.middle, Y = room.barY;
local PRINT = '#ffe28ab0';

// The middle of a spot's cards, its tilt, and the middle of its first chip.
local SPOTS = {
  '1': { x: 86, y: 420, tilt: 15, chip: [100, 523] },
  '2': { x: 390, y: 449, tilt: 0, chip: [395, 543] },
  '3': { x: 677, y: 420, tilt: -15, chip: [690, 523] },
};

local spot(number) =
  local place = SPOTS[number];
  [
    s.image(null, place.x, place.y, d.stack(130, 150, [d.stack(100, 120, [
      d.rect(86, 110, '#00000024', 10) + d.stroke(PRINT, 2),
      d.text(number, 30, '#ffe28a90', 'title') + d.at(0, -28),
      ui.glyph('plus', 40, '#ffe28a') + d.alpha(0.8) + d.at(0, 16),
    ]) + d.rotate(place.tilt)])),
    s.image(null, place.chip[0], place.chip[1], d.stack(72, 72, [
      d.circle(66, '#00000038') + d.stroke(c.gold, 3),
      d.circle(54, null) + d.stroke(PRINT, 1.5) + { dash: [4, 4] },
      k.props.suit('spades', 24, '#ffe28a70'),
    ])),
    // It reaches up over the cards' place, since a tap on the chips takes one back.
    s.hotspot('button-bet-hand-' + number, place.chip[0], place.chip[1] - 62, 170, 210),
  ];

local rack = d.stack(330, 46, [
  d.rect(324, 60, c.wood, 10) + d.stroke(c.gold, 2) + d.shadow(2, 1.5) + d.at(0, -13),
  d.row(60, [
    d.stack(54, 30, [d.copies(d.rect(5, 26, c.shades(chip.color), 1.5) + d.stroke('#00000070', 0.6), [{ x: i * 5.6 } for i in std.range(-4, 4)]),
                     d.copies(d.rect(4, 5, '#ffffffe0'), [{ x: i * 5.6, y: d.random(chip.value, i + 4, -8, 8) } for i in std.range(-4, 4)])])
    for chip in cards.chips
  ]) + d.at(0, -3),
]);

// The shoe lies tilted about the top left corner of its top card.
local SHOE = { x: 706, y: 76, tilt: 14 };
local inShoe(id, picture, left, top) =
  s.image(id, 0, 0, picture) + s.untouchable
  + { x: SHOE.x, y: SHOE.y, pivotX: -left, pivotY: -top, rotation: SHOE.tilt };
local shoeBase = d.stack(190, 160, [d.rect(174, 142, c.black, 14) + d.stroke(c.gold, 3) + d.shadow(4, 3)]);
local shoeLid = d.stack(130, 150, [
  ui.panel(126, 146, c.wood, [d.rect(126, 60, c.gloss) + d.alpha(0.3) + d.at(0, -44)], 14, 3),
  ui.badge(62, c.purple),
  k.props.suit('spades', 34, c.gold),
]);

local rules = [
  s.image(null, MIDDLE, 272, d.stack(760, 96, [
    d.path('M-370-34Q0-48 370-34M-370 34Q0 48 370 34', null) + d.stroke(PRINT, 1.5),
    [d.star(22, PRINT) + d.at(side * 356, 0) for side in [-1, 1]],
  ])),
  room.print(MIDDLE, 256, 640, 38, '${blackjack_felt_blackjack}', 27),
  room.print(MIDDLE, 289, 660, 24, '${blackjack_felt_dealer}', 16, '#fff'),
  room.print(MIDDLE - 152, 400, 150, 70, '${blackjack_felt_insurance}', 14),
  room.print(MIDDLE + 140, 400, 140, 70, '${blackjack_felt_kings}', 14),
];

// It stands on the hand's cards, so its foot is left clear for the hand's score. The game puts it 40 left of the hand,
// so that for the rightmost hand it has to end within this width to stay on a board that fills a 4:3 window.
local OFFER_W = 230, FOOT = 34;
local offer(id, question, h, buttons) = s.group(id, [
  s.quad(null, OFFER_W / 2, (h + FOOT) / 2, OFFER_W, h + FOOT, alpha=0) + s.untouchable,
  room.pane(OFFER_W, h),
  s.text(null, OFFER_W / 2, 34, OFFER_W - 26, 40, question, 23),
  buttons,
]) + s.hidden;

local choice(id, x, picture, label, color) = [
  s.image(null, x, 204, picture),
  s.button(id, x, 292, 236, 62, label, color, 22),
];

local bonusWindow = s.group('window-bonus', [
  s.frame(600, 430, '${blackjack_bonus_title}'),
  s.paragraph(null, 300, 108, 520, 44, '${blackjack_bonus_question}', 19),
  s.particles(null, 300, 200, k.particles.sparkles(480, 110, count=14), autoplay=true),
  choice('button-find-the-bonus-king', 168, cards.fan([cards.back, cards.bonusKing('clubs'), cards.back], 0.85, 52), '${blackjack_find_the_king}', c.pink),
  choice('button-hi-lo-cards', 432, cards.fan([cards.face('3', 'hearts'), cards.back, cards.face('Q', 'spades')], 0.85, 52), '${blackjack_hi_lo}', c.blue),
  s.button('button-collect', 300, 364, 260, 66, '${collect}'),
], MIDDLE - 300, 90) + s.hidden;

local CHIP = 76, GLOW = 90;
local chipX(index) = 270 + 84 * index;

room.screen('blackjack', 'mainscreen', '#0f8a4b', [
  s.image(null, 110, 130, d.stack(300, 110, [ui.title('Blackjack', 62, outline='#06341f') + d.rotate(-7)])),
  // The rack stands whole below the header.
  s.image(null, MIDDLE, 72, rack),
  rules,
  [spot(number) for number in std.objectFields(SPOTS)],
  inShoe(null, shoeBase, -16, -19),
  inShoe('deck', cards.back, 0, 0),
  inShoe('deck-cover', shoeLid, 42, -13),
  offer('window-even-money', '${blackjack_message_take_even_money}', 128, [
    s.button('button-even-money-yes', 60, 87, 100, 52, '${blackjack_yes}'),
    s.button('button-even-money-no', 170, 87, 100, 52, '${blackjack_no}', c.red),
  ]),
  // "No to all" takes a row of its own, as its words are the longest.
  offer('window-insurance', '${blackjack_message_take_insurance}', 180, [
    s.button('button-insurance-yes', 60, 84, 100, 52, '${blackjack_yes}', size=19),
    s.button('button-insurance-no', 170, 84, 100, 52, '${blackjack_no}', c.red, 19),
    s.button('button-insurance-no-to-all', 115, 142, 210, 50, '${blackjack_no_to_all}', c.purple, 17),
  ]),
  bonusWindow,
], room.info('textfield-info', ''), '${blackjack_label_stake}', [
  s.roundButton('button-main-menu', 54, Y, 66, 'home'),
  room.helpButton(128),
  // The game puts it at the selected button's corner.
  s.image('chip_glow', 0, 0, d.stack(GLOW, GLOW, [d.circle(76, c.cream) + d.glow(c.yellow, 3, 3)])) + s.untouchable
  + { x: chipX(0), y: Y - 1 - CHIP / 2, pivotX: (GLOW - CHIP) / 2, pivotY: (GLOW - CHIP) / 2 },
  [
    local chip = cards.chips[index];
    s.pictureButton('button-chip-' + chip.name, chipX(index), Y - 1, k.props.chip(CHIP, chip.color, chip.value)) + { sound: k.sound.chip }
    for index in std.range(0, 4)
  ],
  s.button('button-clar-all-bets', 772, Y, 160, 66, '${blackjack_clear}', c.red, 24),
  s.button('button-repeat-bet', 938, Y, 160, 66, '${blackjack_repeat}', c.blue, 24),
  s.button('button-bet', 1136, Y, 224, 84, '${blackjack_deal}'),
  s.button('button-split', 282, Y, 210, 72, '${blackjack_split}', c.purple, 28),
  s.button('button-double-down', 502, Y, 210, 72, '${blackjack_double}', c.blue, 28),
  s.button('button-stand', 732, Y, 230, 84, '${blackjack_stand}', c.red, 32),
  s.button('button-hit', 972, Y, 230, 84, '${blackjack_hit}', size=32),
]) + {
  textures: { green_chip: 'chips/green', blue_chip: 'chips/blue', orange_chip: 'chips/orange', red_chip: 'chips/red', pink_chip: 'chips/magenta' },
}
