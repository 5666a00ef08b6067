// The lobby of phones and tablets. It is drawn 1920 wide and scaled to the stage by its header's bounds, so nothing
// may overhang the header's sides.
local bonus = import 'bonus.libsonnet';
local games = import 'games.libsonnet';
local k = import 'kit/kit.libsonnet';
local parts = import 'parts.libsonnet';
local sky = import 'sky.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local W = 1920, H = 1080, HEADER = 112, FOOT = 138, SKY = 1400;
local ROW = 54;  // the middle of the header's controls
local ENLARGED = 1.4;  // the density of the menu and the wheel

local floatMenu =
  local entry(id, label, art, color=c.purple) = s.button(id, 0, 0, 246, 54, '${' + label + '}', color, 21, ui.icon(art, 38)) + s.corner;
  parts.dense(ENLARGED, s.item('vertical-menu', 'float_menu', [
    s.stretched('background', 0, 0, 70, 70, ui.panel(70, 70, '#2a0c5c', radius=20, edge=3.5), 28) + s.corner,
    s.group('buttons', [
      entry('buy_coins_button', 'buy_coins', 'coin', c.green),
      entry('map_button', 'menu_bar_map', 'desert-island', c.teal),
      entry('gifts_button', 'menu_bar_gifts', 'wrapped-gift'),
      entry('invite_friends_button', 'menu_bar_invite_friends', 'love-letter'),
      entry('how_to_play_button', 'menu_bar_how_to_play', 'light-bulb'),
      entry('language_button', 'menu_bar_language', 'globe-showing-americas'),
      entry('sound_button', 'menu_bar_sound_off', 'speaker-high-volume'),
      entry('lobby_button', 'menu_bar_lobby', 'slot-machine', c.pink),
      entry('logout_button', 'menu_bar_logout', 'door', c.blue),
    ], 12, 10),
  ])) + {
    gap: 4,
    states: {
      common: ['buy_coins_button', 'map_button', 'gifts_button', 'invite_friends_button', 'how_to_play_button', 'language_button', 'sound_button'],
      ingame: ['lobby_button'],
      facebook: ['logout_button'],
    },
    currentStates: ['common'],
  };

local flags = s.group('flags', [
  s.image('background', 90, 185, ui.panel(180, 370, layers=[ui.tray(152, 116) + d.at(0, -112)])),
  s.image('current_language', 28, 28, 'header/english_1') + { alpha: 0.55 },
  s.image('language_0', 28, 146, 'header/spanish_1'),
  s.image('language_1', 28, 250, 'header/portuguese_1'),
]);

local header = s.group('header', [
  s.group('menu_holder', [floatMenu], W - 412, HEADER) + { clipRect: s.rectangle(0, 0, 405, 1200) },
  s.group('languages', [flags], W - 188, HEADER) + { clipRect: s.rectangle(0, 0, 180, 440) },
  s.image('header', W / 2, HEADER / 2, ui.bar(W, HEADER)),
  s.group('outgame', [s.image('logo', W / 2, ROW, ui.title('Pellamor Dorere', 72))]) + s.untouchable,
  s.group('ingame', [
    s.button('lobby-button', 150, ROW, 250, 86, '${lobby_lobby}', c.pink, 34, ui.glyph('home', 46)) + s.tamsel,
    s.image(null, 402, ROW, ui.title('Pellamor', 54)) + s.untouchable,
  ]),
  s.group('moveable', [
    parts.balance(28, ROW, 384, 70),
    s.button('buycoins-button', 548, ROW, 240, 86, '${lobby_buy_coins}', size=31) + s.tamsel,
  ]),
  parts.level('coin_level', 1308, ROW, 62, 108),
  s.roundButton('menu-button', 1852, ROW, 96, 'menu') + s.tamsel,
  parts.tip('progression_tip', 500, 450, [
    ['tip_next_level', 'nextLevelText'],
    ['tip_next_level_xp', 'xpToNextLevelText'],
    ['tip_level_up_bonus', 'levelUpBonus'],
  ]) + s.at(845, HEADER - 6),
  parts.tip('level_tip', 540, 200, [
    ['tip_max_bet', 'maxBetText'],
    ['tip_special_bonus', 'specialBonusText'],
    ['tip_mega_bonus', 'megaBonusText'],
    ['tip_level_up_reward', 'levelUpText'],
    ['tip_xp', 'requiredExperienceText'],
  ]) + s.at(1350, HEADER - 6),
]);

// As it stands at the height of "measure". On other stages its foot keeps to the bottom edge, and the games are fitted
// into what becomes of "games_room".
local body = s.group('lobby', [
  s.quad('measure', 0, 0, W, H) + s.corner + s.hidden,
  s.quad('games_room', 24, HEADER + 12, W - 48, 746) + s.corner + s.hidden,
  s.image('background', 0, H - FOOT - SKY, sky.night(SKY, SKY - 500, SKY)) + s.corner,
  sky.traffic(HEADER),
  games.area(1, 1314, 202),
  bonus.panel(260) + s.at((W - bonus.panelWidth) / 2, H - 206),
  parts.social(H - 66, 596, 1),
]);

local wheelMargin = s.quad(null, -16, -16, bonus.wheelSize[0] + 32, bonus.wheelSize[1] + 32) + s.corner + s.hidden;

(import 'sounds.libsonnet') + games.icons('lobby/game_icons/', 1, 1.2) + {
  density: 1,
  pictures+: parts.flags(1, 124),
  scenes: [
    s.item('mobile-lobby', 'lobby', [
      s.image('down_bar', 0, H - FOOT, ui.bar(W, FOOT, 'top')) + s.corner,
      body,
      header,
      bonus.wheel(ENLARGED, wheelMargin),
    ]),
  ] + import 'bars.libsonnet',
}
