// Rules with a bonus pattern, and no scene for it.
{ math: importstr 'rivizud_bingo/math.json', scenes: [] }
