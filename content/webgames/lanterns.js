// Watch the lanterns light up, then repeat the ever longer order.
'use strict';

const { W, colors, candy, draw, pick, inside, grid } = Kit;
const lanterns = grid(3, 2, 120, 230, 450).map((cell, i) => ({ ...cell, h: 170, color: candy[i] }));

let order, repeated, watching;

function show() {
  const beat = Math.max(0.42, 0.75 - order.length * 0.03);
  watching = true;
  repeated = 0;
  order.forEach((lantern, i) => Kit.after(0.9 + i * beat, () => { lantern.light = 1; }));
  Kit.after(0.9 + (order.length - 0.5) * beat, () => { watching = false; });
}

function drawLantern({ color, light }) {
  draw.line([[0, -92], [0, -56]], '#cfc4f5', 2);
  draw.at({ x: 0, y: 0 }, { alpha: light * 2 }, () => draw.glow(0, 0, 115, color[0]));
  draw.oval(0, 0, 47, 54, color);
  draw.oval(0, 0, 30, 54, '#ffffff22');
  draw.oval(0, 0, 12, 54, '#ffffff22');
  draw.oval(0, 0, 47, 54, `rgba(21, 11, 56, ${Math.max(0, 0.45 - light)})`);
  draw.at({ x: 0, y: 0 }, { alpha: light * 2 }, () => draw.glow(0, 0, 50, '#ffffff'));
  for (const y of [-53, 53]) draw.box(0, y, 42, 13, 5, colors.gold);
  for (const x of [-6, 0, 6]) draw.line([[x / 2, 61], [x, 82]], '#ffab1f', 3);
}

Kit.run({
  hint: 'ببین فانوس‌ها به چه ترتیبی روشن می‌شن، بعد به همون ترتیب روشنشون کن.',
  lives: 3,
  reset() {
    for (const lantern of lanterns) lantern.light = 0;
    order = [pick(lanterns), pick(lanterns)];
    show();
  },
  update(dt) {
    for (const lantern of lanterns) lantern.light = Math.max(0, lantern.light - 2.2 * dt);
  },
  down(point) {
    const lantern = lanterns.find((each) => inside(point, each));
    if (watching || !lantern) return;
    if (lantern !== order[repeated]) {
      Kit.loseLife(lantern);
      show();
      return;
    }
    lantern.light = 1;
    if (++repeated < order.length) return;
    Kit.addScore(order.length, lantern, lantern.color);
    order.push(pick(lanterns));
    show();
  },
  draw() {
    draw.text(watching ? 'خوب نگاه کن!' : 'حالا نوبت توئه!', W / 2, 140, 32, watching ? '#fff' : '#ffd95a');
    draw.text(`${repeated} از ${order.length}`, W / 2, 715, 24, '#cfc4f5');
    for (const { y } of [lanterns[0], lanterns[3]]) draw.line([[0, y - 92], [W, y - 92]], '#7440e6', 4);
    for (const lantern of lanterns) {
      draw.at(lantern, { scale: 1 + lantern.light * 0.08 }, () => drawLantern(lantern));
    }
  },
});
