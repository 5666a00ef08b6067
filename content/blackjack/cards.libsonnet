// The deck and the chips. The cards of a hand lie 18.5 apart, so a card's index has to fit into that strip.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, props = k.props;

local W = 88, H = 122;
local SUITS = { clubs: 'clubs', diamonds: 'diamonds', hearts: 'hearts', spade: 'spades' };
local RANKS = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];
local CHIPS = [
  { name: 'green', value: 10, color: c.green },
  { name: 'blue', value: 20, color: c.blue },
  { name: 'orange', value: 50, color: c.orange },
  { name: 'red', value: 100, color: c.red },
  { name: 'magenta', value: 500, color: c.pink },
];

local face(rank, suit) = props.card(W, H, rank, suit, narrow=true);

local bonusKing(suit) = props.card(W, H, 'K', suit, narrow=true, paper=['#fff6c2', '#ffd54a', '#ffb52e'], figure=[
  d.stack(48, 84, [d.rect(48, 84, c.radial(c.purple)), ui.rays(120, '#ffffff50', 12)]) + d.clip(d.rect(48, 84, '#000', 6)),
  d.rect(48, 84, null, 6) + d.stroke('#b86a00', 1.5),
  d.art('prince', 54) + d.at(0, -6),
  ui.word('BONUS', 13, c.gold, w=50) + d.at(0, 29),
  d.around(2, d.star(15, '#8438e0') + d.at(-32.5, -6)),
]);

local back = props.cardBack(W, H, c.red);

// The total of a stack is written over its top chip, in black.
local tableChip(color) = d.over(props.chip(50, color), [d.circle(31, ['#fff', '#ece7d8']) + d.stroke(c.darker(c.main(color), 0.3), 1)]);

{
  w: W,
  h: H,
  chips: CHIPS,
  face: face,
  bonusKing: bonusKing,
  back: back,

  // Cards spread like a fan, as an ornament.
  fan(cards, scale=1, step=26, angle=13):
    local middle = (std.length(cards) - 1) / 2;
    d.stack((W + 2 * middle * step + 44) * scale, (H + 48) * scale, [d.stack(0, 0, [
      cards[i] + d.at((i - middle) * step, 3 * (i - middle) * (i - middle)) + d.rotate((i - middle) * angle)
      for i in std.range(0, std.length(cards) - 1)
    ]) + d.scale(scale)]),

  pictures:
    { 'cards/back': back }
    + { ['cards/' + suit + '_' + value]: face(RANKS[value - 1], SUITS[suit]) for suit in std.objectFields(SUITS) for value in std.range(1, 13) }
    + { ['cards/' + suit + '_13_bonus']: bonusKing(SUITS[suit]) for suit in std.objectFields(SUITS) }
    + { ['chips/' + chip.name]: tableChip(chip.color) for chip in CHIPS },
}
