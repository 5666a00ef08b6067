// The things that games are played with. Each is exactly as large as asked.
local c = import 'color.libsonnet';
local d = import 'draw.libsonnet';
local ui = import 'ui.libsonnet';

// In a box of 100 about (0, 0).
local SUITS = {
  hearts: 'M0 46C-14 26-46 6-46-20C-46-48-8-54 0-22C8-54 46-48 46-20C46 6 14 26 0 46Z',
  diamonds: 'M0-50Q16-22 39 0Q16 22 0 50Q-16 22-39 0Q-16-22 0-50Z',
  spades: 'M0-50C14-28 45-12 45 12C45 36 14 40 4 20Q6 40 18 48H-18Q-6 40-4 20C-14 40-45 36-45 12C-45-12-14-28 0-50Z',
  clubs: 'M-13-7A23 23 0 1 1 13-7A23 23 0 1 1 4 20Q6 40 18 48H-18Q-6 40-4 20A23 23 0 1 1-13-7Z',
};
local COURT = { J: 'person-with-crown', Q: 'princess', K: 'prince' };
// Where the pips of each rank lie, from -1 to 1.
local columns(rows) = [[x, y] for x in [-1, 1] for y in rows];
local PIPS = {
  '2': [[0, -1], [0, 1]],
  '3': [[0, -1], [0, 0], [0, 1]],
  '4': columns([-1, 1]),
  '5': columns([-1, 1]) + [[0, 0]],
  '6': columns([-1, 0, 1]),
  '7': columns([-1, 0, 1]) + [[0, -0.5]],
  '8': columns([-1, 0, 1]) + [[0, -0.5], [0, 0.5]],
  '9': columns([-1, -1 / 3, 1 / 3, 1]) + [[0, 0]],
  '10': columns([-1, -1 / 3, 1 / 3, 1]) + [[0, -2 / 3], [0, 2 / 3]],
};
local suitColor(suit) = if suit == 'hearts' || suit == 'diamonds' then '#d81f32' else '#1d1830';
local PAPER = ['#fff', '#f1ede2'];
local cardBlank(w, h, layers, paper=PAPER) = d.stack(w, h, [
  d.rect(w - 4, h - 4, paper, w * 0.08) + d.stroke('#b9b2a2', 0.8) + d.shadow(0.7, 0.8),
  layers,
]);
local cycle(list, index) = list[std.modulo(index, std.length(list))];

