// Usage: node render.mjs OUTDIR
// Writes OUTDIR/<name>.wav for every sound in recipes/. A recipe file's default export maps names to
// { make, peak }: make() returns the clip, and the optional peak is its level in dBFS.

import { mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { normalise, seed } from './synth.mjs';
import { encodeWav } from './wav.mjs';

const DEFAULT_PEAK = -9;
const MAX_PEAK = -6.1;

async function loadRecipes() {
  const folder = new URL('recipes/', import.meta.url);
  const recipes = new Map();
  for (const file of readdirSync(folder).filter((name) => name.endsWith('.mjs')).sort()) {
    const { default: sounds } = await import(new URL(file, folder));
    for (const [name, recipe] of Object.entries(sounds)) {
      if (recipes.has(name)) throw new Error(`${file}: the sound "${name}" is already defined`);
      recipes.set(name, recipe);
    }
  }
  return recipes;
}

const outDir = process.argv[2];
if (!outDir) {
  console.error('usage: node render.mjs OUTDIR');
  process.exit(2);
}

mkdirSync(outDir, { recursive: true });
for (const [name, { make, peak = DEFAULT_PEAK }] of await loadRecipes()) {
  seed(name);
  const clip = normalise(make(), 10 ** (Math.min(peak, MAX_PEAK) / 20));
  if (clip.some(Number.isNaN)) throw new Error(`the sound "${name}" is silent or unstable`);
  writeFileSync(join(outDir, `${name}.wav`), encodeWav(clip));
}
