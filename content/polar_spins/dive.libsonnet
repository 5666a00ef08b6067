// The opening of the free spins: the penguin dives into one of five holes for the multiplier.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = slot.centreX, PENGUIN = 140, HOLE = { w: 150, h: 84 };
local HOLES = [[X - 270, 420], [X - 140, 520], [X, 420], [X + 140, 520], [X + 270, 420]];

// The game keeps both clips here, and moves the landing's bottom right corner to (-9, 77) from the picked hole's.
local CLIP = { x: 275, y: 36, w: 220, h: 360 };
// Where the penguin stands and where the hole then is, from a clip's centre.
local STAND = { x: X - CLIP.x - CLIP.w / 2, y: 60 };
local WATER = { x: CLIP.w / 2 + 9 - HOLE.w / 2, y: CLIP.h / 2 - 77 - HOLE.h / 2 };

local penguin = ui.icon('penguin', PENGUIN);

local jump = bonus.sequence(CLIP.w, CLIP.h, 14, function(t) [
  local crouch = d.sin(180 * bonus.between(t, 0, 0.4)), flight = bonus.between(t, 0.4, 1);
  penguin + d.stretch(1 + 0.12 * crouch, 1 - 0.2 * crouch) + d.rotate(180 * flight) + d.alpha(1 - bonus.between(t, 0.8, 1))
  + d.at(STAND.x, STAND.y + 13 * crouch - 165 * d.sin(90 * flight)),
]);

local landing = bonus.sequence(CLIP.w, CLIP.h, 18, function(t) [
  local fall = bonus.between(t, 0, 0.55), splash = bonus.between(t, 0.35, 1);
  d.stack(0, 0, [
    d.stack(CLIP.w, 480, [penguin + d.rotate(180) + d.alpha(bonus.between(t, 0, 0.1)) + d.at(0, 260 * fall * fall - 165)])
    + d.clip(d.rect(CLIP.w, 260, '#000') + d.at(0, -116)),
    if splash > 0 then [
      d.circle(16 - 8 * splash, c.blue) + d.alpha(1 - splash * splash)
      + d.at(15 * drop * splash, -(110 - 4 * drop * drop) * d.sin(170 * splash))
      for drop in std.range(-4, 4)
    ],
  ]) + d.at(WATER.x, WATER.y),
]);

local each(make) = d.times(std.length(HOLES), function(i) make(i, HOLES[i][0], HOLES[i][1]));
local hole = theme.hole(HOLE.w, HOLE.h);
// The button is only the mark over the hole, so that the water beneath it moves; its size is the hole's.
local mark = d.over(d.blank(HOLE.w, HOLE.h), ui.word('?', 46, c.gold) + d.glow('#bfefff', 5, 1.2)) + d.untrimmed;
local ripple = theme.ripple(HOLE.w, HOLE.h).frames;
// The penguin shifts from foot to foot while it waits.
local waiting = k.motion.of(penguin, 16, function(t, it) [
  it + d.rotate(4 * d.sin(360 * t)) + d.at(0, -3 * std.abs(d.sin(360 * t))),
]);

{
  opening: {
    type: 'slot_freespin_pick_variable_multiplier',
    children: [s.group('intro', [
      slot.backdrop(theme.rink),
      s.particles(null, X, -60, theme.snowfall, autoplay=true),
      bonus.banner('${polar_spins_pick_hole}', X, color=c.blue),
      each(function(i, x, y) s.image(null, x, y, hole)),
      // Each hole's water ripples in its own time.
      each(function(i, x, y) s.clip(null, x, y, d.frames(ripple[3 * i:] + ripple[:3 * i]), fps=10) + s.untouchable),
      s.group('ice_holes', each(function(i, x, y) s.pictureButton('fs-pick-button-' + i, x, y, mark))),
      s.group('ice_txts', each(function(i, x, y) s.amount('text_' + i, x, y + 6, 120, 64, '', 54))),
      s.group('ice_disabaled_txts', each(function(i, x, y) s.text('text_disabled_' + i, x, y + 10, 110, 44, '', 32, '#8fb8e6', style=null))),
      s.clip('penguinStatic', X, CLIP.y + CLIP.h / 2 + STAND.y, waiting, fps=10) + s.untouchable,
      s.clip('penguinAnimation_1', CLIP.x, CLIP.y, jump, fps=12, loop=false) + s.corner + s.untouchable,
      s.clip('penguinAnimation_2', CLIP.x, CLIP.y, landing, fps=12, loop=false) + s.corner + s.untouchable,
    ])],
  },

  fragment: {
    sounds: { click_button: sound.click, penguim_jump_start: sound.boing, penguim_jump_end: sound.splash, multiplier_reveal: sound.fanfare },
    music: {
      pre_free_spin_loop: k.music.loop('winter', 'G C Am D', 'g5 . d5 . g5 b5 d6:2 | e6 . c6 . g5:4 | a5 . e5 . a5 c6 e6:2 | d6 . a5 . f#5:4') + sound.voiced('clarinet'),
    },
  },
}
