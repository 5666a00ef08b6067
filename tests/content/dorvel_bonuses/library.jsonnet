(import '../frequent_bonuses.libsonnet')(import 'dorvel_bingo/library.jsonnet')
