// The first loading screen. It is scaled to the stage's width: a 4:3 stage shows all of it, and the widest phones only
// the band from y = 228 to about 1110, so all that matters lies in that band.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, props = k.props, scenery = k.scenery, s = k.scene;

local W = 1920, H = 1440;

// Things are placed from the middle of the screen, `y` down from its top.
local put(drawing, x, y, angle=0) = drawing + d.at(x, y - H / 2) + d.rotate(angle);
local lifted(drawing) = d.over(drawing, []) + d.shadow(8, 7);

local city = scenery.skyline(W / 1.6, 290) + d.scale(1.6);

local logo = [
  put(ui.halo(1000, '#ff6ac1') + d.stretch(1.7, 0.55) + d.alpha(0.3), 0, 480),
  put(ui.title('Pellamor Dorere', 210), 0, 470),
  [put(ui.sparkle(at[2]), at[0], at[1]) for at in [[-610, 392, 84], [120, 392, 64], [676, 500, 76], [-276, 556, 46]]],
];

local banner = d.over(ui.ribbon(860, 70), ui.word('SLOTS  •  BINGO  •  BLACKJACK', 30, outline='#0008') + d.at(0, -4));

local prizes = [
  put(ui.halo(760) + d.stretch(1.5, 0.6) + d.alpha(0.55), 0, 960),
  put(lifted(props.card(170, 238, 'K', 'hearts')), -470, 885, -22),
  put(lifted(props.card(170, 238, 'A', 'spades')), -365, 870, -4),
  put(lifted(props.ball(170, c.pink, 7)), 385, 905, 10),
  put(lifted(props.ball(140, c.blue, 21)), 500, 950, 18),
  put(props.chip(130, c.red), -515, 975, 12),
  put(props.chip(130, c.teal), -400, 985),
  put(props.coins(300, 3), -215, 952),
  put(props.coins(300, 3), 220, 952),
  put(props.coins(400, 4), 0, 922),
  put(banner + d.scale(1.5), 0, 1042),
];

local flyingCoins = [
  put(props.coin(coin[2]) + d.stretch(coin[3], 1), coin[0], coin[1], coin[4])
  for coin in [
    [-800, 340, 120, 0.8, -25], [-720, 650, 150, 0.9, 20], [-850, 860, 90, 0.6, -35], [-500, 690, 70, 0.7, 40],
    [810, 330, 100, 0.7, 30], [730, 660, 160, 0.85, -18], [850, 880, 96, 0.65, 35], [490, 700, 66, 0.8, -40],
    [-420, 130, 96, 0.7, 25], [380, 110, 110, 0.85, -20],
  ]
];

{
  density: 1,

  pictures: {
    loading_bg: scenery.backdrop(W, H, c.night, [
      put(ui.rays(W * 1.4, '#ffffff16'), 0, 500),
      scenery.bokeh(W / 1.5, H / 1.5, count=48) + d.scale(1.5),
      put(city, 0, H - d.height(city) / 2),
      flyingCoins,
      prizes,
      logo,
    ], density=1),
    download_mobile: ui.button(400, 70, c.blue, face=ui.word('PLAY ON MOBILE', 30)),
    bar_base: d.rect(354, 57, c.well, 28.5) + d.stroke(c.gold, 5),
    bar_inner: ui.pill(334, 39, c.blue),
  },

  scenes: [
    s.group('main', [
      s.image('background', 0, 0, 'loading_bg'),
      s.image('download_mobile', 760, 761, 'download_mobile'),
      s.image('bar_base', 783, 672, 'bar_base'),
      s.image('bar', 793, 681, 'bar_inner') + { mask: { type: 'oblong', width: 334, height: 39, color: '0xfff000' } },
      {
        type: 'textField',
        id: 'progression_text',
        x: 886,
        y: 681,
        width: 142,
        height: 38,
        text: '0%',
        fontName: 'TheBoldFont',
        fontSize: 30,
        fontStyle: 'black_glow',
        color: '0xffffff',
        hAlign: 'center',
        vAlign: 'center',
        autoScale: true,
        touchable: false,
      },
    ]),
  ],
}
