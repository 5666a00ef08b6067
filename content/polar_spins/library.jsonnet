local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local dive = import 'dive.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, motion = k.motion, sound = k.sound;

// Pale art needs an edge against the icy reels.
local outlined(name) = d.art(name, 114) + d.outline(theme.colors.frame, 2.5) + d.shadow(3, 2);
local snowflake = d.stack(132, 132, [ui.badge(122, c.blue), d.art('snowflake', 98) + d.tint('#fff')]);

slot.game({
  name: 'Polar Spins',
  math: import 'math.json',
  colors: theme.colors,
  backdrop: theme.day,
  freespinBackdrop: theme.night,
  character: s.clip(null, 944, 440, motion.sway(ui.icon('penguin', 190), 12, 4), fps=6),
  ambience: [s.particles(null, slot.centreX, -120, theme.snowfall)],
  freespin: dive.opening,
  freespinText: '${polar_spins_find_multiplier}',

  symbols: {
    wild: slot.symbol(outlined('polar-bear'), slot.both(motion.pulse, motion.shine), 'WILD'),
    flake: slot.symbol(snowflake, slot.both(motion.pulse, motion.twinkle), 'FREE'),
    gift: slot.symbol('wrapped-gift', slot.both(motion.shake, motion.twinkle), 'BONUS') + { help: '${gift_bonus_help}' },
    sc: slot.symbol('ice', slot.both(motion.shake, motion.shine), 'BONUS') + { help: '${ice_bonus_help}' },
    penguin: slot.symbol('penguin', slot.both(motion.sway, motion.glow)) + { sound: sound.win + sound.voiced('glockenspiel') },
    whale: slot.symbol(outlined('spouting-whale'), motion.bounce),
    seal: slot.symbol(outlined('seal'), motion.sway),
    skate: slot.symbol(outlined('ice-skate'), motion.shine),
    cocoa: slot.symbol(outlined('hot-beverage'), motion.pulse),
    ace: slot.letter('A', c.red),
    king: slot.letter('K', c.purple),
    queen: slot.letter('Q', c.green),
    jack: slot.letter('J', c.orange),
  },

  voice: 'celesta',
  spinMusic: [
    k.music.loop('winter', 'G C D G', 'b5 d6 b5 g5 d5:2 g5:2 | e5 g5 c6 . e6:2 c6:2 | d6 c6 a5 . f#5:2 a5:2 | g5:6 .:2', tempo=132),
    k.music.loop('winter', 'G Em D G', 'g5 . b5 . d6:3 b5 | e6 . b5 . g5:4 | f#5 a5 d6 c6 a5:2 f#5:2 | g5:6 .:2', tempo=132),
  ],
  music: k.music.loop('winter', 'G Em C D G Em D G C G Am D C G D G', |||
    d5 g5 b5 . d6:2 b5:2 | e6 d6 b5 . g5:4 | e5 g5 c6 . e6:2 c6:2 | d6 c6 a5 . f#5:4 |
    d5 g5 b5 . d6:2 g6:2 | e6 . b5 . g5:4 | a5 b5 c6 a5 f#5:2 a5:2 | g5:6 .:2 |
    e6:3 d6 c6:2 g5:2 | d6:3 c6 b5:4 | c6 b5 a5 . e5:2 a5:2 | f#5 a5 d6:4 .:2 |
    e6:3 f#6 g6:2 e6:2 | d6:3 b5 g5:4 | a5 b5 c6 a5 d6:2 f#5:2 | g5:6 .:2
  |||),

  fragments: [import 'gifts.libsonnet', import 'blocks.libsonnet', dive.fragment],
})
