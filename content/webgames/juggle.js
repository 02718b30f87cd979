// Keep a football in the air with taps, and steer it into stars.
'use strict';

const { W, H, TAU, colors, draw, random, distance, range } = Kit;
const GROUND = 720;
const CEILING = 70;

let ball, star, kicks;

const placeStar = () => ({ x: random(50, W - 50), y: random(130, 330) });

function serve() {
  ball = { x: W / 2, y: 610, r: 50, vx: 0, vy: 0, angle: 0, waiting: true };
}

function drawBall() {
  const patch = (reach) => draw.star(0, 0, reach, '#2c1a6b', 5, 0.81);
  draw.circle(0, 0, 50, colors.white);
  patch(18);
  for (const i of range(5)) {
    draw.at({ x: 0, y: 0 }, { angle: (i * TAU) / 5 }, () => {
      draw.line([[0, -16], [0, -34]], '#2c1a6b', 2);
      draw.polygon([[0, -32], [15, -41], [13, -48], [0, -50], [-13, -48], [-15, -41]], '#2c1a6b');
    });
  }
  draw.ring(0, 0, 50, '#cfc4f5', 2);
}

Kit.run({
  hint: 'روی توپ بزن و نذار بیفته زمین. با ضربه به کنارش، بفرستش سمت ستاره‌ها.',
  lives: 3,
  reset() {
    kicks = 0;
    star = placeStar();
    serve();
  },
  update(dt) {
    if (ball.waiting) return;
    ball.vy += Math.min(1700, 950 + kicks * 14) * dt;
    ball.x += ball.vx * dt;
    ball.y += ball.vy * dt;
    ball.angle += (ball.vx / 60) * dt;
    if (ball.x < ball.r) ball.vx = Math.abs(ball.vx);
    if (ball.x > W - ball.r) ball.vx = -Math.abs(ball.vx);
    if (ball.y < CEILING + ball.r) ball.vy = Math.abs(ball.vy);
    if (distance(ball, star) < ball.r + 18) {
      Kit.addScore(3, star);
      star = range(20).map(placeStar).find((spot) => distance(spot, ball) > 150) ?? placeStar();
    }
    if (ball.y < GROUND - ball.r) return;
    Kit.loseLife({ x: ball.x, y: GROUND });
    serve();
  },
  down(point) {
    // A ball that has only just been kicked cannot be kicked again.
    if (distance(point, ball) > ball.r + 30 || ball.vy < -450) return;
    kicks++;
    ball.waiting = false;
    ball.vx = (ball.x - point.x) * 6 + random(-70, 70);
    ball.vy = -Math.min(950, 720 + kicks * 4);
    ball.r = Math.max(34, ball.r - 0.4);
    Kit.addScore(1, point, colors.white);
  },
  draw() {
    draw.box(W / 2, (GROUND + H) / 2 - 10, W, H - GROUND + 20, 0, colors.green);
    for (const i of range(4)) draw.box(24 + i * 98, 740, 49, 80, 0, '#ffffff18');
    draw.oval(ball.x, GROUND + 4, 14 + ball.y / 20, 8, '#00000044');
    draw.glow(star.x, star.y, 46, '#ffd95a');
    draw.star(star.x, star.y, 22, colors.gold);
    draw.at(ball, { angle: ball.angle, scale: ball.r / 50 }, drawBall);
    if (ball.waiting) draw.text('روی توپ بزن!', W / 2, 525, 26, '#cfc4f5');
  },
});
