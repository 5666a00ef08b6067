// Treasure Isle with short strips, on which each feature comes every few spins.
local game = import 'treasure_isle/library.jsonnet';
local strip(scatters) = std.flattenArrays([[scatter, 'ace', 'crab'] for scatter in scatters]);

game {
  math+: { reels+: { base: {
    reel_1: strip(['shell', 'shell', 'map']),
    reel_2: strip(['shell', 'shell', 'map']),
    reel_3: strip(['shell', 'chest', 'map']),
    reel_4: strip(['chest', 'chest', 'map']),
    reel_5: strip(['chest', 'chest', 'map']),
  } } },
}
