// Sound effects as note lists (docs/content.md has the notation), and a stock of ready ones. Every sound is levelled to
// the same loudness; `level` then moves it by decibels.
local INSTRUMENTS = {
  piano: 0, honkyTonk: 3, electricPiano: 4, harpsichord: 6, clavinet: 7,
  celesta: 8, glockenspiel: 9, musicBox: 10, vibraphone: 11, marimba: 12, xylophone: 13, bells: 14, dulcimer: 15,
  organ: 16, rockOrgan: 18, churchOrgan: 19, accordion: 21, harmonica: 22,
  guitar: 24, steelGuitar: 25, jazzGuitar: 26, cleanGuitar: 27, mutedGuitar: 28, rockGuitar: 29,
  uprightBass: 32, bass: 33, slapBass: 36, synthBass: 38,
  violin: 40, cello: 42, tremoloStrings: 44, pizzicato: 45, harp: 46, timpani: 47, strings: 48, choir: 52, voices: 53, orchestraHit: 55,
  trumpet: 56, trombone: 57, tuba: 58, mutedTrumpet: 59, horn: 60, brass: 61,
  sax: 65, tenorSax: 66, oboe: 68, bassoon: 70, clarinet: 71,
  piccolo: 72, flute: 73, recorder: 74, panFlute: 75, bottle: 76, whistle: 78, ocarina: 79,
  square: 80, saw: 81, calliope: 82, pad: 89, crystal: 98,
  sitar: 104, banjo: 105, koto: 107, kalimba: 108, bagpipe: 109, fiddle: 110,
  tinkleBell: 112, agogo: 113, steelDrums: 114, woodblock: 115, taiko: 116, tom: 117, synthDrum: 118, reverseCymbal: 119,
  seashore: 122, bird: 123, applause: 126, gunshot: 127,
  drums: 128, noise: 129,
};
local program(instrument) =
  if std.type(instrument) == 'number' then instrument
  else if instrument in INSTRUMENTS then INSTRUMENTS[instrument]
  else error "unknown instrument '" + instrument + "'";

// `instrument` is a name from above or a General MIDI program (0 to 127). `step` is the beats that one word lasts.
local track(instrument, notes, volume=1, step=0.5, transpose=0, pan=0) =
  { instrument: program(instrument), notes: notes, volume: volume, step: step, transpose: transpose, pan: pan };
// At the tempo 300, one word lasts a tenth of a second.
local effect(tracks, tempo=300) = { tracks: tracks, tempo: tempo };
local short(seconds, level=0) = { seconds: seconds, level: level, reverb: 0.1 };

