// The paytable: a small card for each line of the rules.
local k = import 'kit/kit.libsonnet';
local layout = import 'layout.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local GAP = 1;

// `place(i)` is the centre of line i's card, whose cells are w by h; `label` is a text, placed from that centre.
local group(lines, w, h, place, label) =
  local cell(fill) = d.rect(w, h, fill, h / 5), left = 2.5 * w + 2 * GAP, top = 1.5 * h + GAP;
  s.item('pattern_group', 'pattern_group') {
    touchable: false,
    absolute_h_offset: -left,
    absolute_v_offset: -top,
    relative_h_offset: GAP,
    relative_v_offset: GAP,
    assets: { blank: cell('#ffffff26'), normal: cell(['#ffffff', '#cfe6ff']), almost: cell(c.red[:2]), hit: cell(['#fff06a', '#ffb300']) },
    patterns: d.times(std.length(lines), function(i) { x: place(i)[0], y: place(i)[1], bitmasks: lines[i].bitmasks }),
    label: label,
  };

{
  group: group,

  // The strip over the cards.
  strip(theme, math):
    local lines = layout.lines(math), count = std.length(lines), pitch = (layout.width - 20) / count;
    local x(i) = pitch * (i - (count - 1) / 2);
    [
      s.image(null, layout.middle, 41, ui.panel(layout.width, 86, theme.panel, d.times(count, function(i)
        ui.tray(pitch - 3, 67, 8, if 'bonus' in lines[i] then '#c2187ad0' else '#00000066') + d.at(x(i), 0)), 16, 3.5)),
      group(lines, std.min(12, (pitch - 14) / 5), 9.5, function(i) [layout.middle + x(i), 26], s.amount(null, 0, 31, pitch - 7, 29, '', 19)),
    ],
}
