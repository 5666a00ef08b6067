(import 'tavorin_lagoon/library.jsonnet') { theme+: { web: true } }
