// Bounce a ball off the paddle to break a mosaic. Gold tiles release another ball.
'use strict';

const { W, H, colors, draw, pointer, random, clamp, approach, inside, grid } = Kit;
const RADIUS = 9;
const CEILING = 72;
const PATTERNS = [
  (x, y) => x + y <= 4,
  (x, y) => (x + y) % 2 === 0,
  (x, y) => x === 3 || y === 3 || x + y <= 1,
  () => true,
];
const paddle = { x: W / 2, y: 690, w: 104, h: 18 };

let tiles, balls, level;

const touches = (ball, area) => inside(ball, { ...area, w: area.w + RADIUS, h: area.h + 2 * RADIUS });

function aim(ball, angle) {
  const speed = Math.min(640, 390 + level * 45);
  return Object.assign(ball, { vx: Math.sin(angle) * speed, vy: -Math.cos(angle) * speed });
}

function serve() {
  const ball = { x: paddle.x, y: paddle.y - 20, resting: true };
  balls = [ball];
  Kit.after(0.9, () => { aim(ball, random(-0.4, 0.4)).resting = false; });
}

function build() {
  const shades = [colors.pink, colors.blue, colors.green, colors.violet];
  tiles = grid(7, 7, 51, 32, 235).flatMap((cell) => {
    const [x, y] = [Math.abs(cell.column - 3), Math.abs(cell.row - 3)];
    const color = x === y && x % 2 === 0 ? colors.gold : shades[(x + y) % shades.length];
    return PATTERNS[level % PATTERNS.length](x, y) ? [{ ...cell, color }] : [];
  });
  serve();
}

function breakTile(ball) {
  const tile = tiles.find((each) => touches(ball, each));
  if (!tile) return false;
  tiles = tiles.filter((each) => each !== tile);
  Kit.addScore(1, tile, tile.color);
  if (tile.color === colors.gold) balls.push(aim({ x: tile.x, y: tile.y }, random(-0.8, 0.8)));
  return true;
}

// Moving one axis at a time tells which side of a tile was hit.
function fly(ball, dt) {
  ball.x += ball.vx * dt;
  if (breakTile(ball)) ball.vx *= -1;
  ball.y += ball.vy * dt;
  if (breakTile(ball)) ball.vy *= -1;
  if (ball.x < RADIUS) ball.vx = Math.abs(ball.vx);
  if (ball.x > W - RADIUS) ball.vx = -Math.abs(ball.vx);
  if (ball.y < CEILING + RADIUS) ball.vy = Math.abs(ball.vy);
  if (ball.vy > 0 && touches(ball, paddle)) aim(ball, (2 * (ball.x - paddle.x)) / paddle.w);
}

Kit.run({
  hint: 'تخته رو حرکت بده و با توپ کاشی‌ها رو بشکن. کاشی طلایی یه توپ اضافه می‌ده!',
  lives: 3,
  reset() {
    level = 0;
    build();
  },
  update(dt) {
    paddle.x = approach(paddle.x, clamp(pointer.x, paddle.w / 2, W - paddle.w / 2), 25, dt);
    for (const ball of balls) {
      if (ball.resting) ball.x = paddle.x;
      else fly(ball, dt);
    }
    balls = balls.filter((ball) => ball.y < H + RADIUS);
    if (!tiles.length) {
      level++;
      build();
    } else if (!balls.length) {
      Kit.loseLife();
      serve();
    }
  },
  draw() {
    draw.line([[0, CEILING], [W, CEILING]], '#ffffff28', 2);
    for (const { x, y, color } of tiles) {
      draw.tile(x, y, 47, 25, 7, color);
      draw.star(x, y, 8, '#ffffff77', 8, 0.7);
    }
    draw.tile(paddle.x, paddle.y, paddle.w, paddle.h, 9, colors.gold);
    for (const { x, y } of balls) draw.ball(x, y, RADIUS, colors.white);
  },
});
