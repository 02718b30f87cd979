// Pull back and let go to sling a ball through the hoop. Shots that touch no rim count more.
'use strict';

const { W, H, colors, draw, pointer, round, random, distance, range } = Kit;
const GRAVITY = 1500;
const RADIUS = 21;
const RIM = 46;
const MIN_PULL = 20;
const MAX_PULL = 150;
const POWER = 9;

let ball, hoop, grip, baskets;

function serve() {
  ball = { x: random(110, W - 110), y: 600, vx: 0, vy: 0, angle: 0 };
  grip = null;
}

function launchVelocity() {
  const pull = distance(grip, pointer);
  if (pull < MIN_PULL) return null;
  const force = (POWER * Math.min(pull, MAX_PULL)) / pull;
  return { vx: (grip.x - pointer.x) * force, vy: (grip.y - pointer.y) * force };
}

function bounceOff(tip) {
  const gap = distance(ball, tip);
  if (gap >= RADIUS + 3) return;
  const [nx, ny] = [(ball.x - tip.x) / gap, (ball.y - tip.y) / gap];
  const impact = Math.min(0, ball.vx * nx + ball.vy * ny);
  Object.assign(ball, { x: tip.x + nx * (RADIUS + 3), y: tip.y + ny * (RADIUS + 3), touchedRim: true });
  ball.vx -= 1.5 * impact * nx;
  ball.vy -= 1.5 * impact * ny;
}

function fly(dt) {
  const wasAbove = ball.y < hoop.y;
  ball.vy += GRAVITY * dt;
  ball.x += ball.vx * dt;
  ball.y += ball.vy * dt;
  ball.angle += (ball.vx / 40) * dt;
  if (ball.x < RADIUS) ball.vx = Math.abs(ball.vx) * 0.8;
  if (ball.x > W - RADIUS) ball.vx = -Math.abs(ball.vx) * 0.8;
  // The ball rises in front of the hoop and meets it only on the way down.
  if (ball.vy > 0 && ball.y < hoop.y) ball.overHoop = true;
  if (!ball.overHoop) return;
  for (const side of [-1, 1]) bounceOff({ x: hoop.x + side * RIM, y: hoop.y });
  if (ball.scored || !wasAbove || ball.y < hoop.y || Math.abs(ball.x - hoop.x) > RIM) return;
  ball.scored = true;
  ball.vx *= 0.2;
  baskets++;
  Kit.addScore(ball.touchedRim ? 2 : 3, hoop, colors.orange);
  Kit.addTime(2);
}

function drawNet() {
  for (const i of range(4)) {
    const [left, right] = [i / 2 - 1, i / 2 - 0.5];
    draw.line([[left * RIM, 0], [right * RIM * 0.75, 28], [left * RIM * 0.6, 56]], '#ffffffbb', 2);
    draw.line([[right * RIM, 0], [left * RIM * 0.75, 28], [right * RIM * 0.6, 56]], '#ffffffbb', 2);
  }
  draw.tile(0, 0, 2 * RIM + 10, 8, 4, colors.red);
}

function drawBall() {
  draw.ball(0, 0, RADIUS, colors.orange);
  draw.line([[-20, 0], [20, 0], [0, 0], [0, -20], [0, 20]], '#7a3305', 1.5);
  draw.ring(-27, 0, 19, '#7a3305', 1.5, -0.85, 0.85);
  draw.ring(27, 0, 19, '#7a3305', 1.5, Math.PI - 0.85, Math.PI + 0.85);
}

function drawAim({ vx, vy }) {
  for (const i of range(12)) {
    const t = (i + 1) * 0.04;
    draw.circle(ball.x + vx * t, ball.y + vy * t + (GRAVITY * t * t) / 2, 5 - i * 0.25, '#ffd95a');
  }
}

Kit.run({
  hint: 'انگشتت رو بکش پایین، نشونه بگیر و ول کن. گلِ بدون برخورد به حلقه سه امتیاز داره!',
  seconds: 45,
  reset() {
    baskets = 0;
    hoop = { x: W / 2, y: 230, homeX: W / 2, homeY: 230 };
    serve();
  },
  update(dt) {
    const drift = Math.sin(round.elapsed * 1.2) * Kit.clamp((baskets - 3) * 8, 0, 45);
    hoop.x = Kit.approach(hoop.x, hoop.homeX + drift, 7, dt);
    hoop.y = Kit.approach(hoop.y, hoop.homeY, 7, dt);
    if (ball.flying) fly(dt);
    if (ball.y < H + RADIUS) return;
    if (ball.scored) Object.assign(hoop, { homeX: random(120, W - 120), homeY: random(210, 350) });
    serve();
  },
  down(point) {
    if (!ball.flying) grip = point;
  },
  up() {
    const velocity = grip && launchVelocity();
    if (velocity) Object.assign(ball, velocity, { flying: true });
    grip = null;
  },
  draw() {
    draw.box(W / 2, 700, W, 160, 0, colors.night);
    draw.ring(W / 2, 790, 130, '#ffffff22', 4);
    draw.tile(hoop.x, hoop.y - 42, 146, 108, 16, colors.blue);
    draw.box(hoop.x, hoop.y - 26, 66, 48, 8, '#ffffff55');
    const velocity = grip && pointer.held && launchVelocity();
    if (velocity) drawAim(velocity);
    if (!ball.overHoop) draw.at(hoop, {}, drawNet);
    draw.at(ball, { angle: ball.angle }, drawBall);
    if (ball.overHoop) draw.at(hoop, {}, drawNet);
  },
});
