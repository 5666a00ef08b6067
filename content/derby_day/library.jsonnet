local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local race = import 'race.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, motion = k.motion, sound = k.sound;

slot.game({
  name: 'Derby Day',
  math: import 'math.json',
  colors: theme.colors,
  backdrop: theme.day,
  freespinBackdrop: theme.evening,
  character: s.clip(null, 944, 410, motion.sway(ui.icon('horse-racing', 190) + d.pad(8), angle=4), fps=8),
  freespin: race.freespin,
  freespinText: '${derby_day_race}',

  symbols: {
    wild: slot.symbol('horse-face', slot.both(motion.sway, motion.glow), 'WILD'),
    flag: slot.symbol('chequered-flag', slot.both(motion.sway, motion.twinkle), 'FREE') + { help: '${derby_day_race_help}' },
    wheel: slot.symbol('ferris-wheel', slot.both(motion.pulse, motion.twinkle), 'BONUS') + { help: '${fair_bonus_help}' },
    cup: slot.symbol('trophy', slot.both(motion.bounce, motion.shine), 'BONUS') + { help: '${cup_bonus_help}' },
    jockey: slot.symbol('horse-racing', slot.both(motion.bounce, motion.shine)) + { sound: sound.win + sound.voiced('trumpet') },
    bubbly: slot.symbol('bottle-with-popping-cork', slot.both(motion.shake, motion.twinkle)),
    bonnet: slot.symbol('womans-hat', motion.sway),
    stub: slot.symbol('admission-tickets', motion.shine),
    carrot: slot.symbol('carrot', motion.bounce),
    ace: slot.letter('A', c.red),
    king: slot.letter('K', c.blue),
    queen: slot.letter('Q', c.purple),
    ten: slot.letter('10', c.green),
  },

  voice: 'xylophone',
  spinMusic: [
    k.music.loop('gallop', 'C C G7 C', 'g4 c5 e5 g5 e5:2 c5:2 | e5 e5 g5 e5 c5:4 | d5 d5 f5 d5 b4:2 g4:2 | c5:6 .:2'),
    k.music.loop('gallop', 'C F G7 C', 'e5 e5 e5 g5 c6:2 g5:2 | a5 a5 f5 a5 c6:4 | b5 g5 f5 d5 g5:2 b4:2 | c5:6 .:2'),
  ],
  music: k.music.loop('gallop', 'C C G7 C C F G7 C F C G7 C F C G7 C', |||
    g4 c5 e5 g5 e5:2 c5:2 | e5 e5 g5 e5 c5:4 | d5 d5 f5 d5 b4:2 g4:2 | c5:2 e5:2 g5:4 |
    e5 e5 e5 g5 c6:2 g5:2 | a5 a5 f5 a5 c6:4 | b5 g5 f5 d5 g5:2 b4:2 | c5:6 .:2 |
    a5:3 g5 f5:2 a5:2 | g5:3 f5 e5:4 | d5 e5 f5 d5 b4:2 d5:2 | e5 f5 g5:4 .:2 |
    a5:3 b5 c6:2 a5:2 | g5:3 e5 c5:4 | d5 f5 g5 f5 d5:2 b4:2 | c5:6 .:2
  |||),

  fragments: [race, import 'wheel.libsonnet', import 'cups.libsonnet', { music: { bns_loop: theme.bonusMusic } }],
})
