// Find the one tile of a different shade. The tiles multiply and the difference fades.
'use strict';

const { W, draw, random, pick, approach, inside, grid } = Kit;
const BOARD = 354;
const BOARD_Y = 440;

let cells, odd, hue, difference, scale;

function deal() {
  const side = Math.min(7, 2 + Math.floor(Math.sqrt(game.score * 1.2)));
  cells = grid(side, side, BOARD / side, BOARD / side, BOARD_Y);
  odd = pick(cells);
  hue = random(0, 360);
  // Lightness rather than hue, so that colour-blind players can play too.
  difference = pick([-1, 1]) * Math.max(4, 17 - game.score * 0.45);
}

Kit.run({
  hint: 'رنگ یکی از خونه‌ها با بقیه فرق داره. زود پیداش کن؛ اشتباه کنی، وقتت کم می‌شه!',
  seconds: 30,
  reset() {
    scale = 1;
    deal();
  },
  update(dt) {
    scale = approach(scale, 1, 16, dt);
  },
  down(point) {
    const cell = cells.find((each) => inside(point, each));
    if (!cell) return;
    if (cell !== odd) {
      Kit.say('این نبود!', cell);
      Kit.addTime(-3);
      return;
    }
    Kit.addScore(1, cell);
    Kit.addTime(1);
    scale = 0.6;
    deal();
  },
  draw() {
    draw.text('کدومش فرق داره؟', W / 2, 175, 34);
    draw.box(W / 2, BOARD_Y + 2, BOARD + 16, BOARD + 20, 26, '#ffffff1a');
    for (const cell of cells) {
      const color = `hsl(${hue}, 72%, ${58 + (cell === odd ? difference : 0)}%)`;
      draw.at(cell, { scale }, () => draw.tile(0, 0, cell.w - 7, cell.h - 9, cell.w / 5, [color, color]));
    }
  },
});
