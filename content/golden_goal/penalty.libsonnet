// The balls' bonus: one penalty kick.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = 387.5, GROUND = 372, GOAL_W = 660, GOAL_H = 256, BALL = 84, BALL_Y = 556;
// The spots to aim at, from the middle of the goal line.
local SIDE = 250, HIGH = -196, LOW = -42;
local SKIN = '#f0b98a';

local mesh = d.copies(d.rect(1.6, 800, '#ffffffb0'), [{ x: 24 * i, rotate: angle } for i in std.range(-20, 20) for angle in [-45, 45]]);
local posts = d.path('M-330 128V-128H330V128', null);
local goal = d.stack(GOAL_W + 40, GOAL_H + 40, [
  d.rect(GOAL_W, GOAL_H, '#06123ab0'),
  mesh + d.clip(d.rect(GOAL_W, GOAL_H, '#000')),
  d.path('M-330-128L-290-92H290L330-128M-290-92V98M290-92V98M-330 128L-290 98H290L330 128', null) + d.stroke('#ffffffc0', 3),
  posts + d.stroke('#8793a8', 17),
  posts + d.stroke('#fff', 12),
]);
local pitch = theme.evening(d.stack(0, 0, [
  d.path('M-960 0H960M-450 0L-540 84H540L450 0', null) + d.stroke('#ffffffc0', 6),
  d.ellipse(96, 26, '#ffffffd0') + d.at(0, BALL_Y + 32 - GROUND),
  goal + d.at(0, -GOAL_H / 2),
]) + d.at(0, GROUND - 297));

// Limbs hang from their joint, and are turned about it.
local limb(x, y, angle, parts) = d.stack(0, 0, parts) + d.at(x, y) + d.rotate(angle);
local leg(x, angle, socks) = limb(x, 4, angle, [
  d.rect(17, 50, SKIN, 8) + d.at(0, 30),
  d.rect(18, 26, socks, 5) + d.at(0, 52),
  d.rect(25, 28, '#1d2140', 6) + d.at(0, 10),
  d.ellipse(27, 15, '#15151f') + d.at(0, 67),
]);
local arm(x, angle, sleeve, hand) = limb(x, -54, angle, [d.rect(16, 56, sleeve, 8) + d.at(0, 22), hand + d.at(0, 54)]);

// A figure's origin is at its hips. `arms` and `legs` are their angles away from hanging straight.
local keeper(arms, legs) = d.stack(0, 0, [
  [leg(13 * side, -legs * side, '#f04aa8') for side in [-1, 1]],
  d.rect(54, 68, ['#ff6ac1', '#c4208a'], [16, 16, 6, 6]) + d.at(0, -31),
  d.text('1', 34, '#fff') + d.at(0, -28),
  d.art('man', 58) + d.at(0, -86),
  [arm(26 * side, -arms * side, '#f04aa8', d.circle(26, '#fff') + d.stroke('#e5384a', 3)) for side in [-1, 1]],
]);
local STANCE = { x: 0, y: -72, turn: 0, arms: 50, legs: 16 };
local posed(pose, held=null) = d.stack(0, 0, [keeper(pose.arms, pose.legs), held]) + d.at(pose.x, pose.y) + d.rotate(pose.turn);
local blend(from, to, t) = { [key]: from[key] + (to[key] - from[key]) * t for key in std.objectFields(from) };

// Where each dive meets the ball, where it comes to rest, and where the ball is held. Those to the right are mirrored.
local STRETCH = { arms: 176, legs: 6 }, LYING = STRETCH { x: -128, y: -32, turn: -90 }, OVERHEAD = -126;
local DIVES = {
  left_up: { meet: STRETCH { x: -139, y: -137, turn: -62 }, rest: LYING { x: -150 }, hold: OVERHEAD },
  left_down: { meet: LYING { y: LOW }, rest: LYING, hold: OVERHEAD },
  up: { meet: STANCE + STRETCH { y: -100 }, rest: STANCE + STRETCH, hold: OVERHEAD },
  down: { meet: STANCE { y: -40, arms: -6, legs: 66 }, rest: self.meet, hold: 0 },
  center: { meet: STANCE { y: -96, arms: 120, legs: 40 }, rest: STANCE { arms: 120 } },
};
// The ball arrives on this frame.
local MEETING = 7, FRAMES = 12;

