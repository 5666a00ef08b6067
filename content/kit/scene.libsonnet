// Items of a scene. Helpers take (id, x, y, ...), where `id` may be null and (x, y) is the item's CENTRE in its parent.
// The item itself still has its origin at its top left; add s.pivoted or s.corner to change that. Any other key of an
// item is added the same way: s.image(...) + { alpha: 0.5 }.
local c = import 'color.libsonnet';
local d = import 'draw.libsonnet';
local sound = import 'sound.libsonnet';
local ui = import 'ui.libsonnet';

local FONTS = { label: 'TheBoldFont', title: 'HeaderFont', tall: 'AmericanPurposeFont', round: 'ArialBoldBold', plain: 'Verdana' };
local sized(style, size) = style + (if size <= 20 then '_small' else if size <= 38 then '_medium' else '_large');
local rectangle(x, y, w, h) = x + ' ' + y + ' ' + w + ' ' + h;
local box(type, id, x, y, w, h) = { type: type, id: id, x: x - w / 2, y: y - h / 2, box:: { x: x, y: y, w: w, h: h } };
// A texture that is given by its name has no known size, so (x, y) is its top left corner.
local pictured(type, id, x, y, picture) =
  if std.type(picture) == 'string' then box(type, id, x, y, 0, 0) else box(type, id, x, y, d.width(picture), d.height(picture));
local states(look) = { upTexture: look('up'), downTexture: look('down'), disabledTexture: look('disabled') };

