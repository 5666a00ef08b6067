// Turns a bingo game into one whose bonuses come about every other round: their patterns shrink to a column each, and
// the only other pattern is the full card.
local COLUMNS = ['100001000010000', '001000010000100', '000010000100001'];

function(game) game {
  theme+: {
    local math = std.parseJson(super.math),
    local bonuses = [pattern for pattern in math.patterns if 'bonus' in pattern],
    math: math {
      patterns: [math.patterns[0]] + [
        bonuses[i] { index: i + 1, bitmask: COLUMNS[i], extraball: false }
        for i in std.range(0, std.length(bonuses) - 1)
      ],
    },
  },
}
