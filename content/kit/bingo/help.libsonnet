// The help: how to play, the paytable, and the extras.
local k = import 'kit/kit.libsonnet';
local card = import 'card.libsonnet';
local layout = import 'layout.libsonnet';
local paytable = import 'paytable.libsonnet';
local tube = import 'tube.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local X = layout.middle, W = 860, H = 580, TOP = -6;

local page(number, heading, children) = s.group('page_' + number, [
  s.text(null, X, TOP + 37, 424, 58, heading, 40, font='title'),
  children,
  d.times(3, function(i) s.image(null, X + 28 * (i - 1), 520, ui.dot(i + 1 == number))),
]);

// Three trays side by side, each [picture, heading, text].
local topics(top, entries) = d.times(3, function(i)
  local x = X + 260 * (i - 1), h = 482 - top;
  [
    s.image(null, x, top + h / 2, ui.tray(248, h)),
    s.image(null, x, top + 72, entries[i][0]),
    s.heading(null, x, top + 156, 228, 42, entries[i][1], 31),
    s.paragraph(null, x, top + 90 + h / 2, 224, h - 192, entries[i][2], 19) + s.top,
  ]);

local threeBalls(numbers) = d.stack(224, 110, [tube.ball(70, numbers[0]) + d.at(-74, 14), tube.ball(70, numbers[2]) + d.at(74, 14), tube.ball(92, numbers[1]) + d.shadow()]);
local enlarged(cells) = d.stack(220, 70, [d.row(41, cells) + d.scale(1.7)]);
local nearCell(theme) = d.over(card.cell(theme, 'almost', 23), d.text(150, 11.5, '#ffee70') + d.at(0, 8.5));

local howToPlay(theme, isBranded) = page(1, '${bingo_help_how}', [
  s.paragraph('help_page_1_body', X, 118, 760, 64, if isBranded then '${help_page_1_body}' else '${bingo_help_intro}', 23),
  topics(162, [
    [enlarged([card.cell(theme, 'normal', n) for n in [7, 23, 41]]), '${bingo_help_cards}', '${bingo_help_cards_text}'],
    [threeBalls([12, 30, 48]), '${bingo_help_draw}', '${bingo_help_draw_text}'],
    [enlarged([card.cell(theme, 'draw', 7), nearCell(theme), card.cell(theme, 'prize', 41)]), '${bingo_help_marks}', '${bingo_help_marks_text}'],
  ]),
]);

// The branded help writes the prizes itself.
local prizes(math, isBranded) =
  local lines = layout.lines(math), columns = std.ceil(std.length(lines) / 2), pitch = 780 / columns;
  local place(i) = [X + pitch * (std.modulo(i, columns) - (columns - 1) / 2), 174 + 172 * std.floor(i / columns)];
  local prize(x, y, text) = s.amount(null, x, y + 56, pitch - 22, 40, text, 27);
  page(2, '${bingo_help_prizes}', [
    d.times(std.length(lines), function(i)
      local x = place(i)[0], y = place(i)[1], line = lines[i];
      [
        s.image(null, x, y, ui.tray(pitch - 8, 164)),
        s.text(null, x, y - 58, pitch - 20, 32, '${' + line.name + '}', 18),
        if !isBranded then prize(x, y, if line.pay > 0 then line.pay else '${Bonus}'),
      ]),
    paytable.group(lines, std.min(25, (pitch - 26) / 5), 20, function(i) [place(i)[0], place(i)[1] - 4], prize(0, 4, '')),
    s.paragraph(null, X, 458, 790, 30, '${bingo_help_prizes_text}', 18),
  ]);

local extras(theme) = page(3, '${bingo_help_extras}', topics(100, [
  [threeBalls([5, 77, 60]), '${bingo_extra_ball}', '${bingo_help_extra_text}'],
  [ui.icon(theme.emblem, 124), '${Bonus}', '${bingo_help_bonus_text}'],
  [k.props.coins(130), '${bingo_jackpot}', '${bingo_help_jackpot_text}'],
]));

function(theme, math)
  local isBranded = theme.help != 'helpscreen';
  s.item(theme.help, 'helpscreen', [
    layout.backdrop(theme.backdrop),
    s.image(null, X, TOP + H / 2, ui.popup(W, H, theme.panel)),
    howToPlay(theme, isBranded),
    prizes(math, isBranded) + s.hidden,
    extras(theme) + s.hidden,
    s.roundButton('previous-help-button', X - 100, 520, 58, 'left'),
    s.roundButton('next-help-button', X + 100, 520, 58, 'right'),
    s.closeButton('exit-help-button', X + W / 2 - 32, TOP + 60),
  ])
