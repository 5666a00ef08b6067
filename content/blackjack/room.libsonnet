// What the table and the side games share: the floor, the table itself, the header and the bar.
// The game stretches header and bar across the screen, and hangs the board, 800 by 560, under the header.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local WIDTH = 1264, HEADER = 48, BAR = 96;
// The lobby's header covers the top of ours, down to this line in a 16:9 window; the rest is a slim strip, so that
// both together take little of the height.
local COVERED = 27, LINE = (COVERED + HEADER) / 2, LINE_H = HEADER - COVERED - 3;
// The first units of a board hold only the table's far rail, so they are tucked under the header.
local TUCKED = 28;
local MIDDLE = 395;

// The outline of a table from its straight top edge, `inset` inside the outer edge of the rail.
local outline(inset) =
  local x = 650 - inset, y = 300 - inset, r = 430 - inset;
  'M' + -x + ' -330V' + (y - r) + 'A' + r + ' ' + r + ' 0 0 0 ' + (r - x) + ' ' + y + 'H' + (x - r)
  + 'A' + r + ' ' + r + ' 0 0 0 ' + x + ' ' + (y - r) + 'V-330Z';

local suits(size, step, color) = d.row(step, [k.props.suit(name, size, color) for name in ['spades', 'hearts', 'clubs', 'diamonds']]);

local tableTop(felt) = d.stack(1340, 650, [
  d.path(outline(0), ['#6b3a18', '#4a240c']) + d.shadow(10, 6, '#000000c0'),
  d.path(outline(15), null) + d.stroke('#c9853f90', 9) + d.blur(3),
  d.path(outline(29), c.gold),
  d.path(outline(34), c.radial([c.lighter(felt, 0.12), [0.55, felt], c.darker(felt, 0.55)], cy=0.45, r=0.62)) + d.inset(0, 9, '#000000b0'),
  [suits(21, 27, '#ffffff22') + d.at(side * 548, -170) for side in [-1, 1]],
]) + d.density(1.25);

local stool = d.stack(190, 190, [
  d.circle(160, c.gold) + d.shadow(6, 5, '#000000c0'),
  d.circle(148, c.radial(['#f0504f', '#b3152a', '#650818'], 0.42, 0.36, 0.66)),
  d.around(8, d.rect(2, 58, '#4d051270') + d.at(0, -38)),
  d.circle(16, c.gold) + d.shadow(1, 1),
]) + d.density(1);

// Woven into the carpet, which only a tall screen shows that far down.
local emblem = d.stack(900, 170, [
  d.text('Pellamor Dorere', 96, c.gold, 'title'),
  [suits(26, 34, c.gold) + d.at(side * 385, 6) for side in [-1, 1]],
]) + d.alpha(0.55) + d.density(1);

local lattice = d.copies(d.rect(2, 2600, '#ffd54a14'), [{ x: i * 150, rotate: angle } for i in std.range(-10, 10) for angle in [-45, 45]]);
local motifs = d.copies(d.star(34, '#ffd54a20', 4, 0.35), [
  { x: 75 * (2 * column + (row & 1)) + 75, y: 75 * row }
  for row in std.range(-7, 7)
  for column in std.range(-6, 5)
]);

local amount(id, x, caption, captionId=null) = [
  s.image(null, x, LINE, ui.well(222, LINE_H, LINE_H / 2)),
  // The fields are taller than the well, as their letters are not.
  s.text(captionId, x - 56, LINE, 88, LINE_H, caption, 12, c.lilac, style=null) + s.left,
  s.counter(id, x + 44, LINE, 112, LINE_H + 4, 17) + s.right,
];

{
  middle: MIDDLE,
  barY: 51,
  helpButton(x): s.roundButton('button-help', x, $.barY, 66, 'help', c.blue),

  backdrop: s.group('backdrop', [
    s.image(null, 800, 500, k.scenery.backdrop(1600, 1000, c.night, [lattice, motifs, k.scenery.bokeh(1600, 1000), k.scenery.vignette(1600, 1000)], 1)),
  ]),

  // Gold print on the felt.
  print(x, y, w, h, text, size, color='#ffe28a'): s.text(null, x, y, w, h, text, size, color, style=null) + { alpha: 0.9 },

  // A question on the board, from (0, 0).
  pane(w, h, fill=c.night): s.image(null, w / 2, h / 2, ui.panel(w, h, fill, [ui.rays(w * 1.4, '#ffffff14')], 22, 4)),

  // A line of the header's left end, for `title`.
  info(id, text): s.text(id, 285, LINE, 520, LINE_H + 6, text, 17) + s.left,

  // `title` goes at the left of the header, and `stake` is the caption of its middle amount.
  screen(type, id, felt, board, title, stake, buttons): s.item(type, id, [
    s.group('main_element', [
      [s.image(null, MIDDLE + place[0], place[1], stool) for place in [[-400, 745], [0, 790], [400, 745]]],
      s.image(null, MIDDLE, 985, emblem),
      s.image(null, MIDDLE, 330, tableTop(felt)),
      board,
    ]) + { pivotY: TUCKED },
    s.group('web_elements', []),
    s.group('mobile_elements', [
      s.group('header', [
        s.image(null, WIDTH / 2, HEADER / 2, ui.bar(WIDTH, HEADER, fill=['#12042e', '#34126b'])),
        title,
        amount('textfield-credit', 672, '${blackjack_label_credit}'),
        amount('textfield-stake', 904, stake, 'textfield-stake-label'),
        amount('textfield-winnings', 1136, '${blackjack_label_winnings}'),
      ]),
      s.group('button_bar', [s.image(null, WIDTH / 2, BAR / 2, ui.bar(WIDTH, BAR, 'top')), buttons]),
    ]),
  ]),
}
