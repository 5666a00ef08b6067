// The picture of each game, and the pages on which they stand.
local catalogue = import 'kit/catalogue.libsonnet';
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, props = k.props, scenery = k.scenery, s = k.scene;

local W = 416, H = 504, EDGE = 18, RADIUS = 40;

local art(name, size, x, y, angle=0) = ui.icon(name, size) + d.at(x, y) + d.rotate(angle);
local ball(color, number, size, x, y, angle=0) = props.ball(size, color, number) + d.shadow(4, 3) + d.at(x, y) + d.rotate(angle);
local sun(color=c.yellow, rays='#ffffff34', y=-60) = d.stack(W, H, [ui.rays(H * 1.5, rays), ui.halo(330, color) + d.alpha(0.75)]) + d.at(0, y);
// Land or water from `top` to the foot of the picture.
local ground(top, fill, seed=1, rise=26, crests=2) =
  scenery.hills(W, H / 2 - top, fill, crests, rise, seed) + d.at(0, (H / 2 + top) / 2);
local glints(places) = [ui.sparkle(place[2]) + d.at(place[0], place[1]) for place in places];

local potOfGold(size) = d.stack(size, size, [d.stack(200, 200, [
  d.copies(d.ellipse(26, 34, '#15151f'), [{ x: -44, y: 78, rotate: 20 }, { x: 44, y: 78, rotate: -20 }]),
  props.coins(150, 4) + d.at(0, -44),
  d.ellipse(170, 116, c.radial(['#6a6a80', '#262633', '#0b0b12'], 0.35, 0.3, 0.75)) + d.at(0, 30),
  d.rect(164, 24, c.black, 12) + d.at(0, -16),
  d.art('four-leaf-clover', 62) + d.at(0, 40),
]) + d.scale(size / 200) + d.shadow(4, 3)]);

local rainbow(size) = d.stack(size, size, [
  local colors = ['#f4443c', '#ff9a1f', '#ffe03d', '#4fd048', '#2f9bf5', '#8b4be0'];
  d.circle(size - 34 * i, null) + d.stroke(colors[i], 18)
  for i in std.range(0, 5)
]);

