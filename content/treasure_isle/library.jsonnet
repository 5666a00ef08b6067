local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local wheel = import 'wheel.libsonnet';
local c = k.color, ui = k.ui, s = k.scene, motion = k.motion, sound = k.sound;

slot.game({
  name: 'Treasure Isle',
  math: import 'math.json',
  colors: theme.colors,
  backdrop: theme.day,
  freespinBackdrop: theme.dusk,
  character: s.clip(null, 940, 440, motion.sway(ui.icon('parrot', 190), 12, 3), fps=6),
  ambience: [s.particles(null, 387, 370, k.particles.sparkles(1500, 80, c.white, 14))],
  freespinText: '${treasure_isle_wheel_intro}',
  freespin: wheel.freespin,
  fragments: [wheel, import 'sand.libsonnet', import 'chests.libsonnet'],

  symbols: {
    wild: slot.symbol('pirate-flag', slot.both(motion.sway, motion.shine), 'WILD'),
    map: slot.symbol('world-map', slot.both(motion.pulse, motion.twinkle), 'FREE'),
    shell: slot.symbol('spiral-shell', slot.both(motion.shake, motion.twinkle), 'DIG') + { help: '${treasure_isle_help_sand}' },
    chest: slot.symbol(theme.chest(124), slot.both(motion.bounce, motion.shine), 'BONUS') + { help: '${treasure_isle_help_chests}' },
    parrot: slot.symbol('parrot', slot.both(motion.bounce, motion.glow)) + { sound: sound.win + sound.voiced('flute') },
    gem: slot.symbol('gem-stone', slot.both(motion.shine, motion.twinkle)) + { sound: sound.win + sound.voiced('celesta') },
    anchor: slot.symbol('anchor', function(it, count) motion.sway(it, count, 14)),
    crab: slot.symbol('crab', motion.shake),
    coconut: slot.symbol('coconut', motion.bounce),
    ace: slot.letter('A', c.pink),
    king: slot.letter('K', c.blue),
    queen: slot.letter('Q', c.green),
    jack: slot.letter('J', c.orange),
  },

  voice: 'steelDrums',
  spinMusic: [
    k.music.loop('calypso', 'C F G C', 'e5 g5 . e5 c5:2 e5 g5 | a5 . f5 a5 c6:4 | b5 g5 . d5 f5:2 d5:2 | c5:6 .:2', tempo=132),
    k.music.loop('calypso', 'F C G C', 'a5 c6 . a5 f5:2 a5:2 | g5 . e5 g5 c5:4 | d5 f5 . d5 b4:2 d5:2 | c5:6 .:2', tempo=132),
  ],
  music: k.music.loop('calypso', 'C F G C C F G C F C G C F C G C', |||
    e5 g5 . e5 c5:4 | f5 a5 . f5 c5:4 | d5 g5 . f5 d5:2 b4:2 | c5 e5 g5:4 .:2 |
    e5 g5 . e5 c6:4 | a5 c6 . a5 f5:4 | g5 f5 . d5 b4:2 d5:2 | c5:6 .:2 |
    a5:3 a5 c6:2 a5:2 | g5:3 g5 e5:4 | f5 f5 . f5 d5:2 g5:2 | e5 g5 c6:4 .:2 |
    a5:3 a5 c6:2 d6:2 | e6:3 c6 g5:4 | f5 g5 . b5 d6:2 b5:2 | c6:6 .:2
  |||),
})
