// Thread three or more neighbouring beads of one colour; new beads fall into the gaps.
'use strict';

const { W, candy, draw, pointer, randomInt, distance, range, grid } = Kit;
const COLUMNS = 6;
const ROWS = 9;
const SIZE = 59;
const BOARD_Y = 440;
const KINDS = 4;
const MIN_CHAIN = 3;
const cells = grid(COLUMNS, ROWS, SIZE, SIZE, BOARD_Y);

let chain;

const newBead = (y) => ({ kind: randomInt(0, KINDS - 1), y });
const linkable = (a, b) => a !== b && a.bead.kind === b.bead.kind && distance(a, b) < SIZE * 1.5;
const hasMove = () => cells.some((cell) => cells.filter((other) => linkable(cell, other)).length >= 2);

function ensureMove() {
  while (!hasMove()) {
    for (const cell of cells) cell.bead = newBead(cell.y);
  }
}

function collapse() {
  for (const column of range(COLUMNS)) {
    const stack = cells.filter((cell) => cell.column === column);
    const kept = stack.filter((cell) => !chain.includes(cell)).map((cell) => cell.bead);
    const missing = ROWS - kept.length;
    const beads = [...range(missing).map((i) => newBead(stack[0].y - (missing - i) * SIZE)), ...kept];
    stack.forEach((cell, row) => { cell.bead = beads[row]; });
  }
  ensureMove();
}

function thread(point) {
  // Less than half a cell, so that a diagonal stroke slips between its neighbours.
  const cell = cells.find((each) => distance(each, point) < SIZE * 0.43);
  if (!cell || !pointer.held) return;
  if (cell === chain.at(-2)) chain.pop();
  else if (!chain.length || (!chain.includes(cell) && linkable(chain.at(-1), cell))) chain.push(cell);
}

function drawBead({ kind }) {
  draw.ball(0, 0, 23, candy[kind]);
  draw.star(0, 1, 11, '#ffffffaa', kind + 2, kind ? 0.45 : 0.8);
}

Kit.run({
  hint: 'انگشتت رو روی سه مهره‌ی هم‌رنگ یا بیشتر بکش. رشته‌ی بلندتر، امتیاز بیشتر!',
  seconds: 60,
  reset() {
    chain = [];
    for (const cell of cells) cell.bead = newBead(cell.y);
    ensureMove();
  },
  update(dt) {
    for (const { bead, y } of cells) bead.y = Math.min(y, bead.y + 900 * dt);
  },
  down(point) {
    chain = [];
    thread(point);
  },
  move: thread,
  up() {
    if (chain.length >= MIN_CHAIN) {
      for (const cell of chain.slice(-8, -1)) Kit.burst(cell, candy[cell.bead.kind]);
      Kit.addScore(chain.length + 2 * (chain.length - MIN_CHAIN), chain.at(-1));
      collapse();
    }
    chain = [];
  },
  draw() {
    draw.text(chain.length ? `${chain.length} مهره` : 'هم‌رنگ‌ها رو نخ کن', W / 2, 118, 28, '#cfc4f5');
    draw.box(W / 2, BOARD_Y, COLUMNS * SIZE + 14, ROWS * SIZE + 14, 26, '#ffffff1a');
    draw.line(chain.map(({ x, y }) => [x, y]), '#fff', 8);
    for (const cell of cells) {
      const { bead } = cell;
      const look = { scale: chain.includes(cell) ? 1.14 : 1, alpha: 1 - (cells[0].y - bead.y) / SIZE };
      draw.at({ x: cell.x, y: bead.y }, look, () => drawBead(bead));
    }
  },
});
