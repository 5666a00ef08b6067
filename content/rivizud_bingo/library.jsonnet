local bingo = import 'kit/bingo/bingo.libsonnet';
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

bingo.game({
  name: 'rivizud_bingo',
  math: importstr 'math.json',
  logo: d.stack(204, 96, [
    ui.title('Rivizud', 54, outline='#2a1405', w=200) + d.at(0, -16),
    ui.word('BINGO', 27, ['#f2ffb0', '#8fe03a'], '#12300c') + d.at(0, 27),
    [d.art('banana', 34) + d.at(side * 68, 26) + d.stretch(-side, 1) for side in [-1, 1]],
  ]),
  backdrop: import 'backdrop.libsonnet',
  panel: ['#6b3d1a', '#3f200c'],
  card: ['#2f9e3f', '#0d5a2a'],
  daub: ['#4fb8ff', '#1668d8'],
  emblem: 'monkey-face',
  character: s.clip(null, 918, 420, k.motion.sway(ui.icon('monkey', 240), 12, 4), 12, loop=false) { effect: 'playoften' },
  scenery: [
    s.clip(null, -130, 196, k.motion.bounce(ui.icon('parrot', 130) + d.mirror, 8), 12, loop=false) { effect: 'playoften' },
    s.particles(null, 387, 330, k.particles.sparkles(1300, 420, '#eaff7a', 16), autoplay=true),
  ],
  instrument: 'kalimba',
  music: k.music.loop('jungle', 'Am Am G Am F G Am Am', 'a4 c5 e5 . e5 d5 c5 . | a4:2 . g4 a4:4 | g4 b4 d5 . d5 c5 b4 . | e5:2 c5:2 a4:4 | f5 . e5 c5 a4:2 c5:2 | d5 . b4 g4 b4:2 d5:2 | e5 g5 e5 d5 c5:2 b4:2 | a4:6 .:2'),
  parts: [import 'bonus.libsonnet'],
})
