// Lead the wanderer through ever larger mazes to the door, picking up stars on the way.
'use strict';

const { W, colors, draw, pointer, shuffle, distance, approach, inside, grid } = Kit;
const BOARD_WIDTH = 350;
const BOARD_HEIGHT = 620;
const BOARD_Y = 420;
const REACH = 4;
const STEP_SECONDS = 0.07;

let cells, here, door, walker, route, rest, level;

const adjacent = (a, b) => Math.abs(a.column - b.column) + Math.abs(a.row - b.row) === 1;

function carve(cell) {
  for (const next of shuffle(cells.filter((other) => adjacent(cell, other)))) {
    if (next.exits.length) continue;
    cell.exits.push(next);
    next.exits.push(cell);
    carve(next);
  }
}

function build() {
  const columns = Math.min(9, 4 + level);
  const size = BOARD_WIDTH / columns;
  cells = grid(columns, Math.floor(BOARD_HEIGHT / size), size, size, BOARD_Y);
  for (const cell of cells) cell.exits = [];
  [door, here] = [cells[0], cells.at(-1)];
  carve(cells[Math.floor(cells.length / 2)]);
  for (const cell of shuffle(cells.slice(1, -1)).slice(0, 3)) cell.star = true;
  walker = { x: here.x, y: here.y };
  route = [];
  rest = 0.3;
}

/** The way to a nearby cell, or null: the reach is short so that the player does the solving. */
function findRoute(from, goal, steps, cameFrom) {
  if (from === goal) return [];
  if (steps === 0) return null;
  for (const next of from.exits.filter((exit) => exit !== cameFrom)) {
    const onward = findRoute(next, goal, steps - 1, from);
    if (onward) return [next, ...onward];
  }
  return null;
}

function steer(point) {
  if (!pointer.held) return;
  route = findRoute(here, cells.find((cell) => inside(point, cell)), REACH) ?? route;
}

Kit.run({
  hint: 'با انگشتت راه رو نشون بده تا به درِ طلایی برسی. ستاره‌ها وقت اضافه می‌دن.',
  seconds: 45,
  reset() {
    level = 0;
    build();
  },
  update(dt) {
    walker.x = approach(walker.x, here.x, 28, dt);
    walker.y = approach(walker.y, here.y, 28, dt);
    if (here === door && distance(walker, door) < 4) {
      Kit.addScore(5 + level++, door);
      Kit.addTime(8);
      build();
    }
    rest -= dt;
    if (rest > 0 || !route.length) return;
    rest = STEP_SECONDS;
    here = route.shift();
    if (!here.star) return;
    here.star = false;
    Kit.addScore(1, here);
    Kit.addTime(2);
  },
  down: steer,
  move: steer,
  draw() {
    const size = here.w;
    draw.tile(W / 2, BOARD_Y, BOARD_WIDTH + 16, (cells.at(-1).row + 1) * size + 16, 22, colors.violet);
    for (const cell of cells) {
      for (const exit of cell.exits.filter(({ x, y }) => x > cell.x || y > cell.y)) {
        draw.line([[cell.x, cell.y], [exit.x, exit.y]], '#1d0f4d', size * 0.76);
      }
    }
    for (const { x, y } of cells.filter((cell) => cell.star)) draw.star(x, y, size * 0.24, colors.gold);
    draw.glow(door.x, door.y, size * 0.6, '#ffd95a');
    draw.box(door.x, door.y, size * 0.42, size * 0.54, [size * 0.21, size * 0.21, 2, 2], colors.gold);
    draw.circle(door.x + size * 0.1, door.y + size * 0.06, size * 0.04, '#4a2500');
    draw.ball(walker.x, walker.y, size * 0.3, colors.pink);
    draw.face(walker.x, walker.y, size * 0.3);
  },
});
