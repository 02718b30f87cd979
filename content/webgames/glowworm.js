// Lead a growing glow-worm to the berries, past more and more thorns.
'use strict';

const { W, H, TAU, colors, draw, pointer, round, random, clamp, distance } = Kit;
const FIELD = { left: 20, right: W - 20, top: 92, bottom: H - 24 };
const SPACING = 13;
const TURN_RATE = 5.5;

let body, heading, berry, thorns, safeUntil;

function freeSpot() {
  const spot = () => ({ x: random(45, W - 45), y: random(FIELD.top + 25, FIELD.bottom - 25) });
  const isFree = (place) => distance(place, body[0]) > 130
    && [...thorns, berry].every((other) => distance(place, other) > 62);
  return Array.from({ length: 60 }, spot).find(isFree) ?? spot();
}

function crawl(dt) {
  const [head] = body;
  const wanted = Math.atan2(pointer.y - head.y, pointer.x - head.x) - heading;
  const speed = Math.min(230, 125 + game.score * 3);
  heading += clamp(Math.atan2(Math.sin(wanted), Math.cos(wanted)), -TURN_RATE * dt, TURN_RATE * dt);
  head.x = clamp(head.x + Math.cos(heading) * speed * dt, FIELD.left, FIELD.right);
  head.y = clamp(head.y + Math.sin(heading) * speed * dt, FIELD.top, FIELD.bottom);
  for (let i = 1; i < body.length; i++) {
    const [ahead, part] = [body[i - 1], body[i]];
    const pull = Math.max(0, 1 - SPACING / distance(ahead, part));
    part.x += (ahead.x - part.x) * pull;
    part.y += (ahead.y - part.y) * pull;
  }
}

function eat() {
  Kit.addScore(1, berry, colors.pink);
  body.push({ ...body.at(-1) }, { ...body.at(-1) });
  berry = freeSpot();
  if (game.score % 2 === 0 && thorns.length < 16) thorns.push(freeSpot());
}

Kit.run({
  hint: 'کرم شب‌تاب دنبال انگشتت میاد. توت‌ها رو بخور و به خارها و دم خودت نخور!',
  lives: 3,
  reset() {
    body = Kit.range(6).map((i) => ({ x: W / 2, y: 620 + i * SPACING }));
    heading = -TAU / 4;
    berry = { x: W / 2, y: 200 };
    thorns = [{ x: 80, y: 160 }, { x: 320, y: 660 }];
    safeUntil = 0;
  },
  update(dt) {
    crawl(dt);
    const [head] = body;
    if (distance(head, berry) < 26) eat();
    const hurt = thorns.some((thorn) => distance(head, thorn) < 24)
      || body.slice(10).some((part) => distance(head, part) < 13);
    if (!hurt || round.elapsed < safeUntil) return;
    safeUntil = round.elapsed + 2;
    Kit.loseLife(head);
  },
  draw() {
    draw.box(W / 2, 424, W - 12, 696, 22, '#10a06e1c');
    for (const { x, y } of thorns) {
      draw.star(x, y, 21, colors.stone, 9, 0.55);
      draw.circle(x, y, 6, colors.night);
    }
    draw.glow(berry.x, berry.y, 38, '#ff5fa2');
    draw.oval(berry.x + 6, berry.y - 14, 8, 4, colors.green, -0.6);
    draw.ball(berry.x, berry.y, 13, colors.pink);
    draw.at({ x: 0, y: 0 }, { alpha: round.elapsed < safeUntil ? 0.5 : 1 }, () => {
      draw.glow(body.at(-1).x, body.at(-1).y, 44, '#ffd95a');
      for (let i = body.length - 1; i > 0; i--) {
        draw.ball(body[i].x, body[i].y, 11, i >= body.length - 2 ? colors.gold : colors.green);
      }
      draw.at(body[0], { angle: heading + TAU / 4 }, () => {
        for (const side of [-1, 1]) draw.line([[side * 5, -10], [side * 11, -23]], '#ffd95a', 3);
        draw.circle(0, 0, 15, colors.green);
        draw.face(0, 0, 15);
      });
    });
  },
});
