// A sample sheet of the kit. Look at it with: pellamor-pack tests/content/kit_sampler --picture lobby -o x.png
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, props = k.props, scenery = k.scenery, s = k.scene;

local W = 1264, H = 712;
local labelled(w, h, color, text, size) = ui.button(w, h, color, face=ui.word(text, size, outline='#0008'));
local tile(x, fill, name, kind, hero, left, right) =
  d.over(ui.gameTile(316, 386, fill, name, hero, left, right), ui.word(kind, 20) + d.at(0, 150)) + d.at(x, 319);

local lobby = d.canvas(W, H, [
  scenery.night(W, 620, 175) + d.at(W / 2, 310),
  ui.bar(W, 74) + d.at(W / 2, 37),
  ui.well(228, 46, 22) + d.at(158, 36),
  props.coin(62) + d.at(48, 37),
  ui.word('128,450', 30, c.gold) + d.at(170, 36),
  labelled(156, 58, c.green, 'BUY COINS', 21) + d.at(359, 37),
  ui.title('Pellamor Dorere', 46) + d.at(W / 2, 36),
  ui.well(272, 42) + d.at(1016, 36),
  ui.pill(172, 30) + d.at(971, 36),
  ui.icon('star', 72) + d.at(872, 36),
  ui.roundButton(64, 'menu') + d.at(1214, 37),
  tile(287, c.sky, 'Treasure Isle', 'SLOTS', 'parrot', 'palm-tree', 'gem-stone'),
  tile(632, c.jungle, 'Rivizud', 'BINGO', 'monkey', 'banana', 'pool-8-ball'),
  tile(977, c.ice, 'Polar Spins', 'SLOTS', 'penguin', 'snowflake', 'fish') + d.tint('#1b1040', 0.6),
  ui.icon('locked', 110) + d.at(977, 282),
  ui.roundButton(68, 'left') + d.at(67, 316),
  ui.roundButton(68, 'right') + d.at(1197, 316),
  d.row(26, [ui.dot(i == 0) for i in std.range(0, 3)]) + d.at(W / 2, 540),
  ui.bar(W, 92, 'top') + d.at(W / 2, 666),
  ui.panel(410, 170) + d.at(W / 2, 658),
  d.row(44, [props.coin(36) + d.alpha(if i < 3 then 1 else 0.3) for i in std.range(0, 5)]) + d.at(W / 2, 607),
  labelled(346, 72, c.green, 'COLLECT 1500 COINS', 27) + d.at(W / 2, 668),
  labelled(226, 64, c.blue, 'GIFTS', 24) + d.at(240, 668),
  ui.icon('wrapped-gift', 86) + d.at(158, 655) + d.rotate(-8),
  labelled(226, 64, c.blue, 'INVITE', 24) + d.at(1024, 668),
  ui.icon('love-letter', 80) + d.at(942, 660) + d.rotate(-8),
]);

local GLYPHS = std.split('close plus minus check left right up down menu back help info pause play stop repeat home sound mute', ' ');
local things = d.canvas(W, H, [
  scenery.backdrop(W, H, c.sky, [
    scenery.cloud(200) + d.at(520, -290),
    scenery.mountains(W, 260, ['#7f8fd0', '#4a5aa0']) + d.at(0, 100),
    scenery.hills(W, 180, c.green) + d.at(0, 266),
    scenery.vignette(W, H),
  ]) + d.at(W / 2, H / 2),
  ui.popup(480, 340, layers=[ui.tray(400, 100) + d.at(0, -40), ui.plate(390, 60) + d.at(0, -50)]) + d.at(250, 180),
  d.row(130, [ui.button(124, 56, c.green, state) for state in ['up', 'down', 'disabled']]) + d.at(250, 280),
  props.wheel(320, [10, 250, 'x2', 1000, ui.icon('gem-stone', 56), 50, 75, 500]) + d.at(670, 190),
  props.pointer(60) + d.at(670, 32),
  props.wheel(220, [100 * i for i in std.range(1, 13)]) + d.at(950, 130),
  ui.burst(180) + d.at(1160, 150),
  props.coins(110) + d.at(1160, 150),
  d.row(66, [props.ball(60, c.red, 7), props.ball(60, c.blue, 88), props.chip(64, c.red, 5), props.chip(64, c.black, 100), ui.checkbox(44, true), ui.badge(40)]) + d.at(1050, 300),
  d.row(64, [ui.roundButton(62, name, c.blue) for name in GLYPHS]) + d.at(W / 2, 395),
  d.row(104, [props.card(100, 140, card[0], card[1]) for card in [
    ['A', 'spades'], [3, 'clubs'], [7, 'diamonds'], [10, 'hearts'], ['J', 'clubs'], ['Q', 'hearts'], ['K', 'spades'],
  ]] + [props.cardBack(100, 140)]) + d.at(440, 505),
  ui.title('Big Win', 80) + { arc: 300 } + d.at(1060, 490),
  d.rect(800, 124, c.reel, 8) + d.at(420, 645),
  d.row(130, [
    props.symbol(124, 'pirate-flag', 'WILD'), props.symbol(124, 'crab'), props.letter(124, 'A', c.pink), props.letter(124, 'Q', c.green),
    props.letter(124, 10, c.blue), d.art('crab', 90) + d.tone(hue=200) + d.outline('#fff', 4) + d.glow(),
  ]) + d.at(420, 645),
]);

local MOTIONS = ['pulse', 'shake', 'sway', 'bounce', 'float', 'spin', 'flip', 'shine', 'glow', 'flash', 'twinkle', 'popIn', 'vanish'];
local EMITTERS = [k.particles.coins, k.particles.stars, k.particles.sparkles(), k.particles.confetti(200), k.particles.coinRain(200)];

{
  pictures: { lobby: lobby + d.density(1), things: things + d.density(1) }
            + { ['motion_' + name]: k.motion[name](props.symbol(80, 'crab')) for name in MOTIONS },
  scenes: [
    s.group('main', [
      s.image(null, W / 2, H / 2, scenery.night(W, H)),
      s.popup('sprite', 'popup', 700, 560, 'Daily Bonus', close='close', children=[
        s.heading(null, 350, 130, 560, 70, 'Welcome back!'),
        s.paragraph(null, 350, 195, 560, 60, 'Come back every day: the prize grows with each day in a row.'),
        s.clip('coin', 150, 290, k.motion.flip(props.coin(90))),
        s.counter('prize', 330, 290, 240, 70, 56) + { value: 12500 },
        s.meter('bet', 550, 290, 150, 66, 'TOTAL BET', '100'),
        [s.text(null, 140 + 140 * i, 380, 130, 50, 'Size ' + (14 + 8 * i), 14 + 8 * i) for i in std.range(0, 3)],
        s.checkbox('share', 80, 475),
        s.button('gift', 225, 475, 200, 64, 'GIFTS', c.blue, icon=ui.icon('wrapped-gift', 46)) + s.tamsel,
        s.button('collect', 490, 475, 280, 80, 'COLLECT'),
      ]) + s.at(40, 70),
      s.stretched('panel', 1000, 170, 400, 140, ui.panel(80, 80), 30),
      s.amount(null, 1000, 170, 300, 50, '128,450', 30),
      s.pageIndicator('pages', 950, 260),
      [s.particles(null, 820 + 90 * i, 450, EMITTERS[i], autoplay=true) for i in std.range(0, std.length(EMITTERS) - 1)],
    ]),
  ],
}
