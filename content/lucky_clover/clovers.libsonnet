// The pots' bonus: a pot tells how many horseshoes the player has, and each black cat in the clover costs one.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local rules = (import 'math.json').base_game.bonuses.clovers.game;
local FAILS = rules.additional.max_fails, RUNGS = std.length(rules.multipliers);
local X = slot.centreX, BOARD_X = 262, METER_X = 680, SIGN_Y = 140, POT = 210, CLOVER = 112;

local pot(index, place) = s.group('target_' + (index + 1), [
  s.image(null, 0, -20, ui.burst(240)) + s.untouchable,
  s.image('item', 0, 0, theme.pot(POT)),
  s.clip('movie_clip', 0, 0, k.motion.vanish(theme.pot(POT)) + d.density(1), loop=false),
  s.text('text', 0, 10, 150, 140, '', 110),
], place[0], place[1]);

local firstStage = s.group('stage1', [
  slot.backdrop(theme.pub),
  bonus.banner('${lucky_clover_pick_pot}', color=c.orange),
  s.image(null, X, 310, ui.panel(780, 360, theme.colors.popup, [ui.rays(900, '#ffffff14')], 36)),
  local places = bonus.grid(std.length(FAILS), std.length(FAILS), X, 285, 246, 0);
  s.group('targets', d.times(std.length(FAILS), function(i) pot(i, places[i]))),
  s.paragraph(null, X, 440, 700, 44, '${lucky_clover_pot_holds}', 26),
]);

local leaf = ui.icon('four-leaf-clover', CLOVER);
local clover(place) = s.group(null, [
  s.image('item', 0, 0, leaf),
  s.clip('normal', 0, 0, k.motion.reveal(leaf, k.props.coins(CLOVER * 0.9)), loop=false),
  s.clip('fail', 0, 0, k.motion.reveal(leaf, [ui.halo(CLOVER), ui.icon('black-cat', CLOVER)]), loop=false),
], place[0], place[1]);

local lostHorseshoe = k.motion.reveal(theme.horseshoe(58), [theme.horseshoe(58) + d.grey + d.alpha(0.4), ui.glyph('close', 46, '#ff5a52')]);
local horseshoes(count) =
  local places = bonus.grid(count, count, BOARD_X + 150, SIGN_Y, 62, 0);
  s.group('fails_' + count, d.times(count, function(i) s.clip('fail_' + (i + 1), places[i][0], places[i][1], lostHorseshoe, loop=false)));

// The frame grows as it climbs, and the rungs with it. The last one is the foot, below the lowest prize.
local meter =
  local y(rung) = 100 + 54 * rung, scale(rung) = 1 - 0.55 * rung / RUNGS;
  s.group('prize-meter', [
    s.image(null, METER_X, 356, ui.panel(270, 530, theme.colors.popup, [ui.rays(700, '#ffffff14')], 30)),
    [s.image(null, METER_X, y(rung), ui.tray(240 * scale(rung), 54 * scale(rung), 12)) for rung in std.range(1, RUNGS)],
    s.image('frame', METER_X, y(RUNGS + 1), ui.button(266, 66, c.orange)) + s.pivoted + { scaleX: 0, scaleY: 0 },
    [s.text('prize_' + rung, METER_X, y(rung), 230 * scale(rung), 46, '', std.floor(12 + 22 * scale(rung))) for rung in std.range(1, RUNGS + 1)],
  ]);

local secondStage = s.group('stage2', [
  slot.backdrop(theme.meadow),
  bonus.banner('${lucky_clover_pick_clover}', color=c.orange),
  s.image('holder_fails', BOARD_X, SIGN_Y, ui.panel(540, 96, c.wood)),
  s.paragraph('watch_out_for', BOARD_X - 96, SIGN_Y, 290, 70, '${lucky_clover_watch_out}', 24),
  s.group('sign-fails-container', [horseshoes(count) for count in FAILS]),
  s.image(null, BOARD_X, 408, ui.panel(540, 426, c.wood, [ui.rays(700, '#ffffff14')], 30)),
  s.group('targets', [clover(place) for place in bonus.grid(12, 4, BOARD_X, 406, 124, 130)]),
  meter,
  s.group('char', [s.clip('char-normal', 930, 480, k.motion.bounce(theme.leprechaun(200), 8), loop=false)]) + s.untouchable,
  s.particles('bonus_coin_particle', 0, 0, k.particles.sparkles(16, 16, count=50)),
  s.particles('bonus_fail_particle', 0, 0, k.particles.sparkles(16, 16, '#ff5a52', 50)),
]);

{
  scenes: theme.bonus('slot_bonus_multiple_fails', 'clover_bonus', 'lucky_clover_clovers', theme.pot(150), 'bns_coins_win', [firstStage, secondStage]),
  sounds: {
    pop_intro_snd: sound.bonus,
    popup_credits_won_snd: sound.fanfare,
    bns_select_pot_snd: sound.thud,
    bns_pot_to_number_snd: sound.sparkle,
    bns_select_clover_snd: sound.pick,
    bns_particles_to_horseshoe_snd: sound.miss,
    bns_particles_to_prize_snd: sound.coins,
    bns_prize_up_snd: sound.smallWin,
  },
  music: {
    bns_bar_music_loop_snd: k.music.loop('jig', 'G C G D G C D G', |||
      g5 d5 b4 g4 b4 d5 | e5 c5 e5 g5:2 e5 | d5 b4 d5 g5 a5 b5 | a5:3 f#5 e5 d5 |
      g5 d5 b4 g4 b4 d5 | e5 g5 e5 c6:2 b5 | a5 f#5 d5 d5 e5 f#5 | g5:5 .
    |||, lead='recorder'),
  },
}
