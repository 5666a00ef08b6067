// What the island map and the popups behind it share: a lagoon in a gold frame, paper rows and the power-ups' pictures.
local k = import 'kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

// The code fixes small type and small pictures for these popups, so they are laid out small and shown this much larger.
local ZOOM = 1.42;
local W = 660, H = 480;
local LAGOON = ['#0a4f9e', '#0d93c9', '#2fd3cf'];
local BROWN = '#5c3112';

// A bingo card of three by five; `isDaubed(column, row)` says which cells are marked.
local card(color, isDaubed) = d.stack(100, 100, [
  d.rect(92, 66, c.shades(color), 9) + d.stroke(c.gold, 3) + d.shadow(2, 1.5),
  [
    d.stack(15, 17, [d.rect(14.5, 16.5, c.paper, 3), if isDaubed(column, row) then d.circle(12, c.shades(c.red))])
    + d.at(16.4 * (column - 2), 18.4 * (row - 1))
    for row in std.range(0, 2)
    for column in std.range(0, 4)
  ],
]) + d.rotate(-7);
local balls(color, numbers) = d.stack(100, 100, [
  k.props.ball(52, color, numbers[i]) + d.shadow(2, 1.2) + d.at([0, -22, 22][i], [-20, 19, 19][i])
  for i in std.range(0, 2)
]);

// By the items' underscored names, each in a box of 100.
local POWER_UPS = {
  four_corners: card(c.blue, function(column, row) (column == 0 || column == 4) && row != 1),
  one_card: card(c.purple, function(column, row) true),
  odd_numbers: balls(c.orange, [1, 3, 5]),
  even_numbers: balls(c.green, [2, 4, 6]),
  all_sevens: balls(c.red, [7, 17, 27]),
  ball: d.stack(100, 100, [k.props.ball(84, c.pink) + d.shadow(2, 1.5), d.star(44, c.gold) + d.stroke('#b86a00', 1.5)]),
  ball_pexmill: d.stack(100, 100, [k.props.ball(84, c.teal, '+1') + d.shadow(2, 1.5)]),
  free_play: ui.icon('admission-tickets', 100),
};

// `shells` lie in the corners of its beach.
local lagoon(w, h, shells=true) = ui.popup(w, h, LAGOON, c.orange, [
  k.scenery.hills(w, 120, '#ffffff70', 4, 26, seed=3) + d.at(0, h / 2 - 76),
  k.scenery.hills(w, 110, c.sand, 4, 26, seed=3) + d.at(0, h / 2 - 72),
  [
    d.stack(w, h, [
      d.art('palm-tree', 250) + d.at(70 - w / 2, 120 - h / 2) + d.rotate(52) + d.tint('#06406b', 0.85) + d.alpha(0.5),
      if shells then ui.icon(side[1], 66) + d.at(62 - w / 2, h / 2 - 68),
    ]) + d.stretch(side[0], 1)
    for side in [[1, 'hibiscus'], [-1, 'spiral-shell']]
  ],
]);

{
  w: W,
  h: H,
  brown: BROWN,
  lagoon: lagoon,

  // The keys that each of these libraries has.
  library: {
    density: 2.15,
    sounds: { open_popup_snd: sound.play('steelDrums', 'g4 c5 e5 g5:3', 420) + sound.louder(-4) },
  },

  // The scene "main", w by h. `close` is the id of its close button.
  popup(type, heading, close, children): s.item(type, 'main', [
    s.image('background', W / 2, H / 2, lagoon(W * ZOOM, H * ZOOM) + d.scale(1 / ZOOM)),
    s.text('title', W / 2, 26, 290, 42, heading, 28, font='title'),
    if close != null then s.closeButton(close, W - 24, 42, 46),
    children,
  ]) { pivotX: W / 2, pivotY: H / 2 },

  tray(x, y, w, h): s.stretched(null, x, y, w, h, ui.tray(40, 40, 12, '#04294fa0'), 16),
  paper(w, h, color=c.paper): ui.plate(w, h, color, 10),
  // Dark writing, for paper and sand.
  writing(id, x, y, w, h, text, size, font='round'): s.text(id, x, y, w, h, text, size, BROWN, font, null),

  // Pictures named `prefix` and each item's name.
  powerUps(prefix, size): {
    [prefix + name]: d.stack(size, size, [POWER_UPS[name] + d.scale(size / 100)])
    for name in std.objectFields(POWER_UPS)
  },

  // An empty place in an inventory, which a cell covers.
  place(size): d.rect(size - 12, size - 12, '#ffffff14', size * 0.15) + d.stroke('#ffffff40', 1.5) + { dash: [6, 5] },
  // The pictures that a list of `inventory` needs.
  inventoryPictures(size): $.powerUps('items/', size * 0.74) + {
    'items/pu_frame01': ui.panel(size, size, c.paper, radius=size * 0.18, edge=2, rim='#d9b56a'),
    'items/pu_frame02': ui.panel(size, size, c.green, [ui.burst(size * 1.5)], size * 0.18, 4),
  },
  // The power-ups that the player owns, in cells of `size`.
  inventory(x, y, w, h, size): s.list('powerup_list', x, y, w, h, 2, tiled=true) {
    inventoryItemRenderer: { width: size, height: size, children: [
      s.image('frame', 0, 0, 'items/pu_frame01'),
      s.image('powerup', size * 0.13, size * 0.08, 'items/ball'),
      s.image(null, size - 22, size - 16, ui.well(36, 22, 11)),
      s.text('quantity', size - 22, size - 16, 30, 20, '', 14, style=null),
    ] },
  },
}
