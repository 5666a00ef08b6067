// The jungle bonus: a monkey tells how many snakes are allowed, then every banana found climbs the ladder.
local bingo = import 'kit/bingo/bingo.libsonnet';
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local rules = bonus.rules(import 'math.json', 'jungle_bonus');
local WOOD = ['#6b3d1a', '#3f200c'];

local leaf(length, width, color) = d.stack(0, 0, [
  d.stack(0, 0, [
    d.path('M0 0C34-22 30-74 0-100C-30-74-34-22 0 0Z', c.linear([c.lighter(color, 0.3), c.darker(color, 0.25)], 0)) + d.stroke(c.darker(color, 0.55), 1.5),
    d.path('M0 0V-90', null) + d.stroke(c.darker(color, 0.4), 2),
  ]) + d.stretch(width / 50, length / 100),
]);

// The first stage: a monkey at the foot of each palm.
local palm = d.stack(270, 520, [
  d.ellipse(200, 40, c.radial(['#00200090', '#00200000'])) + d.at(0, 232),
  d.copies(
    d.path('M-25-22H25L19 22Q0 29-19 22Z', c.linear(['#7a431a', '#d9984e', '#6b3a14'], 0)) + d.stroke('#4a250b', 2),
    d.times(10, function(i) { y: 205 - 36 * i, scale: 1.2 - 0.035 * i })
  ),
  d.stack(270, 270, [
    d.around(9, leaf(128, 62, '#1c8a34'), 20),
    d.around(9, leaf(104, 56, '#46b92e')),
    ui.halo(170, '#fff3a0') + d.alpha(0.7),
  ]) + d.shadow() + d.at(0, -128),
]);
local MONKEY = 150, CLIMB = 184;
local monkey = ui.icon('monkey', MONKEY);
local climb = bonus.sequence(190, MONKEY + CLIMB + 40, 24, function(t) [
  local step = std.floor(t * 23 + 0.5);
  monkey + d.at(0, CLIMB / 2 - 8 * step) + d.rotate(if step == 0 || step == 23 then 0 else [0, 10, 0, -10][step & 3]),
]);
local tree(i, x) = s.group('target_' + i, [
  s.image(null, x, 338, palm) + s.untouchable,
  s.image('monkey_static', x, 512, monkey),
  s.clip('pick_fails', x, 512 - CLIMB / 2, climb, 16, loop=false) + s.untouchable,
  s.text('text', x, 200, 190, 104, '', 42) { fontStyle: 'jungle_bonus_fails' },
]);
local trees = std.length(rules.additional.max_fails);
local stage1 = s.group('stage1', [
  s.group('targets', [tree(i, bonus.grid(trees, trees, 387, 0, 262, 0)[i][0]) for i in std.range(0, trees - 1)]),
  bonus.banner('${jungle_bonus_pick_monkey}'),
]);

// The second stage: bushes that part.
local leaves(spread) = d.stack(0, 0, [
  d.around(8, leaf(50, 34, '#1c8a34') + d.at(0, -spread), 22),
  d.around(8, leaf(42, 30, '#5fcf32') + d.at(0, -spread * 0.7)),
]);
local bush = d.stack(108, 108, [leaves(0) + d.shadow(2, 1.5), d.art('hibiscus', 44)]);
local parted(thing, light) = bonus.sequence(128, 128, 12, function(t) [
  local open = bonus.between(t, 0, 0.45);
  [
    ui.halo(116, light) + d.alpha(open * 0.85),
    if open < 1 then leaves(14 * open) + d.alpha(1 - open) + d.rotate(30 * open),
    ui.icon(thing, 92) + d.scale(bonus.spring(bonus.between(t, 0.1, 0.6))) + d.rotate(if t > 0.6 && t < 1 then 9 * d.sin(900 * (t - 0.6)) else 0),
  ],
]);
local banana = parted('banana', c.yellow), snake = parted('snake', '#ff3020');
local places = bonus.grid(15, 5, 510, 410, 106, 118);
local bushes = s.group('targets', [
  s.group('target_' + i, [
    s.clip('normal', 0, 0, banana, 14, loop=false) + s.untouchable,
    s.clip('fail', 0, 0, snake, 14, loop=false) + s.untouchable,
    s.image('front-mopula', 0, 0, bush),
  ], places[i][0], places[i][1])
  for i in std.range(0, std.length(places) - 1)
]);