local GAMES = {
  treasure_isle: { name: 'Treasure Isle', kind: 'SLOTS', fill: c.sky, scene: [
    sun(),
    scenery.cloud(130) + d.at(125, -170),
    d.rect(W, 120, c.sea) + d.at(0, 50),
    art('sailboat', 78, 140, -28),
    ground(55, c.sand, 3),
    art('palm-tree', 190, -122, -4),
    props.coins(104) + d.at(-104, 68),
    art('parrot', 300, 8, -62),
    art('gem-stone', 100, 128, 58, 12),
    glints([[104, 30, 44], [-140, 52, 34]]),
  ] },
  rivizud_bingo: { name: 'Rivizud', kind: 'BINGO', fill: c.jungle, scene: [
    sun('#f4ff8a'),
    [art('palm-tree', 250, x, -70) + d.tone(0.55, 1.2) for x in [-170, 175]],
    ground(60, ['#5cc234', '#1f7a2b'], 5),
    art('herb', 130, -150, -190, 120),
    art('monkey', 290, 4, -62),
    art('banana', 124, -126, 42),
    ball(c.red, 7, 78, 138, -2, 14),
    ball(c.blue, 42, 90, 108, 56, -12),
  ] },
  blackjack: {
    name: 'Blackjack',
    kind: d.row(40, [props.suit(suit, 28, c.gold) + d.shadow(2, 1) for suit in ['spades', 'hearts', 'clubs', 'diamonds']]),
    fill: c.radial(['#1fbf6b', '#0c7a42', '#04301c'], cy=0.36, r=0.8),
    scene: [
      sun('#d8ffb0', '#ffffff1c'),
      [d.circle(size, null) + d.stroke('#ffd54a70', 3) + d.at(0, -220) for size in [560, 590]],
      props.card(164, 230, 'A', 'spades') + d.shadow(6, 5) + d.at(-56, -76) + d.rotate(-14),
      props.card(164, 230, 'K', 'hearts') + d.shadow(6, 5) + d.at(58, -68) + d.rotate(12),
      props.chip(96, c.blue, 25) + d.at(-122, 34),
      props.chip(96, c.red, 5) + d.at(-62, 58),
      props.chip(104, c.black, 100) + d.at(118, 50),
      glints([[146, -176, 50], [-150, -150, 36]]),
    ],
  },
  polar_spins: { name: 'Polar Spins', kind: 'SLOTS', fill: c.ice, scene: [
    scenery.stars(W, 220, 30) + d.at(0, -130),
    d.path('M-220-150Q-120-230-20-160T220-190', null) + d.stroke('#5dffc0b0', 44) + d.blur(16),
    sun('#d8f6ff', '#ffffff22'),
    scenery.mountains(W, 170, ['#8fc4f5', '#3d78c9'], 3) + d.at(0, -10),
    ground(48, ['#ffffff', '#a9dcfa'], 2),
    art('snowflake', 96, -132, -150, 15),
    art('penguin', 290, 0, -58),
    art('snowman-without-snow', 124, -128, 30),
    art('fish', 104, 128, 56, 10),
  ] },
  dorvel_bingo: { name: 'Dorvel', kind: 'BINGO', fill: c.sky, scene: [
    sun(),
    rainbow(430) + d.at(0, 10),
    [scenery.cloud(170) + d.at(x, 6) for x in [-150, 150]],
    ground(40, ['#8fe04a', '#1f8f32'], 7, 34),
    potOfGold(250) + d.at(0, -38),
    ball(c.purple, 21, 84, -132, 50, -14),
    ball(c.orange, 60, 84, 132, 50, 12),
    glints([[-50, -110, 50], [62, -86, 40]]),
  ] },
  derby_day: { name: 'Derby Day', kind: 'SLOTS', fill: c.sky, scene: [
    sun(),
    scenery.cloud(120) + d.at(-130, -120),
    ground(-30, ['#7fd648', '#2c9a33'], 4, 18),
    d.rect(W, 220, ['#d99a55', '#8f5424']) + d.at(0, 150),
    d.rect(W, 8, '#fff') + d.at(0, 4),
    d.copies(d.rect(8, 40, '#fff'), [{ x: 60 * i, y: 22 } for i in std.range(-3, 3)]),
    [d.polygon([[-22, -18], [22, -18], [0, 24]], [c.red, c.gold, c.blue][std.modulo(i + 6, 3)]) + d.at(48 * i, -190 - 1.6 * i * i) + d.rotate(-4 * i) for i in std.range(-4, 4)],
    art('horse-racing', 310, -8, -46),
    art('trophy', 112, 132, 46, 10),
  ] },
  tavorin_lagoon: { name: 'Tavorin Lagoon', kind: 'BINGO', fill: ['#12b5e8', '#b8f6ee', '#b8f6ee'], scene: [
    sun(),
    art('desert-island', 200, 108, -78),
    ground(-4, ['#3fe6d6', '#0a84c4'], 6, 12, 4),
    art('flamingo', 300, -30, -62),
    art('hibiscus', 96, 132, -180, 20),
    art('tropical-fish', 96, -132, 52),
    ball(c.pink, 15, 88, 120, 48, 12),
  ] },
  golden_goal: { name: 'Golden Goal', kind: 'SLOTS', fill: ['#0a1650', '#2a62d8', '#2a62d8'], scene: [
    scenery.bokeh(W, 120, count=40) + d.at(0, -50),
    sun('#ffffff', '#ffffff28'),
    [ui.sparkle(120, '#cfe6ff') + d.at(x, -186) for x in [-140, 140]],
    [d.rect(W, 44, if (i & 1) == 0 then '#3dbb3a' else '#2a9c2f') + d.at(0, 30 + 44 * i) for i in std.range(0, 5)],
    d.rect(W, 5, '#ffffffd0') + d.at(0, 10),
    d.art('goal-net', 350) + d.stretch(1, 0.72) + d.at(0, -72),
    art('trophy', 250, 34, -44, 6),
    art('soccer-ball', 160, -96, 14),
    glints([[96, -126, 56]]),
  ] },
  lucky_clover: { name: 'Lucky Clover', kind: 'SLOTS', fill: ['#06361c', '#149447', '#06361c'], scene: [
    scenery.scatter(W, H, d.art('shamrock', 64), 22, 3, turn=60) + d.alpha(0.25),
    sun(),
    d.rect(W, 200, c.wood) + d.at(0, 160),
    d.rect(W, 10, ['#d99a55', '#7a451c']) + d.at(0, 62),
    art('four-leaf-clover', 270, 0, -84) + d.glow('#fff6a0', 6),
    art('beer-mug', 150, -116, 18),
    potOfGold(146) + d.at(112, 18),
    glints([[118, -166, 48], [-128, -130, 36]]),
  ] },
  tavorin_surf: { name: 'Tavorin Surf', kind: 'BINGO', fill: ['#7a2bd0', '#ff5f8f', '#ffc04d', '#ffc04d'], scene: [
    sun(),
    art('palm-tree', 200, 160, -70) + d.tint('#4a1060', 0.8),
    ground(0, ['#2fd0e8', '#0a56b0'], 8, 16, 4),
    art('water-wave', 250, -98, -34),
    art('woman-surfing', 270, 20, -52),
    ball(c.green, 33, 74, -134, -170, -14),
    ball(c.orange, 9, 86, 134, 56, 14),
  ] },
  haunted_crypt: { name: 'Haunted Crypt', kind: 'SLOTS', fill: ['#0c0428', '#4a1590', '#1f8f6a'], scene: [
    scenery.stars(W, 240, 30, 4) + d.at(0, -120),
    sun('#9dffb0', '#b9ffc418'),
    d.circle(104, ['#fffbe0', '#e8d890']) + d.glow('#fff6c2', 10) + d.at(122, -162),
    art('bat', 84, 116, -160, 14),
    d.art('spider-web', 190) + d.tint('#fff') + d.alpha(0.5) + d.at(-150, -190),
    d.rect(2, 110, '#ffffff90') + d.at(-142, -150),
    art('spider', 70, -142, -84),
    ground(50, ['#2a1358', '#0c0428'], 9),
    art('headstone', 130, -126, 26, -8),
    art('ghost', 260, 2, -52) + d.glow('#9dffb0', 8),
    art('alembic', 120, 126, 36),
  ] },
};

