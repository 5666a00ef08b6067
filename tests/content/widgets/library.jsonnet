// Every widget and list row of the scenes layer, those that no shipped screen uses among them.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, props = k.props, motion = k.motion, s = k.scene;

local W = 1264, H = 712;
local backdrop = s.image(null, 0, 0, 'backdrop');
local caption(x, y, text) = s.text(null, x, y, 280, 26, text, 18, c.lilac, style=null);

local header = s.item('gameheader', 'game_header', [
  s.image(null, W / 2, 37, ui.bar(W, 74)),
  [s.image(null, x, 36, ui.well(240, 48)) for x in [330, 632, 934]],
  s.counter('balance_label', 330, 36, 220, 44),
  s.counter('won_label', 632, 36, 220, 44),
  s.text('total_bet_label', 934, 36, 220, 44, '0', 32),
  s.image('disabled_image', 1090, 36, ui.icon('locked', 52)),
]);

local tile = ui.gameTile(220, 270, c.sky, 'Treasure Isle', 'parrot');
local gameIcon(id, x) = s.group(id, [
  s.pictureButton('button', 110, 135, tile, tile) + { action: 'open_isle' },
  s.image('locker', 110, 120, ui.icon('locked', 100)),
  s.group('coming_soon', [s.image(null, 110, 125, ui.ribbon(230, 56)), s.text(null, 110, 121, 150, 30, 'COMING SOON', 19)]),
  s.image('download_icon', 184, 38, ui.roundButton(48, 'down', c.blue)),
  s.image('progress_bar_background', 110, 240, ui.well(168, 22, 11)),
  s.image('progress_bar_color', 110, 240, ui.pill(160, 14, c.green)),
], x, 110);

local loadingView = s.item('loading-view', 'loading_view', [
  s.text('msg', 150, 0, 300, 36, '${loading}', 26),
  s.item('progress-bar', 'progress', [
    s.image(null, 150, 44, ui.well(300, 36, 18)),
    s.image('bar', 150, 44, ui.pill(288, 24, c.silver)),
  ]),
], 70, 480);

local gallery = s.group('gallery', [
  backdrop,
  header,
  [gameIcon('game_' + (i + 1) + '_btn', 90 + 288 * i) for i in std.range(0, 3)],
  s.pageIndicator('page_indicator', W / 2, 412, 14),
  loadingView,
  { type: 'oblong', id: 'oblong', x: 532, y: 504, width: 200, height: 40, color: 'e0258f' },
  s.counter('debt', 1040, 520, 260, 56, 44) + { decimals: 2, value: -12.5 },
  [caption(at[0], 570, at[1]) for at in [[220, 'LOADING VIEW'], [632, 'OBLONG'], [1040, 'COUNTING LABEL']]],
]);

local helpPage(number, art) = s.group('page_' + number, [
  s.image(null, 420, 200, ui.icon(art, 170)),
  s.group('body', [s.paragraph('text', 420, 330, 600, 60, 'This is page ' + number + ' of the help.', 28)]),
]);

local help = s.item('helpscreen', 'helpscreen', [
  s.frame(840, 520, 'Help', 'exit-help-button'),
  helpPage(1, 'parrot'),
  helpPage(2, 'crab'),
  helpPage(3, 'anchor'),
  s.roundButton('previous-help-button', 360, 440, 64, 'left'),
  s.roundButton('next-help-button', 480, 440, 64, 'right'),
], 212, 96);

local hourlyBonus = s.item('hourly-bonus', 'hourly_bonus', [
  s.image('box', 280, 220, ui.popup(560, 440, ribbon=null)),
  s.clip('fireworks', 280, 170, motion.popIn(ui.burst(300), 12), 10, loop=false),
  s.clip('morvessa', 280, 160, motion.float(ui.icon('woman-fairy', 200), 8)),
  s.clip('morvessa_fx', 280, 160, motion.twinkle(d.blank(240, 240), 10), 10, loop=false),
  s.amount('win_label', 280, 292, 300, 64, '${value}', 56),
  [s.clip('coin_' + i, 190 + 90 * i, 366, motion.flip(props.coin(72), 8)) for i in std.range(0, 2)],
  [s.clip('star_' + i, 216 + 90 * i, 342, motion.pulse(ui.sparkle(44), 6, -0.5)) for i in std.range(0, 2)],
], 352, 130);