{
  coin(size): ui.icon('coin', size),

  // A heap of `rows` rows of coins.
  coins(size, rows=3):
    local coin = size / (0.6 * rows + 0.4);
    d.stack(size, size, [d.copies(ui.icon('coin', coin), [
      { x: (i - row / 2) * coin * 0.6, y: (row - (rows - 1) / 2) * coin * 0.42, rotate: d.random(row, i, -20, 20) }
      for row in std.range(0, rows - 1)
      for i in std.range(0, row)
    ])]),

  // A bingo ball; without a number, its white field is left for text.
  ball(size, color, number=null):
    local main = c.main(color);
    d.stack(size, size, [
      d.circle(size - 1, c.radial([c.lighter(main, 0.5), main, c.darker(main, 0.5)], 0.38, 0.3, 0.75)),
      d.circle(size * 0.64, c.radial([[0.6, '#fff'], '#dcdcea'], 0.45, 0.4, 0.6)),
      if number != null then d.text(number, size * 0.44, c.ink, w=size * 0.6),
      d.ellipse(size * 0.42, size * 0.17, ['#ffffffc0', '#ffffff10']) + d.at(-size * 0.13, -size * 0.36) + d.rotate(-20),
    ]),

  chip(size, color, label=null):
    local main = c.main(color), disc = size * 0.92;
    d.stack(size, size, [
      d.stack(size, size, [d.circle(disc, c.shades(color)), d.around(8, d.slice(disc, -9, 9, '#fff'))])
      + d.inset(-size / 30, size / 80, '#00000060') + d.shadow(size / 50, size / 80),
      d.circle(disc * 0.74, [c.darker(main, 0.25), c.lighter(main, 0.1)]),
      d.circle(disc * 0.66, null) + d.stroke('#ffffffc0', size / 45) + { dash: [size / 18, size / 26] },
      if label != null then ui.word(label, size * 0.32, outline=c.darker(main, 0.65), w=size * 0.56),
    ]),

  // 'hearts', 'diamonds', 'spades' or 'clubs'.
  suit(name, size, color=null): d.stack(size, size, [d.path(SUITS[name], if color == null then suitColor(name) else color) + d.scale(size / 100)]),

  // `rank` is 'A', 2 to 10, 'J', 'Q' or 'K'. `figure` replaces the middle of the card. A `narrow` index fits into the
  // fifth of the card that shows in a closely held hand.
  card(w, h, rank, suit, figure=null, narrow=false, paper=PAPER):
    local name = '' + rank, color = suitColor(suit);
    local index = if narrow then [
      d.text(name, w * 0.31, color, 'tall') + d.stretch(if name == '10' then 0.76 else 1, 1) + d.at(-w * 0.37, w * 0.18 - h / 2),
      $.suit(suit, w * 0.16) + d.at(-w * 0.37, w * 0.41 - h / 2),
    ] else [
      d.text(name, w * 0.26, color, w=w * 0.26) + d.at(-w * 0.33, w * 0.17 - h / 2),
      $.suit(suit, w * 0.17) + d.at(-w * 0.33, w * 0.37 - h / 2),
    ];
    local court = d.rect(w * 0.46, h * 0.66, if color == suitColor('hearts') then ['#ffe3e0', '#ff9d94'] else ['#e0ecff', '#8fb2f0'], w * 0.05) + d.stroke(c.gold, w / 50);
    cardBlank(w, h, [
      d.around(2, d.stack(w, h, index)),
      if figure != null then figure
      else if name in COURT then [court, d.art(COURT[name], w * 0.56)]
      else if name == 'A' then $.suit(suit, w * 0.5)
      else d.copies($.suit(suit, w * 0.17), [{ x: p[0] * w * 0.135, y: p[1] * h * 0.27, rotate: if p[1] > 0 then 180 else 0 } for p in PIPS[name]]),
    ], paper),

  cardBack(w, h, color=c.purple):
    local field = d.rect(w * 0.84, h - w * 0.16, c.shades(color), w * 0.05);
    local lattice = d.copies(d.rect(w / 60, h * 2, '#ffffff38'), [{ x: i * w / 7, rotate: a } for i in std.range(-8, 8) for a in [-35, 35]]);
    cardBlank(w, h, [field, lattice + d.clip(field), ui.badge(w * 0.46, color), $.suit('spades', w * 0.26, c.gold)]),

  // The disc of a prize wheel. Slice 0 is centred at the top and the rest follow clockwise. A slice is a label (text or
  // number), a drawing, or null.
  wheel(size, slices, colors=[c.pink, c.blue, c.orange, c.green, c.purple, c.teal], rim=c.gold):
    local count = std.length(slices), angle = 360 / count, disc = size * 0.9;
    local room = disc * 0.68 * d.sin(std.min(angle / 2, 40));
    local sideways = count > 10;
    local face(slice) =
      if std.type(slice) == 'object' then slice + d.at(0, -disc * 0.35)
      else if sideways then ui.word(slice, std.min(room * 0.62, size * 0.09), w=disc * 0.3) + d.at(0, -disc * 0.32) + d.rotate(-90)
      else ui.word(slice, size * 0.1, w=room) + d.at(0, -disc * 0.36);
    // The last slice must differ from the first, its neighbour.
    local colorOf(i) = c.main(cycle(colors, if i == count - 1 && std.modulo(i, std.length(colors)) == 0 then 1 else i));
    d.stack(size, size, [
      d.circle(size - 2, rim) + d.stroke('#b86a00', 1),
      [d.slice(disc, (i - 0.5) * angle, (i + 0.5) * angle, colorOf(i)) for i in std.range(0, count - 1)],
      d.circle(disc, c.radial([[0, '#00000070'], [0.5, '#00000000'], [0.5, '#ffffff00'], [0.9, '#ffffff38'], [0.93, '#ffffff20'], [1, '#00000060']])),
      d.around(count, d.rect(size / 130, disc / 2, c.cream) + d.at(0, -disc / 4), angle / 2),
      [d.stack(size, size, [face(slices[i])]) + d.rotate(i * angle) for i in std.range(0, count - 1) if slices[i] != null],
      d.around(if sideways then count else 2 * count, ui.bulb(size / 46) + d.at(0, -size * 0.473), angle / 2),
      d.circle(size * 0.17, rim) + d.shadow(0, size / 100),
      d.circle(size * 0.13, c.radial(c.purple)),
      d.star(size * 0.1, c.gold),
    ]),

  // A wheel's pointer, with its tip down.
  pointer(size, color=c.red): d.stack(size, size, [
    d.stack(100, 100, [
      d.path('M0 40L-25-6A28 28 0 1 1 25-6Z', c.shades(color)) + d.stroke(c.gold, 6) + d.shadow(3, 2),
      ui.bulb(15) + d.at(0, -18),
    ]) + d.scale(size / 104),
  ]),

  // A reel symbol: clip art, or any drawing, with a word such as 'WILD' across its foot.
  symbol(size, subject, word=null, fill=c.gold): d.stack(size, size, [
    if std.type(subject) == 'string' then ui.icon(subject, size * 0.92) else subject,
    if word != null then ui.word(word, size * 0.27, fill, w=size * 0.92) + d.at(0, size * 0.29),
  ]),

  // A low symbol of a reel: A, K, Q, J or 10.
  letter(size, text, color): d.stack(size, size, [
    d.text(text, size * 0.76, c.shades(color), 'title', size * 0.86) + d.stroke(c.ink, size * 0.035) + d.shadow(size / 40, size / 60) + d.at(0, -size * 0.04),
  ]),
}
