// Follow the cup that hides the pearl while the cups trade places faster and faster.
'use strict';

const { W, colors, draw, pick, shuffle, range, approach, inside } = Kit;
const TABLE_Y = 470;
const CAPTIONS = { showing: 'مروارید اینجاست!', mixing: 'چشم ازش برندار!', guessing: 'زیر کدومه؟' };

let cups, lucky, phase, swap, level;

function setTable() {
  const count = level < 5 ? 3 : 4;
  const w = 366 / count;
  cups = range(count).map((i) => ({ x: W / 2 + (i - (count - 1) / 2) * w, y: TABLE_Y, w, h: 220, lift: 0 }));
  lucky = pick(cups);
  lucky.raised = true;
  phase = 'showing';
  swap = null;
  Kit.after(1.1, () => { lucky.raised = false; });
  Kit.after(1.6, () => startSwap(3 + level));
}

function startSwap(remaining) {
  const [front, back] = shuffle([...cups]);
  phase = remaining ? 'mixing' : 'guessing';
  swap = remaining ? { front, back, from: front.x, to: back.x, progress: 0, remaining } : null;
}

function advanceSwap(dt) {
  swap.progress = Math.min(1, swap.progress + dt / Math.max(0.22, 0.6 - level * 0.04));
  const shift = ((swap.to - swap.from) * (1 - Math.cos(swap.progress * Math.PI))) / 2;
  const arc = Math.sin(swap.progress * Math.PI) * 42;
  Object.assign(swap.front, { x: swap.from + shift, y: TABLE_Y + arc });
  Object.assign(swap.back, { x: swap.to - shift, y: TABLE_Y - arc });
  if (swap.progress === 1) startSwap(swap.remaining - 1);
}

function drawCup(cup) {
  draw.oval(0, 52, 54, 12, '#00000044');
  if (cup === lucky && cup.lift > 0.05) draw.ball(0, 32, 19, colors.white);
  draw.at({ x: 0, y: -cup.lift * 92 }, {}, () => {
    draw.box(0, -52, 44, 14, 5, colors.gold);
    draw.box(0, 0, 96, 100, [42, 42, 4, 4], colors.blue);
    draw.oval(-27, -20, 5, 16, '#ffffff66', 0.35);
    draw.star(0, 4, 22, '#ffffffdd', 8, 0.72);
    draw.circle(0, 4, 8, colors.pink);
    draw.box(0, 48, 106, 13, 6, colors.gold);
  });
}

Kit.run({
  hint: 'مروارید زیر یکی از پیاله‌هاست. چشم ازش برندار و آخرش پیاله‌ی درست رو بردار.',
  lives: 3,
  reset() {
    level = 0;
    setTable();
  },
  update(dt) {
    for (const cup of cups) cup.lift = approach(cup.lift, cup.raised ? 1 : 0, 12, dt);
    if (swap) advanceSwap(dt);
  },
  down(point) {
    const cup = cups.find((each) => inside(point, each));
    if (phase !== 'guessing' || !cup) return;
    phase = 'showing';
    cup.raised = lucky.raised = true;
    if (cup === lucky) Kit.addScore(++level, cup);
    else Kit.after(0.7, () => Kit.loseLife(cup));
    Kit.after(1.3, setTable);
  },
  draw() {
    draw.text(CAPTIONS[phase], W / 2, 190, 34, phase === 'guessing' ? '#ffd95a' : '#fff');
    draw.tile(W / 2, 545, 378, 210, 26, ['#c2226a', '#7d1450']);
    for (const i of range(9)) draw.star(35 + i * 40, 622, 11, colors.gold, 4, 0.5);
    for (const cup of [...cups].sort((a, b) => a.y - b.y)) {
      draw.at(cup, { scale: cup.w / 122 }, () => drawCup(cup));
    }
  },
});
