local k = import 'kit/kit.libsonnet';
local tavorin = import 'kit/bingo/tavorin.libsonnet';
local c = k.color, ui = k.ui, s = k.scene;

tavorin.game({
  name: 'tavorin_lagoon',
  math: importstr 'math.json',
  logo: tavorin.logo('LAGOON', ['#e6fffb', '#5ff0e0'], 'hibiscus'),
  backdrop: import 'backdrop.libsonnet',
  panel: ['#0a7f8f', '#06405a'],
  card: ['#14b8ad', '#0a5f7c'],
  daub: ['#a86af0', '#6224c0'],
  emblem: 'tropical-fish',
  bonusIcons: { wheel_bonus: 'hibiscus', match_bonus: 'oyster', collect_bonus: 'coconut' },
  character: s.clip(null, 918, 410, k.motion.sway(ui.icon('flamingo', 250), 12, 4), 12, loop=false) { effect: 'playoften' },
  scenery: [s.particles(null, 387, 340, k.particles.sparkles(1400, 140, '#ffffff', 12), autoplay=true)],
  music: k.music.loop('reggae', 'F Bb F C F Bb C F', 'a4 c5 f5:2 . f5 e5 f5 | d5:3 bb4 d5:2 f5:2 | c5 a4 c5:2 . f5 g5 a5 | g5:6 .:2 | a5 g5 f5:2 . c5 d5 f5 | d5:2 f5:2 bb5:2 a5 g5 | e5 g5 e5 c5 d5:2 e5:2 | f5:6 .:2'),
  parts: [import 'bonus.libsonnet'],
})
