// The three best players on a podium, and the list of those around ours.
local islands = import 'kit/islands.libsonnet';
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local MIDDLE = islands.w / 2;
local ROW = { w: 500, h: 42, middle: 20 };
local FLOOR = 232;
local stranger = k.dialog.face(37);

// A step of the podium, `h` high, with its player's picture above it.
local place(number, x, h, metal, medal) =
  local top = FLOOR - h;
  s.group('p' + number, [
    s.image(null, x, top - 24, ui.burst(120)),
    s.image(null, x, FLOOR - h / 2, ui.panel(176, h, c.wood, radius=12, edge=3.5, rim=metal)),
    s.image(null, x, top - 22, ui.panel(51, 51, c.well, radius=10, edge=4, rim=metal)),
    s.loader('icon', x, top - 23, stranger),
    s.image(null, x + 42, top - 14, ui.icon(medal, 42)),
    if number == 1 then s.image(null, x, top - 58, ui.icon('crown', 38)),
    s.text('label_1', x, FLOOR - h / 2 - 13, 156, 24, '-', 17),
    s.amount('label_2', x, FLOOR - h / 2 + 11, 156, 28, '', 20),
  ]);

islands.library {
  pictures: {
    unknown: stranger,
    'line-purple': islands.paper(ROW.w, ROW.h, ['#6a35c2', '#45198f']),
    'line-green': islands.paper(ROW.w, ROW.h, c.green[1:]),
  },
  scenes: [islands.popup('tavorin-leaderboard', '${leaderboard_title}', 'close_btn', [
    place(2, MIDDLE - 174, 78, c.silver, '2nd-place-medal'),
    place(3, MIDDLE + 174, 68, c.bronze, '3rd-place-medal'),
    place(1, MIDDLE, 92, c.gold, '1st-place-medal'),
    islands.tray(MIDDLE, 346, ROW.w + 22, 220),
    s.list('leader_board_list', MIDDLE + 4, 347, ROW.w + 8, 5 * ROW.h, 0) {
      leaderBoardRenderer: { width: ROW.w, height: ROW.h, children: [
        s.image('bg', 0, 0, 'line-purple'),
        s.amount('player_position', 36, ROW.middle, 52, 28, '', 20),
        s.loader('icon', 82, ROW.middle, k.dialog.face(31)),
        s.text('player_name', 218, ROW.middle, 216, 26, '', 18) + s.left,
        s.amount('player_value', 392, ROW.middle, 126, 28, '', 20) + s.right,
        s.image(null, 474, ROW.middle, k.props.coin(28)),
      ] },
    },
  ])],
}
