// The shells' bonus: mounds of sand to dig up, watched by the parrot.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = slot.centreX, BIRD = 200, RESTING = 0.55;
// The game keeps the bird's top left corner here.
local PERCH = { x: 570, y: 31 };

local mound = d.stack(150, 100, [
  d.ellipse(144, 36, '#8a5a1c70') + d.blur(2) + d.at(0, 26),
  d.path('M-66 24 C-50 10 -36 -34 0 -34 C36 -34 50 10 66 24 C40 42 -40 42 -66 24 Z', ['#ffeab0', '#d99a3e']) + d.stroke('#a8681c', 2),
  [d.rect(44, 9, '#d62839', 4) + d.rotate(angle) + d.at(0, 2) for angle in [-38, 38]],
]);

// It loops while the mound is dug; the first frame is the mound at rest.
local digging = d.animate(8, function(t) d.stack(150, 100, [
  mound + d.stretch(1, 1 - 0.16 * d.sin(180 * t)) + d.at(0, 6 * d.sin(180 * t)),
  if t > 0 then [
    local place = d.polar(20 + 46 * t, -70 + 20 * grain);
    d.circle(9 - 5 * t, '#c98a30') + d.at(place[0], place[1] + 14)
    for grain in std.range(0, 7)
  ],
]));

// What is left of a mound once it is dug up: a hollow with its treasure.
local treasure = d.stack(150, 100, [
  d.ellipse(128, 40, ['#a8681c', '#e2b066']) + d.inset(4, 3, '#6b3a1480') + d.at(0, 26),
  ui.halo(110, c.yellow) + d.alpha(0.45) + d.at(0, 10),
  k.props.coins(58) + d.at(-14, 22),
  ui.icon('gem-stone', 34) + d.at(30, 24),
]);

local bird = ui.icon('parrot', BIRD);
local PLACES = bonus.grid(12, 4, X, 443, 184, 110);

{
  scenes: theme.bonus('slot_bonus_orda_plume', 'sand_bonus', 'treasure_isle_sand', 'spiral-shell', 'bns_win', theme.day, [
    bonus.banner('${treasure_isle_sand_hint}', 280, 480, c.red),
    s.image(null, PERCH.x + 55, 190, d.stack(110, 150, [
      d.rect(14, 140, c.wood, 4) + d.at(0, 4),
      d.rect(104, 14, c.wood, 7) + d.at(0, -64),
    ]) + d.shadow(3, 2)),
    s.group('scoreboard', s.meter('collected', 280, 130, 240, 84, '${slot_win}')),
    s.image(null, X, 445, ui.panel(790, 360, ['#c98f3e', '#96601f'], [k.scenery.scatter(770, 340, d.circle(5, '#b9853a60'), 120, 2)], 36, rim=c.wood)),
    s.group('prizes', [s.image(null, place[0], place[1], treasure) + s.hidden for place in PLACES]),
    s.group('targets', [s.clip('mound', place[0], place[1], digging) for place in PLACES]),
    s.image('birdStatic', PERCH.x, PERCH.y, ui.icon('parrot', BIRD * RESTING)) + s.corner,
    s.clip('birdAnimation', PERCH.x, PERCH.y, k.motion.shake(bird, 8, 10)) + s.corner,
    s.particles('particle', 0, 0, k.particles.stars),
  ]),
  sounds: { bns_get_item: sound.coins, bns_get_collect: sound.chirp },
  music: { bns_loop: theme.bonusMusic, bns_sand_fx_loop: theme.surf },
}
