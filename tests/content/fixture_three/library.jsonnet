// The library of a game that a test plays by hand.
{ scenes: [{ type: 'sprite', id: 'mainscreen' }] }
