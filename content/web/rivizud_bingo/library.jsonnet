(import 'rivizud_bingo/library.jsonnet') { theme+: { web: true } }