local strike = bonus.sequence(64, 64, 7, function(t) [
  ui.well(56, 56, 28),
  d.art('snake', 38) + if t == 0 then d.tint('#ffffff') + d.alpha(0.22) else {},
  if t > 0 then ui.glyph('close', 50, '#ff3b30') + d.scale(bonus.spring(t)),
]);
local failSigns = s.group('sign-fails-container', [
  s.group('fails_' + count, [
    s.clip('fail_' + n, 604 + 64 * (n - (count + 1) / 2), 144, strike, loop=false)
    for n in std.range(1, count)
  ])
  for count in rules.additional.max_fails
]);

// The screen moves the sign from y 401 in steps of 31, so the ladder is drawn at that pitch and enlarged.
local LADDER_SCALE = 1.7, RUNGS = std.length(rules.multipliers);
local rungY(rung) = 370 - 31 * rung;
local enlarged(drawing) = drawing + d.scale(LADDER_SCALE);
local sharp = { scaleX: 1 / LADDER_SCALE, scaleY: 1 / LADDER_SCALE };
local ladderImage(id, x, y, drawing) = s.image(id, x, y, enlarged(drawing)) + s.pivoted + sharp;
local ladder = s.group('metter-group', [
  [
    [
      ladderImage(null, 0, rungY(rung), ui.well(92, 27, 13, fill=['#1d0e04', '#3a1c0a']) + { strokeWidth: 1.2 }),
      ladderImage('meter_mopula_green' + rung, 0, rungY(rung), ui.pill(88, 23.5, c.green)),
      s.amount('prize_' + (RUNGS - rung), 4, rungY(rung), 70, 26, '', 18),
    ]
    for rung in std.range(0, RUNGS - 1)
  ],
  ladderImage('metter-sign', -48, 401, ui.icon('monkey-face', 38)),
], 112, 342 - LADDER_SCALE * rungY(4)) { scaleX: LADDER_SCALE, scaleY: LADDER_SCALE };

local stage2 = s.group('stage2', [
  s.image(null, 108, 343, ui.panel(208, 524, WOOD)),
  ladder,
  s.image(null, 510, 144, ui.panel(572, 104, WOOD)),
  s.amount('fails_text', 282, 144, 56, 76, '', 58),
  s.text(null, 388, 144, 150, 44, '${rivizud_bingo_bonus_stage2_label_fail}', 28) + s.left,
  failSigns,
  s.image(null, 510, 408, ui.panel(572, 394, ['#0c4a26', '#062a15'], [ui.rays(800, '#ffffff12')])),
  bushes,
  bonus.banner('${jungle_bonus_find_bananas}'),
]);

{
  scenes: bonus.scenes('rivizud_bonus_multiple_fails', 'jungle_bonus', {
    backdrop: bingo.backdrop(import 'backdrop.libsonnet'),
    icon: 'monkey',
    fill: ['#2f9e3f', '#0a4420'],
  }, [stage1, stage2], label='bns_coins_win'),

  // The screen writes the fails in orange and grey, which need a light outline.
  styles: [{ id: 'jungle_bonus_fails', filters: [
    { type: 'glow_filter', color: '0xffffff', alpha: 1, blurX: 5, blurY: 5, strength: 12 },
    { type: 'glow_filter', color: '0x12300c', alpha: 1, blurX: 3, blurY: 3, strength: 12 },
  ] }],

  sounds: {
    pop_intro_snd: sound.fanfare + sound.voiced('panFlute'),
    bns_monkey_climbing_snd: sound.effect([
      sound.track('marimba', 'c4 e4 d4 f4 e4 g4 f4 a4 g4 b4 a4 c5 b4 d5 c5 c6+e6:5'),
      sound.track('drums', '(bongo lowbongo)*7 conga splash:5', 0.5),
    ]),
    bns_select_normal_snd: sound.pick + sound.voiced('kalimba'),
    bns_select_fail_snd: sound.effect([sound.track('bassoon', '.:2 g3:2 c3~a2:4'), sound.track('noise', 'c8~g8:5', 0.7)]) + sound.lasting(1),
    bns_meter_up_snd: sound.boing + sound.transposed(5),
    popup_credits_won_snd: sound.win + sound.voiced('kalimba'),
  },
  music: {
    bns_music_loop_snd: k.music.loop('jungle', 'Dm Dm C Dm Bb C Dm A', 'd5 . f5 g5 a5:2 f5 . | g5 f5 d5 . d5:4 | c5 . e5 f5 g5:2 e5 . | f5 e5 d5 . a4:4 | bb4 d5 f5 . bb5:2 a5 g5 | c5 e5 g5 . c6:2 g5 e5 | f5 a5 f5 d5 e5 f5 d5:2 | c#5:2 e5:2 a4:2 .:2', tempo=126),
  },
}
