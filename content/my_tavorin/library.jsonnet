// The account tab.
local islands = import 'kit/islands.libsonnet';
local k = import 'kit/kit.libsonnet';
local games = import 'mobile_lobby/games.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local CELL = 78, ROW = { w: 330, h: 60 };
local OWNED = { x: 158, w: 3 * CELL + 4 }, GAMES_X = 462;
local LISTS = { y: 293, h: 262 };

local figure(id, x, caption, icon, text='0') = [
  s.image(null, x, 102, d.over(ui.well(192, 56, 18), ui.icon(icon, 42) + d.at(-68, 0))),
  s.text(null, x + 20, 88, 134, 18, caption, 12, c.lilac, style=null),
  s.amount(id, x + 20, 110, 134, 30, text, 22),
];

local strip(color, sign) = d.over(islands.paper(ROW.w, ROW.h, color), sign + d.at(ROW.w / 2 - 30, -1));
// The middle of a game's picture in the lobby.
local tiles = games.icons('games/', 0.135, 1).pictures;
local badge(tile) = ui.panel(50, 50, c.well, [tile + d.at(0, 7.5)], 10, 1.5);
local closeLook(state) = ui.roundButton(46, 'close', c.red, state) + d.untrimmed;

islands.library {
  pictures: islands.inventoryPictures(CELL) + {
    'base/green-line-tab-progress': strip(c.green[1:], ui.glyph('play', 28)),
    'base/green-line-tab-locked': strip(['#5d7f96', '#3a566e'], ui.icon('locked', 34)),
  } + { [name]: badge(tiles[name]) for name in std.objectFields(tiles) if std.startsWith(name, 'games/icon_') },

  // It shows itself once the ranking has come.
  scenes: [islands.popup('mytavorin-popup', '${my_tavorin_title}', null, [
    s.pictureButton('close_button', islands.w - 24, 42, closeLook('up'), closeLook('down'), closeLook('disabled'))
    + { type: 'scale9button', scale9: '22 22 2 2' },
    figure('label_coins', 128, '${COINS}', 'coin'),
    figure('label_coins_collected', 330, '${my_tavorin_collected}', 'money-bag'),
    figure('label_ranking_position', 532, '${my_tavorin_rank}', 'trophy', '-'),

    s.heading(null, OWNED.x, 148, 230, 32, '${powerups_title}', 23),
    islands.tray(OWNED.x, LISTS.y, OWNED.w + 16, LISTS.h - 6),
    [
      s.image(null, OWNED.x + column * (CELL + 2), LISTS.y - 1 + row * (CELL + 2), islands.place(CELL))
      for row in [-1, 0, 1]
      for column in [-1, 0, 1]
    ],
    islands.inventory(OWNED.x, LISTS.y, OWNED.w, OWNED.w, CELL),

    s.heading(null, GAMES_X, 148, 300, 32, '${my_tavorin_games}', 23),
    islands.tray(GAMES_X, LISTS.y, ROW.w + 12, LISTS.h - 6),
    s.list('game_list', GAMES_X - 1, LISTS.y, ROW.w + 6, LISTS.h - 14, -4) {
      tavorinLevelItemRenderer: { children: [
        s.image('background', 0, 0, 'base/green-line-tab-locked'),
        s.image('game_icon', 6, 5, 'games/icon_blackjack'),
        s.text('levelTextField', 172, 20, 216, 24, '', 18) + s.left,
        s.paragraph('unlockedTextField', 172, 41, 216, 18, '', 13) + s.left,
      ] },
    },
  ]) + s.hidden],
}
