// The ring of pots, and the leprechaun's path to the end of the rainbow.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local props = import 'props.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, scenery = k.scenery, sound = k.sound;

local math = import 'math.json';
local X = 387.5;
local thing(name, size, x, y) = ui.icon(name, size) + d.at(x, y);

// Coins that leap out of a pot, from the bottom of the picture.
local leapingCoins = d.animate(10, function(t) d.stack(200, 150, d.times(7, function(i)
  local age = std.modulo(t + i / 7, 1), reach = [-80, 50, -25, 82, -55, 20, 66][i];
  d.art('coin', 28) + d.at(reach * age, 52 - 420 * age * (1 - age)) + d.stretch(0.65 + 0.35 * d.cos(720 * age), 1) + d.alpha(std.min(1, 6 * (1 - age))))));

// The pots circle on an ellipse of 560 by 380.
local RING_Y = 338;
local glade = bonus.backdrop(['#150a45', '#4a1f9a', '#b45ac8', '#b45ac8'], [
  scenery.stars(1920, 480, 150) + d.at(X, 40),
  ui.halo(380, '#fff6c2') + d.at(-130, 60),
  d.circle(104, ['#fffdf0', '#f3dfa0']) + d.at(-130, 60),
  props.rainbow(1300) + d.alpha(0.45) + d.at(X, 590),
  scenery.hills(1920, 620, ['#1d7a68', '#0d4a40'], 4, 90, 5) + d.at(X, 480),
  [thing('deciduous-tree', p[2], p[0], p[1]) + d.tone(0.6, 1, 40) for p in [[-190, 230, 240], [-400, 260, 280], [960, 220, 230], [1170, 250, 290]]],
  scenery.hills(1920, 520, ['#2c9a48', '#0b4a26'], 3, 60, 2) + d.at(X, 520),
  scenery.scatter(1920, 360, d.art('shamrock', 44), 70, 4, 0.5, 30) + d.alpha(0.7) + d.at(X, 560),
  thing('mushroom', 150, -140, 500),
  thing('mushroom', 90, -40, 560),
  thing('mushroom', 130, 930, 520),
  scenery.vignette(1920, 954, '#0a0228b0') + d.at(X, 297),
  d.stack(0, 0, [
    d.ellipse(640, 460, c.radial(['#1fa055', '#06341f'])) + d.stroke(c.gold, 7) + d.shadow(6, 8),
    ui.rays(700, '#ffffff1c') + d.clip(d.ellipse(626, 446, '#000')),
    d.copies(ui.bulb(7), d.times(48, function(i) { x: 316.5 * d.cos(7.5 * i), y: 226.5 * d.sin(7.5 * i) })),
    d.ellipse(330, 190, ['#7a3fd0', '#3a1080']) + d.stroke(c.gold, 4) + d.shadow(),
    d.art('four-leaf-clover', 130),
  ]) + d.at(X, RING_Y),
]);

local pot = props.pot(170, null);
local potScenes = bonus.scenes('dorvel-bonus-pot', 'pot_bonus', { backdrop: glade, icon: props.pot(140), fill: ['#7a3fd0', '#2a0c66'] }, [
  bonus.banner('${pot_bonus_hint}'),
  s.image('light', 0, 0, ui.burst(330)) + s.pivoted,
  s.clip('coins_animation', 0, -78, leapingCoins),
  s.group('pots', [
    s.group('pot_' + i, [s.image(null, 0, -14, pot), s.amount('label', 0, 26, 108, 46, '', 34) + s.pivoted])
    for i in std.range(0, std.length(bonus.rules(math, 'pot_bonus').pool) - 1)
  ], X, RING_Y) + s.untouchable,
  s.image(null, 786, RING_Y + 10, k.props.pointer(96) + d.rotate(90)),
  s.button('spin-button', X, RING_Y, 220, 88, '${spin}'),
]);

// The screen has the leprechaun start at (426, 538), finish at (560, 245), and stand at (41, 28) of each spot.
local path = bonus.rules(math, 'path_bonus');
local STEPS = [[322, 552], [216, 556], [112, 540], [34, 482], [40, 402], [130, 358], [234, 384], [338, 404], [420, 354], [340, 282], [446, 244]];
assert std.length(path.pool) == std.length(STEPS) + 1 : 'the path needs a spot for every prize but the last';
local trail = [[440, 546]] + STEPS + [[560, 240], [650, 236]];

local meadow = bonus.backdrop(['#1c8fe0', '#8fe0f7', '#fff3c4', '#fff3c4'], [
  ui.halo(560) + d.at(-180, 20),
  [scenery.cloud(p[2]) + d.at(p[0], p[1]) for p in [[-120, 90, 210], [930, 50, 230], [-430, 20, 260], [1220, 110, 200]]],
  props.rainbow(700, 13) + d.clip(d.rect(700, 350, '#000') + d.at(0, -175)) + d.stretch(1, 0.6) + d.alpha(0.9) + d.at(360, 270),
  scenery.hills(1920, 620, ['#8fd98a', '#4fb868'], 4, 60, 5) + d.at(X, 490),
  thing('castle', 170, -150, 170),
  scenery.hills(1920, 600, ['#7fdc50', '#2b9a3c', '#146a2c'], 3, 26, 2) + d.at(X, 496),
  scenery.scatter(1920, 480, d.art('shamrock', 36), 90, 4, 0.5, 30) + d.at(X, 520),
  scenery.scatter(1920, 480, d.art('blossom', 24), 60, 6, 0.6, 30) + d.at(X, 520),
  [thing('deciduous-tree', p[2], p[0], p[1]) for p in [[130, 205, 130], [220, 200, 90], [930, 220, 220], [1150, 260, 260], [-380, 250, 240]]],
  d.line(trail, '#a87a3a', 66) + d.shadow(2, 4, '#00300060'),
  d.line(trail, '#f0d290', 56),
  thing('ewe', 110, -130, 400),
  thing('mushroom', 120, -110, 560),
  thing('mushroom', 140, 920, 540),
  ui.halo(300) + d.at(668, 190),
  scenery.vignette(1920, 954, '#00203060') + d.at(X, 297),
]);

