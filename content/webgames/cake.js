// Drop swinging layers onto the cake. Careless layers make the whole cake sway.
'use strict';

const { W, H, colors, candy, draw, round, range, approach } = Kit;
const LAYER_HEIGHT = 42;
const PLATE_Y = 690;
const ROPE = 330;
const PERFECT = 7;

let layers, held, dropped, wobble, scroll;

const layerY = (level) => PLATE_Y - (level + 0.5) * LAYER_HEIGHT + scroll;
const sway = (level) => (Math.sin(round.elapsed * 1.8) * wobble * level) / layers.length;

function swing() {
  const angle = 0.38 * Math.sin(held.phase);
  Object.assign(held, { x: W / 2 + Math.sin(angle) * ROPE, y: Math.cos(angle) * ROPE - 140, angle: -angle });
}

function hang() {
  const width = Math.max(64, 140 - layers.length * 3);
  held = { width, color: candy[layers.length % candy.length], phase: (Kit.pick([-1, 1]) * Math.PI) / 2 };
  dropped = null;
  swing();
}

function land() {
  const level = layers.length - 1;
  const below = layers[level];
  const offset = dropped.x - below.x - sway(level);
  if (Math.abs(offset) > below.width / 2) {
    dropped.slide = Math.sign(offset);
    Kit.loseLife(dropped);
    return;
  }
  const perfect = Math.abs(offset) <= PERFECT;
  wobble = perfect ? wobble * 0.7 : Math.min(60, wobble + Math.abs(offset) * 0.25);
  Kit.addScore(perfect ? 3 : 1, dropped, dropped.color);
  layers.push({ ...dropped, x: below.x + (perfect ? 0 : offset) });
  hang();
}

function drawLayer({ width, color }) {
  const drips = Math.round(width / 20);
  draw.box(0, 0, width, LAYER_HEIGHT, 9, color);
  draw.box(0, 9, width, 4, 0, '#ffffff55');
  draw.box(0, -15, width, 12, 6, '#fff6ea');
  for (const i of range(drips)) draw.circle(((i + 0.5) / drips - 0.5) * width, -10, 8, '#fff6ea');
}

Kit.run({
  hint: 'به‌موقع بزن تا طبقه بیفته وسط کیک. هرچی کج‌تر بچینی، کیک بیشتر تاب می‌خوره!',
  lives: 3,
  reset() {
    layers = [{ x: W / 2, width: 160, color: colors.pink }];
    wobble = 0;
    scroll = 0;
    hang();
  },
  update(dt) {
    scroll = approach(scroll, Math.max(0, layers.length - 5) * LAYER_HEIGHT, 5, dt);
    if (held) {
      held.phase += Math.min(3.4, 1.8 + layers.length * 0.05) * dt;
      swing();
      return;
    }
    dropped.speed += 2000 * dt;
    dropped.y += dropped.speed * dt;
    dropped.x += dropped.slide * 260 * dt;
    dropped.angle += dropped.slide * 5 * dt;
    if (!dropped.slide && dropped.y >= layerY(layers.length)) land();
    else if (dropped.y > H + 80) hang();
  },
  down() {
    if (!held) return;
    dropped = { ...held, angle: 0, speed: 0, slide: 0 };
    held = null;
  },
  draw() {
    draw.polygon([[-16, 0], [16, 0], [50, 66], [-50, 66]].map(([x, y]) => [W / 2 + x, PLATE_Y + scroll + y]),
      colors.stone);
    draw.tile(W / 2, PLATE_Y + 7 + scroll, 230, 14, 7, colors.white);
    layers.forEach((layer, level) => {
      if (layerY(level) > H + LAYER_HEIGHT) return;
      draw.at({ x: layer.x + sway(level), y: layerY(level) }, {}, () => drawLayer(layer));
    });
    if (held) draw.line([[W / 2, -140], [held.x, held.y]], '#ffd95a', 3);
    const moving = held ?? dropped;
    draw.at(moving, { angle: moving.angle }, () => drawLayer(moving));
  },
});
