// Something for the commands of pellamor-drive to work on.
local k = import 'kit/kit.libsonnet';
local s = k.scene;

{
  scenes: [
    s.popup('sprite', 'main', 700, 420, '${buy_coins}', close='close_button', children=[
      s.amount('raw', 350, 130, 500, 50, size=30) + { text: '${no_such_key}', visible: false },
      s.button('covered_button', 350, 230, 200, 60, '${spin}'),
      s.button('collect_button', 350, 230, 280, 76, '${collect}'),
    ]),
  ],
}
