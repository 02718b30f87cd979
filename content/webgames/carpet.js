// Hold to lift a flying carpet, let go to sink: gather stars and keep out of the storm clouds.
'use strict';

const { W, H, colors, draw, pointer, round, random, clamp, distance, range } = Kit;
const CEILING = 115;
const FLOOR = 650;

let rider, stars, clouds, travelled, safeUntil;

const speed = () => Math.min(340, 165 + round.elapsed * 2.5);

function sendWave() {
  const [y, slope] = [random(CEILING + 70, FLOOR - 70), random(-18, 18)];
  stars.push(...range(4).map((i) => ({ x: W + 30 + i * 44, y: y + i * slope })));
  const lanes = range(8).map((i) => CEILING + (i * (FLOOR - CEILING)) / 7);
  const clear = Kit.shuffle(lanes.filter((lane) => Math.abs(lane - y - slope * 1.5) > 115));
  const count = Math.min(4, 1 + Math.floor(round.elapsed / 12));
  clouds.push(...clear.slice(0, count).map((lane) => ({ x: W + random(70, 130), y: lane })));
  Kit.after(340 / speed(), sendWave);
}

function drawRider() {
  const ripple = (x) => 16 + Math.sin(x / 11 + round.elapsed * 9) * 3;
  const weave = range(11).map((i) => [i * 8 - 40, ripple(i * 8 - 40)]);
  draw.oval(0, 3, 15, 14, colors.blue);
  draw.circle(2, -17, 13, ['#ffe0b8', '#f5b57a']);
  draw.face(5, -16, 11);
  draw.oval(1, -29, 13, 7, colors.green);
  draw.line(weave, '#ffd95a', 13);
  draw.line(weave, '#e0256f', 9);
  for (const x of [-28, -14, 0, 14, 28]) draw.star(x, ripple(x), 4, '#fff', 2, 1);
}

function drawCloud() {
  draw.polygon([[3, 12], [-9, 32], [-1, 32], [-5, 46], [11, 26], [3, 26], [10, 12]], colors.orange);
  for (const [x, y, r] of [[-24, 5, 17], [24, 5, 17], [0, -3, 25]]) draw.circle(x, y, r, colors.stone);
}

function drawTown() {
  for (const i of range(5)) {
    const x = ((i * 110 - travelled * 0.3) % 550 + 550) % 550 - 80;
    const roof = 715 + (i % 3) * 12;
    draw.circle(x, roof, 28, ['#2a86b8', '#1c2f78']);
    draw.line([[x, roof - 28], [x, roof - 38]], '#ffab1f', 2);
    draw.box(x, (roof + H) / 2, 76, H - roof, 3, '#2c1a6b');
    draw.box(x + 52, 735, 14, 110, 7, '#2c1a6b');
    draw.box(x, roof + 26, 12, 20, [6, 6, 0, 0], '#ffd95a88');
  }
}

Kit.run({
  hint: 'نگه دار تا قالیچه بره بالا، ول کن تا بیاد پایین. ستاره جمع کن و از ابرها دور بمون.',
  lives: 3,
  reset() {
    rider = { x: 90, y: 200, vy: 0 };
    [stars, clouds, travelled, safeUntil] = [[], [], 0, 0];
    sendWave();
  },
  update(dt) {
    rider.vy = clamp(rider.vy + (pointer.held ? -1100 : 850) * dt, -330, 330);
    rider.y = clamp(rider.y + rider.vy * dt, CEILING, FLOOR);
    if (rider.y === CEILING || rider.y === FLOOR) rider.vy = 0;
    travelled += speed() * dt;
    for (const thing of [...stars, ...clouds]) thing.x -= speed() * dt;
    const caught = stars.find((star) => distance(star, rider) < 40);
    if (caught) Kit.addScore(1, caught);
    stars = stars.filter((star) => star !== caught && star.x > -30);
    clouds = clouds.filter((cloud) => cloud.x > -60);
    if (round.elapsed < safeUntil || clouds.every((cloud) => distance(cloud, rider) > 44)) return;
    safeUntil = round.elapsed + 1.5;
    Kit.loseLife(rider);
  },
  draw() {
    draw.glow(305, 150, 80, '#a779ff');
    draw.circle(305, 150, 30, colors.white);
    drawTown();
    for (const { x, y } of stars) draw.star(x, y, 15, colors.gold);
    for (const cloud of clouds) draw.at(cloud, {}, drawCloud);
    draw.at(rider, { angle: rider.vy / 1200, alpha: round.elapsed < safeUntil ? 0.5 : 1 }, drawRider);
  },
});
