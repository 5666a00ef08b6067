// A ride on a wave, and a penalty against an octopus.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local tavorin = import 'kit/bingo/tavorin.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, scenery = k.scenery, sound = k.sound;

local X = 387.5, PANEL = ['#1a4fb0', '#0c2266'];
local thing(name, size, x, y) = ui.icon(name, size) + d.at(x, y);

local openSea = bonus.backdrop(['#1690e6', '#8fe3f5', '#fff0c4', '#fff0c4'], [
  ui.halo(520) + d.at(930, 70),
  d.circle(120, ['#fffbe0', '#ffd54a']) + d.at(930, 70),
  [scenery.cloud(p[2]) + d.at(p[0], p[1]) for p in [[-170, 20, 200], [560, 160, 150], [1200, 120, 230], [-450, 100, 240]]],
  tavorin.sea(1920, 560, ['#0f7fd0', '#19c3cf'], 2) + d.at(X, 500),
  thing('desert-island', 130, 820, 176),
  thing('sailboat', 70, 1000, 200),
], density=1);

// The tube slides between x -400 and -900: a swell of equal lengths, and the breaker that the surfer comes out of.
local SWELL = 480;
local foam(places) = d.copies(d.circle(40, ['#ffffff', '#d8f6ff']), places);
local SURFACE = 'M-480-244Q-360-200-240-244T0-244T240-244T480-244';
local swell = d.stack(SWELL + 2, 540, [
  d.path(SURFACE + 'V270H-480Z', c.linear([[0, '#5fe8e0'], [0.3, '#14a8dc'], [0.7, '#0a62b8'], [1, '#083c8c']])),
  d.path(SURFACE, null) + d.stroke('#ffffffd0', 7),
  d.copies(d.path('M-60 0Q-30-14 0 0T60 0', null) + d.stroke('#ffffff48', 4), [
    { x: p[0], y: p[1], scale: p[2] }
    for p in [[-140, -160, 0.8], [110, -130, 1], [-40, -60, 1.1], [150, 0, 1.2], [-150, 40, 1.3], [40, 110, 1.4], [-110, 190, 1.5]]
  ]),
]);
local CREST = [[-250, -96], [-205, -138], [-150, -176], [-90, -202], [-25, -216], [40, -216], [100, -200], [150, -170], [186, -128], [200, -84], [186, -48]];
local breaker = d.stack(1000, 540, [
  d.path('M-500 270C-380 110-290-60-180-150S90-240 170-150C210-100 205-50 170-30C150-90 70-110 20-60C-60 30 160 120 500 270Z', c.linear([[0, '#8ff5e6'], [0.35, '#1fb8e0'], [1, '#0a62b8']])),
  [
    d.path(line, null) + d.stroke('#ffffff50', 7)
    for line in ['M-330 130C-240 60-200-60-90-130S80-170 130-120', 'M-220 170C-170 80-140-20-70-80', 'M-90 190C-100 110-90 30-50-30', 'M60 190C10 150-20 100-26 50']
  ],
  foam([{ x: CREST[i][0] + 16 * j, y: CREST[i][1] + d.random(j, i, -12, 14), scale: d.random(j + 4, i, 0.7, 1.1) * (0.7 + i / 14) } for i in std.range(0, 10) for j in [-1, 0, 1]]),
  scenery.scatter(130, 130, d.circle(14, '#ffffffe0'), 26, 3, 0.3) + d.at(226, -40),
]) + d.clip(d.rect(1000, 540, c.linear([[0.62, '#000'], [0.95, '#0000']]))) + d.density(1.25);
local tube = s.group('tube', [
  d.times(6, function(i) s.image(null, SWELL * i, 505, swell + d.density(1.25))),
  s.image(null, 760, 290, breaker),
]);

local SURFER = 190;
local surfer = d.art('woman-surfing', 160) + d.mirror;
local splash(size) = d.copies(d.ellipse(16, 44, ['#fff', '#bfefff']) + d.at(0, -52), d.times(9, function(i) { rotate: 20 * (i - 4), scale: size * (1 - 0.25 * (i & 1)) }));
local wipeout = bonus.sequence(SURFER + 40, SURFER + 40, 14, function(t) [
  local fall = bonus.between(t, 0, 0.5), spray = bonus.between(t, 0.35, 0.85);
  [
    if fall < 1 then surfer + d.rotate(200 * fall) + d.scale(1 - 0.5 * fall) + d.at(0, 60 * fall * (2 * fall - 1)),
    if spray > 0 then d.ellipse(170 * spray, 44 * spray, '#ffffff70') + d.at(0, 62),
    if spray > 0 && spray < 1 then splash(0.7 + 0.8 * spray) + d.alpha(1.3 - spray) + d.at(0, 60),
    if t > 0.7 then d.art('ring-buoy', 86) + d.stretch(1, 0.6) + d.at(0, 54),
    if t > 0.7 then d.art('woman', 70) + d.at(0, 26 + 60 * (1 - t)),
  ],
]);
local rider(id, frames, fps, loop) = s.clip(id, 0, 387, frames, fps, loop) + s.pivoted;

