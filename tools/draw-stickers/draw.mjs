// Draws the chat's 40 stickers into content/drawings/chat/stickers/ID.svg: the fox, the cat and the bottle in
// their moods, each with a white sticker edge, a soft shadow and, for most, a caption.
// Usage: node draw.mjs CAPTIONS_PROGRAM LALEZAR_TTF OUT_DIR   (tools/draw-stickers/run does it all)
import {spawnSync} from 'node:child_process';
import {mkdirSync, writeFileSync} from 'node:fs';

const [captionsProgram, font, out] = process.argv.slice(2);

const ink = '#2b1245';
const colours = {
    fox: ['#ffd68a', '#ff9a30', '#e0520e'],
    cat: ['#eadcff', '#b48cff', '#7440e6'],
    bottle: ['#a4f9d0', '#37d99a', '#0b8a62'],
    cream: ['#fffdf2', '#ffedc2', '#e8bd7c'],
    gold: ['#fff3a8', '#ffc531', '#e07c0c'],
    pink: ['#ffc2e0', '#ff5fa2', '#e0256f'],
    blue: ['#c4f1ff', '#3fb6ff', '#1f74e8'],
    red: ['#ffb3a8', '#ff4f5e', '#c8102e'],
    ice: ['#ffffff', '#c4f1ff', '#6fc8ff'],
};

// One sticker's drawing: outlined shapes also make the white edge and the shadow beneath everything.
class Sheet {
    constructor() {
        this.gradients = new Map();
        this.shapes = [];
        this.art = [];
        this.top = [];
    }

    glossy(name) {
        if (!this.gradients.has(name)) {
            const [light, mid, dark] = colours[name];
            this.gradients.set(name, `<radialGradient id="${name}" cx=".36" cy=".26" r=".8"><stop offset="0" ` +
                `stop-color="${light}"/><stop offset=".5" stop-color="${mid}"/><stop offset="1" ` +
                `stop-color="${dark}"/></radialGradient>`);
        }
        return `url(#${name})`;
    }

    // A shape on the sticker's edge: its outline is part of the white border.
    body(geometry, paint) {
        const id = 's' + this.shapes.length;
        this.shapes.push(`<${geometry.replace(/^(\w+)/, `$1 id="${id}"`)}/>`);
        this.art.push(`<use xlink:href="#${id}" ${paint}/>`);
    }

    draw(element) {
        this.art.push(element);
    }

    // Drawn after the caption, such as sparkles that may overlap it.
    over(element) {
        this.top.push(element);
    }

    svg(caption) {
        const edge = this.shapes.map((_, i) => `<use xlink:href="#s${i}"/>`).join('');
        const words = caption ? captionArt(caption) : {def: '', edge: '', art: ''};
        return '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" ' +
            'baseProfile="tiny" viewBox="-10 -6 220 220">' +
            `<defs>${[...this.gradients.values()].join('')}${this.shapes.join('')}${words.def}<g id="e">${edge}${words.edge}</g>` +
            '</defs>' +
            `<use xlink:href="#e" transform="translate(2 6)" fill="#150b38" fill-opacity=".22" stroke="#150b38" ` +
            'stroke-opacity=".22" stroke-width="18" stroke-linejoin="round"/>' +
            '<use xlink:href="#e" fill="#fff" stroke="#fff" stroke-width="11" stroke-linejoin="round"/>' +
            this.art.join('') + words.art + this.top.join('') + '</svg>\n';
    }
}

// --- Captions: outlines of Lalezar, set right to left by Qt's own text layout. ---------------------------------

const captionSize = 36;
const captionWidth = 180;
const captionTones = {gold: '#ffd95a', pink: '#ff5fa2', blue: '#3fb6ff', green: '#37d99a', orange: '#ffa43d'};
let outlines = new Map();

function shapeCaptions(texts) {
    const run = spawnSync(captionsProgram, [font], {
        input: texts.map(t => `${captionSize} ${t}`).join('\n') + '\n',
        env: {...process.env, QT_QPA_PLATFORM: 'offscreen'},
        encoding: 'utf8',
    });
    if (run.status !== 0)
        throw new Error(`The caption program failed: ${run.stderr}`);
    const lines = run.stdout.trim().split('\n').map(line => JSON.parse(line));
    outlines = new Map(texts.map((t, i) => [t, lines[i]]));
}

function captionArt({text, tone = 'gold', y = 182, tilt = -4}) {
    const shape = outlines.get(text);
    const scale = Math.min(1, captionWidth / shape.width);
    const place = `translate(100 ${y}) rotate(${tilt}) scale(${+scale.toFixed(3)})`;
    // Defined once, edged in ink, then filled, so that the ink never eats into the letters.
    return {
        def: `<path id="c" transform="${place}" d="${shape.d}"/>`,
        edge: '<use xlink:href="#c"/>',
        art: `<use xlink:href="#c" fill="${captionTones[tone]}" stroke="${ink}" stroke-width="${+(3.5 / scale).toFixed(1)}" ` +
            'stroke-linejoin="round"/>' + `<use xlink:href="#c" fill="${captionTones[tone]}"/>`,
    };
}

// --- Faces ------------------------------------------------------------------------------------------------------

const stroke = (width, colour = ink) =>
    `fill="none" stroke="${colour}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"`;

function heart(x, y, size, fill) {
    const s = size / 10;
    const p = (dx, dy) => `${+(x + dx * s).toFixed(1)} ${+(y + dy * s).toFixed(1)}`;
    return `<path d="M${p(0, 8)} C${p(-12, 0)} ${p(-9, -10)} ${p(0, -5)} C${p(9, -10)} ${p(12, 0)} ${p(0, 8)}Z" ` +
        `fill="${fill}"/>`;
}

function star(x, y, r, fill) {
    const points = [];
    for (let i = 0; i < 10; ++i) {
        const a = Math.PI / 5 * i - Math.PI / 2, d = i % 2 ? r * 0.45 : r;
        points.push(`${+(x + d * Math.cos(a)).toFixed(1)} ${+(y + d * Math.sin(a)).toFixed(1)}`);
    }
    return `<path d="M${points.join(' L')}Z" fill="${fill}" stroke="${fill}" stroke-width="2" stroke-linejoin="round"/>`;
}

function sparkle(x, y, r, fill = '#fff') {
    const q = r * 0.22;
    return `<path d="M${x} ${y - r} Q${x + q} ${y - q} ${x + r} ${y} Q${x + q} ${y + q} ${x} ${y + r} ` +
        `Q${x - q} ${y + q} ${x - r} ${y} Q${x - q} ${y - q} ${x} ${y - r}Z" fill="${fill}"/>`;
}

