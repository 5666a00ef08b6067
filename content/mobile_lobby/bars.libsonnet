// The button bars under slot and bingo games.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local W = 1920, H = 138, Y = 72, WELL_H = 102;
local COUNT_X = 356, BET_X = 566, SELECTOR_W = 196, PLAY_X = 1728, PLAY_W = 344;
local MENU_MARGIN = 14, MENU_BUTTON_W = SELECTOR_W - 2 * MENU_MARGIN;

local well(w, rim=c.gold) = ui.well(w, WELL_H, 28, rim) + d.stroke(rim, 3.5);
local caption(x, y, w, key) = s.text(null, x, y, w - 36, 30, '${' + key + '}', 22, c.lilac, style=null);

local meter(x, w, key, value) = [s.image(null, x, Y, well(w)), caption(x, Y - 26, w, key), value(x, Y + 16, w - 30, 62)];

// A well that opens a menu: its value is the button `<name>_button`, and its caption `<name>_title`.
local selector(name, x, key) =
  local look(rim, arrow) = d.over(well(SELECTOR_W, rim), d.polygon([[-11, 7], [0, -7], [11, 7]], arrow) + d.at(SELECTOR_W / 2 - 26, 16));
  [
    s.pictureButton(name + '_button', x, Y, look(c.gold, c.gold), look(c.cream, c.white), look('#8a6cc0', '#5a3f8f')) + s.tamsel + {
      textField: s.text(null, 0, 0, 1, 1, '1', 46),
      textBounds: s.rectangle(40, 36, SELECTOR_W - 80, 62),
    },
    s.hotspot(name + '_title', x, Y - 28, SELECTOR_W, 40) + s.tamsel + {
      clickSound: k.sound.click,
      children: [caption(SELECTOR_W / 2, 22, SELECTOR_W, key)],
    },
  ];

local menuButton(id, h, label, color, size) = s.button(id, 0, 0, MENU_BUTTON_W, h, label, color, size) + s.corner;
local valueButton(index) = menuButton('value_' + index + '_button', 84, '' + (index + 1), c.blue, 44);
local stepButton(way) =
  local look(state) = ui.button(MENU_BUTTON_W, 68, c.pink, state, ui.glyph(way, 40));
  s.pictureButton(way + '_button', 0, 0, look('up'), look('down')) + s.corner;

local menu(id, x, buttons) = s.item('vertical-menu', id, [
  s.stretched('background', 0, 0, 90, 90, ui.panel(90, 90, '#34126e'), 36) + s.corner,
  s.group('buttons', buttons, MENU_MARGIN, MENU_MARGIN),
], x - SELECTOR_W / 2) + { gap: 6 };
local ringMenu(id, x) = menu(id, x, [stepButton('up'), valueButton(0), valueButton(1), stepButton('down')]);

local bigButton(id, label, color, size) = s.button(id, PLAY_X, Y - 8, PLAY_W, 136, label, color, size) + s.tamsel;

local bar(type, id, count, countMenu, playLabel, extra=[]) = s.item(type, id, [
  s.group('menu_holder', [countMenu, ringMenu('bets_float_menu', BET_X)]) + { clipRect: s.rectangle(0, -600, W, 600) },
  s.image('base', W / 2, H / 2, ui.bar(W, H, 'top')),
  s.image('icon', 22, 11, 'lobby/game_icons/icon_coming_soon') + { width: 101, height: 122 },
  s.roundButton('rules_button', 190, Y, 94, 'help', c.blue) + s.tamsel,
  selector(count, COUNT_X, 'app_bar_' + count),
  selector('bet', BET_X, 'app_bar_bet'),
  meter(798, 240, 'app_bar_total_bet', function(x, y, w, h) s.text('total_bet_label', x, y, w, h, '0', 46)),
  meter(1105, 346, 'app_bar_win', function(x, y, w, h) s.counter('wins_label', x, y, w, h, 48)),
  s.button('max_bet_button', 1418, Y, 250, 100, '${app_bar_max_bet}', c.pink, 36) + s.tamsel,
  bigButton('play_button', playLabel, c.green, 66) + {
    textBounds: s.rectangle(24, 12, PLAY_W - 48, 88),
    children: [s.text(null, PLAY_W / 2, 106, PLAY_W - 70, 26, '${app_bar_hold}', 19, style='soft')],
  },
  bigButton('cancel_autoplay_button', '${app_bar_stop_auto}', c.red, 46),
  extra,
]);

[
  bar('app-slot-buttonbar', 'slot_buttonbar', 'lines', ringMenu('lines_float_menu', COUNT_X), '${spin}', [
    bigButton('fs_skip_button', '${app_bar_skip}', c.orange, 60),
  ]),
  bar('app-bingo-buttonbar', 'bingo_buttonbar', 'cards', menu('cards_float_menu', COUNT_X, [
    menuButton('change_cards_button', 84, '${app_bar_new_cards}', c.pink, 26),
    [valueButton(index) for index in [3, 2, 1, 0]],
  ]), '${app_bar_play}'),
]
