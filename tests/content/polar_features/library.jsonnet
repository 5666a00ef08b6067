// Polar Spins with a feature on every spin: the third reel decides which. Its free spins are few.
(import 'polar_spins/library.jsonnet') {
  math+: {
    base_game+: { freespins+: { times: [2, 2, 2] } },
    reels+: {
      base: {
        reel_1: ['sc', 'flake', 'penguin'],
        reel_2: ['gift', 'whale', 'ace'],
        reel_3: ['gift', 'seal', 'king', 'sc', 'cocoa', 'queen', 'flake', 'skate', 'jack'],
        reel_4: ['gift', 'wild', 'queen'],
        reel_5: ['sc', 'flake', 'cocoa'],
      },
      free+: { reel_1: ['ace', 'seal', 'king'], reel_2: ['wild', 'whale', 'queen'], reel_3: ['skate', 'ace', 'jack'] },
    },
  },
}
