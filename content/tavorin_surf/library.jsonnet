local k = import 'kit/kit.libsonnet';
local tavorin = import 'kit/bingo/tavorin.libsonnet';
local c = k.color, ui = k.ui, s = k.scene;

tavorin.game({
  name: 'tavorin_surf',
  math: importstr 'math.json',
  logo: tavorin.logo('SURF', ['#ffffff', '#7fd4ff'], 'water-wave'),
  backdrop: import 'backdrop.libsonnet',
  panel: ['#1a4fb0', '#0c2266'],
  card: ['#2387ee', '#123a98'],
  daub: ['#2fd0b0', '#0a7f74'],
  emblem: 'water-wave',
  bonusIcons: { wave_bonus: 'woman-surfing', football_bonus: 'soccer-ball' },
  character: s.clip(null, 918, 440, k.motion.bounce(ui.icon('crab', 190), 10), 12, loop=false) { effect: 'playoften' },
  scenery: [s.particles(null, 387, 350, k.particles.sparkles(1400, 110, '#ffe9a0', 12), autoplay=true)],
  music: k.music.loop('surf', 'E E A E B A E B', 'e4 g#4 b4 e5:2 b4 g#4 b4 | e5:3 d5 b4:4 | a4 c#5 e5 a5:2 e5 c#5 e5 | g#5:3 f#5 e5:4 | f#5 f#5 d#5 b4 f#5:2 .:2 | e5 e5 c#5 a4 e5:2 .:2 | b4 g#4 e4 g#4 b4 c#5 e5:2 | d#5:2 f#5:2 b4:2 .:2'),
  parts: [import 'bonus.libsonnet'],
})
