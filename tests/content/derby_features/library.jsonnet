// Derby Day with a feature on every spin: the third reel decides which. Its free spins are few.
(import 'derby_day/library.jsonnet') {
  math+: {
    base_game+: { freespins+: { times: [2, 2, 2] } },
    reels+: {
      base: {
        reel_1: ['wheel', 'flag', 'jockey'],
        reel_2: ['wheel', 'bubbly', 'ace'],
        reel_3: ['wheel', 'stub', 'king', 'cup', 'carrot', 'queen', 'flag', 'bonnet', 'ten'],
        reel_4: ['cup', 'wild', 'queen'],
        reel_5: ['cup', 'flag', 'carrot'],
      },
    },
  },
}
