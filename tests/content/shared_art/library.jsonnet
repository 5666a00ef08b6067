// Lends its pictures to other libraries: tests/content/builders borrows them.
local k = import 'kit/kit.libsonnet';
local s = k.scene;

{
  globalAtlases: true,
  pictures: {
    shared_crown: k.ui.icon('crown', 110),
    shared_coin: k.motion.flip(k.props.coin(90)),
  },
  scenes: [s.group('main', [s.image('crown', 100, 100, 'shared_crown')])],
}
