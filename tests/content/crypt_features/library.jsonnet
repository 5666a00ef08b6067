// Haunted Crypt with a feature on every spin: the third reel decides which. Its free spins are few, and the wild fills
// the second reel in each.
(import 'haunted_crypt/library.jsonnet') {
  math+: {
    base_game+: { freespins+: { times: [2, 2, 2] } },
    reels+: {
      base: {
        reel_1: ['tomb', 'moon', 'vampire'],
        reel_2: ['tomb', 'skull', 'ace'],
        reel_3: ['tomb', 'rat', 'king', 'potion', 'candle', 'queen', 'moon', 'pumpkin', 'jack'],
        reel_4: ['potion', 'wild', 'queen'],
        reel_5: ['potion', 'moon', 'candle'],
      },
      free+: { reel_1: ['ace', 'rat', 'king'], reel_2: ['wild', 'wild', 'wild'], reel_3: ['skull', 'ace', 'jack'] },
    },
  },
}