function eye(sheet, kind, x, y, side) {
    const shine = (dx = 2.5, dy = -3.5, r = 2.6) => `<circle cx="${x + dx}" cy="${y + dy}" r="${r}" fill="#fff"/>`;
    switch (kind) {
    case 'open':
        sheet.draw(`<ellipse cx="${x}" cy="${y}" rx="7" ry="9" fill="${ink}"/>` + shine());
        break;
    case 'up':
        sheet.draw(`<ellipse cx="${x}" cy="${y}" rx="7" ry="9" fill="${ink}"/>` + shine(3, -5.5, 2.8) +
                   `<ellipse cx="${x - side * 2}" cy="${y - 3}" rx="2.4" ry="2.4" fill="#fff" fill-opacity=".35"/>`);
        break;
    case 'big':
        sheet.draw(`<ellipse cx="${x}" cy="${y}" rx="10" ry="12" fill="${ink}"/>` + shine(3, -4, 4.5) +
                   `<circle cx="${x - 3.5}" cy="${y + 4}" r="2" fill="#fff"/>` +
                   `<path d="M${x - 8} ${y + 8} Q${x} ${y + 13} ${x + 8} ${y + 8}" ${stroke(2, '#8fdcff')}/>`);
        break;
    case 'wide':
        sheet.draw(`<ellipse cx="${x}" cy="${y}" rx="11" ry="12" fill="#fff" stroke="${ink}" stroke-width="3"/>` +
                   `<circle cx="${x}" cy="${y + 1}" r="4" fill="${ink}"/>`);
        break;
    case 'happy':
        sheet.draw(`<path d="M${x - 8} ${y + 3} Q${x} ${y - 9} ${x + 8} ${y + 3}" ${stroke(5)}/>`);
        break;
    case 'closed':
        sheet.draw(`<path d="M${x - 8} ${y} Q${x} ${y + 7} ${x + 8} ${y}" ${stroke(4.5)}/>`);
        break;
    case 'squeeze':
        sheet.draw(`<path d="M${x - side * 8} ${y - 7} L${x + side * 6} ${y} L${x - side * 8} ${y + 7}" ${stroke(5)}/>`);
        break;
    case 'heart':
        sheet.draw(heart(x, y, 13, '#ff2d6f') + `<ellipse cx="${x - 4}" cy="${y - 3}" rx="2.5" ry="1.8" fill="#fff" ` +
                   'fill-opacity=".8"/>');
        break;
    case 'star':
        sheet.draw(star(x, y, 12, '#ffc531') + `<circle cx="${x - 2}" cy="${y - 2}" r="2" fill="#fff"/>`);
        break;
    case 'coin':
        sheet.draw(`<circle cx="${x}" cy="${y}" r="11" fill="${sheet.glossy('gold')}" stroke="#b8611c" ` +
                   `stroke-width="2"/><circle cx="${x}" cy="${y}" r="6" fill="none" stroke="#b8611c" stroke-width="2"/>`);
        break;
    case 'angry':
        sheet.draw(`<ellipse cx="${x}" cy="${y + 2}" rx="6.5" ry="7" fill="${ink}"/>` + shine(2, -1, 2) +
                   `<path d="M${x - side * 11} ${y - 5} L${x + side * 9} ${y - 14}" ${stroke(5)}/>`);
        break;
    case 'sad':
        sheet.draw(`<ellipse cx="${x}" cy="${y + 1}" rx="6.5" ry="8" fill="${ink}"/>` + shine(2, -2, 2.4) +
                   `<path d="M${x - side * 9} ${y - 15} L${x + side * 8} ${y - 9}" ${stroke(4)}/>`);
        break;
    case 'frozen':
        sheet.draw(`<ellipse cx="${x}" cy="${y}" rx="6" ry="7" fill="${ink}"/>` + shine(2, -2, 2) +
                   `<path d="M${x - side * 9} ${y - 14} L${x + side * 8} ${y - 10}" ${stroke(3.5)}/>`);
        break;
    case 'sleepy':
        sheet.draw(`<path d="M${x - 9} ${y + 1} Q${x} ${y + 8} ${x + 9} ${y + 1}" ${stroke(4.5)}/>` +
                   `<path d="M${x - 10} ${y - 3} Q${x} ${y - 6} ${x + 10} ${y - 3}" ${stroke(2.5)} stroke-opacity=".5"/>`);
        break;
    case 'glasses': // drawn by sunglasses()
        break;
    }
}

function mouth(sheet, kind, x, y) {
    switch (kind) {
    case 'smile':
        return sheet.draw(`<path d="M${x - 10} ${y - 2} Q${x} ${y + 8} ${x + 10} ${y - 2}" ${stroke(4)}/>`);
    case 'cat':
        return sheet.draw(`<path d="M${x - 10} ${y - 2} Q${x - 5} ${y + 5} ${x} ${y - 1} Q${x + 5} ${y + 5} ` +
                          `${x + 10} ${y - 2}" ${stroke(3.5)}/>`);
    case 'grin':
    case 'laugh': {
        const w = kind === 'laugh' ? 17 : 13, h = kind === 'laugh' ? 20 : 14;
        return sheet.draw(`<path d="M${x - w} ${y - 4} Q${x} ${y - 1} ${x + w} ${y - 4} Q${x + w - 2} ${y + h} ` +
                          `${x} ${y + h} Q${x - w + 2} ${y + h} ${x - w} ${y - 4}Z" fill="${ink}"/>` +
                          `<path d="M${x - w * 0.55} ${y + h - 4} Q${x} ${y + h * 0.4} ${x + w * 0.55} ${y + h - 4} ` +
                          `Q${x} ${y + h + 1} ${x - w * 0.55} ${y + h - 4}Z" fill="#ff6f9b"/>` +
                          `<path d="M${x - w + 3} ${y - 3.5} Q${x} ${y - 0.5} ${x + w - 3} ${y - 3.5} L${x + w - 4} ` +
                          `${y + 1} Q${x} ${y + 3.5} ${x - w + 4} ${y + 1}Z" fill="#fff"/>`);
    }
    case 'o':
        return sheet.draw(`<ellipse cx="${x}" cy="${y + 4}" rx="7" ry="10" fill="${ink}"/>` +
                          `<ellipse cx="${x}" cy="${y + 9}" rx="4" ry="3.5" fill="#ff6f9b"/>`);
    case 'small-o':
        return sheet.draw(`<ellipse cx="${x}" cy="${y + 2}" rx="4.5" ry="5.5" fill="${ink}"/>`);
    case 'frown':
        return sheet.draw(`<path d="M${x - 10} ${y + 5} Q${x} ${y - 5} ${x + 10} ${y + 5}" ${stroke(4)}/>`);
    case 'wail':
        return sheet.draw(`<path d="M${x - 13} ${y + 10} Q${x - 12} ${y - 6} ${x} ${y - 6} Q${x + 12} ${y - 6} ` +
                          `${x + 13} ${y + 10} Q${x} ${y + 4} ${x - 13} ${y + 10}Z" fill="${ink}"/>` +
                          `<path d="M${x - 7} ${y + 7} Q${x} ${y} ${x + 7} ${y + 7}Z" fill="#ff6f9b"/>`);
    case 'teeth':
        return sheet.draw(`<rect x="${x - 14}" y="${y - 5}" width="28" height="13" rx="5" fill="#fff" ` +
                          `stroke="${ink}" stroke-width="3.5"/><path d="M${x - 5} ${y - 4} L${x - 5} ${y + 7} ` +
                          `M${x + 5} ${y - 4} L${x + 5} ${y + 7} M${x - 13} ${y + 1.5} L${x + 13} ${y + 1.5}" ` +
                          `${stroke(2)}/>`);
    case 'tongue':
        return sheet.draw(`<path d="M${x + 2} ${y} Q${x + 9} ${y + 16} ${x + 15} ${y + 2}Z" fill="#ff6f9b" ` +
                          `stroke="${ink}" stroke-width="3"/><path d="M${x - 12} ${y - 3} Q${x} ${y + 5} ${x + 14} ` +
                          `${y - 1}" ${stroke(4)}/>`);
    case 'smirk':
        return sheet.draw(`<path d="M${x - 9} ${y + 1} Q${x + 3} ${y + 5} ${x + 11} ${y - 4}" ${stroke(4)}/>`);
    case 'wavy':
        return sheet.draw(`<path d="M${x - 12} ${y + 1} Q${x - 8} ${y - 4} ${x - 4} ${y + 1} Q${x} ${y + 6} ` +
                          `${x + 4} ${y + 1} Q${x + 8} ${y - 4} ${x + 12} ${y + 1}" ${stroke(3.5)}/>`);
    case 'flat':
        return sheet.draw(`<path d="M${x - 8} ${y} L${x + 8} ${y}" ${stroke(4)}/>`);
    case 'kiss':
        return sheet.draw(`<path d="M${x - 2} ${y - 6} Q${x + 8} ${y - 3} ${x} ${y + 1} Q${x + 8} ${y + 5} ` +
                          `${x - 2} ${y + 8}" ${stroke(3.5)}/>`);
    }
}

