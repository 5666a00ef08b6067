// The main screen's own button bar, which serves where the lobby has none, and the bar of the free spins.
local k = import '../kit.libsonnet';
local layout = import 'layout.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local X = layout.centreX;
local MARQUEE_Y = 544, Y = 594, WELL_H = 56, PLAY_X = X + 464;
local TOP_Y = 14;
// Only the web shows the bar, and has room below the game's own area to enlarge it.
local enlarged = { x: X, y: 624, pivotX: X, pivotY: 582, scaleX: 1.3, scaleY: 1.3 };

local action(name) = { action: name };
local bigButton(id, label, color, size) = s.button(id, PLAY_X, Y - 13, 176, 92, label, color, size);

// `what` is the button's name for it, `actions` the action's.
local stepper(x, label, caption, what, actions) = [
  s.meter(label, x, Y, 84, WELL_H, caption),
  s.roundButton('decrease-' + what + '-button', x - 58, Y, 42, 'minus', c.blue) + action('DECREASE_' + actions),
  s.roundButton('increase-' + what + '-button', x + 58, Y, 42, 'plus', c.blue) + action('INCREASE_' + actions),
];

local counter(id, x, w, caption) = s.meter(id, x, Y, w, WELL_H, caption)[:2] + [s.counter(id, x, Y + 8, w - 16, 31, 24)];

local face(id, captions, colors) = s.group(id, [
  s.image(null, X, TOP_Y, ui.panel(420, 84, colors.popup, radius=30, rim=colors.rim)),
  [[
    s.image(null, caption.x, TOP_Y + 11, ui.well(110, 38, 14, colors.rim)),
    s.text(null, caption.x, TOP_Y - 20, 180, 22, caption.text, 16),
  ] for caption in captions],
]);

{
  buttonBar: s.group('btn_bar', [
    s.stretched(null, X, 582, 1130, 108, ui.panel(96, 108, radius=30, edge=4), 40),
    s.image(null, X - 90, MARQUEE_Y + 3, ui.tray(880, 26, 13)),
    {
      type: 'text_panel',
      id: 'display_phrases',
      x: X - 520,
      y: MARQUEE_Y - 10,
      width: 860,
      height: 26,
      font_name: s.fonts.round,
      font_size: 18,
      font_color: c.rgb(c.cream),
    },
    s.roundButton('help-button', X - 522, Y, 50, 'help', c.blue) + action('HELP'),
    counter('credits_value', X - 420, 140, '${slot_coins}'),
    stepper(X - 264, 'line_label', '${slot_lines}', 'line', 'LINES'),
    stepper(X - 102, 'bet_label', '${slot_bet}', 'bet', 'BET'),
    s.meter('total_bet_label', X + 42, Y, 116, WELL_H, '${slot_total_bet}'),
    counter('total_win_value', X + 174, 136, '${slot_win}'),
    s.button('max-bet-button', X + 311, Y, 128, 60, '${slot_max_bet}', c.pink, 20) + action('MAX_BET'),
    bigButton('play-button', '${spin}', c.green, 40) + action('PLAY'),
    bigButton('cancel-auto-button', '${slot_stop_auto}', c.red, 26) + s.hidden,
  ]) + enlarged,

  // It takes the logo's place. Its two faces are for gifted rounds and for free spins that were won.
  freespinBar(theme):
    local hasMultiplier = theme.math.base_game.freespins.game.type != 0;
    local countX = if hasMultiplier then X - 96 else X;
    local captions(text) = [{ x: countX, text: text }] + if hasMultiplier then [{ x: X + 96, text: theme.multiplierCaption }] else [];
    s.group('fs_btn_bar', [
      face('fs_bar', captions('${slot_gifted_spins}'), theme.colors),
      face('fs_bar_multiplier', captions('${slot_free_spins}'), theme.colors),
      s.amount('fs_counter', countX, TOP_Y + 11, 100, 38, size=28),
      if hasMultiplier then s.amount('fs_multiplier', X + 96, TOP_Y + 11, 100, 38, '${slot_times}', 28),
      // It stands in the play button's place.
      s.button('skip-button', X + (PLAY_X - X) * enlarged.scaleX, enlarged.y - 1, 228, 120, '${slot_skip}', c.orange, 44),
    ]) + s.hidden,
}
