// The reels of the main screen, from their cabinet up to the effects over them.
local k = import '../kit.libsonnet';
local layout = import 'layout.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local reel = layout.reel, cell = layout.cell, X = layout.centreX;
local COLUMNS = std.range(0, 4), ROWS = std.range(0, 2);
local TAG_LANE = 42, RIM = 12;

local cabinet(colors) =
  local w = reel.w + 2 * (TAG_LANE + RIM + 3), h = reel.h + 2 * (RIM + 11);
  [
    s.stretched(null, X, reel.centreY + 1, w, h, ui.panel(96, 96, colors.frame, radius=28, edge=RIM - 2, rim=colors.rim), 40),
    [s.image(null, layout.columnX(i), reel.centreY, d.rect(cell.w, reel.h, colors.reel, 8) + d.density(1)) for i in COLUMNS],
  ];

// So many tags only stay legible in a zigzag.
local isCrowded(count) = count > 30;
local tagSize(count) = if isCrowded(count) then 23 else std.min(30, std.floor(2 * reel.h / (count + (count & 1))) - 2);

local tagFrames(number, size, colors) = d.frames([
  d.over(ui.badge(size, color, colors.rim), d.text(number, size * 0.56, '#fff', w=size * 0.76) + d.stroke('#00000070', 1)) + look
  for state in [[colors.tag, {}], [colors.litTag, {}], [colors.tag, d.tone(0.5, 0.2)]]
  for color in [state[0]]
  for look in [state[1]]
]);

// Odd lines on the left, even ones on the right.
local tag(number, count) =
  local size = tagSize(count), pitch = reel.h / std.ceil(count / 2), side = if (number & 1) == 1 then -1 else 1;
  local zigzag = if !isCrowded(count) then 0 else if ((number - 1) & 2) == 0 then -8 else 8;
  {
    type: 'tag',
    id: '' + number,
    prefix: 'tag_' + number + '_',
    x: X + side * (reel.w + TAG_LANE + 2) / 2 + zigzag - size / 2,
    y: reel.y + pitch * (std.floor((number - 1) / 2) + 0.5) - size / 2,
  };

local perColumn(symbols, first, make) = [make(symbol, symbol + '_' + (i + first), layout.columnX(i)) for symbol in symbols for i in COLUMNS];

local litColumn = d.rect(cell.w, reel.h, ['#ffb02e', '#fff1a8', '#fffbe0', '#fff1a8', '#ffb02e'], 8) + d.inset(0, 8, '#ff8f1f') + d.density(1);

// The symbol swells until it fills its column.
local expansion(picture, colors) = d.frames([
  local h = cell.h + (reel.h - cell.h) * grown;
  d.stack(cell.w, reel.h, [ui.panel(cell.w, h, colors.popup, [ui.rays(reel.h * 1.2, '#ffffff40'), ui.halo(cell.w * 1.6), picture], 14, rim=colors.rim)])
  for grown in [0, 0.4, 0.7, 0.9, 1]
]);

local multiplierBadges(multiplier) =
  local badge = d.over(d.star(66, c.red, 12, 0.8) + d.stroke(c.gold, 2.5) + d.shadow(2, 2), ui.word('x' + multiplier, 27, w=48));
  [
    s.image('multiplier_x' + multiplier + '_' + row + '_' + column, layout.columnX(column) + 42, layout.rowY(row) - 40, badge) + s.pivoted + s.hidden
    for row in ROWS
    for column in COLUMNS
  ];

{
  frameRate: 12,

  pictures(theme): {
    // The game tints these two in each line's colour.
    payline_line: d.stack(16, 18, [d.rect(32, 18, ['#fff0', '#ffffff70', '#fff0']), d.rect(32, 6, '#fff')]) + d.untrimmed,
    payline_symbol: d.stack(cell.w + 4, cell.h + 4, [
      d.rect(cell.w - 4, cell.h - 4, c.radial([[0.62, '#fff0'], [1, '#ffffff58']], r=0.72), 16) + d.stroke('#fff', 5),
    ]),
  } + {
    ['tag_' + line.index]: tagFrames(line.index, tagSize(std.length(theme.math.paylines)), theme.colors)
    for line in theme.math.paylines
  },

  items(theme):
    local rules = theme.math.base_game, colors = theme.colors, symbols = theme.symbols;
    local scatters = std.get(rules, 'scatter_prizes', []), freespins = rules.freespins.game;
    local expanding = [name for name in theme.math.symbols if std.get(symbols[name], 'expands', false)];
    local count = std.length(theme.math.paylines);
    [
      cabinet(colors),
      s.group('drama_backgrounds', perColumn(scatters, 1, function(symbol, id, x) s.image(id, x, reel.centreY, litColumn))),
      {
        type: 'reel',
        id: 'reel',
        x: reel.x,
        y: reel.y,
        width: reel.w,
        height: reel.h,
        padding_x: reel.gap,
        padding_y: 0,
        asset_prefix: 'symbol_%s',
        frame_rate: $.frameRate,
        clipRect: s.rectangle(0, 0, reel.w, reel.h),
      },
      s.group('drama_animations', perColumn(scatters, 1, function(symbol, id, x) s.group(id, [
        s.particles(null, x, reel.centreY, k.particles.sparkles(cell.w - 20, reel.h - 20, count=16)),
      ]))),
      s.group('expandables', perColumn(expanding, 0, function(symbol, id, x)
        s.clip(id, x, reel.centreY, expansion(symbols[symbol].picture, colors), loop=false) + s.hidden)),
      s.item('payline', 'payline', [s.group('tagHolder', [tag(number, count) for number in std.range(1, count)])]),
      if 'multiplierSymbols' in freespins then s.group('symbol_multipliers', multiplierBadges(freespins.multiplier)),
    ],
}
