// Derby Day with a race on every spin, and nine multipliers for its five horses.
(import '../derby_short_pool/library.jsonnet') {
  math+: { base_game+: { freespins+: { game+: { multiplierPool: std.repeat([8], 9) } } } },
}
