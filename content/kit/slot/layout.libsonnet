// Where things are on a slot's screens. The game is 775 by 530, and its backdrop bleeds far beyond that.
local s = import '../scene.libsonnet';

local CELL_W = 150, CELL_H = 144, GAP = 4, LEFT = 4, TOP = 70;
local WIDTH = 5 * CELL_W + 4 * GAP, HEIGHT = 3 * CELL_H;
local BACK_W = 1920, BACK_H = 954, BACK_X = 387.5, BACK_Y = 297;

{
  centreX: LEFT + WIDTH / 2,
  symbolSize: CELL_H,
  cell: { w: CELL_W, h: CELL_H },
  reel: { x: LEFT, y: TOP, w: WIDTH, h: HEIGHT, gap: GAP, centreY: TOP + HEIGHT / 2 },
  // The centres of a column and of a row, counted from 0.
  columnX(column): LEFT + CELL_W / 2 + column * (CELL_W + GAP),
  rowY(row): TOP + CELL_H * (row + 0.5),

  backdropSize: { w: BACK_W, h: BACK_H },
  // A picture of that size as an item that fills the window.
  backdrop(picture, id=null): s.image(id, BACK_X, BACK_Y, picture) + { coversStage: true },
  // A dark sheet over the whole window, which also keeps touches from what lies beneath.
  veil(alpha=0.6, id=null): s.quad(id, BACK_X, BACK_Y, BACK_W, BACK_H, '#000', alpha),

  // For a group whose children code places on reels with the first row's centre at y 205 and 132 between rows.
  // Inside it, a column's centre is at `reelSpace.columnX(column)`.
  reelSpace: {
    local scale = CELL_H / 132,
    placed: { x: 0, y: TOP + CELL_H / 2 - 205 * scale, scaleX: scale, scaleY: scale },
    columnX(column): $.columnX(column) / scale,
  },
}
