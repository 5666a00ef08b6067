// A bingo game that draws nearly all its balls, so that the jackpot soon falls. It has no bonus games, and has the
// branded bar and extra-ball panel.
local bingo = import 'kit/bingo/bingo.libsonnet';
local k = import 'kit/kit.libsonnet';

local pattern(index, name, bitmask, pay) = { index: index, name: name, bitmask: bitmask, pay: pay, extraball: true };

bingo.game({
  name: 'bingo_jackpot',
  web: true,
  bar: 'tavorin-bingo-button-bar',
  extraball: 'tavorin-extraball',
  preDaubs: true,
  logo: k.ui.title('Jackpot', 50, w=200),
  backdrop: k.scenery.backdrop(1920, 954, k.color.night, density=0.25),
  emblem: 'trophy',
  music: k.music.loop('lounge', 'C G'),
  math: std.parseJson(importstr 'rivizud_bingo/math.json') {
    totalBallsBase: 56,
    totalExtraballs: 4,
    extraballCosts: [0.1, 0.2, 0.3],
    progressiveMaximumBalls: 56,
    patterns: [
      pattern(0, 'Bingo', '111111111111111', 400),
      pattern(1, 'double_line', '111111111100000', 50),
      pattern(2, 'letter_t', '111110010000100', 30),
      pattern(3, 'letter_v', '100010101000100', 20),
      pattern(4, 'line', '111110000000000', 10),
      pattern(5, 'line', '000001111100000', 10),
      pattern(6, 'line', '000000000011111', 10),
    ],
  },
})
