// The help pages, which follow from the rules: the paytable, the special symbols and the paylines.
local k = import '../kit.libsonnet';
local layout = import 'layout.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local W = 940, H = 630, X = W / 2, TOP = 98, BODY_H = 430;

local indexes(list) = std.range(0, std.length(list) - 1);
local page(heading, children) = [s.text(null, X, 37, 420, 58, heading, 40, font='title'), children];
local tray(x, y, w, h) = s.stretched(null, x, y, w, h, ui.tray(56, 56), 22);
// The first frame of the symbol's clip, so that the help needs no pictures of its own.
local symbolIcon(symbol, x, y, size) =
  local scale = size / layout.symbolSize;
  s.image(null, x - size / 2, y - size / 2, 'symbol_' + symbol + '_00') + { scaleX: scale, scaleY: scale };

// The game fills "txt_1" with the pay for five, "txt_2" for four, and so on.
local paytable(rows) =
  local pitchX = 216, pitchY = 132, perRow = 4, roomFor = 3;
  // A short paytable sits in the middle of the page rather than under its heading.
  local top = TOP + std.max(0, roomFor - std.ceil(std.length(rows) / perRow)) * pitchY / 2;
  [
    local row = rows[i], line = std.floor(i / perRow), inLine = std.min(perRow, std.length(rows) - line * perRow);
    local counts = [count for count in [5, 4, 3, 2] if std.member(row.match, count)];
    s.group(row.symbol, [
      tray(0, 0, pitchX - 10, pitchY - 10),
      symbolIcon(row.symbol, -50, 0, 104),
      [
        s.text('txt_' + (6 - counts[n]), 54, 27 * (n - (std.length(counts) - 1) / 2), 96, 27, '${slot_help_pay}', 20, if n == 0 then c.yellow else c.white) + s.left
        for n in indexes(counts)
      ],
    ], X + pitchX * (i - line * perRow - (inLine - 1) / 2), top + pitchY * (line + 0.5))
    for i in indexes(rows)
  ] + [s.paragraph(null, X, TOP + BODY_H - 16, W - 120, 30, '${slot_help_pays}', 19, c.cream)];

local features(theme) =
  local rules = theme.math.base_game, freespins = rules.freespins, game = freespins.game;
  local feature(symbol, heading, text, figures) = { symbol: symbol, heading: heading, text: text, figures: figures };
  local ownText(symbol, fallback) = std.get(theme.symbols[symbol], 'help', fallback);
  local pairs(trigger) = std.join('\n', [trigger.match[i] + ' = ' + trigger.times[i] for i in indexes(trigger.match)]);
  local multiplier(symbols, factor, text) = [feature(symbol, '${slot_multiplier}', text, 'x' + factor) for symbol in symbols];
  local retrigger = std.get(rules, 'retrigger');
  [feature(wild.symbol, '${slot_help_wild}', ownText(wild.symbol, '${slot_help_wild_text}'), null) for wild in std.get(rules, 'substitutes', [])]
  + [feature(symbol, '${slot_free_spins}', ownText(symbol, '${slot_help_freespins}'), pairs(freespins)) for symbol in freespins.symbols]
  + (if retrigger == null then [] else [
       feature(symbol, '${slot_help_retrigger}', '${slot_help_retrigger_text}', std.join('\n', ['+' + spins for spins in std.set(retrigger.pool)]))
       for symbol in retrigger.symbols
     ])
  + [
    local text = if std.get(row, 'useTotalBet', false) then '${slot_help_scatter_total}' else '${slot_help_scatter_bet}';
    feature(row.symbol, '${slot_help_scatter}', text, std.join('\n', [row.match[i] + ' = ' + row.value[i] for i in indexes(row.match)]))
    for row in rules.paytable_scatter
    if [value for value in row.value if value > 0] != []
  ]
  + multiplier(std.get(rules, 'multiplierSymbols', []), std.get(rules, 'multiplier'), '${slot_help_multiplier}')
  + multiplier(std.get(game, 'multiplierSymbols', []), std.get(game, 'multiplier'), '${slot_help_freespin_multiplier}')
  + [
    feature(bonus.symbols[0], '${slot_help_bonus_game}', ownText(bonus.symbols[0], '${slot_help_bonus}'), std.join('\n', ['' + count for count in bonus.match]))
    for bonus in std.objectValues(std.get(rules, 'bonuses', {}))
  ];

local featureCards(list) =
  local w = 850, pitchY = BODY_H / std.max(std.length(list), 3), top = TOP + (BODY_H - pitchY * std.length(list)) / 2;
  [
    local card = list[i];
    s.group(null, [
      tray(0, 0, w, pitchY - 8),
      symbolIcon(card.symbol, -360, 0, std.min(pitchY - 10, 116)),
      s.amount(null, 0, -26, 580, 32, card.heading, 24) + s.left,
      s.paragraph(null, 0, 18, 580, 56, card.text, 21) + s.left + s.top,
      if card.figures != null then s.text(null, 358, 0, 110, pitchY - 18, card.figures, 22, c.yellow),
    ], X, top + pitchY * (i + 0.5))
    for i in indexes(list)
  ];

// Up to four cards to a page, spread evenly.
local featurePages(list) =
  local count = std.ceil(std.length(list) / 4), each = std.ceil(std.length(list) / count);
  [page('${slot_help_features}', featureCards(list[each * i:each * (i + 1)])) for i in std.range(0, count - 1)];

local paylines(theme) =
  local columns = std.ceil(std.length(theme.math.paylines) / 5), w = 83 * columns - 10, scale = std.min(1.2, 840 / w);
  local emptyCells = d.copies(d.rect(13, 13, '#ffffff26', 3), [{ x: 14 * column, y: 14 * row } for column in std.range(-2, 2) for row in [-1, 0, 1]]);
  local bothWays = std.get(theme.math.base_game, 'paying_method') == 1;
  local best = theme.math.base_game.paytable;
  [
    if columns <= 5 then [
      local x = X + 340 * (2 * i - 1);
      [s.image(null, x, TOP + 190, ui.burst(230)), symbolIcon(best[i].symbol, x, TOP + 190, 144)]
      for i in [0, 1]
    ],
    {
      type: 'help_dynamic_paytable',
      id: 'paylines',
      x: X - w * scale / 2,
      y: TOP + 196 - 160 * scale,
      scaleX: scale,
      scaleY: scale,
      panel_image: d.stack(73, 45, [d.rect(73, 45, c.well, 4), emptyCells]),
      dot_image: d.rect(13, 13, c.gold, 3),
    },
    s.paragraph(null, X, TOP + BODY_H - 16, W - 120, 30, if bothWays then '${slot_help_both_ways}' else '${slot_help_left_to_right}', 19, c.cream),
  ];

function(theme)
  local pages = [page('${slot_help_paytable}', paytable(theme.math.base_game.paytable))]
                + featurePages(features(theme))
                + [page('${slot_help_paylines}', paylines(theme))];
  local left = layout.centreX - W / 2, top = -24;
  s.item('slot_helpscreen', 'help', [
    layout.veil(0.7) + { x+: -left, y+: -top },
    s.image(null, X, H / 2, ui.popup(W, H, theme.colors.popup, theme.colors.ribbon, rim=theme.colors.rim) + d.density(1.25)),
    [s.group('page_' + (i + 1), pages[i]) for i in indexes(pages)],
    s.roundButton('previous-help-button', X - 190, H - 62, 66, 'left'),
    s.button('exit-help-button', X, H - 62, 280, 66, '${slot_help_back}', size=24),
    s.roundButton('next-help-button', X + 190, H - 62, 66, 'right'),
  ], left, top)