{
  fonts: FONTS,
  // Four numbers as `clipRect`, `scale9` and `textBounds` spell them.
  rectangle(x, y, w, h): rectangle(x, y, w, h),

  // Modifiers.
  // The pivot is the centre: for what turns, scales, or is positioned by its middle.
  pivoted: { x: self.box.x, y: self.box.y, pivotX: self.box.w / 2, pivotY: self.box.h / 2 },
  // The helper's (x, y) was the top left corner.
  corner: { x: self.box.x, y: self.box.y },
  at(x, y): { x: x, y: y },
  hidden: { visible: false },
  untouchable: { touchable: false },
  left: { hAlign: 'left' },
  right: { hAlign: 'right' },
  top: { vAlign: 'top' },

  // Containers. Lists of children may hold nulls and further lists.
  group(id, children, x=0, y=0): { type: 'sprite', id: id, x: x, y: y, children: children },
  // One of the app's classes: s.item('helpscreen', 'helpscreen', [...]).
  item(type, id, children=[], x=0, y=0): { type: type, id: id, x: x, y: y, children: children },

  image(id, x, y, picture): pictured('image', id, x, y, picture) { texture: picture },

  // `frames` come from k.motion, d.frames or d.animate, or are a prefix of named pictures.
  clip(id, x, y, frames, fps=15, loop=true): pictured('animclip', id, x, y, frames) { asset_prefix: frames, fps: fps, loop: loop },

  quad(id, x, y, w, h, color='#000', alpha=1): box('quad', id, x, y, w, h) { width: w, height: h, color: c.rgb(color), alpha: alpha },

  // A small picture stretched to w by h, with `border` on each side kept as it is.
  stretched(id, x, y, w, h, picture, border): box('scale9image', id, x, y, w, h) {
    texture: picture + d.untrimmed,
    scale9: rectangle(border, border, d.width(picture) - 2 * border, d.height(picture) - 2 * border),
    width: w,
    height: h,
  },

  // A place for a picture from the network, which shows `placeholder` until then.
  loader(id, x, y, placeholder): pictured('imageloader', id, x, y, placeholder) { texture: placeholder },

  // Text that the app draws, usually '${key}'. It wraps in its box and shrinks to fit. `style` is 'outline', 'soft'
  // (a see-through outline, for buttons), 'gold', 'shadow' or null; it is matched to the size.
  text(id, x, y, w, h, text, size=24, color='#fff', font='label', style='outline'): box('textfield', id, x, y, w, h) {
    width: w,
    height: h,
    text: '' + text,
    fontName: if font in FONTS then FONTS[font] else font,
    fontSize: size,
    color: c.rgb(color),
    fontStyle: if style != null then sized(style, size),
    autoScale: true,
    touchable: false,
  },
  // Gold script.
  heading(id, x, y, w, h, text, size=48): $.text(id, x, y, w, h, text, size, '#ffe680', 'title', 'gold'),
  // Gold figures.
  amount(id, x, y, w, h, text='0', size=32): $.text(id, x, y, w, h, text, size, '#ffe680', 'label', 'gold'),
  // Sentences.
  paragraph(id, x, y, w, h, text, size=22, color='#fff'): $.text(id, x, y, w, h, text, size, color, 'round', 'shadow'),
  // Gold figures that count up to their value.
  counter(id, x, y, w, h, size=32): $.amount(id, x, y, w, h, '0', size) {
    type: 'incremental-label',
    positiveColor: self.color,
    negativeColor: '0xff8f7a',
    value: 0,
  },

  // A dark well with a caption over a value. The value is the text field `id`; all three land in the parent.
  meter(id, x, y, w, h, caption, text='0'): [
    $.image(null, x, y, ui.well(w, h, h * 0.3)),
    $.text(null, x, y - h * 0.24, w - 16, h * 0.3, caption, std.floor(h * 0.23), c.lilac, style=null),
    $.text(id, x, y + h * 0.15, w - 16, h * 0.56, text, std.floor(h * 0.44)),
  ],

  // A button made of pictures; without `down` it shrinks when pressed.
  pictureButton(id, x, y, up, down=null, disabled=null): pictured('button', id, x, y, up) {
    upTexture: up,
    downTexture: down,
    disabledTexture: disabled,
    sound: sound.click,
  },

  // The house button. `icon` is a drawing at its left end; add { action: ... } where a bar finds it by that.
  button(id, x, y, w, h, label=null, color=c.green, size=null, icon=null):
    local margin = std.floor(std.min(h * 0.24, w * 0.1)), indent = if icon == null then 0 else d.width(icon) - margin / 2;
    local face = if icon != null then icon + d.at((d.width(icon) + margin - w) / 2 + 2, 0);
    box('button', id, x, y, w, h) + states(function(state) ui.button(w, h, color, state, face)) + {
      sound: sound.click,
      textBounds: if label != null then rectangle(margin + indent, 5, w - 2 * margin - indent, h - 12),
      textField: if label != null then
        $.text(null, 0, 0, w, h, label, if size == null then std.floor(h * 0.42) else size, style='soft') + $.corner,
    },

  // `face` is the name of a glyph (see ui.glyph) or a drawing.
  roundButton(id, x, y, size, face, color=c.pink):
    box('button', id, x, y, size, size) + states(function(state) ui.roundButton(size, face, color, state)) + { sound: sound.click },
  closeButton(id, x, y, size=60): $.roundButton(id, x, y, size, 'close', c.red),

  // A toggle: it shows `on` while `toggled`.
  toggle(id, x, y, on, off, toggled=true): $.pictureButton(id, x, y, on, off) { togglable: true, toggled: toggled },
  checkbox(id, x, y, size=40, toggled=true): $.toggle(id, x, y, ui.checkbox(size, true), ui.checkbox(size, false), toggled),

  // An invisible button.
  hotspot(id, x, y, w, h): box('button', id, x, y, w, h) { upTexture: 'blank', width: w, height: h },

  // Turns any button above into the type 'tamselbutton'.
  tamsel: { type: 'tamselbutton', clickSound: if 'sound' in super then super.sound, sound: null },

  pageIndicator(id, x, y, gap=10): { type: 'page-indicator', id: id, x: x, y: y, gap: gap, textureOn: ui.dot(true), textureOff: ui.dot(false) },

  // A scrolling list; add its renderer key. With `tiled`, rows fill from left to right.
  list(id, x, y, w, h, gap=4, tiled=false): box('tamsellist', id, x, y, w, h) {
    width: w,
    height: h,
    verticalLayout: if !tiled then { gap: gap },
    tiledLayout: if tiled then { horizontalGap: gap, verticalGap: gap },
    scrollbar: { upTexture: d.rect(8, 24, c.gold, 4) + d.untrimmed, downTexture: self.upTexture, scale9: '3 6 2 12', minWidth: 8, maxWidth: 8, minHeight: 30, maxHeight: h },
  },

  // `emitter` comes from k.particles, or names one of the library's. Without `autoplay`, code starts it.
  particles(id, x, y, emitter, autoplay=false): { type: 'particle', id: id, x: x, y: y, particle: emitter, touchable: false, autoplay: if autoplay then true },

  // The children that make a popup's frame, from (0, 0) to (w, h): put them first. `close` is the id of a close button.
  frame(w, h, heading=null, close=null, fill=c.night, ribbon=c.pink, headingId='title'): [
    $.image('background', w / 2, h / 2, ui.popup(w, h, fill, if heading != null then ribbon)),
    if heading != null then $.text(headingId, w / 2, 37, std.min(w - 100, 560) - 136, 58, heading, 40, font='title'),
    if close != null then $.closeButton(close, w - 32, if heading == null then 32 else 60),
  ],

  // A whole popup of one of the app's types.
  popup(type, id, w, h, heading, children, close=null): $.item(type, id, [$.frame(w, h, heading, close), children]),
}