// --- The cast ---------------------------------------------------------------------------------------------------

const cast = {
    fox: {eyes: [[76, 90], [124, 90]], mouth: [100, 118], cheeks: [[64, 108], [136, 108]], fur: 'fox'},
    cat: {eyes: [[78, 96], [122, 96]], mouth: [100, 116], cheeks: [[64, 112], [136, 112]], fur: 'cat'},
    bottle: {eyes: [[84, 112], [116, 112]], mouth: [100, 136], cheeks: [[72, 128], [128, 128]], fur: 'bottle'},
};

function fox(sheet, {tail = true} = {}) {
    const fur = sheet.glossy('fox'), cream = sheet.glossy('cream');
    if (tail) {
        sheet.body('path d="M128 176 C170 182 186 150 178 118 C174 104 162 100 156 112 C164 132 150 156 122 156Z"', `fill="${fur}"`);
        sheet.draw('<path d="M178 118 C174 104 162 100 156 112 C160 122 160 130 157 138 C168 136 178 128 178 118Z" ' +
                   'fill="#fffdf2"/>');
    }
    sheet.body('ellipse cx="100" cy="160" rx="38" ry="30"', `fill="${fur}"`);
    sheet.draw(`<ellipse cx="100" cy="166" rx="22" ry="19" fill="${cream}"/>`);
    sheet.body('path d="M54 74 Q36 34 46 12 Q72 18 92 44Z"', `fill="${fur}"`);
    sheet.body('path d="M146 74 Q164 34 154 12 Q128 18 108 44Z"', `fill="${fur}"`);
    sheet.draw('<path d="M58 62 Q48 38 53 26 Q68 32 80 46Z" fill="#ffb0c8"/>' +
               '<path d="M142 62 Q152 38 147 26 Q132 32 120 46Z" fill="#ffb0c8"/>');
    sheet.body('path d="M100 38 C136 38 156 58 158 84 L168 100 L152 104 C144 128 124 140 100 140 C76 140 56 128 48 104 ' +
               'L32 100 L42 84 C44 58 64 38 100 38Z"', `fill="${fur}"`);
    sheet.draw(`<path d="M100 90 C112 90 126 102 150 104 C140 126 122 138 100 138 C78 138 60 126 50 104 C74 102 88 90 ` +
               `100 90Z" fill="${cream}"/>`);
    sheet.draw(`<path d="M62 54 Q80 40 104 42" ${stroke(5, '#fff')} stroke-opacity=".55"/>`);
    sheet.draw(`<ellipse cx="100" cy="105" rx="8" ry="5.5" fill="${ink}"/><ellipse cx="97.5" cy="103.5" rx="2.6" ` +
               'ry="1.6" fill="#fff" fill-opacity=".8"/>');
    return cast.fox;
}

function cat(sheet, {tail = true} = {}) {
    const fur = sheet.glossy('cat');
    if (tail)
        sheet.body('path d="M124 178 C160 186 176 160 168 130 C165 120 176 114 182 122 C190 146 178 196 126 190Z"',
                   `fill="${fur}"`);
    sheet.body('ellipse cx="100" cy="162" rx="36" ry="28"', `fill="${fur}"`);
    sheet.draw('<ellipse cx="100" cy="168" rx="20" ry="17" fill="#f6efff"/>');
    sheet.body('path d="M48 84 Q38 44 48 22 Q74 30 90 50Z"', `fill="${fur}"`);
    sheet.body('path d="M152 84 Q162 44 152 22 Q126 30 110 50Z"', `fill="${fur}"`);
    sheet.draw('<path d="M54 70 Q48 46 53 34 Q68 40 78 52Z" fill="#ffb0d8"/>' +
               '<path d="M146 70 Q152 46 147 34 Q132 40 122 52Z" fill="#ffb0d8"/>');
    sheet.body('path d="M100 44 C140 44 160 66 160 98 C160 126 134 142 100 142 C66 142 40 126 40 98 C40 66 60 44 100 44Z"',
               `fill="${fur}"`);
    sheet.draw(`<path d="M90 50 L92 62 M100 48 L100 62 M110 50 L108 62" ${stroke(4, '#7440e6')} stroke-opacity=".6"/>`);
    sheet.draw(`<path d="M60 62 Q74 50 92 50" ${stroke(5, '#fff')} stroke-opacity=".5"/>`);
    sheet.draw('<ellipse cx="91" cy="114" rx="12" ry="9" fill="#fbf7ff"/><ellipse cx="109" cy="114" rx="12" ry="9" ' +
               'fill="#fbf7ff"/><path d="M94 104 L106 104 L100 111Z" fill="#ff5fa2" stroke="#ff5fa2" ' +
               'stroke-width="3" stroke-linejoin="round"/>');
    sheet.draw(`<path d="M72 110 L50 106 M72 116 L50 120 M128 110 L150 106 M128 116 L150 120" ${stroke(2, '#fff')}/>`);
    return {...cast.cat, mouth: [100, 119]};
}

