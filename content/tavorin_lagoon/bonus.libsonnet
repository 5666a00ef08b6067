// A wheel on the shore, pearls on the lagoon's bed, and coconuts on the sand.
local bingo = import 'kit/bingo/bingo.libsonnet';
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local tavorin = import 'kit/bingo/tavorin.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, scenery = k.scenery, sound = k.sound;

local math = import 'math.json';
local X = 387.5, PANEL = ['#0a7f8f', '#06405a'];
local thing(name, size, x, y) = ui.icon(name, size) + d.at(x, y);
local lit(drawing) = drawing + d.tone(1.12) + d.glow('#fff6c2', 3.5, 2);

// Slice 0 begins at the top of the wheel.
local SLICES = 10, SLICE = 360 / SLICES, WHEEL = 500, WHEEL_Y = 352;
local wheelScenes = bonus.scenes('tavorin-wheel-bonus', 'wheel_bonus', {
  backdrop: bingo.backdrop(import 'backdrop.libsonnet'),
  icon: k.props.wheel(140, d.times(8, function(i) null)),
  fill: PANEL,
}, [
  s.image(null, X, WHEEL_Y, ui.burst(760, '#ffffff')),
  s.image(null, X, 590, d.stack(400, 110, [
    d.path('M-70-55H70L130 22H-130Z', c.wood) + d.stroke(c.gold, 4),
    ui.panel(330, 44, c.wood, radius=18, edge=3) + d.at(0, 26),
    [thing('hibiscus', 86, side * 150, 6) + d.stretch(side, 1) for side in [-1, 1]],
  ])),
  s.group('wheel', [
    s.image(null, 0, 0, k.props.wheel(WHEEL, d.times(SLICES, function(i) null), [c.pink, c.blue, c.green, c.purple, c.teal])) + s.pivoted { rotation: SLICE / 2 },
    d.times(SLICES, function(i)
      local angle = SLICE * (i + 0.5), place = d.polar(176, angle);
      s.text('wheel_lbl_' + (i + 1), place[0], place[1], 100, 54, '', 42) + s.pivoted { rotation: angle }),
  ], X, WHEEL_Y),
  bonus.banner('${wheel_bonus_hint}'),
  s.image(null, X, WHEEL_Y - WHEEL / 2 + 8, k.props.pointer(80)),
  s.button('spin-button', X, WHEEL_Y, 150, 150, '${spin}', size=38) + {
    [state + 'Texture']: ui.button(150, 150, c.green, state, radius=75)
    for state in ['up', 'down', 'disabled']
  },
]);

// A scallop, hinged at (0, 0).
local valve(fill) = d.stack(0, 0, [
  d.path('M-14 0L-56-34Q-62-54-42-58Q-38-76-17-72Q0-86 17-72Q38-76 42-58Q62-54 56-34L14 0Z', fill) + d.stroke('#7a1a58', 2),
  d.path('M-8-4L-42-57M-3-5L-17-71M3-5L17-71M8-4L42-57', null) + d.stroke('#7a1a5870', 2),
]);
local SHELL = ['#ffe0f0', '#ff8ac4', '#d83c94'], NACRE = ['#f0d8ff', '#a86ad8'];
local clam = d.stack(140, 130, [
  d.stack(0, 0, [d.rect(44, 14, SHELL, 6) + d.stroke('#7a1a58', 2), valve(SHELL)]) + d.shadow(2, 1.5) + d.at(0, 40),
]);
local pearl = d.circle(62, c.radial(['#ffffff', '#e6e2ff', '#9a8fd0'], 0.36, 0.3, 0.8)) + d.glow('#fff', 3);
local clamOpening = bonus.sequence(140, 130, 9, function(t) [
  local flap = 1 - 1.45 * bonus.between(t, 0, 0.6);
  if t == 0 then lit(clam) else [
    valve(NACRE) + d.at(0, 40 - 14 * t),
    valve(if flap > 0 then SHELL else NACRE) + d.stretch(1, flap) + d.at(0, 40 - 14 * t),
    if t > 0.45 then pearl + d.scale(bonus.spring(bonus.between(t, 0.45, 1))) + d.at(0, 2),
  ],
]);
local mound = d.stack(140, 130, [d.ellipse(128, 34, c.radial(['#04305070', '#04305000'])) + d.at(0, 46)]);

