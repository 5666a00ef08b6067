// The mill that the balls come out of, and the tube they roll into: base balls to both sides, extra balls in the middle.
local k = import 'kit/kit.libsonnet';
local layout = import 'layout.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local BALL = 34, ROW_GAP = 37, MILL = 166;
local COLORS = [c.red, c.blue, c.green, c.orange, c.purple];
local X = layout.middle;

// Most of it is the white field, to give the number room.
local ball(size, number) =
  local main = c.main(COLORS[std.floor((number - 1) / 18)]);
  d.stack(size, size, [
    d.circle(size - 0.5, c.radial([c.lighter(main, 0.5), main, c.darker(main, 0.45)], 0.38, 0.3, 0.75)),
    d.circle(size * 0.72, c.radial([[0.65, '#fff'], '#dcdcea'], 0.45, 0.4, 0.6)),
    d.text(number, size * 0.52, c.ink),
    d.ellipse(size * 0.36, size * 0.11, ['#ffffffc0', '#ffffff10']) + d.at(-size * 0.15, -size * 0.4) + d.rotate(-22),
  ]);

// A ball's origin is its top left corner.
local point(x, y, scale=1) = { x: x - BALL * scale / 2, y: y - BALL * scale / 2, scale: scale };
local rowY(row) = layout.tubeY - 1 + (row - 0.5) * ROW_GAP;

// The base balls take turns among four lanes, and fill each from its far end.
local plan(math) =
  local middleColumns = std.ceil(math.totalExtraballs / 2), laneLength = std.ceil(math.totalBallsBase / 4);
  local pitch = (layout.width - 44) / (middleColumns + 2 * laneLength);
  {
    extraWidth: middleColumns * pitch + 4,
    laneLength: laneLength,
    place(lane, step): [X + (2 * (lane & 1) - 1) * (pitch * (middleColumns / 2 + step + 0.5) + 8), rowY(lane >> 1)],
    stepOf(index): laneLength - 1 - (index >> 2),
    slots: d.times(math.totalExtraballs, function(i) [X + pitch * (std.modulo(i, middleColumns) - (middleColumns - 1) / 2), rowY(std.floor(i / middleColumns))]),
  };

local POP = [point(X, layout.millY, scale) for scale in [1.7, 2.3, 2.3, 2.3]] + [point(X, layout.tubeY - 56, 1.1)];
local socket(fill) = d.circle(BALL - 5, fill) + d.inset(1.5, 1.2) + d.inset(-1, 0, '#ffffff40');
local sockets(fill, places) = d.copies(socket(fill), [{ x: p[0] - X, y: p[1] - layout.tubeY + 1 } for p in places]);

local heap = d.stack(MILL, MILL, [
  d.around(4, d.rect(3, MILL - 12, '#ffe9a070'), 22),
  [
    local outer = i < 11, place = d.polar(if outer then 58 else 27, if outer then i * 360 / 11 else i * 72);
    ball(30, 1 + std.modulo(i * 37 + 6, 90)) + d.at(place[0], place[1]) + d.rotate(d.random(3, i, -40, 40))
    for i in std.range(0, 15)
  ],
  ui.badge(20, c.gold),
]);
local glass = d.stack(MILL + 12, MILL + 12, [
  d.circle(MILL, c.radial([[0.7, '#ffffff00'], [1, '#ffffff70']])),
  d.circle(MILL + 6, null) + d.stroke(c.gold, 6),
  d.ellipse(74, 30, ['#ffffffb0', '#ffffff08']) + d.at(-28, -54) + d.rotate(-28),
]);

{
  ball: ball,
  slots(math): [point(p[0], p[1]) for p in plan(math).slots],

  // The middle of the tube, lit: the frames that open an offer of extra balls.
  rackIntro(id, math):
    local tube = plan(math), w = tube.extraWidth, STEPS = 8;
    local rack = d.stack(w + 4, 84, [d.rect(w, 78, c.gold, 14) + d.stroke('#fff6c2', 2), sockets('#8a4a08', tube.slots)]);
    local frames = d.frames([d.stack(rack.w, rack.h, [rack + d.clip(d.rect(rack.w * i / STEPS, 84, '#000', 14))]) for i in std.range(1, STEPS)]);
    s.clip(id, X, layout.tubeY - 1, frames, 16, loop=false) + s.hidden + s.untouchable,

  mill(theme): [
    s.image(null, X, layout.millY + 10, d.stack(MILL + 30, MILL + 50, [
      d.polygon([[-34, 56], [34, 56], [62, 106], [-62, 106]], c.gold) + d.stroke('#b86a00', 1.5) + d.shadow(1, 2),
      d.circle(MILL + 4, c.radial([c.lighter(c.main(theme.panel), 0.3), c.darker(c.main(theme.panel), 0.45)])) + d.at(0, -10) + d.shadow(3, 3),
    ])),
    s.image('mill', X, layout.millY, heap) + s.pivoted,
    s.image(null, X, layout.millY, glass),
    s.image(null, X + 52, layout.millY - 62, ui.sparkle(46)) { effect: 'blink' },
  ],

  tray(theme, math):
    local tube = plan(math);
    s.image(null, X, layout.tubeY, ui.panel(layout.width, 98, theme.panel, [
      d.rect(tube.extraWidth, 78, '#00000055', 14) + d.stroke(c.fade(c.yellow, 0.7), 1.5),
      sockets('#000000a0', d.times(math.totalBallsBase, function(i) tube.place(i & 3, tube.stepOf(i))) + tube.slots),
      d.copies(d.star(13, c.fade(c.yellow, 0.45)), [{ x: p[0] - X, y: p[1] - layout.tubeY + 1 } for p in tube.slots]),
    ], 24, 3.5)),

  balls: s.item('balls', 'balls_layer') { groupRef: ['balls'], touchable: false },

  reference(math):
    local tube = plan(math);
    {
      ballPrefix: 'ball_',
      start_coordinate: point(X, layout.millY),
      base_coordinates: {
        ['lane_' + lane]: POP + d.times(tube.laneLength, function(step) local p = tube.place(lane, step); point(p[0], p[1]))
        for lane in [0, 1, 2, 3]
      },
      balls_paths: d.times(math.totalBallsBase, function(i) { path: 'lane_' + (i & 3), stopAt: std.length(POP) + tube.stepOf(i) + 1 }),
    },

  pictures(math): { ['ball_' + n]: ball(BALL, n) + d.density(3) for n in std.range(1, math.ballsAvailable) },
}
