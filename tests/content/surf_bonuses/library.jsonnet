(import '../frequent_bonuses.libsonnet')(import 'tavorin_surf/library.jsonnet')
