// What every web game shares: a scaled stage, pointer input, the score bar, the start and game-over cards,
// and drawing helpers. A game calls Kit.run(rules) once; window.game shows its state and score.
'use strict';

window.game = { state: 'ready', score: 0 };

window.Kit = (() => {
  const W = 390;
  const H = 780;
  const TAU = 2 * Math.PI;
  const MAX_STEP = 1 / 120;
  const MAX_FRAME = 0.1;
  // Keeps the last frantic taps of a round from dismissing its result.
  const RESTART_GUARD_MS = 450;
  const HEART = '<svg viewBox="0 0 24 22"><path d="M12 21C-9 7 5-5 12 5 19-5 33 7 12 21"/></svg>';

  // Each colour is a [light, dark] pair.
  const colors = {
    pink: ['#ff5fa2', '#e0256f'],
    blue: ['#3fb6ff', '#1f74e8'],
    gold: ['#ffd95a', '#ffab1f'],
    green: ['#37d99a', '#10a06e'],
    violet: ['#a779ff', '#7440e6'],
    orange: ['#ffa43d', '#ef6a12'],
    red: ['#ff6b6b', '#c2183c'],
    white: ['#ffffff', '#cfc4f5'],
    stone: ['#9a94b8', '#554e78'],
    night: ['#43299a', '#2c1a6b'],
  };
  const candy = [colors.pink, colors.blue, colors.gold, colors.green, colors.violet, colors.orange];

  document.body.insertAdjacentHTML('afterbegin', `
    <main class="stage">
      <canvas></canvas>
      <div class="hud">
        <div class="pill"><small>امتیاز</small><span class="score"></span></div>
        <div class="pill lives"></div>
        <div class="pill timer"><small>زمان</small><span class="clock"></span></div>
      </div>
      <div class="card"><h1></h1><div class="result" hidden></div><p></p><button></button></div>
    </main>`);
  const find = (selector) => document.querySelector(selector);
  const canvas = find('canvas');
  const ctx = canvas.getContext('2d');

  // Numbers

  const random = (low, high) => low + Math.random() * (high - low);
  const randomInt = (low, high) => Math.floor(random(low, high + 1));
  const pick = (list) => list[randomInt(0, list.length - 1)];
  const clamp = (value, low, high) => Math.min(high, Math.max(low, value));
  const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
  const range = (count) => [...Array(count).keys()];
  const digits = (value) => String(value).replace(/\d/g, (digit) => '۰۱۲۳۴۵۶۷۸۹'[digit]);
  const approach = (value, goal, rate, dt) => goal + (value - goal) * Math.exp(-rate * dt);
  const inside = (point, area) =>
    Math.abs(point.x - area.x) <= area.w / 2 && Math.abs(point.y - area.y) <= area.h / 2;

  function shuffle(list) {
    for (let i = list.length - 1; i > 0; i--) {
      const j = randomInt(0, i);
      [list[i], list[j]] = [list[j], list[i]];
    }
    return list;
  }

  /** The cells of a grid, row by row, centred across the stage and on centreY. */
  const grid = (columns, rows, w, h, centreY) => range(columns * rows).map((i) => {
    const [column, row] = [i % columns, Math.floor(i / columns)];
    const x = W / 2 + (column - (columns - 1) / 2) * w;
    return { column, row, x, y: centreY + (row - (rows - 1) / 2) * h, w, h };
  });

  // Drawing. Shapes are placed by their centre; a paint is a CSS colour or a [light, dark] pair.

  function fill(paint, fromY, toY) {
    if (Array.isArray(paint)) {
      const gradient = ctx.createLinearGradient(0, fromY, 0, toY);
      paint.forEach((color, stop) => gradient.addColorStop(stop, color));
      ctx.fillStyle = gradient;
    } else {
      ctx.fillStyle = paint;
    }
    ctx.fill();
  }

  function stroke(color, width) {
    Object.assign(ctx, { strokeStyle: color, lineWidth: width, lineCap: 'round', lineJoin: 'round' });
    ctx.stroke();
  }

  function trace(points) {
    ctx.beginPath();
    for (const [x, y] of points) ctx.lineTo(x, y);
  }

  const draw = {
    oval(x, y, rx, ry, paint, angle = 0) {
      ctx.beginPath();
      ctx.ellipse(x, y, rx, ry, angle, 0, TAU);
      fill(paint, y - ry, y + ry);
    },
    circle(x, y, r, paint) {
      draw.oval(x, y, r, r, paint);
    },
    ball(x, y, r, paint) {
      draw.circle(x, y, r, paint);
      draw.oval(x - r * 0.35, y - r * 0.48, r * 0.3, r * 0.17, '#ffffff80', -0.6);
    },
    ring(x, y, r, color, width, from = 0, to = TAU) {
      ctx.beginPath();
      ctx.arc(x, y, r, from, to);
      stroke(color, width);
    },
    glow(x, y, r, color) {
      const gradient = ctx.createRadialGradient(x, y, 0, x, y, r);
      gradient.addColorStop(0, `${color}aa`);
      gradient.addColorStop(1, `${color}00`);
      draw.circle(x, y, r, gradient);
    },
    box(x, y, w, h, radius, paint) {
      ctx.beginPath();
      ctx.roundRect(x - w / 2, y - h / 2, w, h, radius);
      fill(paint, y - h / 2, y + h / 2);
    },
    /** A candy block with a darker lip. */
    tile(x, y, w, h, radius, pair) {
      draw.box(x, y + 4, w, h, radius, pair[1]);
      draw.box(x, y + 4, w, h, radius, '#00000055');
      draw.box(x, y, w, h, radius, pair);
    },
    line(points, color, width) {
      trace(points);
      stroke(color, width);
    },
    polygon(points, paint) {
      const heights = points.map(([, y]) => y);
      trace(points);
      fill(paint, Math.min(...heights), Math.max(...heights));
    },
    /** An inner ratio of 1 gives a regular polygon with twice as many corners as tips. */
    star(x, y, r, paint, tips = 5, inner = 0.5) {
      draw.polygon(range(tips * 2).map((i) => {
        const [angle, reach] = [(i * Math.PI) / tips, i % 2 ? r * inner : r];
        return [x + Math.sin(angle) * reach, y - Math.cos(angle) * reach];
      }), paint);
    },
    face(x, y, r) {
      for (const side of [-1, 1]) draw.oval(x + side * r * 0.35, y - r * 0.1, r * 0.12, r * 0.17, '#24125c');
      draw.ring(x, y + r * 0.15, r * 0.3, '#24125c', r * 0.11, 0.5, Math.PI - 0.5);
    },
    text(text, x, y, size, color = '#fff') {
      // Sums and signed numbers read left to right, sentences right to left.
      ctx.direction = /[آ-ی]/.test(text) ? 'rtl' : 'ltr';
      Object.assign(ctx, { font: `${size}px Lalezar`, textAlign: 'center', fillStyle: color });
      ctx.fillText(digits(text), x, y + size * 0.28);
    },
    /** Runs paint() with the origin at `point`, turned and scaled. */
    at(point, { angle = 0, scale = 1, scaleX = scale, alpha = 1 }, paint) {
      ctx.save();
      ctx.translate(point.x, point.y);
      ctx.rotate(angle);
      ctx.scale(scaleX, scale);
      ctx.globalAlpha *= clamp(alpha, 0, 1);
      paint();
      ctx.restore();
    },
  };

  // The round

  const pointer = { x: W / 2, y: H / 2, held: false };
  const round = { elapsed: 0, lives: 0, timeLeft: 0, timers: [], shake: 0 };
  const sky = range(36).map(() => [random(0, W), random(0, H), random(0.6, 1.7)]);
  let rules;
  let effects = [];
  let best = 0;
  let endedAt = 0;
  let lastFrame = null;

  function burst({ x, y }, pair = colors.gold) {
    for (const i of range(14)) {
      const [angle, speed] = [random(0, TAU), random(60, 240)];
      const paint = () => draw.circle(0, 0, 2 + (i % 3), pair[i % 2]);
      effects.push({ x, y, vx: Math.cos(angle) * speed, vy: Math.sin(angle) * speed, life: 0.55, paint });
    }
  }

  function say(text, { x, y }, color = '#fff') {
    const paint = () => {
      draw.text(text, 0, 2, 28, '#150b38');
      draw.text(text, 0, 0, 28, color);
    };
    effects.push({ x: clamp(x, 55, W - 55), y: y - 20, vx: 0, vy: -60, life: 0.9, paint });
  }

  function addScore(points, where, pair) {
    if (game.state !== 'playing') return;
    game.score += points;
    if (!where) return;
    burst(where, pair);
    say(`+${points}`, where);
  }

  function addTime(seconds) {
    round.timeLeft = clamp(round.timeLeft + seconds, 0, rules.seconds);
    if (seconds < 0) round.shake = 0.3;
  }

  function loseLife(where) {
    if (where) burst(where, colors.red);
    round.shake = 0.3;
    if (--round.lives <= 0) finish('بازی تموم شد!');
  }

  /** Like setTimeout, but in game time, and forgotten when the round ends. */
  function after(seconds, action) {
    round.timers.push({ due: round.elapsed + seconds, action });
  }

  function showCard(title, note, action) {
    find('.card h1').textContent = title;
    find('.card p').textContent = note;
    find('.card button').textContent = action;
    find('.result').textContent = digits(game.score);
    find('.result').hidden = game.state !== 'over';
    find('.card').hidden = false;
  }

  function reset() {
    Object.assign(round, { elapsed: 0, lives: rules.lives, timeLeft: rules.seconds, timers: [], shake: 0 });
    game.score = 0;
    effects = [];
    pointer.held = false;
    rules.reset();
  }

  function start() {
    if (game.state === 'over') reset();
    game.state = 'playing';
    find('.card').hidden = true;
    if (lastFrame !== null) return;
    lastFrame = performance.now();
    requestAnimationFrame(frame);
  }

  function finish(title) {
    if (game.state !== 'playing') return;
    game.state = 'over';
    endedAt = performance.now();
    const note = game.score > best ? 'ایول، رکورد تازه زدی!' : `بهترین امتیازت: ${digits(best)}`;
    best = Math.max(best, game.score);
    showCard(title, note, 'دوباره');
  }

  function step(dt) {
    round.elapsed += dt;
    const due = round.timers.filter((timer) => timer.due <= round.elapsed);
    round.timers = round.timers.filter((timer) => !due.includes(timer));
    for (const timer of due) timer.action();
    rules.update?.(dt);
    if (!rules.seconds) return;
    round.timeLeft = Math.max(0, round.timeLeft - dt);
    if (round.timeLeft === 0) finish('وقت تموم شد!');
  }

  function frame(now) {
    const dt = clamp((now - lastFrame) / 1000, 0, MAX_FRAME);
    const steps = Math.ceil(dt / MAX_STEP);
    for (let i = 0; i < steps && game.state === 'playing'; i++) step(dt / steps);
    for (const effect of effects) {
      effect.x += effect.vx * dt;
      effect.y += effect.vy * dt;
      effect.life -= dt;
    }
    effects = effects.filter((effect) => effect.life > 0);
    round.shake = Math.max(0, round.shake - dt);
    render();
    // A resting card draws no frames.
    lastFrame = game.state === 'playing' || effects.length || round.shake ? now : null;
    if (lastFrame !== null) requestAnimationFrame(frame);
  }

  function setNumber(selector, value) {
    const label = find(selector);
    if (label.textContent !== digits(value)) label.textContent = digits(value);
  }

  function render() {
    ctx.setTransform(canvas.width / W, 0, 0, canvas.height / H, 0, 0);
    ctx.clearRect(0, 0, W, H);
    for (const [x, y, r] of sky) draw.circle(x, y, r, '#ffffff38');
    draw.at({ x: Math.sin(round.shake * 70) * round.shake * 24, y: 0 }, {}, rules.draw);
    for (const effect of effects) draw.at(effect, { alpha: effect.life * 3 }, effect.paint);

    setNumber('.score', game.score);
    if (rules.seconds) setNumber('.clock', Math.ceil(round.timeLeft));
    find('.clock').classList.toggle('urgent', round.timeLeft <= 5);
    [...find('.lives').children].forEach((heart, i) => heart.classList.toggle('lost', i >= round.lives));
  }

  function resize() {
    const scale = Math.min(innerWidth / W, innerHeight / H);
    const density = Math.min(2.5, scale * devicePixelRatio);
    find('.stage').style.setProperty('--scale', scale);
    canvas.width = Math.round(W * density);
    canvas.height = Math.round(H * density);
    render();
  }

  function onPointer(kind, event) {
    if (!event.isPrimary || event.button > 0) return;
    const bounds = canvas.getBoundingClientRect();
    pointer.x = ((event.clientX - bounds.left) * W) / bounds.width;
    pointer.y = ((event.clientY - bounds.top) * H) / bounds.height;
    if (game.state === 'ready' && kind === 'down') return start();
    if (kind === 'up' && !pointer.held) return;
    if (kind !== 'move') pointer.held = kind === 'down' && game.state === 'playing';
    if (game.state === 'playing') rules[kind]?.({ x: pointer.x, y: pointer.y });
  }

  function onButton() {
    // A pointer still held from the round is not a press of the button.
    if (pointer.held) return;
    if (game.state === 'ready' || performance.now() - endedAt > RESTART_GUARD_MS) start();
  }

  /**
   * rules: hint; lives or seconds; reset() and draw(); and optionally update(dt), down(point), move(point)
   * and up(point), which are called only while playing.
   */
  function run(gameRules) {
    rules = gameRules;
    find('.lives').innerHTML = HEART.repeat(rules.lives ?? 0);
    find('.lives').hidden = !rules.lives;
    find('.timer').hidden = !rules.seconds;
    reset();
    showCard(document.title, rules.hint, 'بزن بریم!');
    resize();
    document.fonts.load('20px Lalezar').then(render, render);

    addEventListener('resize', resize);
    addEventListener('contextmenu', (event) => event.preventDefault());
    addEventListener('pointerdown', (event) => onPointer('down', event));
    addEventListener('pointermove', (event) => onPointer('move', event));
    addEventListener('pointerup', (event) => onPointer('up', event));
    addEventListener('pointercancel', () => { pointer.held = false; });
    // A tap soon after a fast swipe brings no click; the keyboard brings nothing else.
    for (const type of ['pointerup', 'click']) find('.card button').addEventListener(type, onButton);
  }

  return {
    W, H, TAU, colors, candy, draw, pointer, round,
    random, randomInt, pick, shuffle, clamp, distance, range, approach, inside, grid,
    run, after, addScore, addTime, loseLife, burst, say,
  };
})();
