local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local math = import 'math.json';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, motion = k.motion, sound = k.sound;

slot.game({
  name: 'Lucky Clover',
  math: math,
  colors: theme.colors,
  backdrop: theme.pub,
  freespinBackdrop: theme.meadow,
  character: s.clip(null, 945, 430, motion.sway(theme.leprechaun(200), 12, 3), fps=6),
  freespinText: '${lucky_clover_horseshoes}',
  // Only the lines that a horseshoe stands in get the multiplier.
  multiplierCaption: '${lucky_clover_horseshoe_lines}',
  freespinParticles: k.particles.fall(d.art('shamrock', 48), 1400, 30, 36),
  fragments: [import 'clovers.libsonnet', import 'cellar.libsonnet'],

  symbols: {
    wild: slot.symbol(theme.leprechaun(136), slot.both(motion.bounce, motion.shine), 'WILD'),
    horseshoe: slot.symbol(theme.horseshoe(128), slot.both(motion.sway, motion.glow), 'WILD x' + math.base_game.freespins.game.multiplier)
               + { help: '${lucky_clover_help_horseshoe}' },
    rainbow: slot.symbol('rainbow', slot.both(motion.pulse, motion.twinkle), 'FREE'),
    pot: slot.symbol(theme.pot(132), slot.both(motion.bounce, motion.shine), 'BONUS') + { help: '${lucky_clover_help_pots}' },
    cheese: slot.symbol('cheese-wedge', slot.both(motion.shake, motion.twinkle), 'CELLAR') + { help: '${lucky_clover_help_cellar}' },
    clover: slot.symbol('four-leaf-clover', slot.both(motion.pulse, motion.glow)) + { sound: sound.win + sound.voiced('harp') },
    fiddle: slot.symbol('violin', function(it, count) motion.sway(it, count, 12)) + { sound: sound.win + sound.voiced('fiddle') },
    ale: slot.symbol('beer-mug', motion.shake),
    toadstool: slot.symbol('mushroom', motion.bounce),
    ace: slot.letter('A', c.red),
    king: slot.letter('K', c.blue),
    queen: slot.letter('Q', c.purple),
    jack: slot.letter('J', c.teal),
  },

  voice: 'dulcimer',
  spinMusic: [
    k.music.loop('jig', 'D G A D', 'd5 f#5 a5 a5 f#5 d5 | g5 b5 g5 d5:2 g5 | e5 a5 g5 e5 c#5 e5 | d5:5 .'),
    k.music.loop('jig', 'Bm G A D', 'b4 d5 f#5 b5:2 a5 | g5 f#5 g5 b5 g5 d5 | c#5 e5 a5 g5 f#5 e5 | d5:5 .'),
  ],
  music: k.music.loop('jig', 'D G D A D G A D Bm G D A Bm G A D', |||
    a4 d5 d5 f#5 e5 d5 | b4 d5 d5 g5:2 b5 | a5 f#5 d5 f#5 g5 a5 | e5:3 c#5 b4 a4 |
    a4 d5 d5 f#5 e5 d5 | b4 d5 g5 b5:2 g5 | a5 g5 e5 c#5 d5 e5 | d5:5 . |
    f#5 b5 b5 b5 a5 f#5 | g5 b5 d6 b5:2 g5 | f#5 a5 d6 a5 f#5 d5 | e5:3 e5 f#5 g5 |
    f#5 b5 b5 d6 c#6 b5 | b5 g5 d5 g5 a5 b5 | a5 e5 c#5 a4 c#5 e5 | d5:5 .
  |||),
})
