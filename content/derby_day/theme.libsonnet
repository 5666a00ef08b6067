// The look of Derby Day, shared by its reels, its bonuses and its race.
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, scenery = k.scenery;

local W = slot.backdropSize.w, H = slot.backdropSize.h;
local SILKS = [c.red, c.blue, c.orange, c.purple, c.teal];
local DAY = ['#1f8fe8', '#8fe3f5', '#f2fbff'], EVENING = ['#2a0f6b', '#d8458f', '#ffc36a'];
local TURF = ['#7fd648', '#35a02c', '#146b26'];

local prop(name, size, x, y) = d.art(name, size) + d.shadow(4, 3, '#00000060') + d.at(x, y);
// Copies `step` apart from one edge of `w` to the other, so that pieces of that width join up.
local repeated(w, step, drawing) = d.copies(drawing, d.times(w / step + 1, function(i) { x: step * i - w / 2 }));

local rail(w) = d.stack(w, 44, [
  repeated(w, 60, d.rect(7, 40, ['#fff', '#c9d2dc'], 2)),
  d.rect(w + 20, 8, ['#fff', '#d5dde8']) + d.at(0, -16),
  d.rect(w + 20, 5, ['#fff', '#d5dde8']) + d.at(0, 2),
]);

local spectator(color) = d.stack(0, 0, [d.rect(17, 16, color, [7, 7, 0, 0]) + d.at(0, 11), d.circle(11, '#f5c398')]);

local grandstand(w) = d.stack(w, 150, [
  d.rect(w + 20, 120, ['#1d2450', '#4a5896']) + d.at(0, 15),
  [
    d.copies(spectator(SILKS[silk]), [
      { x: 20 * seat + 10 - w / 2, y: 22 * row - 12 + d.random(row + 9, seat, -3, 3) }
      for seat in std.range(0, w / 20 - 1)
      if std.floor(d.random(row + 1, seat, 0, 5)) == silk
    ])
    for row in std.range(0, 3)
    for silk in std.range(0, 4)
  ],
  repeated(w, 240, d.rect(8, 120, c.silver) + d.at(0, 15)),
  [repeated(w, 80, d.rect(40, 44, stripe[0], [0, 0, 20, 20]) + d.at(stripe[1], -53)) for stripe in [[c.red, 0], [['#fff', '#dfe6f0'], 40]]],
]);

// A stretch of the course whose turf begins at `horizon`.
local course(w, sky, horizon) = [
  d.rect(w + 20, horizon + H / 2, sky) + d.at(0, (horizon - H / 2) / 2),
  d.rect(w + 20, H / 2 - horizon, TURF) + d.at(0, (H / 2 + horizon) / 2),
  repeated(w, 240, d.rect(120, H / 2 - horizon, '#ffffff14') + d.at(0, (H / 2 + horizon) / 2)),
  grandstand(w) + d.at(0, horizon - 75),
  rail(w) + d.at(0, horizon - 4),
];

local meeting(sky, dusk) = scenery.backdrop(W, H, sky[0], [
  course(W, sky, 0),
  d.rect(W, H / 2, c.fade('#2a0f6b', dusk)) + d.at(0, H / 4),
  [scenery.cloud(cloud[0]) + d.alpha(1 - dusk) + d.at(cloud[1], cloud[2]) for cloud in [[190, -570, -240], [150, 540, -270], [120, 680, -200], [170, -840, -300]]],
  prop('horse', 180, -555, 130) + d.mirror,
  prop('deciduous-tree', 240, -830, 110),
  prop('deciduous-tree', 240, 840, 120),
  rail(W) + d.scale(1.5) + d.at(0, 232),
  scenery.vignette(W, H, '#00000060'),
]);

{
  silks: SILKS,
  colors: slot.colors({
    frame: '#0b4a26',
    tag: c.green,
    litTag: c.red,
    popup: c.radial(['#2fae5a', '#0f6234', '#052a18'], cy=0.42, r=0.75),
    ribbon: c.red,
    outline: '#06341f',
  }),

  day: meeting(DAY, 0),
  evening: meeting(EVENING, 0.35),
  // A piece of the race track that repeats without a seam.
  track(w): scenery.backdrop(w, H, DAY[0], course(w, DAY, -120)),

  fair: scenery.backdrop(W, H, DAY[0], [
    course(W, DAY, -120),
    prop('circus-tent', 230, -545, -70),
    prop('ferris-wheel', 260, 545, -90),
    prop('horse', 170, -520, 190) + d.mirror,
    prop('horse-racing', 180, 530, 190),
    scenery.vignette(W, H),
  ]),

  bonusMusic: k.music.loop('march', 'F F C7 F Bb F C7 F', |||
    c5:2 f5:2 a5:3 g5 | f5:2 a5:2 c6:4 | bb5:2 g5:2 e5:2 g5:2 | a5:3 g5 f5:4 |
    d5:2 f5:2 bb5:3 a5 | a5:2 f5:2 c5:4 | e5 f5 g5:2 bb5:2 e5:2 | f5:6 .:2
  |||),
}