local goldStep = d.stack(100, 70, [
  d.stack(0, 0, [d.ellipse(88, 46, ['#e8940f', '#9a5208']) + d.at(0, 7), d.ellipse(88, 46, c.gold) + d.stroke('#b86a00', 1.2)]) + d.shadow(2, 1.5),
  d.ellipse(68, 32, ['#f0a81c', '#ffe27a']) + d.stroke('#c9800c', 1.2),
]);
local spot(i) = s.group('coin_spot_' + i, [
  s.image(null, 41, 32, goldStep),
  s.text('label', 41, 47, 92, 34, '', 26),
], STEPS[i][0] - 41, STEPS[i][1] - 32);

// His feet are the clips' pivot, 8 above their bottom edge.
local HERO = 116, hero = props.leprechaun(HERO);
local pose(squash, lift=0, alpha=1) = d.stack(130, 240, [
  hero + d.stretch(2 - squash, squash) + d.at(0, 112 - HERO * squash / 2 - lift) + d.alpha(alpha),
  if lift > 0 then d.copies(ui.sparkle(34), [{ x: -26, y: 116 - lift * 0.7 }, { x: 28, y: 116 - lift * 0.4, scale: 0.7 }]),
]);
local JUMP = [pose(0.92), pose(0.82), pose(1.08, 14), pose(1.12, 44), pose(1.12, 76, 0.7), pose(1.1, 100, 0.3)];
local character(id, frames, fps, loop) = s.clip(id, 0, 0, d.frames(frames), fps, loop) { pivotX: 65, pivotY: 232, touchable: false };

local WHEEL_X = 664, WHEEL_Y = 428, WHEEL = 250;
local wheel = k.props.wheel(WHEEL, [ui.word(steps, 38) for steps in path.wheel], [
  if path.wheel[i] == 0 then c.red else [c.blue, c.green, c.purple][std.modulo(i, 3)]
  for i in std.range(0, std.length(path.wheel) - 1)
]);

local pathScenes = bonus.scenes('dorvel-bonus-path', 'path_bonus', { backdrop: meadow, icon: props.leprechaun(140), fill: ['#1fa055', '#06341f'] }, [
  bonus.banner('${path_bonus_hint}'),
  s.image(null, 668, 186, props.pot(180, null)),
  s.amount('final_spot', 668, 229, 116, 48, '', 36),
  s.clip('coins_animation', 668, 118, leapingCoins) + s.untouchable,
  // From the back to the front, so that the leprechaun stands before the spots behind him.
  [spot(i) for i in std.sort(std.range(0, std.length(STEPS) - 1), function(i) STEPS[i][1])],
  s.group('wheel', [s.image(null, 0, 0, wheel)], WHEEL_X, WHEEL_Y),
  s.image(null, WHEEL_X, WHEEL_Y - WHEEL / 2 - 2, k.props.pointer(56)),
  s.roundButton('start-button', WHEEL_X, WHEEL_Y, 72, 'repeat', c.green),
  s.button('spin-button', WHEEL_X, 574, 190, 66, '${spin}'),
  character('character_idle', [pose(squash) for squash in [1, 0.985, 0.96, 0.945, 0.96, 0.985]], 10, true),
  character('character_jump_start', JUMP, 15, false),
  character('character_jump_end', std.reverse(JUMP) + [pose(1)], 15, false),
]);

{
  scenes: potScenes + pathScenes,
  sounds: {
    bns1_prize_snd: sound.win + sound.voiced('harp'),
    bns1_uhuuu2_snd: sound.play('ocarina', 'g4~g5:3 . d5~d6:4') + sound.louder(-3),
    bns1_uhuuu4_snd: sound.play('ocarina', 'b4~b5:3 . g5~g6:5') + sound.louder(-3),
    bns1_pot_spin_1_snd: sound.play('noise', 'c4~c7:40 c7~c4:40') + sound.louder(-12),
    bns1_pot_spin_2_snd: sound.sparkle,
    bns2_collect_snd: sound.fanfare + sound.voiced('fiddle'),
    bns2_wheel_spin_snd: bonus.ticks(40, 4.9),
    bns2_walk_snd: sound.boing,
    bns2_walk_stop_snd: sound.coin,
    bns2_amazing_snd: sound.bigWin,
  },
  music: {
    // As long as the pots turn.
    bns1_music_theme_snd: k.music.loop('jig', 'D G D A D G A D', 'd5 f#5 a5 f#5 d5 f#5 | g5 b5 g5 d5:2 g5 | a5 f#5 d5 a4 d5 f#5 | e5 c#5 a4 e5:3 | d5 f#5 a5 d6:2 a5 | b5 g5 d5 g5:2 b5 | a5 g5 e5 c#5 e5 a5 | d6:6', tempo=160) { loop: false },
    bns2_music_loop_snd: k.music.loop('jig', 'Em D Em D G D Em:0.5 D:0.5 Em', 'e5 g5 b5 b5 a5 g5 | f#5 d5 f#5 a5:3 | e5 g5 b5 e6:2 d6 | a5 f#5 d5 f#5:3 | g5 b5 g5 d5 g5 b5 | a5 f#5 a5 d5:2 f#5 | g5 f#5 e5 f#5 e5 d5 | e5:4 .:2', lead='recorder'),
  },
}
