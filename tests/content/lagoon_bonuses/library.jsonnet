(import '../frequent_bonuses.libsonnet')(import 'tavorin_lagoon/library.jsonnet')
