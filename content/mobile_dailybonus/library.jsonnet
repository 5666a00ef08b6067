local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, dialog = k.dialog;

local W = 950, H = 680;
local WHEEL = { x: 258, y: 318, size: 416, slots: 12 };
local SIDE = { x: 696, y: 312, w: 410, h: 410 };
local SLOT_ANGLE = 360 / WHEEL.slots;

// Slot 0 lies at three o'clock; the wheel stops with its prize at the top.
local prizeText(slot) =
  local place = d.polar(128, 90 + slot * SLOT_ANGLE);
  s.text('prize_' + slot + '_text', place[0], place[1], 104, 36, '', 26) + s.pivoted + { rotation: slot * SLOT_ANGLE };
local wheel = s.group('wheel', [
  s.image(null, 0, 0, k.props.wheel(WHEEL.size, d.times(WHEEL.slots, function(slot) null))),
  d.times(WHEEL.slots, prizeText),
], WHEEL.x, WHEEL.y);

local disc = WHEEL.size * 0.9;
local highlight = d.stack(WHEEL.size, WHEEL.size, [
  d.slice(disc, SLOT_ANGLE / 2, 360 - SLOT_ANGLE / 2, '#12042e99'),
  d.slice(disc, -SLOT_ANGLE / 2, SLOT_ANGLE / 2, null) + d.stroke('#fff', 4) + d.glow(),
  d.circle(WHEEL.size * 0.17, '#000') + d.blend('erase'),
]);

local prizes = [ui.icon('coin', 50), k.props.coins(62, 2), k.props.coins(66), ui.icon('money-bag', 60), ui.icon('gem-stone', 58)];
local day(number) =
  local x = W / 2 + (number - 3) * 170, y = 590, prize = prizes[number - 1] + d.at(-44, 0);
  [
    s.image('day_' + number, x, y, d.over(ui.tray(156, 80), prize + d.alpha(0.6))),
    s.image('current_day_' + number, x, y, ui.button(168, 92, c.pink, face=prize, radius=20)),
    s.text(null, x + 32, y, 80, 36, '${daily_day}', 24) + { textParams: '[' + number + ']' },
  ];

local line(id, y, caption) = [
  s.text(null, SIDE.x - 70, y, 210, 32, caption, 22, c.lilac, style=null) + s.left,
  s.text(id, SIDE.x + 105, y, 140, 40, '0', 30) + s.right,
];
local result = s.group('collected_info', [
  s.image(null, SIDE.x, SIDE.y, ui.panel(SIDE.w + 8, SIDE.h + 8, layers=[ui.halo(360) + d.alpha(0.25)])),
  line('dailybonus_text', 156, '${daily_prize}'),
  line('levelbonus_text', 204, '${daily_level_bonus}'),
  s.image(null, SIDE.x, 238, d.rect(350, 3, c.gold, 1.5)),
  s.text(null, SIDE.x, 268, 300, 30, '${daily_total}', 22),
  s.amount('totalbonus_text', SIDE.x, 320, 350, 78, '0', 62),
  s.particles(null, SIDE.x, 316, k.particles.sparkles(330, 80, count=8), autoplay=true),
  s.button('collect_button', SIDE.x, 406, 300, 80, '${collect}') + s.tamsel,
  dialog.option('sharebutton', SIDE.x - 126, 476, 300, '${share_with_friends}'),
]) + s.hidden;

{
  scenes: [dialog.main('dailybonus-popup', W, H, [
    s.frame(W, H, '${daily_title}'),
    s.closeButton('close-button', W - 32, 60) + s.tamsel,
    s.image(null, WHEEL.x, WHEEL.y + 5, d.circle(WHEEL.size - 6, '#00000090') + d.blur(6) + d.density(0.5)),
    wheel,
    s.image('wheel-mask-light', WHEEL.x, WHEEL.y, highlight),
    s.image(null, WHEEL.x, WHEEL.y - WHEEL.size / 2 + 6, k.props.pointer(62)),

    s.image(null, SIDE.x, SIDE.y, ui.tray(SIDE.w, SIDE.h, 24)),
    dialog.shine(SIDE.x, 206, 200),
    s.image(null, SIDE.x, 206, k.props.coins(170, 4)),
    s.paragraph(null, SIDE.x, 340, 370, 100, '${daily_text}', 24),
    s.button('spin_button', SIDE.x, 450, 270, 92, '${spin}') + s.tamsel,
    dialog.moving('click_here', SIDE.x - 158, 452, k.motion.float(ui.icon('backhand-index-pointing-down', 80), 12, 0.08))
    + s.pivoted + { rotation: -90 },
    result,
    [day(number) for number in std.range(1, 5)],
  ])],
  sounds: { open_popup_snd: k.sound.sparkle },
  shareIcons: { share_dailybonus: dialog.shareIcon('spiral-calendar') },
}
