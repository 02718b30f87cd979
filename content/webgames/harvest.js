// Catch the falling pomegranates in a basket and dodge the stones.
'use strict';

const { W, H, colors, draw, pointer, round, random, clamp, range, approach } = Kit;
const BASKET_Y = 670;
const BASKET_REACH = 54;

let basketX, falling;

function drop() {
  const luck = Math.random();
  const kind = luck < 0.28 ? 'stone' : luck < 0.36 ? 'golden' : 'ripe';
  falling.push({ kind, x: random(35, W - 35), y: 90, speed: 130 + round.elapsed * 5, angle: random(-1, 1) });
  Kit.after(Math.max(0.3, 0.85 - round.elapsed / 110), drop);
}

function collect(item) {
  item.gone = true;
  if (item.kind === 'stone') Kit.loseLife(item);
  else if (item.kind === 'golden') Kit.addScore(5, item);
  else Kit.addScore(1, item, colors.pink);
}

function drawItem({ kind }) {
  if (kind === 'stone') {
    draw.polygon([[-21, 4], [-13, -15], [8, -19], [22, -3], [14, 16], [-9, 18]], colors.stone);
    draw.line([[-5, -8], [3, 0], [0, 8]], '#3d3760', 2);
    return;
  }
  const skin = kind === 'golden' ? colors.gold : colors.red;
  draw.polygon([[-5, -16], [-10, -29], [-3, -25], [0, -31], [3, -25], [10, -29], [5, -16]], skin);
  draw.ball(0, 0, 20, skin);
}

function drawBasket() {
  draw.polygon([[-50, 0], [50, 0], [37, 52], [-37, 52]], colors.orange);
  for (const x of [-30, -10, 10, 30]) draw.line([[x, 4], [x * 0.76, 50]], '#b8500c', 3);
  for (const y of [22, 38]) draw.line([[-48 + y / 4, y], [48 - y / 4, y]], '#ffd08a', 3);
  draw.tile(0, 0, 112, 14, 7, colors.gold);
}

Kit.run({
  hint: 'سبد رو چپ و راست ببر و انارها رو بگیر. مواظب سنگ‌ها باش!',
  lives: 3,
  reset() {
    basketX = W / 2;
    falling = [];
    drop();
  },
  update(dt) {
    basketX = approach(basketX, clamp(pointer.x, 56, W - 56), 18, dt);
    for (const item of falling) {
      item.speed += 160 * dt;
      item.y += item.speed * dt;
      item.angle += dt;
      if (Math.abs(item.y - BASKET_Y) < 14 && Math.abs(item.x - basketX) < BASKET_REACH) collect(item);
    }
    falling = falling.filter((item) => !item.gone && item.y < H + 30);
  },
  draw() {
    draw.oval(W / 2, H + 10, 330, 95, ['#10a06e', '#083f3a']);
    for (const item of falling) draw.at(item, { angle: item.angle }, () => drawItem(item));
    for (const i of range(7)) draw.circle(i * 65, 50 + (i % 2) * 18, 62, ['#0b5c4c', '#10a06e']);
    for (const i of range(6)) draw.ball(32 + i * 65, 88 + (i % 2) * 14, 8, colors.red);
    draw.at({ x: basketX, y: BASKET_Y }, {}, drawBasket);
  },
});
