// The picture of the islands, and where things stand on it. Places are [x, y] from its top left corner.
local catalogue = import 'kit/catalogue.libsonnet';
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui;

// The islands of today fill the top 1400 x 1400; the isle below them is left for the games to come.
local W = 1400, H = 1830;
local at(place) = d.at(place[0], place[1]);
local between(from, to, share) = [from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share];
local distance(from, to) = std.sqrt(std.pow(to[0] - from[0], 2) + std.pow(to[1] - from[1], 2));
local heading(from, to) = std.acos((to[0] - from[0]) / distance(from, to)) * std.sign(to[1] - from[1]) * 180 / d.pi;

// The games and the middles of their buttons, in the catalogue's order.
local GAMES = [
  ['treasure_isle', 190, 330], ['rivizud_bingo', 470, 250], ['blackjack', 750, 290],
  ['polar_spins', 1080, 290], ['dorvel_bingo', 1190, 590],
  ['derby_day', 800, 740], ['tavorin_lagoon', 490, 750],
  ['golden_goal', 170, 1020], ['lucky_clover', 440, 1190],
  ['tavorin_surf', 790, 1210], ['haunted_crypt', 1070, 1200],
];
local STOPS = [game[1:] for game in GAMES];
// Where the next games' stops go, on the isle left for them: a game appended to GAMES takes the first place, which
// then leaves this list. Each lies on land, clear of the other stops, the signs and the animals.
local ROOM = [[1130, 1560], [860, 1640], [580, 1650], [300, 1600]];
// The stops after which the trail crosses the water, on a jetty.
local JETTIES = [2, 4, 6, 8, 10];
assert catalogue.follows([game[0] for game in GAMES], 'stop', 'GAMES in this file', function(game) "['" + game.library + "', X, Y]");

// `clip` is the subject and place of the area's animation; `props` are [clip art, x, y, size].
local AREAS = [
  {
    id: 'cove', center: [450, 275], w: 840, h: 420, land: ['#b5e85c', '#62bf3c'], sign: [470, 420],
    clip: ['crab', [660, 440], 84],
    props: [['palm-tree', 330, 130, 130], ['palm-tree', 620, 130, 120], ['hut', 700, 140, 90], ['coconut', 580, 170, 40], ['spiral-shell', 310, 450, 44], ['anchor', 60, 400, 54]],
  },
  {
    id: 'jungle', center: [1150, 440], w: 420, h: 640, land: ['#4cc24a', '#17803a'], sign: [1180, 745],
    clip: ['monkey', [1040, 520], 96],
    props: [['snow-capped-mountain', 1240, 200, 170], ['deciduous-tree', 1260, 320, 110], ['palm-tree', 1215, 395, 100], ['banana', 1010, 440, 46], ['hibiscus', 1310, 660, 44]],
  },
  {
    id: 'lagoon', center: [625, 745], w: 660, h: 350, land: ['#c9ee6a', '#6fcb52'], sign: [645, 890],
    clip: ['flamingo', [645, 640], 110],
    props: [['palm-tree', 340, 660, 120], ['palm-tree', 930, 780, 100], ['hibiscus', 360, 770, 44], ['lotus', 700, 668, 40]],
  },
  {
    id: 'reef', center: [290, 1145], w: 520, h: 430, land: ['#ffe9b8', '#ffc7a0'], sign: [340, 1335],
    clip: ['dolphin', [220, 650], 110],
    props: [['coral', 370, 1000, 100], ['coral', 130, 1190, 84], ['beach-with-umbrella', 460, 1040, 84], ['spiral-shell', 240, 1210, 50], ['tropical-fish', 590, 1350, 60], ['turtle', 600, 1010, 70]],
  },
  {
    id: 'volcano', center: [1010, 1170], w: 700, h: 390, land: ['#8fae4a', '#6a6a3c'], sign: [930, 1340],
    clip: ['volcano', [1230, 1050], 200],
    props: [['moai', 930, 1070, 90], ['palm-tree', 820, 1030, 110], ['rock', 1020, 1050, 54], ['pineapple', 1200, 1200, 56]],
  },
  // No game stands here yet, so it has neither a name nor an animation of its own.
  {
    id: 'isle', center: [700, 1625], w: 1220, h: 330, land: ['#d8f27a', '#86d05a'],
    props: [['palm-tree', 1290, 1580, 110], ['palm-tree', 420, 1545, 96], ['hibiscus', 720, 1560, 40], ['spiral-shell', 1010, 1720, 44], ['palm-tree', 130, 1640, 100]],
  },
];

