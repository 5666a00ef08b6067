// Lucky Clover with short strips, on which each feature comes every few spins.
local game = import 'lucky_clover/library.jsonnet';
local strip(scatters) = std.flattenArrays([[scatter, 'ace', 'ale'] for scatter in scatters]);

game {
  math+: { reels+: { base: {
    reel_1: strip(['cheese', 'cheese', 'rainbow']),
    reel_2: strip(['cheese', 'cheese', 'rainbow']),
    reel_3: strip(['cheese', 'pot', 'rainbow']),
    reel_4: strip(['pot', 'pot', 'rainbow']),
    reel_5: strip(['pot', 'pot', 'rainbow']),
  } } },
}
