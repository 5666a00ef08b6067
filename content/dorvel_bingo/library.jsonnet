local bingo = import 'kit/bingo/bingo.libsonnet';
local k = import 'kit/kit.libsonnet';
local props = import 'props.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local pot = d.stack(250, 250, [ui.halo(240) + d.at(0, -8), props.pot(250)]);

bingo.game({
  name: 'dorvel_bingo',
  math: importstr 'math.json',
  screen: 'dorvel-mainscreen',
  extraball: 'dorvel-extraball',
  logo: d.stack(204, 96, [
    ui.title('Dorvel', 58, outline='#06341f', w=200) + d.at(0, -16),
    ui.word('BINGO', 27, '#fff', '#06341f') + d.at(0, 27),
    [d.art('shamrock', 34) + d.at(side * 68, 26) + d.rotate(side * 18) for side in [-1, 1]],
  ]),
  backdrop: import 'backdrop.libsonnet',
  panel: ['#0f6b45', '#06341f'],
  card: ['#7a3fd0', '#3a1080'],
  daub: ['#4fd068', '#128038'],
  emblem: 'four-leaf-clover',
  bonusIcons: { pot_bonus: 'money-bag', path_bonus: 'rainbow' },
  character: s.group(null, [
    s.image(null, 918, 424, pot),
    [s.image(null, place[0], place[1], ui.sparkle(54)) { effect: 'blink' } for place in [[878, 384], [930, 346], [966, 402]]],
  ]),
  scenery: [s.particles(null, 387, -60, k.particles.fall(d.art('shamrock', 32), 1400, 14, 22, 60, 10), autoplay=true)],
  instrument: 'harp',
  music: k.music.loop('jig', 'G G C D G Em D G', 'g4 b4 d5 g5:2 d5 | e5 d5 b4 d5:3 | c5 e5 g5 e5:2 c5 | d5 c5 b4 a4:3 | g4 b4 d5 g5:2 d5 | e5 g5 e5 b4:3 | a4 d5 c5 a4:2 f#4 | g4:4 .:2'),
  parts: [import 'bonus.libsonnet'],
})
