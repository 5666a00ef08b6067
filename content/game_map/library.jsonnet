// The island map, in its frame.
local chart = import 'chart.libsonnet';
local islands = import 'kit/islands.libsonnet';
local k = import 'kit/kit.libsonnet';
local games = import 'mobile_lobby/games.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, motion = k.motion, s = k.scene;

local W = 1030, H = 660;
local VIEW = { x: 36, y: 92, w: 760, h: 530 };
local VIEW_X = VIEW.x + VIEW.w / 2, VIEW_Y = VIEW.y + VIEW.h / 2;
local TILE_SCALE = 0.42;
local TILE = { w: games.width * TILE_SCALE, h: games.height * TILE_SCALE };
local tiles = games.icons('', TILE_SCALE, 1.65).pictures;

local gameButton(index) =
  local tile = tiles['icon_' + chart.games[index]], stop = chart.stops[index];
  local x = TILE.w / 2, y = TILE.h / 2;
  s.group('game_' + (index + 1) + '_btn', [
    s.pictureButton('button', x, y, tile, disabled=tile + d.tone(0.62, 0.5)),
    s.image('locker', x, y - 18, ui.icon('locked', 86)),
    s.group('coming_soon', [
      s.image(null, x, y - 10, ui.button(TILE.w - 8, 52, c.pink, radius=12)),
      s.text(null, x, y - 11, TILE.w - 30, 34, '${map_coming_soon}', 22),
    ]) + s.untouchable,
  ], stop[0] - x, stop[1] - y);

local footprint(index) =
  local steps = chart.footprints(index);
  s.image('footprint_' + (index + 1), steps.center[0], steps.center[1], steps.picture);

local board(w, h) = ui.panel(w, h, ['#b87a3c', '#7a4519'], radius=12, edge=3, rim='#4a2810');
local signpost(id, x, y, w, text) =
  local look = d.stack(w, 120, [d.rect(16, 70, c.wood, 4) + d.at(0, 22) + d.shadow(2, 1.5), board(w, 78) + d.at(0, -20)]);
  s.pictureButton(id, x, y, look) {
    textBounds: s.rectangle(12, 8, w - 24, 60),
    textField: s.text(null, 0, 0, w, 60, text, 25, c.cream) + s.corner,
  };

local MOTIONS = { cove: motion.shake, jungle: motion.bounce, lagoon: motion.sway, reef: motion.bounce, volcano: motion.pulse };
local moving(id, x, y, frames) = s.clip(id, x, y, frames, 12, loop=false);
local area(it) = if 'clip' in it then [
  moving('area_' + it.id, it.clip[1][0], it.clip[1][1], MOTIONS[it.id](ui.icon(it.clip[0], it.clip[2]) + d.pad(8))),
  s.image(null, it.sign[0], it.sign[1], board(260, 56)),
  s.text(null, it.sign[0], it.sign[1] - 1, 236, 44, '${map_area_' + it.id + '}', 31, c.cream, 'title'),
];

local compassRose =
  local point(length, left, right) = d.stack(0, 0, [d.polygon([[0, -length], [-13, -13], [0, 0]], left), d.polygon([[0, -length], [13, -13], [0, 0]], right)]);
  d.stack(150, 150, [
    d.circle(104, '#06406b70') + d.stroke(c.gold, 5),
    d.around(4, point(50, '#fff', '#8fb2d0'), 45),
    d.around(4, point(72, c.cream, '#e8940f')),
    ui.badge(18),
  ]);

local STOP_COUNT = std.length(chart.stops);
local map = s.item('game-map', 'game_map', [
  s.group('map', [
    s.image('map_background', 0, 0, chart.background) + s.corner,
    [footprint(index) for index in std.range(0, STOP_COUNT - 2)],
    [area(it) for it in chart.areas],
    moving('map_macaw', 1110, 130, motion.sway(ui.icon('parrot', 96), angle=10)),
    moving('map_toucan', 1290, 440, motion.bounce(d.svg(importstr 'toucan.svg', 84, 84) + d.shadow(2, 1.5))),
    moving('map_paraglider', 940, 80, motion.sway(ui.icon('parachute', 104), angle=9)),
    moving('map_rosewind', 1230, 860, motion.sway(compassRose, angle=24)),
    signpost('start_here_sign', 160, 150, 170, '${map_start_here}'),
    // On the shore of the isle that waits for the next games, clear of the places kept for their stops, and of the
    // zoom buttons, which cover the view's bottom left corner.
    signpost('next_map', 1270, 1745, 190, '${map_next}'),
    [gameButton(index) for index in std.range(0, STOP_COUNT - 1)],
  ]),
  s.group('interface', [
    s.roundButton('plus_magnify', 38, VIEW.h - 94, 58, 'plus', c.blue),
    s.roundButton('minus_magnify', 38, VIEW.h - 36, 58, 'minus', c.blue),
  ]),
], VIEW.x, VIEW.y) { clipRect: s.rectangle(0, 0, VIEW.w, VIEW.h) };

local control(id, row, caption, icon, color) =
  local w = 190, h = 128;
  local look(state) = ui.button(w, h, color, state, ui.icon(icon, 72) + d.at(0, -17), 24);
  s.pictureButton(id, 905, VIEW.y + 62 + 135 * row, look('up'), look('down')) {
    textBounds: s.rectangle(12, h - 48, w - 24, 34),
    textField: s.text(null, 0, 0, w, 34, caption, 22, style='soft') + s.corner,
  };

local lockedTip = s.group('locked_tip', [
  s.image(null, 0, 0, ui.panel(320, 54, c.well, radius=18, edge=3)),
  s.text('text', 0, -1, 292, 30, '', 19),
], VIEW_X, VIEW_Y) + s.hidden + s.untouchable;

local instructions = s.group('instructions', [
  s.quad(null, VIEW_X, VIEW_Y, VIEW.w, VIEW.h, '#02162e', 0.6),
  s.image(null, VIEW_X, VIEW_Y, ui.panel(580, 330, c.paper, [ui.icon('world-map', 150) + d.at(-196, -2)])),
  s.heading(null, VIEW_X, VIEW_Y - 114, 520, 60, '${map_instructions_title}', 42),
  islands.writing(null, VIEW_X + 76, VIEW_Y - 4, 370, 150, '${map_instructions}', 23) + s.left,
  s.button('done_button', VIEW_X, VIEW_Y + 112, 240, 68, '${map_instructions_done}'),
]) + s.hidden;

{
  density: 1.65,
  scenes: [s.group('main', [
    s.image('background', W / 2, H / 2, islands.lagoon(W, H, shells=false) + d.density(1.4)),
    s.text('title', W / 2, 37, 420, 58, '${map_title}', 40, font='title'),
    map,
    instructions,
    s.stretched(null, VIEW_X, VIEW_Y, VIEW.w + 12, VIEW.h + 12, d.rect(48, 48, null, 14) + d.stroke('#ffcf4d', 7), 20) + s.untouchable,
    lockedTip,
    control('powerups_button', 0, '${powerups_title}', 'high-voltage', c.purple),
    control('leaderboard_button', 1, '${leaderboard_title}', 'trophy', c.pink),
    control('account_button', 2, '${my_tavorin_title}', 'smiling-face-with-sunglasses', c.blue),
    control('invite_button', 3, '${tavorin_invite_title}', 'love-letter', c.green),
    s.closeButton('close_button', W - 32, 52),
  ]) { pivotX: W / 2, pivotY: H / 2 }],
}
