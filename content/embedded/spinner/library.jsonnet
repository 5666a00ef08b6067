// The loading spinner. The code turns "loader" about its centre and stands the scene's pivot on the stage's centre.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, props = k.props, s = k.scene;

local CENTRE = 78;

local label(id, y, h, text, size) = {
  type: 'textField',
  id: id,
  x: 0,
  y: y,
  width: 2 * CENTRE,
  height: h,
  text: text,
  fontName: 'HeaderFont',
  fontSize: size,
  fontStyle: 'black_glow',
  color: '0xffffff',
  bold: true,
  hAlign: 'center',
  vAlign: 'center',
  autoScale: true,
  touchable: false,
};

{
  // It is shown at half its size.
  pictures: { loader: d.stack(400, 400, [ui.burst(400), props.wheel(290, d.times(12, function(i) null))]) + d.density(1) },

  scenes: [
    s.group('main', [
      {
        type: 'image',
        id: 'loader',
        texture: 'loader',
        x: CENTRE,
        y: CENTRE,
        scaleX: 0.5,
        scaleY: 0.5,
        alignPivotH: 'center',
        alignPivotV: 'center',
      },
      label('loading_text', 160, 45, '${loading}', 30),
      label('loading_percent_text', 200, 40, '0%', 35),
    ]) + { pivotX: CENTRE, pivotY: 250 },
  ],
}
