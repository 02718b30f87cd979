// The party loop: a 6/8 dance in Esfahan on G, for santur, tombak and bass.

import {
  WARM, at, loop, marimba, melody, mix, noise, repeat, room, santur, thump, tone, wood,
} from '../synth.mjs';

const EIGHTH = 0.2;
const BAR = 6 * EIGHTH;

// Each bar is its chord (root first) and six eighths of tune; a '~' rolls the note.
const [Gm, Cm, D, F, Bb] = ['G2 Bb3 D4', 'C3 C4 G4', 'D3 A3 D4', 'F2 A3 C4', 'Bb2 D4 F4'];
const OPENING = [
  [Gm, 'D5 . D5 D5 C5 Bb4'], [Cm, 'C5 . D5 Eb5 D5 C5'], [Gm, 'Bb4 . C5 D5 C5 Bb4'], [D, 'A4~ . . D4 . .'],
  [Cm, 'C5 . C5 C5 Bb4 A4'], [Gm, 'Bb4 . C5 D5 . Bb4'], [D, 'A4 Bb4 A4 G4 F#4 A4'], [Gm, 'G4~ . . . Bb4 C5'],
];
const ANSWER = [
  [Gm, 'G5 . G5 G5 F5 D5'], [F, 'F5 . G5 F5 Eb5 C5'], [Cm, 'Eb5 . F5 G5 F5 Eb5'], [Bb, 'D5~ . . Bb4 C5 D5'],
  [Cm, 'Eb5 D5 C5 Eb5 . C5'], [Gm, 'D5 C5 Bb4 D5 . Bb4'], [D, 'C5 Bb4 A4 Bb4 A4 F#4'], [Gm, 'G4~ . . D4 . .'],
];
const CLOSING = [
  [Gm, 'G4 Bb4 D5 G5 . D5'], [Cm, 'Eb5~ . C5 . G4 .'], [F, 'F4 A4 C5 F5 . C5'], [Bb, 'D5~ . Bb4 . F4 .'],
  [Cm, 'G4 C5 D5 Eb5 D5 C5'], [Gm, 'Bb4 . D5 . G4 .'], [D, 'A4 . C5 Bb4 A4 F#4'], [Gm, 'G4~ . . G4 Bb4 C5'],
];
const BARS = [...OPENING, ...ANSWER, ...CLOSING];

function hammer(note) {
  if (!note.endsWith('~')) return santur(note);
  const stroke = santur(note.slice(0, -1));
  return mix(stroke, ...[1, 2, 3, 4].map((i) => at((i * EIGHTH) / 2, stroke, 0.5 - 0.07 * i)));
}

function backing(chord) {
  const [root, ...upper] = chord.split(' ');
  const bass = tone(root, 0.55, { attack: 0.012, decay: 3, harmonics: WARM });
  const stab = mix(...upper.map((note) => marimba(note, 0.35)));
  return mix(at(0, bass, 0.6), at(3 * EIGHTH, bass, 0.4), at(2 * EIGHTH, stab, 0.16),
    at(4 * EIGHTH, stab, 0.13));
}

function tombak(bar) {
  const rim = mix(wood(520, 0.07), at(0, noise(2400, 0.05, { decay: 7 }), 0.6));
  const fill = bar % 4 === 3 ? [[4.5, 0.12], [5, 0.17], [5.5, 0.2]] : [[5, 0.08]];
  const strokes = [[1.5, 0.1], [2, 0.2], [4, 0.22], ...fill];
  return mix(at(0, thump(92), 0.65), at(3 * EIGHTH, thump(104), 0.4),
    ...strokes.map(([beat, level]) => at(beat * EIGHTH, rim, level)),
    at(0, repeat(6, EIGHTH, () => noise(5500, 0.07, { attack: 0.015 })), 0.04));
}

function play(bar) {
  const [chord, tune] = BARS[bar];
  return mix(at(0, melody(hammer, EIGHTH, tune), 0.9), backing(chord), tombak(bar));
}

export default {
  music: { peak: -14, make: () => loop(BARS.length * BAR, room(repeat(BARS.length, BAR, play), 0.14)) },
};
