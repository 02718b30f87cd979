// Pick numbers that add up to exactly the target. Longer sums count more.
'use strict';

const { W, colors, candy, draw, randomInt, shuffle, approach, inside, grid } = Kit;

let cells, chosen, target, solved;

const total = (list) => list.reduce((sum, cell) => sum + cell.value, 0);

function refill(cell) {
  return Object.assign(cell, { value: randomInt(1, Math.min(15, 7 + Math.floor(solved / 3))), scale: 0.3 });
}

// The target is made from numbers on the board, so it can always be reached.
function ask() {
  chosen = [];
  target = total(shuffle([...cells]).slice(0, randomInt(2, Math.min(5, 2 + Math.floor(solved / 3)))));
}

function judge(last) {
  if (total(chosen) > target) {
    Kit.say('زیاد شد!', last, '#ff5fa2');
    Kit.addTime(-3);
    chosen = [];
  } else if (total(chosen) === target) {
    solved++;
    Kit.addScore(chosen.length, last);
    Kit.addTime(2);
    chosen.forEach(refill);
    ask();
  }
}

Kit.run({
  hint: 'عددهایی رو انتخاب کن که جمعشون دقیقاً بشه عدد بالا. هرچی بیشتر، پرامتیازتر!',
  seconds: 45,
  reset() {
    solved = 0;
    cells = grid(4, 4, 90, 94, 545).map((cell) => ({ ...refill(cell), scale: 1 }));
    ask();
  },
  update(dt) {
    for (const cell of cells) cell.scale = approach(cell.scale, chosen.includes(cell) ? 0.88 : 1, 16, dt);
  },
  down(point) {
    const cell = cells.find((each) => inside(point, each));
    if (!cell) return;
    chosen = chosen.includes(cell) ? chosen.filter((each) => each !== cell) : [...chosen, cell];
    judge(cell);
  },
  draw() {
    draw.star(W / 2, 180, 88, colors.gold, 12, 0.86);
    draw.text(target, W / 2, 180, 76, '#4a2500');
    const sum = chosen.map((cell) => cell.value).join(' + ');
    const caption = chosen.length > 1 ? `${sum} = ${total(chosen)}` : sum || 'این عدد رو بساز';
    draw.text(caption, W / 2, 312, Math.min(28, 800 / caption.length), '#cfc4f5');
    for (const cell of cells) {
      const picked = chosen.includes(cell);
      const shades = candy.filter((color) => color !== colors.gold);
      draw.at(cell, { scale: cell.scale }, () => {
        draw.tile(0, 0, 80, 80, 20, picked ? colors.white : shades[cell.value % shades.length]);
        draw.text(cell.value, 0, 0, 44, picked ? '#2c1a6b' : '#fff');
      });
    }
  },
});