local bubble = d.stack(40, 40, [d.circle(36, c.radial([[0.6, '#ffffff10'], '#ffffff90'])), d.ellipse(10, 6, '#fff') + d.at(-7, -9)]);
local seabed = bonus.backdrop(['#2fd6e0', '#0f8fd0', '#0a4a9a', '#0a4a9a'], [
  ui.rays(2200, '#ffffff30', 26) + d.at(X, -320),
  scenery.hills(1920, 600, ['#0c6cb4', '#0a4a9a'], 5, 110, 7) + d.at(X, 420),
  scenery.hills(1920, 640, ['#5fc4c8', '#b8dcb0', '#e8d494'], 3, 50, 4) + d.at(X, 470),
  scenery.scatter(1920, 500, d.circle(6, '#0a5a7a30'), 300, 2) + d.at(X, 500),
  scenery.scatter(1920, 360, bubble, 40, 5, 0.25) + d.at(X, 20),
  thing('coral', 250, -130, 470),
  thing('coral', 200, 930, 500) + d.tone(1, 1, 60),
  thing('coral', 260, 1200, 420),
  thing('coral', 200, -420, 400) + d.tone(1, 1, -70),
  thing('tropical-fish', 120, -140, 130) + d.mirror,
  thing('tropical-fish', 70, -60, 220) + d.mirror,
  thing('turtle', 170, 930, 150),
  thing('jellyfish', 100, 900, 320),
  scenery.vignette(1920, 954, '#00184080') + d.at(X, 297),
]);

local match = bonus.rules(math, 'match_bonus');
local prizes = std.length(match.pool) / match.matches;
local matchRow(i, y) =
  local markX(n) = 100 + 50 * (n - 1);
  [
    s.image(null, 100, y, ui.tray(178, 112)),
    s.text('lbl_match_' + i, 100, y - 25, 164, 50, '', 40),
    d.times(match.matches, function(n) [
      s.image(null, markX(n), y + 25, ui.well(42, 42, 21)),
      s.image('m_' + i + '_' + n, markX(n), y + 25, pearl + d.scale(0.56)),
    ]),
  ];
local targets(places, ground, closed, opening) = s.group('targetList', [
  tavorin.target('target_' + i, places[i][0], places[i][1], ground, closed, opening)
  for i in std.range(0, std.length(places) - 1)
]);
local matchScenes = bonus.scenes('tavorin-match-bonus', 'match_bonus', { backdrop: seabed, icon: clamOpening.frames[8], fill: ['#1690e6', '#0a2f7a'] }, [
  s.particles(null, X, 700, k.particles.fall(bubble, 1400, 18, 26, 90, 9) + { emitter+: { angle: 270, rotationStartVariance: 0, rotationEndVariance: 0 } }, autoplay=true),
  bonus.banner('${match_bonus_hint}'),
  s.group('matchMarker', [
    s.image(null, 100, 346, ui.panel(214, 120 * prizes + 32, PANEL)),
    d.times(prizes, function(i) matchRow(i, 345 + 120 * (i - (prizes - 1) / 2))),
  ]),
  targets(bonus.grid(std.length(match.pool), 4, 510, 368, 142, 146), mound, clam, clamOpening),
]);

