// The hourly bonus and its mega wheel.
local k = import 'kit/kit.libsonnet';
local parts = import 'parts.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, props = k.props, s = k.scene;

local MEGA_STEP = 5;
local PANEL_W = 620;
local W = 1000, H = 760, DISC = 590, DISC_X = 335, DISC_Y = 424, SIDE_X = 802;

// A coin for each bonus that has been collected, and the wheel that they lead to.
local steps = d.animate(MEGA_STEP + 1, function(t)
  local step = std.floor(t * (MEGA_STEP + 1) + 0.5);
  local wheel = props.wheel(62, [null for i in std.range(1, 8)]);
  d.stack(430, 76, [d.row(68, [
    if i < step then props.coin(58) else props.coin(58) + d.tint('#6a35c2', 0.55) + d.alpha(0.6)
    for i in std.range(0, MEGA_STEP - 1)
  ] + [if step == MEGA_STEP then wheel + d.glow(c.yellow, 3) else wheel])]));

// The wheel stops with a slot under the pointer when slot 0 lies at three o'clock.
local prize(slot) =
  local place = d.polar(DISC * 0.29, 90 + 30 * slot);
  s.text('prize_' + slot + '_text', place[0], place[1], 164, 50, '', 38) + s.pivoted + { rotation: 30 * slot };

{
  panelWidth: PANEL_W,

  // From (0, 0), `h` high; what it shows takes the top 206.
  panel(h, extra=[]): s.group('special-bonus', [
    s.image(null, PANEL_W / 2, h / 2, ui.panel(PANEL_W, h, radius=44, edge=7)),
    s.clip('special', PANEL_W / 2, 52, steps, loop=false),
    s.button('collect-button', PANEL_W / 2, 140, 530, 104, '', size=40) + s.tamsel,
    s.group('collect-score', [
      s.image(null, PANEL_W / 2, 139, ui.well(530, 104, 30)),
      s.image(null, 112, 139, ui.icon('hourglass-not-done', 72)),
      s.text(null, PANEL_W / 2 + 10, 110, 330, 30, '${lobby_next_bonus}', 22, c.lilac, style=null),
      s.amount('collect_text', PANEL_W / 2 + 10, 154, 330, 64, '--:--:--', 50),
    ]),
    extra,
  ]),

  wheelSize: [W, H],

  // From (0, 0), over the items of `behind`.
  wheel(density, behind): parts.dense(density, s.group('special_wheel', [
    behind,
    s.frame(W, H, '${bonus_wheel}'),
    s.image(null, DISC_X, DISC_Y + 8, d.circle(DISC, '#0d0322c0') + d.blur(8)),
    s.group('wheel', [
      s.image(null, 0, 0, props.wheel(DISC, [null for slot in std.range(0, 11)])),
      [prize(slot) for slot in std.range(0, 11)],
    ], DISC_X, DISC_Y),
    s.image('wheel-mask-light', DISC_X, DISC_Y, d.stack(DISC, DISC, [
      d.stack(DISC, DISC, [
        d.slice(DISC * 0.9, 15, 345, '#12042e90'),
        d.slice(DISC * 0.9, -15, 15, null) + d.stroke('#fff', 5) + d.glow(c.yellow, 6, 2.5),
        d.circle(DISC * 0.17, '#000') + d.blend('erase'),
      ]),
    ])),
    s.image(null, DISC_X, DISC_Y - DISC / 2 + 2, props.pointer(92)),
    s.image(null, SIDE_X, 250, d.over(ui.burst(290), props.coins(190, 4))),
    s.paragraph(null, SIDE_X, 445, 290, 140, '${lobby_spin_the_wheel}', 30),
    s.button('spin_button', SIDE_X, 600, 270, 110, '${spin}', size=52) + s.tamsel,
    s.group('collected_info', [
      s.image(null, SIDE_X, 414, ui.panel(324, 600, c.night, [
        ui.burst(320) + d.at(0, -190),
        props.coins(170, 4) + d.at(0, -190),
        ui.well(280, 84, 26) + d.at(0, 66),
      ])),
      s.particles(null, SIDE_X, 220, k.particles.sparkles(240, 160, count=14), autoplay=true),
      s.paragraph(null, SIDE_X, 366, 280, 120, '${bonus_wheel_won_text}', 26),
      s.amount('totalbonus_text', SIDE_X, 480, 260, 76, size=52),
      s.checkbox('sharebutton', SIDE_X - 116, 562, 40, toggled=false),
      s.paragraph(null, SIDE_X + 28, 562, 220, 52, '${lobby_share_bonus}', 21) + s.left,
      s.button('collect_button', SIDE_X, 646, 270, 88, '${collect}') + s.tamsel,
    ]) + s.hidden,
  ])) + s.hidden,
}