function bottle(sheet, tone = 'bottle') {
    const glass = sheet.glossy(tone);
    sheet.body('rect x="81" y="10" width="38" height="24" rx="8"', `fill="${sheet.glossy('gold')}"`);
    sheet.body('path d="M86 30 L114 30 L115 58 C116 74 142 78 142 104 L142 162 Q142 180 124 180 L76 180 Q58 180 58 162 ' +
               'L58 104 C58 78 84 74 85 58Z"', `fill="${glass}"`);
    sheet.draw('<path d="M58 150 Q100 156 142 150 L142 164 Q100 170 58 164Z" fill="#fffdf2" fill-opacity=".9"/>' +
               star(100, 158, 6, '#ffc531'));
    sheet.draw(`<path d="M68 96 Q66 112 67 130" ${stroke(6, '#fff')} stroke-opacity=".65"/>` +
               `<path d="M95 38 L95 60" ${stroke(4, '#fff')} stroke-opacity=".55"/>`);
    return cast.bottle;
}

function face(sheet, who, {eyes = 'open', mouth: mouthKind = 'smile', blush = true}) {
    const [left, right] = Array.isArray(eyes) ? eyes : [eyes, eyes];
    if (blush)
        for (const [x, y] of who.cheeks)
            sheet.draw(`<ellipse cx="${x}" cy="${y}" rx="9" ry="5.5" fill="#ff5fa2" fill-opacity=".45"/>`);
    eye(sheet, left, ...who.eyes[0], -1);
    eye(sheet, right, ...who.eyes[1], 1);
    mouth(sheet, mouthKind, ...who.mouth);
}

// --- Props and gestures -----------------------------------------------------------------------------------------

function paw(sheet, fur, x, y, r = 11) {
    sheet.body(`circle cx="${x}" cy="${y}" r="${r}"`, `fill="${sheet.glossy(fur)}"`);
}

function thumb(sheet, fur, x, y) {
    sheet.body(`rect x="${x - 12}" y="${y - 8}" width="24" height="22" rx="9"`, `fill="${sheet.glossy(fur)}"`);
    sheet.body(`rect x="${x - 6}" y="${y - 26}" width="11" height="24" rx="5.5"`, `fill="${sheet.glossy(fur)}"`);
    sheet.draw(`<path d="M${x - 8} ${y + 2} L${x + 8} ${y + 2} M${x - 8} ${y + 8} L${x + 8} ${y + 8}" ` +
               `${stroke(2, '#000')} stroke-opacity=".18"/>`);
}

const motion = (x, y, side) =>
    `<path d="M${x} ${y} Q${x + side * 8} ${y + 10} ${x} ${y + 20} M${x + side * 9} ${y + 4} Q${x + side * 15} ` +
    `${y + 10} ${x + side * 9} ${y + 16}" ${stroke(3.5, '#fff')}/>`;

const tear = (x, y, length = 26) =>
    `<path d="M${x} ${y} Q${x - 6} ${y + length * 0.6} ${x} ${y + length} Q${x + 6} ${y + length * 0.6} ${x} ${y}Z" ` +
    `fill="#6fd3ff" stroke="#1f74e8" stroke-width="1.5"/>`;

const sweat = (x, y) =>
    `<path d="M${x} ${y} Q${x + 8} ${y + 12} ${x} ${y + 15} Q${x - 8} ${y + 12} ${x} ${y}Z" fill="#8fdcff" ` +
    `stroke="#1f74e8" stroke-width="1.5"/>`;

const vein = (x, y) =>
    `<path d="M${x - 9} ${y - 3} Q${x - 3} ${y - 3} ${x - 3} ${y - 9} M${x + 3} ${y - 9} Q${x + 3} ${y - 3} ` +
    `${x + 9} ${y - 3} M${x + 9} ${y + 3} Q${x + 3} ${y + 3} ${x + 3} ${y + 9} M${x - 3} ${y + 9} Q${x - 3} ${y + 3} ` +
    `${x - 9} ${y + 3}" ${stroke(4, '#ff2d3f')}/>`;

const zees = (x, y) =>
    `<path d="M${x} ${y} L${x + 12} ${y} L${x} ${y + 12} L${x + 12} ${y + 12} M${x + 18} ${y - 20} L${x + 26} ` +
    `${y - 20} L${x + 18} ${y - 12} L${x + 26} ${y - 12}" ${stroke(3.5, '#fff')}/>`;

const confetti = () =>
    ['#ffd95a', '#ff5fa2', '#3fb6ff', '#37d99a', '#a779ff'].map((fill, i) => {
        const [x, y, a] = [[18, 40, 20], [182, 58, -30], [24, 120, 50], [178, 26, 10], [16, 78, -15]][i];
        return `<rect x="${x - 5}" y="${y - 3}" width="10" height="6" rx="2" fill="${fill}" ` +
            `transform="rotate(${a} ${x} ${y})"/>`;
    }).join('');

function partyHat(sheet, x, y, tilt) {
    sheet.body(`path d="M${x - 20} ${y} L${x} ${y - 46} L${x + 20} ${y}Z" transform="rotate(${tilt} ${x} ${y})"`,
               `fill="${sheet.glossy('pink')}"`);
    sheet.draw(`<path d="M${x - 13} ${y - 16} L${x + 13} ${y - 16} M${x - 7} ${y - 31} L${x + 7} ${y - 31}" ` +
               `${stroke(5, '#ffd95a')} transform="rotate(${tilt} ${x} ${y})"/>`);
    const top = [x + 46 * Math.sin(tilt * Math.PI / 180), y - 46 * Math.cos(tilt * Math.PI / 180)];
    sheet.body(`circle cx="${top[0].toFixed(1)}" cy="${top[1].toFixed(1)}" r="7"`, `fill="${sheet.glossy('gold')}"`);
}

function crown(sheet, x, y) {
    sheet.body(`path d="M${x - 30} ${y} L${x - 34} ${y - 30} L${x - 16} ${y - 14} L${x} ${y - 36} L${x + 16} ${y - 14} ` +
               `L${x + 34} ${y - 30} L${x + 30} ${y}Z"`, `fill="${sheet.glossy('gold')}"`);
    sheet.draw(`<circle cx="${x}" cy="${y - 9}" r="5" fill="#ff5fa2"/><circle cx="${x - 18}" cy="${y - 7}" r="3.5" ` +
               `fill="#3fb6ff"/><circle cx="${x + 18}" cy="${y - 7}" r="3.5" fill="#37d99a"/>`);
}

function sunglasses(sheet, who) {
    const [[lx, y], [rx]] = who.eyes;
    sheet.draw(`<path d="M${lx - 20} ${y - 8} L${rx + 20} ${y - 8}" ${stroke(5)}/>` +
               [lx, rx].map(x => `<path d="M${x - 17} ${y - 9} L${x + 17} ${y - 9} Q${x + 16} ${y + 11} ${x} ${y + 11} ` +
                                 `Q${x - 16} ${y + 11} ${x - 17} ${y - 9}Z" fill="${ink}"/><path d="M${x - 10} ` +
                                 `${y - 4} L${x - 2} ${y - 4}" ${stroke(3, '#fff')} stroke-opacity=".7"/>`).join(''));
}

