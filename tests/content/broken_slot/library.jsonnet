// A slot whose base game names reels that it does not have.
{ scenes: [], math: (import '../plain_slot/library.jsonnet').math { base_game+: { reelstrip: 'missing' } } }
