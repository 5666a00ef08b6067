local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, motion = k.motion, sound = k.sound;

local eerieGlow(it, count=12) = motion.glow(it, count, theme.glow);

slot.game({
  name: 'Haunted Crypt',
  math: import 'math.json',
  colors: theme.colors,
  backdrop: theme.night,
  freespinBackdrop: theme.bloodMoon,
  character: s.clip(null, 944, 400, motion.float(d.stack(200, 220, [d.art('ghost', 160) + d.glow(theme.glow, 7)])), fps=6),
  ambience: [s.particles(null, 387, 420, k.particles.sparkles(1500, 220, theme.glow, 14))],
  freespinText: '${haunted_crypt_more_wilds}',

  symbols: {
    wild: slot.symbol('ghost', slot.both(motion.sway, eerieGlow), 'WILD') + { expands: true, help: '${haunted_crypt_wild_help}' },
    moon: slot.symbol('full-moon', slot.both(motion.pulse, motion.twinkle), 'FREE'),
    tomb: slot.symbol('headstone', slot.both(motion.shake, eerieGlow), 'BONUS') + { help: '${tomb_bonus_help}' },
    potion: slot.symbol('alembic', slot.both(motion.bounce, motion.twinkle), 'BONUS') + { help: '${potion_bonus_help}' },
    vampire: slot.symbol('vampire', slot.both(motion.pulse, motion.shine)) + { sound: sound.win + sound.voiced('churchOrgan') },
    skull: slot.symbol('skull', motion.shake) + { sound: sound.win + sound.voiced('xylophone') },
    pumpkin: slot.symbol('jack-o-lantern', slot.both(motion.bounce, motion.glow)),
    rat: slot.symbol('rat', motion.bounce),
    candle: slot.symbol('candle', motion.glow),
    ace: slot.letter('A', c.pink),
    king: slot.letter('K', c.teal),
    queen: slot.letter('Q', c.green),
    jack: slot.letter('J', c.orange),
  },

  voice: 'harpsichord',
  spinMusic: [
    k.music.loop('spooky', 'Dm Gm A7 Dm', 'd5 f5 a5 . g#5 a5 f5:2 | g5 bb5 d6 . bb5:2 g5:2 | a5 g5 e5 . c#5:2 e5:2 | d5:6 .:2', tempo=124),
    k.music.loop('spooky', 'Dm Bb A7 Dm', 'a5 . a5 f5 d5:2 f5:2 | bb5 . bb5 f5 d5:4 | c#5 e5 g5 bb5 a5:2 c#5:2 | d5:6 .:2', tempo=124),
  ],
  music: k.music.loop('spooky', 'Dm Dm Gm A7 Dm Bb A7 Dm Gm Dm A7 Dm Gm Dm A7 Dm', |||
    d5 . f5 . a5:2 f5:2 | g#5 a5 f5 . d5:4 | g5 . bb5 . d6:2 bb5:2 | a5 g5 e5 . c#5:4 |
    d5 . f5 . a5:2 d6:2 | d6 . bb5 . f5:4 | e5 g5 a5 g5 e5:2 c#5:2 | d5:6 .:2 |
    bb5:3 a5 g5:2 d5:2 | a5:3 g5 f5:4 | e5 f5 g5 . a5:2 c#6:2 | d6 a5 f5:4 .:2 |
    bb5:3 c6 d6:2 bb5:2 | a5:3 f5 d5:4 | c#5 e5 g5 bb5 a5:2 c#5:2 | d5:6 .:2
  |||),

  fragments: [import 'tombs.libsonnet', import 'potions.libsonnet'],
})
