// Circle a planet and hop between two orbits to gather stars and miss the rocks.
'use strict';

const { W, TAU, colors, draw, round, random, randomInt, distance, range, approach } = Kit;
const CENTRE = { x: W / 2, y: 420 };
const ORBITS = [105, 162];
const LOOK_AHEAD = 3.6;

let angle, lane, radius, things, nextAngle, safeUntil;

const onOrbit = (turn, reach) =>
  ({ x: CENTRE.x + Math.cos(turn) * reach, y: CENTRE.y + Math.sin(turn) * reach });

function populate() {
  while (nextAngle < angle + LOOK_AHEAD) {
    const rockLane = randomInt(0, 1);
    const place = (isRock, orbit, turn) => ({ ...onOrbit(turn, ORBITS[orbit]), isRock, angle: turn });
    if (Math.random() < 0.75) things.push(place(true, rockLane, nextAngle));
    // The star lies past the rock, so hopping right after taking it is safe.
    things.push(place(false, 1 - rockLane, nextAngle + 0.4));
    nextAngle += random(1.1, 1.45);
  }
}

function meet(thing) {
  if (!thing.isRock) {
    Kit.addScore(1, thing);
  } else if (round.elapsed >= safeUntil) {
    safeUntil = round.elapsed + 1.2;
    Kit.loseLife(thing);
  }
}

function drawRocket() {
  draw.polygon([[-6, 13], [6, 13], [0, 30 + Math.sin(round.elapsed * 40) * 4]], colors.orange);
  draw.polygon([[0, -8], [16, 17], [-16, 17]], colors.pink);
  draw.oval(0, -2, 10, 19, colors.white);
  draw.circle(0, -6, 5, colors.blue);
}

function drawThing({ isRock }) {
  if (!isRock) {
    draw.star(0, 0, 14, colors.gold);
    return;
  }
  draw.star(0, 0, 18, colors.stone, 4, 0.88);
  for (const [x, y, r] of [[-5, -4, 4], [6, 5, 3]]) draw.circle(x, y, r, '#00000044');
}

Kit.run({
  hint: 'با هر ضربه، مدار موشک عوض می‌شه. ستاره‌ها رو بگیر و به شهاب‌سنگ‌ها نخور.',
  lives: 3,
  reset() {
    angle = -TAU / 4;
    lane = 1;
    radius = ORBITS[lane];
    things = [];
    nextAngle = angle + 1.6;
    safeUntil = 0;
    populate();
  },
  update(dt) {
    angle += Math.min(2.6, 1.15 + round.elapsed * 0.022) * dt;
    radius = approach(radius, ORBITS[lane], 20, dt);
    const met = things.find((thing) => distance(thing, onOrbit(angle, radius)) < 25);
    if (met) meet(met);
    things = things.filter((thing) => thing !== met && thing.angle > angle - 0.8);
    populate();
  },
  down() {
    lane = 1 - lane;
  },
  draw() {
    for (const reach of ORBITS) draw.ring(CENTRE.x, CENTRE.y, reach, '#ffffff28', 3);
    draw.glow(CENTRE.x, CENTRE.y, 105, '#3fb6ff');
    draw.ball(CENTRE.x, CENTRE.y, 56, colors.blue);
    draw.face(CENTRE.x, CENTRE.y + 6, 46);
    for (const i of range(4)) draw.ring(CENTRE.x, CENTRE.y, radius, '#ffa43d28', 7, angle - i * 0.2, angle);
    for (const thing of things) {
      const ahead = thing.angle - angle;
      const alpha = Math.min(LOOK_AHEAD - ahead, ahead + 0.8) * 3;
      draw.at(thing, { alpha }, () => drawThing(thing));
    }
    const alpha = round.elapsed < safeUntil ? 0.5 : 1;
    draw.at(onOrbit(angle, radius), { angle: angle + Math.PI, alpha }, drawRocket);
  },
});