// The screen moves the meter from x 501, by 39 for each trick.
local trickX(count) = 501 + 39 * count;
local waveScenes = bonus.scenes('tavorin-wave-bonus', 'wave_bonus', { backdrop: openSea, icon: 'woman-surfing', fill: ['#1690e6', '#0a2f7a'] }, [
  s.group('wave', [
    tube,
    rider('surfer_idle', k.motion.sway(d.stack(SURFER, SURFER, [surfer]), 12, 5), 12, true),
    rider('surfer_acting', k.motion.twinkle(d.stack(SURFER, SURFER, [surfer + d.glow()]), 6), 12, true),
    rider('surfer_wipeout', wipeout, 12, false),
  ]) + s.untouchable { clipRect: s.rectangle(X - 960, -180, 1920, 954) },
  s.image(null, 598, 54, ui.panel(290, 108, PANEL, [
    ui.well(246, 46, 23) + d.at(0, 14),
    [d.star(30, c.gold) + d.at(trickX(count) - 598, 14) for count in std.range(1, 5)],
  ])),
  s.text(null, 598, 27, 240, 28, '${wave_bonus_tricks}', 20),
  s.image('set-meter', 501, 67, d.stack(50, 50, [ui.badge(44, c.pink), d.art('woman-surfing', 32) + d.mirror])) + s.pivoted,
  s.image(null, 300, 54, ui.panel(290, 108, PANEL, [ui.well(246, 46, 23) + d.at(0, 14), k.props.coin(50) + d.at(-102, 14)])),
  s.text(null, 300, 27, 240, 28, '${bingo_win}', 20),
  s.counter('won_label', 316, 67, 180, 46, 34),
  s.button('goButton', X, 548, 250, 88, '${wave_bonus_go}'),
]);

// The screen flies the ball into a goal of about 250 by 110 around x 457, which is too small for the window. So the
// scene is laid out at that size and enlarged as a whole, and its pictures are drawn that much denser.
local ZOOM = 2, GOAL_X = 457, GROUND_Y = 280, ORIGIN = [X - GOAL_X * ZOOM, 350 - GROUND_Y * ZOOM];
local dense = d.density(3);
local unzoomed(item) = s.group(null, [item], -ORIGIN[0] / ZOOM, -ORIGIN[1] / ZOOM) { scaleX: 1 / ZOOM, scaleY: 1 / ZOOM };

local GOAL_W = 520, GOAL_H = 236;
local mesh = d.copies(d.rect(1.6, 700, '#ffffffb0'), [{ x: 22 * i, rotate: angle } for i in std.range(-18, 18) for angle in [-45, 45]]);
local goal = d.stack(GOAL_W + 40, GOAL_H + 40, [
  d.rect(GOAL_W, GOAL_H, '#06285a50'),
  mesh + d.clip(d.rect(GOAL_W, GOAL_H, '#000')),
  d.path('M-260-118L-224-84H224L260-118M-224-84V92M224-84V92M-260 118L-224 92H224L260 118', null) + d.stroke('#ffffffc0', 3),
  d.path('M-260 122V-118H260V122', null) + d.stroke('#8793a8', 16) + d.shadow(),
  d.path('M-260 122V-118H260V122', null) + d.stroke('#fff', 11),
]);
local pitch = bonus.backdrop(['#1690e6', '#8fe3f5', '#fff0c4', '#fff0c4'], [
  ui.halo(520) + d.at(-60, 20),
  [scenery.cloud(p[2]) + d.at(p[0], p[1]) for p in [[20, 80, 170], [760, 60, 190], [1200, 20, 230], [-450, 60, 240]]],
  tavorin.sea(1920, 180, ['#0f8fd0', '#25d6d0'], 5) + d.at(X, 250),
  tavorin.shore(1920, 540, 5) + d.at(X, 520),
  d.path('M-572 352H1348M50 352L-90 600H865L725 352', null) + d.stroke('#2387eeb0', 6),
  d.ellipse(96, 26, '#b9884070') + d.at(X, 566),
  thing('palm-tree', 480, -200, 150) + d.mirror,
  thing('palm-tree', 480, 1000, 150),
  thing('parrot', 110, 780, 306),
  thing('crab', 90, -110, 430),
  thing('flamingo', 150, -10, 290) + d.mirror,
  thing('turtle', 110, 900, 460),
  goal + d.at(X, 350 - GOAL_H / 2),
  scenery.vignette(1920, 954, '#40200050') + d.at(X, 297),
]);