function cup(sheet, x, y) {
    sheet.body(`path d="M${x - 18} ${y - 16} L${x + 18} ${y - 16} L${x + 14} ${y + 14} Q${x} ${y + 20} ${x - 14} ` +
               `${y + 14}Z"`, `fill="${sheet.glossy('red')}"`);
    sheet.draw(`<path d="M${x + 17} ${y - 8} Q${x + 30} ${y - 6} ${x + 15} ${y + 6}" ${stroke(4, '#c8102e')}/>` +
               `<ellipse cx="${x}" cy="${y - 16}" rx="18" ry="4" fill="#7a3a12"/>` + heart(x, y + 1, 8, '#fff') +
               `<path d="M${x - 6} ${y - 24} Q${x - 10} ${y - 32} ${x - 5} ${y - 38} M${x + 5} ${y - 24} Q${x + 1} ` +
               `${y - 32} ${x + 6} ${y - 38}" ${stroke(3, '#fff')} stroke-opacity=".8"/>`);
}

function rose(sheet, x, y) {
    sheet.draw(`<path d="M${x} ${y} L${x + 4} ${y + 46}" ${stroke(4, '#10a06e')}/>` +
               `<path d="M${x + 2} ${y + 26} Q${x + 16} ${y + 16} ${x + 20} ${y + 24} Q${x + 12} ${y + 32} ${x + 2} ` +
               `${y + 26}Z" fill="#37d99a"/>`);
    sheet.body(`path d="M${x - 14} ${y - 6} Q${x - 16} ${y - 24} ${x - 6} ${y - 20} Q${x} ${y - 30} ${x + 6} ` +
               `${y - 20} Q${x + 16} ${y - 24} ${x + 14} ${y - 6} Q${x + 10} ${y + 6} ${x} ${y + 6} Q${x - 10} ` +
               `${y + 6} ${x - 14} ${y - 6}Z"`, `fill="${sheet.glossy('red')}"`);
    sheet.draw(`<path d="M${x - 6} ${y - 10} Q${x} ${y - 2} ${x + 6} ${y - 10} M${x - 2} ${y - 16} Q${x + 3} ` +
               `${y - 14} ${x + 1} ${y - 9}" ${stroke(2.5, '#a3001f')}/>`);
}

function cake(sheet, x, y) {
    sheet.body(`rect x="${x - 26}" y="${y - 18}" width="52" height="30" rx="8"`, `fill="${sheet.glossy('pink')}"`);
    sheet.draw(`<path d="M${x - 26} ${y - 8} Q${x - 19} ${y} ${x - 13} ${y - 8} Q${x - 6} ${y} ${x} ${y - 8} Q${x + 6} ` +
               `${y} ${x + 13} ${y - 8} Q${x + 19} ${y} ${x + 26} ${y - 8} L${x + 26} ${y - 12} L${x - 26} ` +
               `${y - 12}Z" fill="#fffdf2"/>`);
    sheet.body(`rect x="${x - 3}" y="${y - 36}" width="6" height="18" rx="2"`, 'fill="#3fb6ff"');
    sheet.body(`path d="M${x} ${y - 50} Q${x + 7} ${y - 42} ${x} ${y - 37} Q${x - 7} ${y - 42} ${x} ${y - 50}Z"`,
               `fill="${sheet.glossy('gold')}"`);
}

function gift(sheet, x, y) {
    sheet.body(`rect x="${x - 24}" y="${y - 16}" width="48" height="36" rx="6"`, `fill="${sheet.glossy('blue')}"`);
    sheet.body(`rect x="${x - 28}" y="${y - 26}" width="56" height="14" rx="5"`, `fill="${sheet.glossy('blue')}"`);
    sheet.draw(`<rect x="${x - 5}" y="${y - 26}" width="10" height="46" fill="#ffd95a"/>` +
               `<path d="M${x} ${y - 26} Q${x - 22} ${y - 44} ${x - 16} ${y - 26} M${x} ${y - 26} Q${x + 22} ${y - 44} ` +
               `${x + 16} ${y - 26}" ${stroke(6, '#ffd95a')}/>`);
}

function trophy(sheet, x, y) {
    const gold = sheet.glossy('gold');
    sheet.draw(`<path d="M${x - 18} ${y - 22} Q${x - 36} ${y - 22} ${x - 18} ${y}" ${stroke(5, '#e07c0c')}/>` +
               `<path d="M${x + 18} ${y - 22} Q${x + 36} ${y - 22} ${x + 18} ${y}" ${stroke(5, '#e07c0c')}/>`);
    sheet.body(`path d="M${x - 22} ${y - 28} L${x + 22} ${y - 28} Q${x + 22} ${y + 6} ${x} ${y + 8} Q${x - 22} ${y + 6} ` +
               `${x - 22} ${y - 28}Z"`, `fill="${gold}"`);
    sheet.body(`rect x="${x - 4}" y="${y + 6}" width="8" height="12"`, `fill="${gold}"`);
    sheet.body(`rect x="${x - 16}" y="${y + 16}" width="32" height="9" rx="3"`, 'fill="#b8611c"');
    sheet.draw(star(x, y - 12, 8, '#fff3a8'));
}

function horns(sheet, colour = 'red') {
    sheet.body('path d="M70 56 Q58 34 68 14 Q74 36 90 48Z"', `fill="${sheet.glossy(colour)}"`);
    sheet.body('path d="M130 56 Q142 34 132 14 Q126 36 110 48Z"', `fill="${sheet.glossy(colour)}"`);
}

function nightcap(sheet, x, y) {
    sheet.body(`path d="M${x - 30} ${y} Q${x - 16} ${y - 32} ${x + 22} ${y - 30} Q${x + 46} ${y - 26} ${x + 48} ` +
               `${y - 2} Q${x + 24} ${y - 20} ${x + 30} ${y}Z"`, `fill="${sheet.glossy('blue')}"`);
    sheet.body(`rect x="${x - 33}" y="${y - 5}" width="66" height="12" rx="6"`, 'fill="#fffdf2"');
    sheet.body(`circle cx="${x + 48}" cy="${y}" r="8"`, 'fill="#fffdf2"');
}

function moon(x, y) {
    return `<path d="M${x} ${y - 16} Q${x - 18} ${y} ${x} ${y + 16} Q${x + 14} ${y + 16} ${x + 18} ${y + 4} Q${x + 2} ` +
        `${y + 8} ${x} ${y - 16}Z" fill="#ffd95a"/>`;
}

function flame(sheet, x, y, s = 1) {
    sheet.body(`path d="M${x} ${y - 30 * s} Q${x + 22 * s} ${y - 8 * s} ${x + 14 * s} ${y + 8 * s} Q${x} ${y + 16 * s} ` +
               `${x - 14 * s} ${y + 8 * s} Q${x - 20 * s} ${y - 6 * s} ${x - 6 * s} ${y - 14 * s} Q${x - 2 * s} ` +
               `${y - 4 * s} ${x + 2 * s} ${y - 10 * s}Z"`, `fill="${sheet.glossy('red')}"`);
    sheet.draw(`<path d="M${x} ${y - 10 * s} Q${x + 10 * s} ${y} ${x + 6 * s} ${y + 8 * s} Q${x} ${y + 12 * s} ` +
               `${x - 6 * s} ${y + 8 * s} Q${x - 8 * s} ${y} ${x} ${y - 10 * s}Z" fill="#ffd95a"/>`);
}