// A smooth, uneven outline that about fills w by h.
local shore(w, h, seed, fill) =
  local COUNT = 22;
  local corners = [
    local angle = 360 * i / COUNT, x = d.sin(angle), y = d.cos(angle);
    local reach = (d.random(seed, i, 0.44, 0.5) + 0.045 * (i & 1)) * (1 + 0.4 * x * x * y * y);
    [x * w * reach, y * h * reach]
    for i in std.range(0, COUNT - 1)
  ];
  local corner(i) = corners[std.modulo(i, COUNT)];
  local spell(point) = std.floor(point[0]) + ' ' + std.floor(point[1]);
  local middle(i) = spell(between(corner(i), corner(i + 1), 0.5));
  d.stack(w * 1.2, h * 1.2, [
    d.path('M' + middle(0) + std.join('', ['Q' + spell(corner(i)) + ' ' + middle(i) for i in std.range(1, COUNT)]) + 'Z', fill),
  ]);

// One layer of every island, `grown` beyond its beach.
local shores(grown, fill, effect={}) = [
  local area = AREAS[i];
  shore(area.w + grown, area.h + grown, i + 1, if fill == null then area.land else fill) + effect + at(area.center)
  for i in std.range(0, std.length(AREAS) - 1)
];

// A jetty under the trail from one stop to the next, where it crosses the water.
local jetty(index) =
  local from = STOPS[index], to = STOPS[index + 1], planks = std.floor(distance(from, to) / 15) - 13;
  d.stack(0, 0, [
    d.rect(planks * 15, 46, '#4a2810') + d.shadow(5, 3),
    d.copies(d.rect(12.5, 58, ['#d99a55', '#a5642c'], 3), [{ x: 15 * (i - planks / 2), rotate: d.random(index, i, -3, 3) } for i in std.range(0, planks)]),
  ]) + at(between(from, to, 0.5)) + d.rotate(heading(from, to));

local trail = d.line(STOPS, '#f6dc9a', 44);
local ripple = d.path('M-24 0q6 9 12 0q6 9 12 0q6 9 12 0q6 9 12 0', null) + d.stroke('#ffffff60', 3.5);
local tuft = d.path('M-7 4l-3-9M0 4v-13M7 4l3-9', null) + d.stroke('#1b6b2a50', 2.5);

local bush(color) = d.copies(d.circle(34, [c.lighter(color, 0.15), c.darker(color, 0.3)]), [{ y: -12 }, { x: -19, scale: 0.85 }, { x: 19, scale: 0.8 }, { y: 4 }]);

local foot = d.stack(0, 0, [d.ellipse(19, 11, '#8a4a1c'), [d.circle(4.6, '#8a4a1c') + d.at(13 - i * i, 4.6 * i) for i in [-1, 0, 1]]]);

{
  games: [game[0] for game in GAMES],
  stops: STOPS,
  areas: AREAS,

  background: k.scenery.backdrop(W, H, c.radial(['#18b4dc', '#0d7cc4', '#0a55a4'], r=0.75), [
    k.scenery.scatter(W, H, ripple, 170, smallest=0.6),
    d.canvas(W, H, [
      shores(130, '#4fe6dc90', d.blur(16)),
      shores(52, '#9af5e6b0'),
      shores(20, '#fff'),
      shores(0, c.sand, d.inset(-7, 2, '#c98f3ca0')),
      shores(-76, null, d.inset(-7, 1, '#00300040')),
      [k.scenery.scatter(area.w * 0.66, area.h * 0.62, tuft, 22, area.w, 0.7) + at(area.center) for area in AREAS],
      [k.scenery.scatter(area.w * 0.62, area.h * 0.58, bush(area.land[1]), 9, area.h, 0.6) + at(area.center) for area in AREAS],
      d.stack(0, 0, [trail]) + d.outline('#c98f3c', 3) + d.alpha(0.8),
      [jetty(index) for index in JETTIES if index + 1 < std.length(STOPS)],
      d.ellipse(190, 74, c.radial(['#2fb8e6', '#9af5e6'])) + d.stroke('#fbe3a1', 6) + d.at(650, 672),
      [ui.icon(prop[0], prop[3]) + d.at(prop[1], prop[2]) for area in AREAS for prop in area.props],
      ui.icon('sailboat', 110) + d.at(100, 570),
      ui.icon('spouting-whale', 110) + d.at(1040, 880),
    ]),
  ], 1.45),

  // The steps from a stop to the next one: their middle, and their picture.
  footprints(index):
    local from = STOPS[index], to = STOPS[index + 1];
    local count = std.floor((distance(from, to) - 170) / 27), reach = count * 27 + 30, angle = heading(from, to);
    local steps = d.copies(foot + d.outline('#fff6c2', 1.5), [{ x: 27 * (i - (count - 1) / 2), y: 18 * (i & 1) - 9 } for i in std.range(0, count - 1)]);
    {
      center: between(from, to, 0.5),
      picture: d.stack(std.ceil(reach * std.abs(d.cos(angle))) + 44, std.ceil(reach * std.abs(d.sin(angle))) + 44, [steps + d.rotate(angle)]),
    },
}
