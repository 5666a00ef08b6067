// The pictures of the alert dialog, which lays itself out in code.
local k = import 'kit/kit.libsonnet';
local c = k.color, ui = k.ui;

local button(state) = ui.button(170, 62, c.green, state);

{
  pictures: {
    btn_general_0: button('up'),
    btn_general_1: button('down'),
    btn_general_3: button('disabled'),
  },
}
