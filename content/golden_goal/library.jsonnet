local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, motion = k.motion, sound = k.sound;

local shirt = d.stack(132, 132, [d.art('t-shirt', 118) + d.tint('#e01830', 0.8) + d.shadow(3, 2), ui.word('10', 38) + d.at(0, 6)]);
local chant(chords, melody) = k.music.loop('samba', chords, melody, 'trumpet', 136);

slot.game({
  name: 'Golden Goal',
  math: import 'math.json',
  colors: theme.colors,
  backdrop: theme.day,
  freespinBackdrop: theme.night,
  character: s.clip(null, 945, 430, motion.shine(ui.icon('trophy', 190), 12), fps=6),
  ambience: [s.particles(null, 387, 180, k.particles.sparkles(1500, 160, c.white, 18))],
  freespinText: '${golden_goal_tripled}',
  fragments: [import 'penalty.libsonnet'],

  symbols: {
    wild: slot.symbol('trophy', slot.both(motion.pulse, motion.shine), 'WILD'),
    stadium: slot.symbol('stadium', slot.both(motion.pulse, motion.twinkle), 'FREE') + { help: '${golden_goal_help_freespins}' },
    ball: slot.symbol('soccer-ball', motion.bounce, 'BONUS') + { help: '${golden_goal_help_penalty}' },
    medal: slot.symbol('1st-place-medal', slot.both(motion.sway, motion.shine)) + { sound: sound.win + sound.voiced('celesta') },
    shirt: slot.symbol(shirt, slot.both(motion.sway, motion.glow)),
    boot: slot.symbol('running-shoe', function(it, count) motion.sway(it, count, 14)),
    gloves: slot.symbol('gloves', motion.shake),
    horn: slot.symbol('megaphone', motion.pulse),
    ace: slot.letter('A', c.red),
    king: slot.letter('K', c.blue),
    queen: slot.letter('Q', c.green),
    jack: slot.letter('J', c.orange),
  },

  voice: 'trumpet',
  spinMusic: [
    chant('G C D G', 'g4:2 b4 d5 . d5 b4:2 | c5:2 e5 g5 . g5 e5:2 | f#5 f#5 . e5 d5:2 a4:2 | g4:6 .:2'),
    chant('C G D G', 'e5:3 e5 g5:2 e5:2 | d5:3 d5 b4:4 | a4 b4 c5 d5 . f#5 a5:2 | g5:6 .:2'),
  ],
  music: chant('G C D G G C D G C G D G C G D G', |||
    d5:2 d5 b4 . g4 b4:2 | e5:2 e5 c5 . g4 c5:2 | d5 e5 f#5 d5 . a4 c5:2 | b4:4 g4:2 .:2 |
    d5:2 d5 b4 . d5 g5:2 | g5:2 e5 c5 . e5 g5:2 | f#5 e5 d5 c5 . a4 f#4:2 | g4:6 .:2 |
    e5:3 e5 g5:4 | d5:3 d5 g5:4 | f#5 f#5 . e5 d5:2 c5:2 | b4 c5 d5:4 .:2 |
    e5:3 g5 c6:4 | b5:3 g5 d5:4 | a5 a5 . g5 f#5:2 a5:2 | g5:6 .:2
  |||),
})
