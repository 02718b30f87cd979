// A small synthesiser. A clip is a Float32Array of mono samples; times are seconds, pitches are hertz or
// note names. Every source starts and ends at zero, so clips can be layered without clicks.

export const RATE = 44100;
const TAU = 2 * Math.PI;
const SEMITONES = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 };
const ACCIDENTALS = { '': 0, '#': 1, b: -1, p: -0.5 };

let randomState = 1;

/** Restarts the noise from a name, so that adding a sound never changes another. */
export function seed(name) {
  randomState = [...name].reduce((hash, char) => (Math.imul(hash, 31) + char.charCodeAt(0)) >>> 0, 7);
}

export function random(low = 0, high = 1) {
  randomState = (Math.imul(randomState, 1664525) + 1013904223) >>> 0;
  return low + ((high - low) * randomState) / 2 ** 32;
}

/** 'A4', 'F#5', 'Bb3', or 'Ep5' for a koron (a quarter tone flat). Numbers pass through. */
export function hertz(pitch) {
  if (typeof pitch === 'number') return pitch;
  const [, letter, accidental, octave] = pitch.match(/^([A-G])([#bp]?)(\d)$/);
  return 440 * 2 ** ((SEMITONES[letter] + ACCIDENTALS[accidental]) / 12 + Number(octave) - 4);
}

const samples = (seconds) => Math.round(seconds * RATE);

/** One pitch or a list of pitches to glide through, as a function of progress (0 to 1). */
function glide(pitches) {
  const points = [pitches].flat().map(hertz);
  if (points.length === 1) return () => points[0];
  return (progress) => {
    const position = progress * (points.length - 1);
    const index = Math.floor(position);
    return points[index] * (points[index + 1] / points[index]) ** (position - index);
  };
}

/** Fills a clip from source(progress, time) under an envelope that falls by e^-decay. */
function shaped(length, { attack = 0.004, decay = 4, tremolo = 0 }, source) {
  const clip = new Float32Array(samples(length));
  const release = Math.min(0.06, length / 3);
  const fall = Math.exp(-decay / clip.length);
  let level = 1;
  for (let i = 0; i < clip.length; i++) {
    const time = i / RATE;
    const edges = Math.min(1, time / attack) * Math.min(1, (length - time) / release);
    const flutter = tremolo ? 0.6 - 0.4 * Math.cos(TAU * tremolo * time) : 1;
    clip[i] = source(i / clip.length, time) * level * edges * flutter;
    level *= fall;
  }
  return clip;
}

/** A resonant filter whose frequency may change with every sample. */
function resonator(q, output) {
  let low = 0;
  let band = 0;
  return (input, frequency) => {
    const g = Math.tan((Math.PI * frequency) / RATE);
    const bandOut = (band + g * (input - low)) / (1 + g * (g + 1 / q));
    const lowOut = low + g * bandOut;
    band = 2 * bandOut - band;
    low = 2 * lowOut - low;
    return output === 'low' ? lowOut : bandOut;
  };
}

export function normalise(clip, peak = 1) {
  let loudest = 0;
  for (let i = 0; i < clip.length; i++) loudest = Math.max(loudest, Math.abs(clip[i]));
  return gain(clip, peak / loudest);
}

export function gain(clip, factor) {
  const scaled = new Float32Array(clip.length);
  for (let i = 0; i < clip.length; i++) scaled[i] = clip[i] * factor;
  return scaled;
}

/** Harmonic strengths for tone(). */
export const WARM = [1, 0.3, 0.1];
export const HOLLOW = [1, 0, 0.28, 0, 0.1];
export const BRASS = [1, 0.6, 0.4, 0.22, 0.12, 0.05];

export function tone(pitch, length, options = {}) {
  const { harmonics = [1], vibrato = 0, vibratoRate = 6 } = options;
  const frequency = glide(pitch);
  let phase = 0;
  const clip = shaped(length, options, (progress, time) => {
    const bend = vibrato ? 1 + vibrato * Math.sin(TAU * vibratoRate * time) : 1;
    phase += (TAU * frequency(progress) * bend) / RATE;
    let sum = 0;
    for (let h = 0; h < harmonics.length; h++) sum += harmonics[h] * Math.sin(phase * (h + 1));
    return sum;
  });
  return normalise(clip);
}

/** A band of noise around a (gliding) pitch; a higher q is narrower. */
export function noise(pitch, length, options = {}) {
  const frequency = glide(pitch);
  const band = resonator(options.q ?? 1.5, 'band');
  const soften = resonator(0.7, 'low');
  const source = (progress) => soften(band(random(-1, 1), frequency(progress)), 6500);
  return normalise(shaped(length, options, source));
}

const FORMANTS = { a: [820, 1250], e: [520, 1900], i: [330, 2400], o: [480, 860], u: [330, 720] };

/** A cartoon voice gliding through the given vowels, such as 'a' or 'iau'. */
export function voice(vowels, pitch, length, options = {}) {
  const buzz = Array.from({ length: 9 }, (_, h) => 1 / (h + 1));
  const clip = tone(pitch, length, { attack: 0.02, decay: 1, harmonics: buzz, ...options });
  const [first, second] = [0, 1].map((n) => glide([...vowels].map((vowel) => FORMANTS[vowel][n])));
  const [throat, mouth] = [resonator(4, 'band'), resonator(5, 'band')];
  return normalise(shaped(length, { decay: 0 }, (progress, time) => {
    const sample = clip[samples(time)];
    return sample + throat(sample, first(progress)) + 0.6 * mouth(sample, second(progress));
  }));
}

/** A struck object, from its partials: [frequency ratio, strength, decay]. */
function struck(pitch, length, partials) {
  const clip = new Float32Array(samples(length));
  for (const [ratio, strength, decay] of partials) {
    const step = (TAU * hertz(pitch) * ratio) / RATE;
    if (step > Math.PI / 2) continue;
    // A damped oscillator as a recurrence: far cheaper than a sine per sample.
    const damping = Math.exp(-decay / clip.length);
    const feedback = 2 * damping * Math.cos(step);
    let previous = 0;
    let current = strength * Math.sin(step);
    for (let i = 1; i < clip.length; i++) {
      clip[i] += current;
      const next = feedback * current - damping * damping * previous;
      previous = current;
      current = next;
    }
  }
  return normalise(shaped(length, { attack: 0.002, decay: 0 }, (_, time) => clip[samples(time)]));
}

export const bell = (pitch, length = 0.5) => struck(pitch, length, [[1, 1, 5], [2, 0.3, 8], [3.01, 0.1, 12]]);
export const glass = (pitch, length = 0.3) => struck(pitch, length, [[1, 1, 6], [2.32, 0.4, 9]]);
export const marimba = (pitch, length = 0.3) => struck(pitch, length, [[1, 1, 6], [4, 0.2, 22]]);
export const wood = (pitch, length = 0.08) =>
  struck(pitch, length, [[1, 1, 7], [1.58, 0.5, 10], [2.7, 0.3, 14]]);
export const metal = (pitch, length = 0.4) =>
  struck(pitch, length, [[1, 1, 6], [1.47, 0.7, 7], [2.09, 0.5, 9], [3.56, 0.3, 12]]);

/** A santur course: three slightly detuned strings hit by a light hammer. */
export function santur(pitch, length = 1.1) {
  const string = (detune, level) => [1, 0.6, 0.42, 0.2, 0.16, 0.08, 0.05].map(
    (strength, h) => [(h + 1) * detune * (1 + 0.0002 * h * h), strength * level, 4.5 + 2 * h]);
  return struck(pitch, length, [...string(1, 1), ...string(0.9985, 0.5), ...string(1.002, 0.4)]);
}

export const thump = (pitch, length = 0.22) =>
  tone([hertz(pitch) * 1.7, pitch, hertz(pitch) * 0.9, hertz(pitch) * 0.85], length,
    { decay: 6, harmonics: WARM });

/** Delays a clip and sets its level, for use in mix(). */
export const at = (time, clip, level = 1) => ({ time, clip, level });

/** Sums clips and at() layers. */
export function mix(...parts) {
  const layers = parts.map((part) => (part.clip ? part : at(0, part)));
  const sum = new Float32Array(Math.max(...layers.map(({ time, clip }) => samples(time) + clip.length)));
  for (const { time, clip, level } of layers) {
    const start = samples(time);
    for (let i = 0; i < clip.length; i++) sum[start + i] += clip[i] * level;
  }
  return sum;
}

/** Plays space-separated notes on an instrument, one every `step` seconds; '.' is a rest. */
export function melody(instrument, step, notes) {
  const layers = notes.trim().split(/\s+/).map((note, i) => note !== '.' && at(i * step, instrument(note)));
  return mix(...layers.filter(Boolean));
}

export const repeat = (count, step, make) =>
  mix(...Array.from({ length: count }, (_, i) => at(i * step, make(i))));

/** Grains at random moments within `span`, the later ones quieter. */
export const scatter = (count, span, make) => mix(...Array.from({ length: count }, (_, i) =>
  at((span * (i + random(0, 0.9))) / count, make(i), random(0.6, 1) * (1 - (0.7 * i) / count))));

/** A few early reflections, for a little air. */
export const room = (clip, level = 0.2) =>
  mix(clip, ...[0.043, 0.079, 0.127, 0.191].map((delay, i) => at(delay, clip, level * 0.65 ** i)));

/** Wraps whatever rings past `length` round to the start, so that the clip repeats without a seam. */
export function loop(length, clip) {
  const wrapped = new Float32Array(samples(length));
  for (let i = 0; i < clip.length; i++) wrapped[i % wrapped.length] += clip[i];
  return wrapped;
}
