// Turn cards over two at a time to find the pairs; every cleared table is larger.
'use strict';

const { W, colors, draw, shuffle, approach, inside, grid } = Kit;
const PICTURES = [
  () => draw.star(0, 0, 29, colors.gold),
  () => draw.ball(0, 0, 24, colors.red),
  () => draw.star(0, 0, 29, colors.blue, 2, 0.75),
  () => draw.box(0, 0, 42, 42, 9, colors.green),
  () => draw.polygon([[0, -25], [26, 21], [-26, 21]], colors.orange),
  () => draw.ring(0, 0, 19, '#7440e6', 11),
  () => draw.star(0, 0, 28, colors.pink, 8, 0.65),
  () => draw.line([[-22, 14], [-11, -14], [0, 14], [11, -14], [22, 14]], '#10a06e', 8),
  () => draw.polygon([[7, -29], [-19, 5], [-2, 5], [-7, 29], [19, -6], [2, -6]], colors.night),
  () => draw.ring(0, 10, 21, '#1f74e8', 11, Math.PI, 0),
];

let cards, chosen, rows, streak;

function deal() {
  const pictures = shuffle([...PICTURES]).slice(0, rows * 2);
  const deck = shuffle([...pictures, ...pictures]);
  cards = grid(4, rows, 90, 116, 440).map((cell, i) => ({ ...cell, picture: deck[i], turn: 0 }));
  chosen = [];
}

function judge([first, second]) {
  if (first.picture !== second.picture) {
    streak = 0;
    return;
  }
  first.found = second.found = true;
  chosen = [];
  Kit.burst(first);
  Kit.addScore(++streak * 2, second);
  Kit.addTime(2);
  if (!cards.every((card) => card.found)) return;
  Kit.say('آفرین!', { x: W / 2, y: 150 }, '#ffd95a');
  Kit.addTime(10);
  rows = Math.min(5, rows + 1);
  Kit.after(0.8, deal);
}

function drawCard(card) {
  if (card.turn > 0.5) {
    draw.tile(0, 0, 80, 102, 16, colors.white);
    card.picture();
    return;
  }
  draw.tile(0, 0, 80, 102, 16, colors.violet);
  draw.star(0, 0, 27, '#ffffff38', 8, 0.76);
  draw.circle(0, 0, 8, colors.gold);
}

Kit.run({
  hint: 'کارت‌ها رو دوتا دوتا برگردون و جفت‌ها رو پیدا کن. هر جفت، وقت اضافه می‌ده.',
  seconds: 60,
  reset() {
    rows = 3;
    streak = 0;
    deal();
  },
  update(dt) {
    for (const card of cards) {
      card.turn = approach(card.turn, card.found || chosen.includes(card) ? 1 : 0, 14, dt);
    }
  },
  down(point) {
    const card = cards.find((each) => inside(point, each));
    if (!card || card.found) return;
    if (chosen.length === 2) chosen = [];
    if (chosen.includes(card)) return;
    chosen.push(card);
    if (chosen.length < 2) return;
    const attempt = chosen;
    judge(attempt);
    Kit.after(0.9, () => {
      if (chosen === attempt) chosen = [];
    });
  },
  draw() {
    for (const card of cards) {
      const look = { scaleX: Math.abs(1 - 2 * card.turn), alpha: card.found ? 0.6 : 1 };
      draw.at(card, look, () => drawCard(card));
    }
  },
});