local frame(fill, layers) = ui.bulbFrame(W, H, fill, layers, RADIUS, EDGE);

local tile(game) = frame(game.fill, [
  game.scene,
  d.rect(W, 150, ['#12042e00', '#12042e70']) + d.at(0, 165),
  ui.title(game.name, 70, w=W - 56) + d.at(0, 134),
  (if std.type(game.kind) == 'string' then ui.word(game.kind, 28) else game.kind) + d.at(0, 200),
]);

local comingSoon = frame(c.night, [
  scenery.bokeh(W, H, count=18),
  sun('#ff8ad0', '#ffffff20'),
  [ui.title('?', mark[2]) + d.at(mark[0], mark[1]) + d.rotate(mark[0] / 8) for mark in [[-136, -140, 96], [138, -110, 120], [-140, 20, 70]]],
  art('wrapped-gift', 250, 0, -50, -6),
  glints([[110, 40, 54], [-70, -170, 44], [70, -184, 32]]),
]);

// It covers a whole icon, so that a locked game lies in shadow.
local lock = d.stack(W, H, [
  d.rect(W - 2 * (EDGE + 3), H - 2 * (EDGE + 3), '#160a4a94', RADIUS - EDGE * 0.85) + d.at(0, -1),
  art('locked', 150, 0, -60),
]);

{
  width: W,
  height: H,

  // What a library holds for its icons, which are `scale` times the size above. The names begin with `folder`.
  icons(folder, scale, density):
    assert catalogue.stocked();
    assert catalogue.covers(std.objectFields(GAMES), 'icon', 'GAMES in this file', function(game)
      game.library + ": { name: '" + game.name + "', kind: '" + (if game.type == 'slot' then 'SLOTS' else std.asciiUpper(game.type)) +
      "', fill: ..., scene: [...] }");
    local sized(drawing) = d.stack(W * scale, H * scale, [drawing + d.scale(scale)]) + d.density(density);
    local label(y, h, size) = s.text(null, W * scale / 2, y * scale, (W - 70) * scale, h * scale, '', std.floor(size * scale));
    {
      pictures: { [folder + 'icon_' + game]: sized(tile(GAMES[game])) for game in std.objectFields(GAMES) } + {
        [folder + 'icon_coming_soon']: sized(comingSoon),
        [folder + 'lock']: sized(lock),
      },
      references: {
        icon_coming_soon: s.group(null, [
          s.image(null, 0, 0, folder + 'icon_coming_soon'),
          label(410, 120, 46) { id: 'label', text: '${lobby_coming_soon}' },
        ]),
      },
    },

  // The area for icons of that scale, whose pages are `width` wide and have their icons' centres at the height `middle`.
  area(scale, width, middle):
    local arrow(id, x, glyph) = s.roundButton(id, x, middle, 90 * scale, glyph) + s.tamsel;
    local tipW = 380 * scale, tipH = 64 * scale, tipY = -176 * scale;
    s.group('games_area', [
      s.quad('extent', width / 2, middle + 26 * scale, width + 270 * scale, (H + 56) * scale) + s.hidden,
      s.group('games_pages', []),
      arrow('leftarrow-button', -84 * scale, 'left'),
      arrow('rightarrow-button', width + 84 * scale, 'right'),
      s.pageIndicator('page_indicator', width / 2, middle + (H / 2 + 30) * scale, 0) + {
        // The clear margin makes a dot easier to hit.
        textureOn: d.stack(42 * scale, 42 * scale, [ui.dot(true, 22 * scale) + d.glow(c.yellow, 3 * scale)]),
        textureOff: d.stack(42 * scale, 42 * scale, [ui.dot(false, 20 * scale) + d.stroke('#cdb6ff', 1.5)]),
      },
      s.group('game_tip', [
        s.image(null, 0, tipY, ui.panel(tipW, tipH, c.pink, radius=24 * scale, edge=4 * scale)),
        // One line high, so that a long language shrinks the words rather than leave the number alone below them.
        s.text('text', 0, tipY, tipW - 36 * scale, tipH - 24 * scale, '', std.floor(28 * scale)),
      ]) + s.untouchable,
    ]),
}
