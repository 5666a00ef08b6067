// Where things are on a bingo screen, which is 775 by 530: the paytable on top, the tube below, two cards on each side
// and a column between them.
local d = import 'kit/draw.libsonnet';
local s = import 'kit/scene.libsonnet';

{
  width: 775,
  height: 530,
  middle: 387.5,
  columnWidth: 202,
  logoY: 130,
  jackpotY: 204,
  millY: 322,
  tubeY: 483,

  // A picture of 1920 by 954, which reaches every edge of every window.
  backdrop(picture): s.image('backdrop', $.middle, 297, picture) + { coversStage: true },

  // The paytable's lines: consecutive patterns of one name share one.
  lines(math):
    local all = math.patterns, count = std.length(all);
    local starts = [i for i in std.range(0, count - 1) if i == 0 || all[i].name != all[i - 1].name] + [count];
    d.times(std.length(starts) - 1, function(n) all[starts[n]] { bitmasks: [p.bitmask for p in all[starts[n]:starts[n + 1]]] }),

  // The [column, row] of each cell of a pattern.
  cells(bitmask): [[column, row] for row in [0, 1, 2] for column in [0, 1, 2, 3, 4] if bitmask[5 * row + column] == '1'],
}
