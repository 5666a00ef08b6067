// Golden Goal with short strips, on which each feature comes every few spins.
local game = import 'golden_goal/library.jsonnet';
local strip = ['ball', 'ace', 'boot', 'stadium', 'king', 'shirt'];

game { math+: { reels+: { base: { ['reel_' + column]: if column <= 3 then strip else ['medal', 'queen', 'horn', 'gloves'] for column in std.range(1, 5) } } } }