local husk = d.circle(96, c.radial(['#b9783a', '#7a431a', '#43220b'], 0.36, 0.3, 0.8));
local coconut = d.stack(140, 130, [
  d.stack(96, 96, [
    husk,
    scenery.scatter(96, 96, d.rect(2, 14, '#e0a86860', 1), 60, 3, 0.5, 25) + d.clip(husk),
    d.copies(d.ellipse(13, 15, '#2a1405'), [{ x: -17, y: -18 }, { x: 5, y: -24 }, { x: -2, y: -3 }]),
  ]) + d.outline('#2a1405', 1.5),
]);
local coconutOpening = bonus.sequence(140, 130, 9, function(t) [
  local apart = bonus.between(t, 0.25, 0.8);
  if t == 0 then lit(coconut)
  else if t <= 0.25 then coconut + d.rotate(if t < 0.2 then -12 else 12)
  else [
    ui.halo(128) + d.alpha(apart),
    [d.art('coconut', 84 - 22 * apart) + d.at(side * 34 * apart, 30 * apart) + d.stretch(side, 1) for side in [-1, 1]],
  ],
]);
local hollow = d.stack(140, 130, [d.ellipse(124, 36, c.radial(['#7a4a1080', '#7a4a1000'])) + d.at(0, 44)]);

local beach = bonus.backdrop(['#1690e6', '#bff0f7', '#fff0c4', '#fff0c4', '#fff0c4'], [
  [scenery.cloud(p[2]) + d.at(p[0], p[1]) for p in [[40, -30, 170], [760, -20, 190], [-380, -60, 220]]],
  tavorin.sea(1920, 200, ['#0f9fd0', '#25d6d0', '#b6f7e2'], 4) + d.at(X, 140),
  tavorin.shore(1920, 640, 6) + d.at(X, 470),
  thing('palm-tree', 520, -180, 190) + d.mirror,
  thing('palm-tree', 540, 980, 180),
  [d.ellipse(230, 56, ['#f6dc98', '#eecb80']) + d.at(x, 424) for x in [-266, 1070]],
  thing('crab', 120, -90, 540),
  thing('tropical-drink', 130, 880, 520),
  thing('spiral-shell', 70, 980, 590),
  thing('flamingo', 220, -430, 470),
  scenery.vignette(1920, 954, '#40200050') + d.at(X, 297),
]);

local collectScenes = bonus.scenes('tavorin-collect-bonus', 'collect_bonus', { backdrop: beach, icon: 'coconut', fill: ['#ff9a3c', '#b8400a'] }, [
  bonus.banner('${collect_bonus_hint}'),
  s.image(null, X, 130, ui.panel(360, 96, PANEL, [ui.well(210, 60, 26) + d.at(56, 0), k.props.coin(56) + d.at(-34, 0)])),
  s.text(null, X - 116, 129, 96, 40, '${collect_bonus_total}', 24),
  s.amount('totalWonText', X + 76, 129, 150, 56, '0', 42),
  targets(bonus.grid(std.length(bonus.rules(math, 'collect_bonus').pool), 4, X, 404, 176, 134), hollow, coconut, coconutOpening),
]);


{
  scenes: wheelScenes + matchScenes + collectScenes,
  sounds: tavorin.sounds {
    bns_wheel_snd: bonus.ticks(44, 5),
    bns_get_item_snd: sound.pick,
    bns_get_match_snd: sound.fanfare + sound.voiced('steelDrums'),
    bns1_prize_snd: sound.smallWin + sound.voiced('steelDrums'),
    bns_get_credits_snd: sound.effect([sound.track('glockenspiel', '. b5 e6 b6:4'), sound.track('woodblock', 'c4', 0.9)]) + sound.lasting(0.8),
    bns_get_collect_snd: sound.coins,
  },
  music: {
    bns_loop_snd: k.music.loop('calypso', 'C F G C Am F G C', 'g5 e5 . g5 c6:2 g5 . | a5 f5 . a5 c6:2 a5 . | b5 g5 . d5 g5 a5 b5 . | c6:2 g5:2 e5:4 | e5 a5 . e5 c5:2 e5 . | f5 a5 . c6 a5:2 f5 . | d5 g5 . b5 a5 g5 f5 d5 | c5:6 .:2'),
    // Bubbles, over the tune.
    // Calls over the surf, which fills the pauses between them and the seam.
    bns_loop_2_snd: sound.effect([
      sound.track('ocarina', 'c5~g5? .:6 e5~c6? g5~e6? .:11 d5~a5? .:8 g4~e5? .:10'),
      sound.track('seashore', 'c4:40'),
    ]) + sound.looping + { level: -20, reverb: 0.8 },
  },
}
