// The lobby's library stays open for the whole run, so popups and games play its sounds too.
local k = import 'kit/kit.libsonnet';
local sound = k.sound, track = sound.track;

local PINS = ['c6', 'd6', 'e6', 'f6', 'g6', 'a6', 'b6', 'c7'];

local firework(pitch, crackle) = sound.effect([
  track('taiko', pitch + '!:4'),
  track('noise', 'c7~c4:6', 0.7),
  track('drums', '.:3 ' + crackle, 0.35, 0.25),
]) + { seconds: 1.4, reverb: 0.8 };

local cheer(pitch, whistle) = sound.effect([track('applause', pitch + ':22'), track('whistle', whistle, 0.18)]) + { seconds: 3.2, reverb: 0.6 };

{
  sounds: {
    button_click_snd: sound.pick,
    mouse_over_game_snd: sound.pop + sound.louder(-9),
    popup_standard_snd: sound.open,
    collect_gifts_loop_snd: sound.effect([
      track('glockenspiel', '(e6 b6 g6 e7 b6 g6)*3 e7 g7 c7+e7:6'),
      track('drums', '(tambourine? . tambourine?)*6', 0.4),
    ], 480) + sound.looping + { level: -2 },
    lobby_firework_0_snd: firework('c3', '(castanets? . sticks?)*4'),
    lobby_firework_1_snd: firework('g2', '(sticks? castanets? . .)*4'),
    lobby_firework_2_snd: firework('e3', '(shaker? castanets?)*6'),
    lobby_crowd_cheers_0_snd: cheer('c4', '.:6 g5~e6:3 e6~a5:4'),
    lobby_crowd_cheers_1_snd: cheer('f4', '.:9 a5~f6:2 . a5~g6:4'),
    lobby_referee: sound.whistle,
  } + {
    ['pin_0' + (i + 1) + '_snd']: sound.effect([track('xylophone', PINS[i]), track('woodblock', 'c6', 0.4)]) + { seconds: 0.18, level: -6, reverb: 0.1 }
    for i in std.range(0, 7)
  },

  music: {
    music_loop_snd: k.music.loop('lounge', 'C6 Am7 Dm7 G7 Em7 A7 Dm7 G7 Fmaj7 Fm Em7 A7 Dm7 G7 C6 G7', |||
      e5 g5 a5 c6:3 a5 g5 | e5:3 c5 e5:2 .:2 | d5 f5 a5 c6:3 a5 f5 | g5:5 .:3 |
      g5 b5 d6 e6:3 d6 b5 | c#6:3 a5 g5:2 e5:2 | f5 a5 c6 a5 f5:2 e5 d5 | g5:4 . g5 a5 b5 |
      c6:3 a5 c6:2 e6:2 | c6:3 ab5 f5:4 | b5:3 g5 b5:2 d6:2 | c#6:3 a5 e5:4 |
      f5 e5 d5 f5 a5:2 c6:2 | b5 a5 g5 f5 d5:2 b4:2 | c5:6 .:2 | .:4 g4 a4 c5 d5
    |||),
    crowd_loop_snd: sound.effect([track('applause', 'c3?:40 d3?:40'), track('seashore', 'g3:80', 0.6)]) + sound.looping + { level: -14, reverb: 0.9 },
  },
}