{
  track: track,
  effect: effect,
  // An effect of one track.
  play(instrument, notes, tempo=300): effect([track(instrument, notes)], tempo),

  // Modifiers.
  transposed(semitones): { transpose: semitones },
  // Gives the first track, which carries the tune, to another instrument.
  voiced(instrument): { local tracks = super.tracks, tracks: [tracks[0] { instrument: program(instrument) }] + tracks[1:] },
  faster(factor): { tempo: super.tempo * factor },
  louder(decibels): { level+: decibels },
  // An exact length, for a sound that times an animation.
  lasting(seconds): { seconds: seconds },
  // What rings past the end is folded onto the start.
  looping: { loop: true },

  // The interface.
  click: effect([track('marimba', 'g5'), track('drums', 'claves', 0.25)]) + short(0.16, -4),
  tick: $.play('woodblock', 'c6') + short(0.07, -3),
  toggle: $.play('marimba', 'e5 a5', 520) + short(0.25, -4),
  pop: $.play('ocarina', 'c5~c6', 450) + short(0.14, -3),
  open: effect([track('harp', 'c5 e5 g5 c6:3'), track('noise', 'c5~c7:4', 0.5)], 600) + short(0.7, -3),
  close: effect([track('harp', 'g5 e5 c5:3'), track('noise', 'c7~c5:4', 0.5)], 600) + short(0.55, -4),
  whoosh: $.play('noise', 'c5~c8:4') + short(0.4, -4),
  denied: $.play('marimba', 'e3+f3 . e3+f3:2', 420) + short(0.5, -2),
  ding: $.play('glockenspiel', 'e6:4') + short(0.9, -3),
  sparkle: $.play('celesta', 'c6 g6 e6 c7 g6 e7 c7:3', 560) + { level: -3, reverb: 0.6 },

  // Winning and losing.
  coin: $.play('glockenspiel', 'b5 e6:4', 440) + short(0.55, -3),
  coins: effect([track('glockenspiel', '(e6 b6 g6 e7 b6 g6)*2 e7:4'), track('drums', '(tambourine? . tambourine?)*4', 0.4)], 520) + { seconds: 1.3, level: -2 },
  counting: $.play('glockenspiel', '(c6 g6 e6 g6)*4', 480) + { loop: true, level: -7 },
  pick: effect([track('vibraphone', 'g5 c6+e6:4'), track('glockenspiel', '. c7:4', 0.4)], 380) + short(0.7),
  smallWin: effect([track('marimba', 'c5 e5 g5 c6:4'), track('glockenspiel', '.:3 e6+g6:4', 0.5), track('pizzicato', 'c4:3 c4+g4:3', 0.7)], 330) + { seconds: 1.1 },
  win: effect([
    track('marimba', 'c5 e5 g5 e5 g5 c6 g5 c6 e6:6'),
    track('brass', '@C:3 @F:3 @G:2 @C!:6', 0.55),
    track('glockenspiel', '.:8 c6 e6 g6 c7:3', 0.5),
    track('drums', 'kick:3 kick:3 snare? snare? kick+splash:6', 0.6),
  ]) + { seconds: 2 },
  bigWin: effect([
    track('trumpet', 'g4 c5 e5 g5:2 e5 g5:6 ab4 c5 eb5 ab5:2 eb5 bb4 d5 f5 bb5:2 f5 c6!:10'),
    track('brass', '@C:6 @C:6 @Ab:6 @Bb:6 @C!:10', 0.6),
    track('timpani', 'c3:6 c3:3 g2:3 ab2:6 bb2:3 bb2 bb2 bb2 c3!:10', 0.8),
    track('glockenspiel', '.:6 c6 e6 g6 c7 g6 e6 .:12 (c6 e6 g6 c7)*2 e7:2', 0.45),
    track('drums', 'crash:6 snare:3 snare:3 crash:6 (snare?)*3 (snare)*3 crash+kick!:10', 0.55),
  ], 320) + { seconds: 4, level: 1 },
  // A full card at bingo: bells and a cheer, unlike the brass of a big win.
  bingo: effect([
    track('xylophone', 'g5 c6 e6 g6:2 e6 g6:2 c7!:8'),
    track('bells', '.:4 c6+e6+g6:4 e6+g6+c7!:8', 0.5),
    track('brass', '@C:4 @F:2 @G:2 @C!:8', 0.45),
    track('drums', 'snare? snare snare snare crash+kick:2 clap clap crash+kick!:8', 0.55),
    track('applause', '.:8 c4:40', 0.45),
  ], 340) + { seconds: 4, level: 1 },
  fanfare: effect([
    track('trumpet', 'g4 g4 g4 c5:3 g4:2 c5 e5:3 g5!:8'),
    track('brass', '.:3 @C:3 @C:3 @G:3 @C!:8', 0.6),
    track('timpani', '.:3 c3:6 g2 g2 g2 c3!:8', 0.8),
    track('drums', '(snare?)*3 snare:6 (snare?)*3 crash:8', 0.5),
  ]) + { seconds: 2.6 },
  levelUp: effect([
    track('harp', 'c4 e4 g4 c5 d4 f#4 a4 d5 e4 g#4 b4 e5 e5+g#5+b5:10'),
    track('brass', '@C:4 @D:4 @E:4 @A!:10', 0.55),
    track('drums', '.:12 crash:10', 0.5),
  ], 400) + { seconds: 2.3 },
  bonus: effect([
    track('xylophone', '(c5 g5)*2 (d5 a5)*2 (e5 b5)*2 (f5 c6)*2 g5+d6:4 c6+e6!:10'),
    track('brass', '@C:4 @Dm:4 @Em:4 @F:4 @G:4 @C!:10', 0.5),
    track('drums', '(snare?)*16 snare:4 crash+kick:10', 0.45),
  ], 460) + { seconds: 2.4 },
  fail: $.play('mutedTrumpet', 'g4:3 f#4:3 f4:3 e4~eb4:7') + { seconds: 1.8, level: -2 },
  miss: $.play('bassoon', 'g3:2 c3~a2:4') + short(0.7, -2),
  applause: $.play('applause', 'c4:20') + { seconds: 2.8, level: -3 },
  drumRoll: $.play('drums', '(snare?)*14 (snare)*10 crash+kick!:10', 560) + { seconds: 2.2, level: -2 },

  // Reels and wheels.
  spin: effect([track('marimba', 'c4 g4 c5 g5'), track('noise', 'c4~c7:5', 0.8)], 640) + short(0.45, -4),
  reels: effect([track('marimba', '(c5 g4? e5? g4?)*4'), track('drums', '(hat?)*16', 0.5)], 440) + { loop: true, level: -11 },
  reelStop: effect([track('woodblock', 'c4'), track('drums', 'kick', 0.9)]) + short(0.18, -2),
  scatter: effect([track('vibraphone', 'c5+g5 e5+c6!:5'), track('drums', 'kick triangle', 0.5)], 400) + short(0.9),
  anticipation: effect([track('tremoloStrings', 'g4+d5~d6:20'), track('timpani', '(g2?)*12 (g2)*8', 0.7)]) + { seconds: 2.1, level: -2 },

  // Cards, chips and balls.
  card: effect([track('noise', 'c7~g8'), track('drums', '.:0.7 rim?', 0.12)]) + short(0.15, -6),
  shuffle: $.play('noise', '(g7~c8 c8~g7?)*7 c6~c8:4', 640) + short(0.9, -6),
  chip: $.play('drums', 'claves+sticks castanets?', 700) + short(0.16, -1),
  chips: $.play('drums', 'claves castanets? sticks claves? castanets sticks? claves?', 620) + short(0.45, -2),
  ball: effect([track('marimba', 'c5'), track('ocarina', 'g4~g5:0.6', 0.35)]) + short(0.14, -6),
  daub: effect([track('pizzicato', 'c5'), track('drums', 'lowconga', 0.7)]) + short(0.22, -3),

  // Things that happen.
  boing: $.play('ocarina', 'c4~c5 g4~g5:2') + short(0.4, -3),
  thud: effect([track('taiko', 'c3!:3'), track('drums', 'kick', 0.8)]) + short(0.5),
  splash: effect([track('noise', 'c8~c5:6'), track('ocarina', '. c5~g5? . e5~c6?', 0.2)]) + short(0.7, -2),
  chirp: $.play('bird', 'c5:3 e5:3') + short(0.8, -4),
  whistle: $.play('drums', 'whistle:2 longwhistle:5') + short(0.8, -4),
  spooky: effect([track('whistle', 'e5~bb5:5 bb5~c#5:8'), track('choir', '@Edim:13', 0.6)]) + { seconds: 1.9, level: -3, reverb: 0.8 },
}
