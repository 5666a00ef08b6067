// Derby Day with a race on every spin, and two multipliers for its five horses.
(import '../derby_features/library.jsonnet') {
  math+: {
    base_game+: { freespins+: { game+: { multiplierPool: [7, 9] } } },
    reels+: { base+: { reel_3: ['flag', 'bonnet', 'ten'] } },
  },
}
