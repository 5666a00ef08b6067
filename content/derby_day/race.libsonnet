// The race that opens the free spins. Its track is as wide as the backdrop and counts x from that one's left edge:
// the leader runs up to two thirds of the width, and the result shows when the finish line passes the middle.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local W = slot.backdropSize.w, H = slot.backdropSize.h, X = W / 2, TOP = slot.backdrop(d.blank(W, H)).y;
local TILE = 480, HORSES = 5, HORSE = 96, LANE = 88, FIELD_H = HORSES * LANE, FIELD_Y = 410, START = X - 210;
local laneY(lane) = FIELD_Y + LANE * (lane - (HORSES - 1) / 2);
local eachHorse(make) = d.times(HORSES, make);

local number(lane, size) = d.over(ui.badge(size, theme.silks[lane]), ui.word(lane + 1, size * 0.66));
// Each runner has a coat of its own (body, far legs, mane and hooves, muzzle) and its lane's silks.
local COATS = [
  ['#8d5232', '#6b3a22', '#2b1810', '#c98a62'],
  ['#d9d9e0', '#aeaeba', '#6f6f80', '#f2e2dc'],
  ['#d17858', '#a95531', '#523730', '#ffb169'],
  ['#4e3f3c', '#362b29', '#171110', '#8a6e66'],
  ['#eab865', '#c99440', '#fff1cc', '#ffd39a'],
];
local horse(lane) =
  local coat = COATS[lane], silk = c.shades(theme.silks[lane]);
  d.stack(HORSE, LANE, [
    d.art('horse-racing', HORSE - 6) + d.mirror + d.shadow(2, 2)
    + d.recolor({ '#d17858': coat[0], '#a95531': coat[1], '#523730': coat[2], '#ffb169': coat[3], '#ff8e00': silk[1], '#5d6266': silk[2], '#37b5e1': silk[0] }),
    number(lane, 24) + d.at(-6, 8),
  ]);
// Out of step with each other, as horses are.
local gallop(lane) = local frames = k.motion.sway(k.motion.float(horse(lane), 6, 0.03), angle=5).frames;
  d.frames(frames[lane:] + frames[:lane]);
// A horse's x is that of its nose. Its picture is as tall as its lane, so that it keeps to it.
local atGate(lane) = { x: START, y: laneY(lane) - LANE / 2, pivotX: HORSE };

local tile = d.over(theme.track(TILE), d.stack(0, 0, [
  d.rect(TILE + 20, FIELD_H, ['#dba868', '#b9783c']),
  k.scenery.scatter(TILE - 20, FIELD_H - 10, d.ellipse(16, 4, '#6b3a1440'), 70),
  [d.rect(TILE + 20, 3, '#ffffffb0') + d.at(0, LANE * line - FIELD_H / 2) for line in std.range(0, HORSES)],
]) + d.at(0, FIELD_Y - TOP - H / 2)) + d.density(1.25);

local gates = d.stack(220, FIELD_H, [
  d.rect(8, FIELD_H, '#fff') + d.at(104, 0),
  eachHorse(function(lane) d.stack(0, 0, [
    d.rect(200, LANE - 8, c.fade(c.main(theme.silks[lane]), 0.55), [16, 0, 0, 16]),
    number(lane, 52) + d.at(-66, 0),
  ]) + d.at(0, laneY(lane) - FIELD_Y)),
]);

local CHECKS = 22, CHECK = FIELD_H / CHECKS;
local finishLine = d.stack(2 * CHECK, FIELD_H, [
  d.rect(2 * CHECK, FIELD_H, '#fff'),
  d.copies(d.rect(CHECK, CHECK, '#1d1830'), d.times(CHECKS, function(row) { x: CHECK * ((row & 1) - 0.5), y: CHECK * (row - (CHECKS - 1) / 2) })),
]);

local board = d.over(ui.panel(330, FIELD_H + 30, theme.colors.popup), eachHorse(function(lane) number(lane, 60) + d.at(-96, laneY(lane) - FIELD_Y)));

{
  freespin: {
    type: 'slot_freespin_horse_racing',
    children: [s.group('intro', [
      s.group('bgs', d.times(W / TILE + 2, function(i) s.image(null, 0, TOP, tile) + s.corner)),
      // The game puts the grid back at x 0, so its pivot holds it at the start.
      s.image('grid', 0, FIELD_Y, gates) + { x: 0, pivotX: 210 - START },
      s.image('finish_line', 0, FIELD_Y, finishLine),
      eachHorse(function(lane) [
        // The horse's own place in its lane takes the taps.
        s.hotspot('horse_static_' + (lane + 1), 0, 0, HORSE, LANE) + atGate(lane) + {
          sound: null,
          icon: s.image(null, 0, 0, horse(lane)) + s.corner + s.untouchable,
        },
        s.clip('horse_animation_' + (lane + 1), 0, 0, gallop(lane)) + atGate(lane),
      ]),
      s.image('caps', X, FIELD_Y - 8, board),
      eachHorse(function(lane) [
        s.image('result_box_' + (lane + 1), X + 40, laneY(lane) - 8, ui.well(170, 62)),
        s.text('result_multiplier_' + (lane + 1), X + 40, laneY(lane) - 8, 150, 58, '', 44),
      ]),
      s.group('message', bonus.banner('${derby_day_pick_horse}', X, color=c.green), y=50),
    ], slot.centreX - X) + { clipRect: s.rectangle(0, TOP, W, H) }],
  },

  sounds: {
    click_button: sound.click,
    pre_fs_horse_race: sound.effect([
      sound.track('trumpet', 'g4 c5 e5 g5:2 g5 g5 e5:2 e5 e5 c5:2 e5 c5 g4:6 .:44'),
      sound.track('woodblock', '(c4? e4? g4 .)*16', 0.7),
    ]),
    fs_multiplier_reveal: sound.fanfare,
  },
  music: { pre_free_spin_loop: theme.bonusMusic + sound.faster(1.25) },
}
