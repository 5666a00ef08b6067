(import 'tavorin_surf/library.jsonnet') { theme+: { web: true } }
