// The sounds of a bingo game. A prize is presented for as long as its sound lasts.
local k = import 'kit/kit.libsonnet';
local layout = import 'layout.libsonnet';
local sound = k.sound;

local KEYS = [0, 2, -3, 4, -1, 5, -5, 3, -2, 1];

// Larger patterns get longer tunes, and each line of the paytable a key of its own.
local prizeSound(theme, line, index) =
  local cells = std.length(layout.cells(line.bitmask));
  (
    if index == 0 then sound.bingo
    else if 'bonus' in line then sound.bonus
    else if cells > 10 then sound.fanfare
    else if cells > 7 then sound.win + sound.voiced(theme.instrument)
    else sound.smallWin + sound.voiced(theme.instrument)
  ) + sound.transposed(KEYS[std.modulo(index, std.length(KEYS))]);

function(theme, math)
  local lines = layout.lines(math), tune(notes, tempo=420) = sound.play(theme.instrument, notes, tempo);
  {
    welcome_snd: tune('c5 e5 g5 e5 g5 c6+e6:5', 300) + sound.lasting(1.4),
    open_card_snd: sound.open,
    close_card_snd: sound.close,
    ball_out_of_tube_snd: sound.ball,
    balls_no_match_snd: sound.daub + sound.louder(-6),
    balls_hit_snd: sound.ding,
    extraball_intro_snd: tune('g4 c5 e5 g5 c6:3') + sound.lasting(0.8),
    extraball_match_snd: sound.pick,
    extraball_no_match_snd: sound.boing,
    extraball_end_snd: sound.card,
    Jackpot_snd: sound.bigWin + sound.transposed(5) + sound.faster(0.8) + sound.lasting(5),
  } + {
    [lines[i].name + '_snd']: prizeSound(theme, lines[i], i)
    for i in std.range(0, std.length(lines) - 1)
  } + (if theme.screen != 'tavorin-bingo-mainscreen' then {} else {
         balls_drawn_snd: sound.ball,
         manual_timer_loop_snd: sound.play('woodblock', 'c6 g5', 120) + sound.looping + { level: -20 },
         manual_timer_end_snd: sound.fail,
       }) + if theme.screen != 'dorvel-mainscreen' then {} else {
    ball_mill_spinning_snd: sound.play('drums', '(claves? castanets? sticks? shaker castanets? claves? shaker sticks?)*2', 560) + sound.looping + { level: -13 },
    coins_snd: sound.coins,
  }
