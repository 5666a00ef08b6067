// The race that opens the free spins. Its track is as wide as the backdrop and counts x from that one's left edge:
// the leader runs up to two thirds of the width, and the result shows when the finish line passes the middle.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local W = slot.backdropSize.w, H = slot.backdropSize.h, X = W / 2, TOP = slot.backdrop(d.blank(W, H)).y;
local TILE = 480, HORSES = 5, HORSE = 116, LANE = 82, FIELD_H = HORSES * LANE, FIELD_Y = 410, START = X - 210;
local laneY(lane) = FIELD_Y + LANE * (lane - (HORSES - 1) / 2);
local eachHorse(make) = d.times(HORSES, make);

local number(lane, size) = d.over(ui.badge(size, theme.silks[lane]), ui.word(lane + 1, size * 0.66));
local horse(lane) = d.stack(HORSE, HORSE, [
  d.stack(HORSE, HORSE, [ui.icon('horse-racing', HORSE - 6) + d.mirror]),
  number(lane, 28) + d.at(-8, 8),
]);
local gallop(lane) = k.motion.sway(k.motion.float(horse(lane), 6, 0.03), angle=5);
// A horse's x is that of its nose.
local atGate(lane) = { x: START, y: laneY(lane) - HORSE * 0.66, pivotX: HORSE };
// How far a horse's picture reaches above its lane.
local HOOVES_OVER = HORSE * 0.66 - LANE / 2;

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

local finishLine = d.stack(41, FIELD_H, [
  d.rect(41, FIELD_H, '#fff'),
  d.copies(d.rect(20.5, 20.5, '#1d1830'), d.times(20, function(row) { x: 20.5 * ((row & 1) - 0.5), y: 20.5 * (row - 9.5) })),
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
        // A horse is taller than its lane, so only its lane takes the taps: the hooves stand over the next one.
        s.hotspot('horse_static_' + (lane + 1), 0, 0, HORSE, LANE) + atGate(lane) + {
          pivotY: -HOOVES_OVER,
          sound: null,
          icon: s.image(null, 0, 0, horse(lane)) + s.corner + s.untouchable + { y: -HOOVES_OVER },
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
