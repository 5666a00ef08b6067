(import '../frequent_bonuses.libsonnet')(import 'rivizud_bingo/library.jsonnet')
