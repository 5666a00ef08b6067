// The map's invitation to friends.
local islands = import 'kit/islands.libsonnet';
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local MIDDLE = islands.w / 2;
local ROW = { w: 192, h: 52, middle: 25 };

local box(color, checked) = d.over(islands.paper(ROW.w, ROW.h, color), ui.checkbox(24, checked) + d.at(ROW.w / 2 - 24, -1));

islands.library {
  scenes: [islands.popup('tavorin-invitefriends-popup', '${tavorin_invite_title}', 'close_btn', [
    s.image(null, 226, 98, d.over(ui.well(392, 38, 19), ui.icon('magnifying-glass-tilted-left', 28) + d.at(-172, 0))),
    { type: 'textinput', id: 'search_friends_input', x: 74, y: 82, width: 334, height: 32, fontName: s.fonts.round, fontSize: 18, color: 'ffffff' },
    s.button('select_all_btn', 534, 99, 200, 46, '${tavorin_invite_all}', c.blue, 17),
    islands.tray(MIDDLE, 262, 3 * ROW.w + 24, 274),
    s.list('friend_list', MIDDLE + 3, 263, 3 * ROW.w + 10, 5 * ROW.h, 0, tiled=true) {
      isSelectable: true,
      allowMultipleSelection: true,
      tavorinInviteFriendsRenderer: { children: [
        s.image('box_normal', ROW.w / 2, ROW.h / 2, box(c.paper, false)),
        s.image('box_selected', ROW.w / 2, ROW.h / 2, box(['#d6ffa6', '#8fe05a'], true)),
        s.loader('user_picture', 27, ROW.middle, k.dialog.face(34)),
        islands.writing('user_name', 102, ROW.middle, 100, 36, '', 16) + s.left,
      ] },
    },
    s.button('invite_btn', MIDDLE, 433, 230, 58, '${tavorin_invite_send}'),
  ])],
}
