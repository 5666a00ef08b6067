// The lobby of the web profile. It is not scaled: the window shows the middle 1720 or more of its width, and from about
// 790 of its height downward.
local k = import 'kit/kit.libsonnet';
local bonus = import 'mobile_lobby/bonus.libsonnet';
local games = import 'mobile_lobby/games.libsonnet';
local parts = import 'mobile_lobby/parts.libsonnet';
local sky = import 'mobile_lobby/sky.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local W = 1920, H = 1400, HEADER_W = 920, HEADER_H = 84;
local ICON_SCALE = 238 / games.width, PAGE_W = 772, GAMES_SCALE = 1.4;
local TIP_SCALE = 0.7, BONUS_SCALE = 0.72, WHEEL_SCALE = 0.98;
local TOOL_Y = 27, FULLSCREEN_X = 882;

local tool(id, x, face, color=c.purple) = s.roundButton(id, x, TOOL_Y, 40, face, color) + s.tamsel;
local corners(path) = d.stack(22, 22, [d.around(4, d.path(path, null) + d.stroke('#fff', 2.5))]);

local fullScreenHint = d.stack(40, 40, [ui.glyph('left', 34, c.yellow)]);

local header = s.group('header', [
  s.group('languages', [s.group('flags', [
    s.image('language_0', 0, 4, 'header/spanish_1'),
    s.image('language_1', 68, 4, 'header/portuguese_1'),
  ])], 678, HEADER_H) + { clipRect: s.rectangle(0, 0, 136, 64) },
  s.image('header', 0, 0, ui.panel(120, HEADER_H, edge=4) + d.untrimmed) + s.corner
  + { type: 'scale3image', scale3: '40 40', width: HEADER_W },
  parts.balance(14, 41, 216, 46),
  s.button('buycoins-button', 312, 41, 150, 56, '${lobby_buy_coins}', size=20) + s.tamsel,
  s.button('lobby-button', 560, TOOL_Y - 1, 170, 38, '${lobby_lobby}', c.pink, 20, ui.glyph('home', 22)) + s.tamsel,
  parts.level('levelbar-base', 444, 61, 28, 60),
  s.image('language-button', 724, TOOL_Y - 16, 'header/english_0'),
  tool('howtoplay-button', 794, 'help'),
  tool('soundon-button', 838, 'sound'),
  tool('soundoff-button', 838, 'mute', c.red),
  tool('fullscreen-button', FULLSCREEN_X, corners('M3-8H8V-3')),
  tool('fullscreendown-button', FULLSCREEN_X, corners('M3-8V-3H8')),
  s.group('fullscreen_animation', [
    s.clip(null, 0, 0, k.motion.pulse(fullScreenHint, amount=0.25)),
    s.text(null, 110, 0, 180, 32, '${lobby_full_screen}', 20) + s.left,
  ], HEADER_W + 18, TOOL_Y),
  parts.tip('progression_tip', 520, 260, [], bodyHeight=130, body=[
    s.paragraph(null, 260, 98, 470, 134, '${lobby_progression}', 26),
  ]) + parts.scaled(TIP_SCALE) + s.at(252, HEADER_H - 8),
  parts.tip('level_tip', 540, 270, [
    ['lobby_level', 'levelText'],
    ['max_bet', 'maxBetText'],
    ['hourly_bonus', 'hourlyBonusText'],
    ['level_up_bonus', 'levelUpText'],
    ['required_experience', 'requiredExperienceText'],
  ]) + parts.scaled(TIP_SCALE) + s.at(476, HEADER_H - 8),
], (W - HEADER_W) / 2, 104);

local bonusTip = s.group('special_bonus_tip', [
  s.image(null, 0, 0, ui.panel(600, 120, c.pink)),
  s.paragraph(null, 0, 0, 550, 96, '${bonus_wheel_message}', 28),
], bonus.panelWidth / 2, -64) + s.untouchable;

local wheelShade = s.quad(null, bonus.wheelSize[0] / 2, H / 2, 2 * W, 2 * H, alpha=0.5);

(import 'mobile_lobby/sounds.libsonnet') + games.icons('games/', ICON_SCALE, 1.6) + {
  density: 1.15,
  pictures+: parts.flags(0, 46) + parts.flags(1, 66),
  scenes: [
    s.item('lobby', 'lobby', [
      s.image('background', 0, 0, sky.night(H, 400, 880)) + s.corner + { coversStage: true },
      sky.traffic(10),
      s.image('logo', W / 2, 0, ui.title('Pellamor Dorere', 68)) + s.pivoted + { y: 106, pivotY: self.box.h },
      parts.dense(1.6, games.area(ICON_SCALE, PAGE_W, 113)) + parts.scaled(GAMES_SCALE) + s.at((W - PAGE_W * GAMES_SCALE) / 2, 238),
      bonus.panel(214, bonusTip) + parts.scaled(BONUS_SCALE) + s.at((W - bonus.panelWidth * BONUS_SCALE) / 2, 644),
      parts.social(744, 400, BONUS_SCALE),
      header,
      bonus.wheel(1.15, wheelShade) + parts.scaled(WHEEL_SCALE) + s.at((W - bonus.wheelSize[0] * WHEEL_SCALE) / 2, 30),
    ]),
  ],
}