function ice(sheet, x, y, a) {
    sheet.body(`rect x="${x - 11}" y="${y - 11}" width="22" height="22" rx="5" transform="rotate(${a} ${x} ${y})"`,
               `fill="${sheet.glossy('ice')}" fill-opacity=".95"`);
    sheet.draw(`<path d="M${x - 5} ${y - 4} L${x + 1} ${y - 6}" ${stroke(3, '#fff')} transform="rotate(${a} ${x} ${y})"/>`);
}

function coins(sheet, points) {
    for (const [x, y] of points) {
        sheet.body(`circle cx="${x}" cy="${y}" r="12"`, `fill="${sheet.glossy('gold')}"`);
        sheet.draw(`<circle cx="${x}" cy="${y}" r="7" fill="none" stroke="#b8611c" stroke-width="2.5"/>`);
    }
}

const question = (x, y, fill = '#ffd95a') =>
    `<path d="M${x - 9} ${y - 8} Q${x - 8} ${y - 20} ${x + 1} ${y - 20} Q${x + 11} ${y - 19} ${x + 10} ${y - 9} ` +
    `Q${x + 9} ${y - 2} ${x + 1} ${y + 1} L${x + 1} ${y + 6}" ${stroke(6, fill)}/>` +
    `<circle cx="${x + 1}" cy="${y + 15}" r="3.8" fill="${fill}"/>`;

const exclaim = (x, y, fill = '#ffd95a') =>
    `<path d="M${x} ${y - 22} L${x} ${y + 2}" ${stroke(7, fill)}/><circle cx="${x}" cy="${y + 13}" r="4.5" fill="${fill}"/>`;

// --- The forty --------------------------------------------------------------------------------------------------

