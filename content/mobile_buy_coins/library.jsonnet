local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, dialog = k.dialog;

local W = 880, H = 680, MIDDLE = W / 2;
local ROW = { w: 780, h: 80, middle: 39 };

local pack = [
  s.image('background', 0, 0, 'stripe_0'),
  s.image(null, 54, ROW.middle, k.props.coins(76)),
  s.amount('currentamount_text', 204, ROW.middle, 204, 54, '', 40) + s.left,
  s.image('offers', 434, ROW.middle + 1, ui.ribbon(236, 56, c.orange)),
  s.text('most_popular', 434, ROW.middle - 3, 146, 30, '${store_most_popular}', 19),
  s.text('best_value', 434, ROW.middle - 3, 146, 30, '${store_best_value}', 19),
  s.button('buy_button', 664, ROW.middle + 1, 208, 64),
  s.text('price_text', 664, ROW.middle, 176, 42, '', 27, style='soft'),
];

{
  pictures: {
    stripe_0: ui.plate(ROW.w, ROW.h),
    stripe_1: ui.plate(ROW.w, ROW.h, c.pink[1:]),
  },
  scenes: [dialog.main('buycoins-popup', W, H, [
    s.frame(W, H, '${buy_coins}', 'close-button', ribbon=c.green),
    s.image(null, MIDDLE, 352, ui.tray(ROW.w + 24, 506, 20)),
    s.list('coin_list', MIDDLE + 4, 353, ROW.w + 8, 6 * ROW.h + 10, 2) { buyCoinsRenderer: { children: pack } },
    s.particles(null, 110, 350, k.particles.sparkles(70, 460, count=5), autoplay=true),
    s.paragraph(null, MIDDLE, 630, 760, 30, '${store_note}', 19, c.lilac),
  ])],
}