// Both keepers dive to the left; the screen mirrors them.
local keeper(id, catches) = s.clip(id, GOAL_X, 226, bonus.sequence(270, 120, 7, function(t) [
  local leap = 1 - (1 - t) * (1 - t);
  d.stack(0, 0, [
    d.art('octopus', 78),
    if catches && t > 0.5 then d.art('soccer-ball', 22) + d.at(0, -34),
  ]) + d.at(-74 * leap, 18 + 6 * t - 34 * d.sin(180 * t)) + d.rotate(-60 * leap) + d.shadow(1.5, 1),
]) + dense, 18, loop=false) + s.pivoted;

local kicker = bonus.sequence(170, 130, 6, function(t) [
  d.art('man-running', 100) + d.mirror + d.at(-30 + 52 * bonus.between(t, 0, 0.6), 6 - 12 * d.sin(180 * t)) + d.rotate(-22 * d.sin(180 * t)) + d.shadow(1.5, 1),
]) + dense;

local sight = d.stack(40, 40, [
  d.circle(33, '#ffffff') + d.shadow(1, 0.7),
  [d.circle(size, if size == 21 then '#fff' else c.red) for size in [30, 21, 12]],
]) + dense;
local SPOTS = [[363, 190], [417, 229], [363, 259], [505, 220], [550, 190], [550, 259]];

local football = bonus.scenes('tavorin-football-bonus', 'football_bonus', { backdrop: unzoomed(pitch), icon: 'soccer-ball', fill: ['#14b8ad', '#06405a'] }, [
  unzoomed(s.group(null, bonus.banner('${football_bonus_hint}'))),
  keeper('keeper', false),
  keeper('keeper_block', true),
  s.group('targets', d.times(6, function(i) s.pictureButton('target_' + i, SPOTS[i][0], SPOTS[i][1], sight, disabled=sight) { sound: null })),
  s.image('ball', GOAL_X, 362, ui.icon('soccer-ball', 58) + dense) + s.pivoted,
  s.clip('player', 372, 338, kicker, 15, loop=false),
  s.amount('text', GOAL_X + 36, 326, 140, 66, '', 48),
]);

{
  scenes: waveScenes + [football[0] { x: ORIGIN[0], y: ORIGIN[1], scaleX: ZOOM, scaleY: ZOOM }] + football[1:],
  sounds: tavorin.sounds {
    bns_perfect_snd: sound.play('cleanGuitar', 'e4 g#4 b4 e5 g#5 b5 e6~f#6:6', 420),
    bns_special_snd: sound.whoosh,
    bns_combo_snd: sound.coins,
    bns_claps_snd: sound.applause + sound.lasting(1.6),
    bns_claps2_snd: sound.bigWin,
    bns_fail_snd: sound.effect([sound.track('ocarina', 'c6~c5:5'), sound.track('noise', '.:5 c8~c5:8')]),
    bns_crowd_intro_snd: sound.applause,
    bns_select_snd: sound.pop,
    bns_whistle_snd: sound.whistle,
    bns_kick_snd: sound.thud,
    bns_goal_net_snd: sound.whoosh + sound.transposed(-12),
    bns_crowd_goal_snd: sound.play('applause', 'c4+g4:26') + sound.lasting(3.2),
    bns_popup_snd: sound.open,
  },
  music: {
    bns_loop_snd: k.music.loop('surf', 'Am Am F E Am Am F:0.5 E:0.5 Am', 'a4 a4 c5 e5 a5:2 g5 e5 | a5:2 e5 c5 e5:4 | f5 f5 a5 f5 c5:2 f5:2 | e5 g#5 b5 g#5 e5:4 | a5 g5 e5 d5 c5 d5 e5:2 | c5 b4 a4 c5 e5:4 | f5 e5 c5 a4 g#4 b4 e5:2 | a4:6 .:2', tempo=160),
    // The sea, under the tune.
    bns_loop_2_snd: sound.play('seashore', 'c4:50 g3:50') + sound.looping + { level: -16 },
  },
}
