(import 'dorvel_bingo/library.jsonnet') { theme+: { web: true } }