local keeperClip(id, frames, fps, loop) = s.clip(id, X, GROUND - 130, frames + d.density(1.25), fps, loop) + s.pivoted + s.untouchable;
local keeperFrame(figure) = d.stack(680, 300, [d.stack(0, 0, [figure]) + d.at(0, 130)]);
local dive(outcome, name) =
  local move = DIVES[std.strReplace(name, 'right', 'left')];
  keeperClip('goalkeeper_' + outcome + '_' + name, d.frames(d.times(FRAMES, function(i) keeperFrame(
    if i < MEETING then posed(blend(STANCE, move.meet, d.sin(90 * i / MEETING)))
    else posed(
      blend(move.meet, move.rest, std.pow((i - MEETING) / (FRAMES - 1 - MEETING), 2)),
      if outcome == 'catch' then d.art('soccer-ball', 52) + d.at(0, move.hold)
    )
  ))), 15, false) + (if std.startsWith(name, 'right') then { scaleX: -1 } else {});
local CORNERS = ['up', 'down', 'left_up', 'left_down', 'right_up', 'right_down'];
local waiting = d.animate(8, function(t) keeperFrame(posed(STANCE { x: 14 * d.sin(360 * t), arms: 58 + 10 * d.cos(720 * t) })));

// Seen from behind. His boot meets the ball after 0.6 s, when the game launches it.
local kicker = bonus.sequence(380, 290, 10, function(t) [
  local run = bonus.between(t, 0, 0.8), stride = 24 * d.sin(540 * run), swing = bonus.between(t, 0.7, 1);
  d.stack(0, 0, [
    leg(-13, 8 + stride, '#fff'),
    leg(13, -8 - stride - 62 * swing, '#fff'),
    [arm(26 * side, -side * (18 + 50 * run), SKIN, d.circle(17, SKIN)) for side in [-1, 1]],
    d.rect(60, 68, ['#ff5a5a', '#c41e32'], [18, 18, 6, 6]) + d.at(0, -31),
    d.text('10', 32, '#fff') + d.at(0, -32),
    d.circle(40, SKIN) + d.at(0, -82),
    d.ellipse(43, 37, ['#6b3f1c', '#3f220d']) + d.at(0, -88),
  ]) + d.scale(1.25) + d.at(-90 + 150 * run, 36 - 20 * run) + d.rotate(-12 * swing),
]) + d.density(1.25);

local sight = d.stack(92, 92, [
  d.circle(72, '#ffffff50') + d.stroke(c.gold, 5) + d.glow(blur=3),
  [d.circle(size, if size == 34 then '#fff' else c.red) for size in [50, 34, 18]],
]);

// The popup follows a save as well as a goal, so its heading does not congratulate.
local finalWhistle = slot.endPopup('penalty_bonus_end', theme.colors, 'soccer-ball', 'bns_win') + {
  children: [s.frame(600, 460, '${golden_goal_penalty_end}', fill=theme.colors.popup, ribbon=theme.colors.ribbon)] + super.children[1:],
};

{
  scenes: [
    s.item('slot_bonus_football', 'penalty_bonus', [
      slot.backdrop(pitch) + s.untouchable,
      bonus.banner('${golden_goal_penalty_hint}', X, 520, c.green),
      keeperClip('goal_keeper_idle', waiting, 8, true),
      [dive('catch', name) for name in CORNERS],
      [dive('fail', name) for name in CORNERS + ['center']],
      s.group('targets', [
        s.pictureButton('spot', X + x, GROUND + y, sight, disabled=sight) { sound: null }
        for y in [HIGH, LOW]
        for x in [-SIDE, 0, SIDE]
      ]),
      s.image('ball', X, BALL_Y, ui.icon('soccer-ball', BALL)) + s.pivoted + s.untouchable,
      s.clip('player', X - 140, 490, kicker, 14, loop=false) + s.untouchable,
      s.amount('prize', X, 440, 720, 100, '', 68) + s.pivoted,
    ]) { introPopup: 'penalty_bonus_intro', endPopup: 'penalty_bonus_end' },
    slot.introPopup('penalty_bonus_intro', theme.colors, 'soccer-ball', '${golden_goal_penalty}'),
    finalWhistle,
  ],
  sounds: {
    bns_select_item: sound.whistle,
    bns_kick: sound.thud,
    bns_goal: sound.play('applause', 'c4+g4:26') + sound.lasting(3.2),
    bns_goal_fail: sound.fail,
    popup_bonus_won_snd: sound.fanfare,
  },
  music: {
    bns_loop: k.music.loop('march', 'Dm Dm Bb A', 'd5:2 d5:2 d5 d5 f5:2 | a5:3 g5 f5:2 d5:2 | f5:2 f5:2 f5 g5 f5 d5 | e5:4 c#5:2 .:2', 'trumpet', 126),
  },
}