const stickers = [
    // 1 party
    [{text: 'بزن بریم!', tone: 'pink'}, s => {
        s.draw(confetti());
        const who = fox(s);
        partyHat(s, 72, 58, -24);
        face(s, who, {eyes: 'happy', mouth: 'laugh'});
        paw(s, 'fox', 54, 140);
        paw(s, 'fox', 146, 140);
        s.over(sparkle(170, 80, 9, '#ffd95a') + sparkle(30, 22, 7));
    }],
    // 2 cool
    [{text: 'دمت گرم', tone: 'blue'}, s => {
        const who = fox(s);
        face(s, who, {eyes: 'glasses', mouth: 'smirk', blush: false});
        sunglasses(s, who);
        s.over(sparkle(160, 60, 10) + sparkle(40, 30, 6, '#ffd95a'));
    }],
    // 3 laughing
    [{text: 'خخخخ', tone: 'gold'}, s => {
        const who = fox(s);
        face(s, who, {eyes: 'squeeze', mouth: 'laugh'});
        s.draw(tear(58, 96, 22) + tear(142, 96, 22));
        paw(s, 'fox', 66, 150);
        paw(s, 'fox', 134, 150);
    }],
    // 4 in love
    [{text: 'عاشقتم', tone: 'pink'}, s => {
        const who = fox(s);
        face(s, who, {eyes: 'heart', mouth: 'grin'});
        s.over(heart(172, 44, 16, '#ff2d6f') + heart(28, 40, 11, '#ff5fa2') + heart(180, 90, 9, '#ff8fc4'));
    }],
    // 5 cheeky
    [{text: 'شوخی کردم!', tone: 'green'}, s => {
        const who = fox(s);
        face(s, who, {eyes: ['open', 'happy'], mouth: 'tongue'});
        s.over(sparkle(168, 54, 8, '#ffd95a'));
    }],
    // 6 hug
    [{text: 'بیا بغلم', tone: 'pink'}, s => {
        const who = fox(s, {tail: false});
        paw(s, 'fox', 30, 120, 13);
        paw(s, 'fox', 170, 120, 13);
        s.draw(`<path d="M42 128 Q56 148 70 152 M158 128 Q144 148 130 152" ${stroke(10, '#ff9a30')}/>`);
        face(s, who, {eyes: 'happy', mouth: 'grin'});
        s.over(heart(100, 22, 16, '#ff2d6f'));
    }],
    // 7 pleading
    [{text: 'تو رو خدا', tone: 'blue'}, s => {
        const who = fox(s);
        face(s, who, {eyes: 'big', mouth: 'frown'});
        paw(s, 'fox', 88, 146, 12);
        paw(s, 'fox', 112, 146, 12);
    }],
    // 8 sulking
    [{text: 'قهرم', tone: 'orange'}, s => {
        const who = fox(s);
        face(s, who, {eyes: 'angry', mouth: 'frown', blush: false});
        s.draw('<ellipse cx="100" cy="86" rx="40" ry="14" fill="#ff2d3f" fill-opacity=".25"/>');
        s.over(vein(160, 40) + `<path d="M22 60 Q12 50 20 40 M34 56 Q26 44 32 34" ${stroke(4, '#fff')}/>`);
        paw(s, 'fox', 72, 152);
        paw(s, 'fox', 128, 152);
    }],
    // 9 shocked
    [{text: 'چی؟!', tone: 'gold'}, s => {
        const who = fox(s);
        face(s, who, {eyes: 'wide', mouth: 'o', blush: false});
        s.draw(sweat(150, 64));
        paw(s, 'fox', 50, 118);
        paw(s, 'fox', 150, 118);
        s.over(exclaim(22, 50, '#ff5fa2'));
    }],
    // 10 shy
    [null, s => {
        const who = fox(s);
        face(s, who, {eyes: 'closed', mouth: 'wavy'});
        s.draw('<ellipse cx="64" cy="108" rx="14" ry="8" fill="#ff2d6f" fill-opacity=".5"/>' +
               '<ellipse cx="136" cy="108" rx="14" ry="8" fill="#ff2d6f" fill-opacity=".5"/>');
        paw(s, 'fox', 66, 122, 13);
        paw(s, 'fox', 134, 122, 13);
        s.over(heart(168, 44, 12, '#ff5fa2') + heart(30, 60, 8, '#ff8fc4'));
    }],
    // 11 waving
    [{text: 'سلام!', tone: 'gold'}, s => {
        const who = fox(s, {tail: false});
        s.draw('<path d="M136 150 Q162 130 166 96" fill="none" stroke="#ff9a30" stroke-width="14" stroke-linecap="round"/>');
        paw(s, 'fox', 168, 88, 14);
        s.over(motion(184, 64, 1));
        face(s, who, {eyes: ['open', 'happy'], mouth: 'grin'});
    }],
    // 12 thanks
    [{text: 'مرسی', tone: 'pink'}, s => {
        const who = fox(s);
        face(s, who, {eyes: 'happy', mouth: 'smile'});
        s.body('path d="M100 166 C70 146 76 116 94 126 L100 131 L106 126 C124 116 130 146 100 166Z"',
               `fill="${s.glossy('red')}"`);
        paw(s, 'fox', 80, 148, 11);
        paw(s, 'fox', 120, 148, 11);
        s.over(sparkle(160, 44, 9, '#ffd95a') + sparkle(36, 50, 7));
    }],
    // 13 thumbs up
    [{text: 'ایول', tone: 'green'}, s => {
        const who = fox(s);
        face(s, who, {eyes: ['happy', 'open'], mouth: 'grin'});
        thumb(s, 'fox', 158, 138);
        s.over(sparkle(176, 90, 9, '#ffd95a'));
    }],
    // 14 rose
    [{text: 'تقدیم به تو', tone: 'pink'}, s => {
        const who = fox(s);
        face(s, who, {eyes: 'happy', mouth: 'kiss'});
        rose(s, 156, 110);
        paw(s, 'fox', 152, 150);
    }],
    // 15 coffee
    [{text: 'صبح بخیر', tone: 'orange'}, s => {
        const who = fox(s);
        face(s, who, {eyes: 'sleepy', mouth: 'smile'});
        cup(s, 100, 160);
        s.over(`<circle cx="170" cy="36" r="14" fill="#ffd95a"/>` +
               `<path d="M170 12 L170 16 M194 36 L190 36 M187 19 L184 22 M187 53 L184 50" ${stroke(3.5, '#ffd95a')}/>`);
    }],
    // 16 starstruck
    [{text: 'واااو', tone: 'gold'}, s => {
        const who = cat(s);
        face(s, who, {eyes: 'star', mouth: 'o'});
        s.over(sparkle(170, 50, 12, '#ffd95a') + sparkle(30, 40, 9) + sparkle(182, 100, 6));
    }],
    // 17 little devil
    [{text: 'شیطونی نکن!', tone: 'orange'}, s => {
        const who = cat(s);
        horns(s);
        face(s, who, {eyes: ['happy', 'happy'], mouth: 'smirk'});
        s.draw('<path d="M86 84 L72 78 M114 84 L128 78" fill="none" stroke="#2b1245" stroke-width="4" ' +
               'stroke-linecap="round"/>');
    }],
    // 18 rich
    [{text: 'پولدار شدم!', tone: 'gold'}, s => {
        const who = bottle(s);
        face(s, who, {eyes: 'coin', mouth: 'grin', blush: false});
        coins(s, [[36, 150], [166, 140], [30, 60]]);
        s.over(sparkle(170, 48, 9, '#ffd95a'));
    }],
    // 19 freezing
    [{text: 'یخ کردم', tone: 'blue'}, s => {
        const who = cat(s);
        s.draw('<path d="M40 98 C40 66 60 44 100 44 C140 44 160 66 160 98 Q130 84 100 86 Q70 84 40 98Z" ' +
               'fill="#c4f1ff" fill-opacity=".55"/>');
        face(s, who, {eyes: 'frozen', mouth: 'teeth', blush: false});
        ice(s, 34, 150, 14);
        ice(s, 170, 58, -18);
        s.over(sparkle(30, 40, 8, '#c4f1ff') + sparkle(176, 110, 7, '#c4f1ff'));
    }],
    // 20 hot
    [{text: 'پختم!', tone: 'orange'}, s => {
        const who = cat(s);
        face(s, who, {eyes: 'closed', mouth: 'wail'});
        s.draw('<ellipse cx="100" cy="108" rx="56" ry="30" fill="#ff4f5e" fill-opacity=".25"/>' + sweat(148, 62) +
               sweat(54, 72));
        flame(s, 28, 120, 0.9);
        flame(s, 172, 80, 1);
    }],
    // 21 truth or dare
    [{text: 'جرئت یا حقیقت؟', tone: 'pink', y: 190, tilt: -3}, s => {
        s.draw('<path d="M30 60 A78 78 0 0 1 100 22" fill="none" stroke="#ffd95a" stroke-width="6" ' +
               'stroke-linecap="round" stroke-dasharray="2 12"/>' +
               '<path d="M170 110 A74 74 0 0 1 150 150" fill="none" stroke="#ffd95a" stroke-width="6" ' +
               'stroke-linecap="round" stroke-dasharray="2 12"/>');
        const who = bottle(s);
        face(s, who, {eyes: ['open', 'happy'], mouth: 'smirk'});
        s.over(sparkle(36, 110, 10, '#ffd95a') + sparkle(168, 40, 8));
    }],
    // 22 peeking
    [null, s => {
        const who = cat(s);
        face(s, who, {eyes: ['open', 'up'], mouth: 'small-o'});
        paw(s, 'cat', 76, 98, 16);
        paw(s, 'cat', 136, 128, 13);
        s.draw('<path d="M70 90 L70 104 M82 90 L82 104" fill="none" stroke="#7440e6" stroke-width="2.5" ' +
               'stroke-linecap="round" stroke-opacity=".6"/>' + sweat(150, 70));
        s.over(heart(172, 40, 10, '#ff5fa2'));
    }],
    // 23 melting
    [{text: 'بیخیال', tone: 'green'}, s => {
        const who = bottle(s);
        s.body('path d="M30 182 Q40 170 60 172 L140 172 Q160 170 170 182 Q100 194 30 182Z"', `fill="${s.glossy('bottle')}"`);
        face(s, who, {eyes: 'closed', mouth: 'wavy'});
        s.draw(sweat(140, 92));
    }],
    // 24 heart hands
    [{text: 'دوستت دارم', tone: 'pink'}, s => {
        const who = cat(s);
        face(s, who, {eyes: 'happy', mouth: 'cat'});
        s.body('path d="M100 176 C68 152 72 124 92 132 L100 138 L108 132 C128 124 132 152 100 176Z"',
               `fill="${s.glossy('pink')}"`);
        paw(s, 'cat', 82, 140, 10);
        paw(s, 'cat', 118, 140, 10);
        s.over(heart(170, 40, 12, '#ff2d6f') + heart(28, 54, 9, '#ff8fc4'));
    }],
    // 25 flexing
    [{text: 'بترکون!', tone: 'orange'}, s => {
        const who = fox(s, {tail: false});
        s.body('path d="M134 156 Q168 150 168 120 Q166 100 150 100 Q156 120 140 136Z"', `fill="${s.glossy('fox')}"`);
        s.body('circle cx="158" cy="116" r="14"', `fill="${s.glossy('fox')}"`);
        s.draw(`<path d="M146 112 Q156 104 166 112" ${stroke(3, '#e0520e')}/>`);
        face(s, who, {eyes: 'angry', mouth: 'grin', blush: false});
        s.over(sparkle(176, 80, 10, '#ffd95a') + sparkle(30, 40, 7));
    }],
    // 26 unicorn
    [null, s => {
        const who = cat(s);
        s.body('path d="M88 52 L100 12 L112 52Z"', `fill="${s.glossy('gold')}"`);
        s.draw(`<path d="M92 40 L108 34 M95 28 L106 24" ${stroke(3, '#e07c0c')}/>`);
        face(s, who, {eyes: 'happy', mouth: 'cat'});
        s.draw('<path d="M18 150 A40 40 0 0 1 58 110" fill="none" stroke="#ff5fa2" stroke-width="7"/>' +
               '<path d="M27 150 A31 31 0 0 1 58 119" fill="none" stroke="#ffd95a" stroke-width="7"/>' +
               '<path d="M36 150 A22 22 0 0 1 58 128" fill="none" stroke="#3fb6ff" stroke-width="7"/>');
        s.over(sparkle(160, 30, 10, '#ffd95a') + sparkle(178, 78, 7) + sparkle(40, 30, 8, '#ff8fc4'));
    }],
    // 27 crying
    [{text: 'دلم گرفت', tone: 'blue'}, s => {
        const who = cat(s);
        face(s, who, {eyes: 'sad', mouth: 'wail', blush: false});
        s.draw(tear(74, 104, 40) + tear(126, 104, 40));
        s.over(`<ellipse cx="40" cy="180" rx="16" ry="5" fill="#6fd3ff" fill-opacity=".8"/>`);
    }],
    // 28 adoring
    [{text: 'قربونت برم', tone: 'pink'}, s => {
        const who = cat(s);
        face(s, who, {eyes: 'heart', mouth: 'cat'});
        paw(s, 'cat', 62, 130, 12);
        paw(s, 'cat', 138, 130, 12);
        s.over(heart(174, 48, 14, '#ff2d6f') + heart(24, 46, 12, '#ff5fa2') + heart(160, 16, 8, '#ff8fc4'));
    }],
    // 29 good night
    [{text: 'شب بخیر', tone: 'blue'}, s => {
        const who = bottle(s);
        nightcap(s, 100, 40);
        face(s, who, {eyes: 'closed', mouth: 'smile'});
        s.over(moon(30, 56) + zees(150, 76) + star(176, 134, 6, '#ffd95a'));
    }],
    // 30 sleepy
    [{text: 'خوابم میاد', tone: 'blue'}, s => {
        const who = cat(s);
        face(s, who, {eyes: 'closed', mouth: 'small-o'});
        s.draw('<path d="M118 120 Q126 126 124 134 Q116 134 118 120Z" fill="#8fdcff"/>');
        s.over(zees(148, 40));
    }],
    // 31 birthday
    [{text: 'تولدت مبارک', tone: 'gold'}, s => {
        s.draw(confetti());
        const who = fox(s);
        partyHat(s, 128, 58, 22);
        face(s, who, {eyes: 'happy', mouth: 'grin'});
        cake(s, 100, 158);
    }],
    // 32 thinking
    [{text: 'بذار فکر کنم...', tone: 'green'}, s => {
        const who = cat(s);
        face(s, who, {eyes: 'up', mouth: 'flat', blush: false});
        paw(s, 'cat', 118, 136, 12);
        s.over(question(166, 46) + question(36, 64, '#ff8fc4'));
    }],
    // 33 facepalm
    [{text: 'ای بابا', tone: 'orange'}, s => {
        const who = fox(s);
        face(s, who, {eyes: ['closed', 'closed'], mouth: 'frown', blush: false});
        s.body('path d="M150 160 Q160 120 130 90 L110 82 Q100 90 112 100 L126 108 Q138 124 132 156Z"',
               `fill="${s.glossy('fox')}"`);
        s.body('ellipse cx="120" cy="88" rx="20" ry="15"', `fill="${s.glossy('fox')}"`);
        s.draw(`<path d="M108 80 L130 84 M106 88 L130 92" ${stroke(2.5, '#e0520e')}/>`);
        s.draw(sweat(60, 60));
    }],
    // 34 surprise
    [{text: 'سورپرایز!', tone: 'blue'}, s => {
        s.draw(confetti());
        const who = bottle(s);
        face(s, who, {eyes: 'happy', mouth: 'grin'});
        gift(s, 160, 150);
        s.over(sparkle(160, 100, 9, '#ffd95a') + sparkle(34, 110, 7));
    }],
    // 35 no way
    [{text: 'نه بابا!', tone: 'gold'}, s => {
        const who = cat(s);
        face(s, who, {eyes: 'wide', mouth: 'o', blush: false});
        paw(s, 'cat', 56, 136, 12);
        paw(s, 'cat', 144, 136, 12);
        s.over(exclaim(172, 44, '#ff5fa2') + exclaim(186, 70, '#ffd95a'));
    }],
    // 36 the king
    [{text: 'سلطان', tone: 'gold'}, s => {
        const who = fox(s);
        crown(s, 100, 46);
        face(s, who, {eyes: 'glasses', mouth: 'smirk', blush: false});
        sunglasses(s, who);
        s.over(sparkle(160, 24, 9, '#ffd95a') + sparkle(40, 24, 7));
    }],
    // 37 winners
    [{text: 'بردیم!', tone: 'gold'}, s => {
        s.draw(confetti());
        const who = bottle(s);
        face(s, who, {eyes: 'squeeze', mouth: 'laugh', blush: true});
        trophy(s, 166, 142);
        s.over(star(30, 120, 9, '#ffd95a') + sparkle(176, 90, 8));
    }],
    // 38 bye
    [{text: 'فعلاً!', tone: 'green'}, s => {
        const who = cat(s, {tail: false});
        s.draw('<path d="M66 150 Q38 130 36 98" fill="none" stroke="#b48cff" stroke-width="14" stroke-linecap="round"/>');
        paw(s, 'cat', 34, 88, 14);
        s.over(motion(16, 62, -1));
        face(s, who, {eyes: ['happy', 'open'], mouth: 'cat'});
        s.over(sparkle(170, 40, 8, '#ffd95a'));
    }],
    // 39 furious
    [{text: 'اعصاب ندارم', tone: 'orange'}, s => {
        const who = bottle(s, 'red');
        face(s, who, {eyes: 'angry', mouth: 'teeth', blush: false});
        s.over(vein(158, 74) + `<path d="M70 22 Q60 14 66 4 M130 22 Q140 14 134 4" ${stroke(4, '#fff')}/>`);
        flame(s, 30, 140, 0.8);
    }],
    // 40 hundred
    [{text: 'صد در صد', tone: 'green'}, s => {
        const who = fox(s);
        face(s, who, {eyes: 'happy', mouth: 'grin'});
        thumb(s, 'fox', 44, 140);
        thumb(s, 'fox', 156, 140);
        s.over(sparkle(170, 40, 10, '#ffd95a') + sparkle(30, 40, 8));
    }],
];

shapeCaptions(stickers.filter(([caption]) => caption).map(([caption]) => caption.text));
mkdirSync(out, {recursive: true});
for (const [i, [caption, draw]] of stickers.entries()) {
    const sheet = new Sheet();
    draw(sheet);
    const svg = sheet.svg(caption);
    writeFileSync(`${out}/${i + 1}.svg`, svg);
}
console.log(`Drew ${stickers.length} stickers into ${out}`);
