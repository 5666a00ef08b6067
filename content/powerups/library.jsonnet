// The power-up store.
local islands = import 'kit/islands.libsonnet';
local k = import 'kit/kit.libsonnet';
local c = k.color, ui = k.ui, s = k.scene;

local MIDDLE = islands.w / 2;
local ROW = { w: 580, h: 64, middle: 31 };
local FOOT = 434;

// The code puts the item's picture at the row's left end.
local row = [
  s.image(null, ROW.w / 2, ROW.h / 2, islands.paper(ROW.w, ROW.h)),
  s.text('title', 196, 20, 244, 24, '', 17, '#0a6f7c', style=null) + s.left,
  islands.writing('description', 196, 42, 244, 26, '', 12) + s.left,
  s.roundButton('remove_button', 346, ROW.middle + 1, 42, 'minus'),
  s.image(null, 392, ROW.middle, ui.well(46, 32, 10)),
  s.text('quantity', 392, ROW.middle, 40, 26, '0', 19, style=null),
  s.roundButton('add_button', 438, ROW.middle + 1, 42, 'plus', c.green),
  s.image(null, 484, ROW.middle, k.props.coin(32)),
  islands.writing('price', 535, ROW.middle, 66, 28, '0', 20, 'label') + s.left,
];

islands.library {
  pictures: islands.powerUps('items/store_', 54),
  scenes: [islands.popup('tavorin-powerups-popup', '${powerups_title}', 'close_btn', [
    islands.tray(MIDDLE, 236, ROW.w + 24, 5 * ROW.h + 8),
    s.list('power_up_list', MIDDLE + 4, 237, ROW.w + 10, 5 * ROW.h, 0) {
      tavorinPowerUpRenderer: { width: ROW.w, height: ROW.h, children: row },
    },
    s.image(null, 232, FOOT, ui.well(260, 44, 22)),
    s.text(null, 156, FOOT, 76, 24, '${powerups_total}', 16, c.lilac, style=null),
    s.amount('total_label', 256, FOOT, 124, 36, '0', 26) + s.right,
    s.image(null, 339, FOOT, k.props.coin(38)),
    s.button('buy_btn', 470, FOOT + 1, 184, 56, '${powerups_buy}'),
  ])],
}
