// What the player presses: the scene's own bar with its meters, and the panel of extra balls.
local k = import 'kit/kit.libsonnet';
local layout = import 'layout.libsonnet';
local tube = import 'tube.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local X = layout.middle;

// A phone's lobby brings a bar of its own, so there ours lies below the screen.
local barY(theme) = if theme.web then 581 else 860;

local counting(meter) = meter[:2] + [meter[2] + s.counter(meter[2].id, meter[2].box.x, meter[2].box.y, meter[2].box.w, meter[2].box.h, meter[2].fontSize)];

local brandedButtons(y) = [
  s.button('manual-daub-button', X, 410, 186, 46, '${bingo_manual_daub}', c.orange, 19),
  [s.hotspot(id, X, y, 1, 1) for id in ['freeplay-button', 'bingopexmill-button']],
];

local PANEL_W = layout.columnWidth, BUTTON_W = PANEL_W - 22, BUY_Y = 358;
local buyButton(id, x, w, label, color) = s.button(id, x, BUY_Y, w, 50, label, color, if w < BUTTON_W then 16 else 23);

local holder(theme) = s.group('holder', [
  s.image(null, X, 333, ui.panel(PANEL_W, 206, theme.panel, [
    ui.rays(330, '#ffffff18'),
    ui.well(BUTTON_W - 8, 38, 17) + d.at(0, -45),
    k.props.coin(34) + d.at(24 - BUTTON_W / 2, -45),
  ], 18, 3.5)),
  s.heading(null, X, 252, BUTTON_W, 34, '${bingo_extra_ball}', 27),
  s.amount('extraball_label', X + 12, 287, BUTTON_W - 56, 36, '0', 26),
  s.text(null, X - 43, 321, 80, 20, '${bingo_spent}', 14) + s.right,
  s.amount('extraball_spent_label', X + 45, 321, 80, 22, '0', 16) + s.left,
]);

// What each kind of panel has besides the holder and the cancel button.
local PANELS = {
  extraball(math): [buyButton('buy-button', X, BUTTON_W, '${bingo_buy}', c.green)],

  'dorvel-extraball'(math): self.extraball(math) + [
    tube.rackIntro('balls_holder', math),
    s.particles('coins_particle', X, layout.tubeY, k.particles.coins),
    s.particles('stars_particle', X, layout.tubeY, k.particles.stars),
    s.image('dorvel_ball', X, layout.millY, k.props.coin(40)),
  ],

  'tavorin-extraball'(math):
    local w = BUTTON_W / 2 + 2, offset = BUTTON_W / 4 - 1;
    [
      tube.rackIntro('balls_holder', math),
      buyButton('buy-button', X - offset, w, '${bingo_buy}', c.green),
      buyButton('buy-all-extraball-button', X + offset, w, '${bingo_buy_all}', c.orange),
      buyButton('stop-buy-all-extraball-button', X + offset, w, '${bingo_stop}', c.red),
    ],
};

local GAUGE_W = 112, GAUGE_STEPS = 28;
local gaugeFrame(step) =
  local w = GAUGE_W * (1 - step / GAUGE_STEPS);
  d.stack(GAUGE_W, 20, [
    d.rect(GAUGE_W, 20, '#ffffff28', 5),
    if w > 0 then d.rect(w, 20, if w < GAUGE_W / 4 then c.red else c.green, std.min(5, w / 2)) + d.at((w - GAUGE_W) / 2, 0),
  ]);

{
  // During a manual round it covers the button that started it.
  daubGauge: s.item('manual-daub', 'manual-daub', [
    s.image(null, 0, 0, d.over(ui.well(194, 52, 20, fill='#1a0838'), d.art('stopwatch', 30) + d.at(-77, 0))),
    s.clip('time_gauge', -3, 0, d.frames(d.times(GAUGE_STEPS + 1, gaugeFrame))),
    s.counter('daub_time_label', 73, 0, 38, 34, 24),
  ], X, 410),

  // What the manual-daub winnings float up on. The message's box is the screen, 760 by 530, from its origin.
  winningsPanel: s.image('winnings_panel', 380, 265, ui.panel(640, 260, c.night, [ui.rays(760)], 34)) + s.hidden + s.untouchable,

  extraball(theme, math): s.item(theme.extraball, 'extraball', [
    holder(theme),
    PANELS[theme.extraball](math),
    s.button('cancel-button', X, 403, BUTTON_W, 42, '${bingo_no_thanks}', c.pink, 16),
  ]) { ballsPrefix: 'ball_', paths: tube.slots(math) },

  // The meters stay in view while the bar gives way to an offer of extra balls.
  header(theme):
    local y = barY(theme);
    s.item('gameheader', 'game_header', [
      counting(s.meter('balance_label', 316, y - 1, 136, 60, '${bingo_balance}')),
      s.meter('total_bet_label', 441, y - 1, 104, 60, '${bingo_total_bet}'),
      counting(s.meter('won_label', 554, y - 1, 112, 60, '${bingo_win}')),
    ]),

  bar(theme):
    local y = barY(theme);
    s.item(theme.bar, 'buttonbar', [
      s.image(null, X, y, ui.panel(1010, 92, theme.panel, [], 28, 3.5)),
      s.roundButton('help-button', -74, y, 58, 'help', c.blue),
      s.button('change-cards-button', 14, y, 112, 62, '${bingo_new_cards}', c.purple, 17),
      s.meter('bet-label', 158, y - 1, 76, 60, '${bingo_bet}'),
      s.roundButton('decrease-bet-button', 96, y, 48, 'minus'),
      s.roundButton('increase-bet-button', 220, y, 48, 'plus'),
      s.button('turbo-play-button', 670, y, 110, 62, '${bingo_turbo}', c.orange, 20),
      s.button('play-button', 802, y, 154, 74, '${bingo_play}'),
      s.button('cancel-auto-button', 802, y, 154, 74, '${bingo_stop}', c.red),
      if theme.bar == 'tavorin-bingo-button-bar' then brandedButtons(y),
    ]),
}