// Its paths start below the stage's first child.
local tutorialPage = s.group('tutorial_page', [
  { type: 'masked-object', width: W, height: H, color: '12042e', alpha: 0.75, objects: ['game_2_btn.button', 'game_header.won_label'] },
]);

local face(size) = d.over(d.rect(size, size, c.blue, size / 6), d.art('bust-in-silhouette', size * 0.8));
local row(w, h, children) = { width: w, height: h, children: children };
local friendBoxes(w, h) = [s.image('box_normal', w / 2, h / 2, ui.plate(w, h)), s.image('box_selected', w / 2, h / 2, ui.plate(w, h, c.green[1:]))];
local list(id, x, y, w, h, tiled=false) = s.list(id, x, y, w, h, 2, tiled) + s.corner;

local rows = s.group('rows', [
  backdrop,
  list('coin_list', 30, 30, 580, 250) + { buyCoinsRenderer: row(1, 1, [
    s.image('background', 0, 0, 'stripe_0'),
    s.image(null, 42, 38, props.coins(62, 2)),
    s.amount('currentamount_text', 150, 38, 140, 44),
    s.image('offers', 286, 38, ui.pill(120, 44, c.red)),
    s.text('most_popular', 286, 38, 100, 36, 'MOST POPULAR', 15),
    s.text('best_value', 286, 38, 100, 36, 'BEST VALUE', 15),
    s.button('buy_button', 455, 39, 190, 58),
    s.text('price_text', 455, 38, 160, 40, '', 24, style='soft'),
  ]) },
  list('collect_list', 660, 30, 580, 140) + { collectGiftRenderer: row(1, 1, [
    s.image(null, 280, 33, ui.plate(560, 66)),
    s.loader('user_picture', 36, 32, face(41)),
    s.text('user_name', 220, 22, 300, 24, '', 20) + s.left,
    s.paragraph('gift_name', 220, 44, 300, 22, '', 16) + s.left,
    s.button('collect_button', 475, 33, 150, 50, 'COLLECT'),
  ]) },
  list('friend_list', 660, 190, 580, 190, tiled=true) + { isSelectable: true, allowMultipleSelection: true, inviteFriendsRenderer: row(1, 1, [
    friendBoxes(280, 92),
    s.loader('user_picture', 48, 45, face(70)),
    s.text('user_name', 158, 45, 130, 56, '', 20) + s.left,
    s.image('marker_box', 248, 45, ui.checkbox(34, false)),
    s.image('marker_box_selected', 248, 45, ui.checkbox(34, true)),
  ]) },
  list('small_friend_list', 660, 400, 580, 110, tiled=true) + { isSelectable: true, tavorinInviteFriendsRenderer: row(1, 1, [
    friendBoxes(280, 52),
    s.loader('user_picture', 30, 25, face(34)),
    s.text('user_name', 160, 25, 200, 30, '', 20) + s.left,
  ]) },
  list('leader_board_list', 30, 310, 580, 160) + { leaderBoardRenderer: row(560, 50, [
    s.image('bg', 0, 0, 'line-purple'),
    s.amount('player_position', 40, 24, 56, 34, '', 24),
    s.loader('icon', 96, 24, face(31)),
    s.text('player_name', 256, 24, 260, 30, '', 22) + s.left,
    s.amount('player_value', 465, 24, 150, 34, '', 24) + s.right,
  ]) },
  list('level_up_list', 30, 510, 580, 160) + { levelUpItemRenderer: row(560, 50, [
    s.image(null, 280, 25, ui.plate(560, 50)),
    s.text('text', 280, 24, 520, 32, '', 22),
  ]) },
  list('unlocked_list', 660, 530, 580, 150, tiled=true) + { isSelectable: true, unlockedGameItemRenderer: row(140, 140, [
    s.image('frame', 70, 70, ui.bulbFrame(140, 140, edge=10, radius=22)),
    s.image('game_icon', 20, 20, 'icon_0'),
  ]) },
]);

{
  pictures: {
    backdrop: k.scenery.night(W, H),
    stripe_0: ui.plate(560, 78),
    stripe_1: ui.plate(560, 78, c.pink[1:]),
    'line-purple': ui.plate(560, 50),
    'line-green': ui.plate(560, 50, c.green[1:]),
    icon_0: ui.icon('parrot', 100),
    icon_1: ui.icon('penguin', 100),
    unknown: face(31),
  },
  sounds: { popup_standard_snd: k.sound.open },
  music: { help_loop_snd: k.sound.counting },
  scenes: [gallery, help, hourlyBonus, tutorialPage, rows],
}
