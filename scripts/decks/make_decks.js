#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Writes and rewrites the real test decks of tests/data. Run through
// scripts/make_test_decks.sh, which documents what it needs.
//
//   node make_decks.js generate OUT_DIR        decks written by pptxgenjs
//   node make_decks.js reorder IN.pptx OUT.pptx the editor-style reordering
//   node make_decks.js normalize DECK.pptx      fixed dates, rewritten in place
//   node make_decks.js bench OUT_DIR N...       benchmark decks of N slides each
//
// Every deck is written with fixed dates (ZIP entries and document properties),
// so running the script again gives the same bytes.
'use strict';

const fs = require('fs');
const path = require('path');
const JSZip = require('jszip');
const PptxGenJS = require('pptxgenjs');

const FIXED_DATE = new Date(Date.UTC(2024, 2, 1, 12, 0, 0));
const FIXED_W3CDTF = '2024-03-01T12:00:00Z';

// Rebuilds a ZIP with every entry in its original order, dated FIXED_DATE, with
// the document properties' creation and modification dates and the ids of
// text fields fixed too.
async function normalizedZip(buffer) {
  const input = await JSZip.loadAsync(buffer);
  const output = new JSZip();
  for (const entry of Object.values(input.files)) {
    if (entry.dir) {
      output.folder(entry.name);
      output.files[entry.name].date = FIXED_DATE;
      continue;
    }
    let data = await entry.async('nodebuffer');
    if (entry.name === 'docProps/core.xml') {
      data = Buffer.from(
        data
          .toString('utf8')
          .replace(/(<dcterms:(?:created|modified)[^>]*>)[^<]*(<\/dcterms:)/g, `$1${FIXED_W3CDTF}$2`),
        'utf8',
      );
    } else if (entry.name.endsWith('.xml')) {
      // Impress gives every text field a fresh random id on each export.
      let n = 0;
      data = Buffer.from(
        data.toString('utf8').replace(/(<a:fld id=")\{[0-9A-Fa-f-]+\}/g, (_, head) => {
          n += 1;
          return `${head}{00000000-0000-4000-8000-${String(n).padStart(12, '0')}}`;
        }),
        'utf8',
      );
    }
    output.file(entry.name, data, { date: FIXED_DATE, createFolders: false });
  }
  return output.generateAsync({
    type: 'nodebuffer',
    compression: 'DEFLATE',
    compressionOptions: { level: 9 },
  });
}

async function writeNormalized(pres, outPath) {
  const raw = await pres.write({ outputType: 'nodebuffer', compression: true });
  fs.writeFileSync(outPath, await normalizedZip(raw));
}

function newPresentation(title) {
  const pres = new PptxGenJS();
  pres.layout = 'LAYOUT_16x9';
  pres.author = 'Test deck generator';
  pres.company = 'Podiary';
  pres.title = title;
  pres.defineSlideMaster({
    title: 'TITLE_ONLY',
    background: { color: 'FFFFFF' },
    objects: [
      { placeholder: { options: { name: 'title', type: 'title', x: 0.5, y: 0.3, w: 9, h: 1 }, text: '' } },
    ],
  });
  return pres;
}

// Titles in placeholders, notes with accents, CJK, emoji, markup characters and
// surrounding blank lines, a slide without title placeholder whose first text
// box is too long to be a title, and slides without notes.
async function generatorDeck(outPath) {
  const pres = newPresentation('Generator deck');

  let slide = pres.addSlide({ masterName: 'TITLE_ONLY' });
  slide.addText('Café résumé: Überblick', { placeholder: 'title' });
  slide.addText('Naïve façade, déjà vu', { x: 0.5, y: 1.5, w: 9, h: 1 });
  slide.addNotes('Grüße an alle! Wir beginnen mit der Übersicht.');

  slide = pres.addSlide({ masterName: 'TITLE_ONLY' });
  slide.addText('日本語のスライド 🎉', { placeholder: 'title' });
  slide.addNotes('こんにちは、皆さん。🎤\nLet\'s begin 👋🏽 & say "hi" <now>.');

  // No title placeholder: the first text box is 120 characters long, the
  // second one is short and becomes the title.
  slide = pres.addSlide();
  slide.addText(
    'This paragraph is deliberately long so that it can never be taken for a title: ' +
      'it runs past one hundred characters.',
    { x: 0.5, y: 0.5, w: 9, h: 2 },
  );
  slide.addText('Key takeaway', { x: 0.5, y: 3, w: 9, h: 1 });
  slide.addNotes('\n\n  Read the long paragraph aloud, then pause.  \n\n');

  slide = pres.addSlide({ masterName: 'TITLE_ONLY' });
  slide.addText('Questions?', { placeholder: 'title' });

  // Nothing short enough to be a title, and no notes.
  slide = pres.addSlide();
  slide.addText(
    'Only one long text box sits on this slide, with more than one hundred characters, ' +
      'so the slide stays untitled.',
    { x: 0.5, y: 0.5, w: 9, h: 2 },
  );

  await writeNormalized(pres, outPath);
}

// A small deck saved under a file name that is not ASCII.
async function nonAsciiNameDeck(outPath) {
  const pres = newPresentation('Präsentation');

  let slide = pres.addSlide({ masterName: 'TITLE_ONLY' });
  slide.addText('Überblick', { placeholder: 'title' });
  slide.addNotes('Äpfel, Birnen und Öl.');

  slide = pres.addSlide({ masterName: 'TITLE_ONLY' });
  slide.addText('まとめ', { placeholder: 'title' });
  slide.addNotes('ありがとうございました。');

  await writeNormalized(pres, outPath);
}

// Presentation order of the slide parts (slide3.xml is shown first), and the
// notes part that the notes of slide k move to. The renaming gives no slide
// the notes part of its own number nor that of its place in the show, so a
// reader that sorts slide part names, pairs notesSlideN with slideN, or pairs
// the N-th slide shown with notesSlideN puts notes on the wrong slide.
const PRESENTATION_ORDER = [3, 1, 4, 2];
const NOTES_RENAME = { 1: 4, 2: 3, 3: 2, 4: 1 };

async function reorderedDeck(inPath, outPath) {
  const zip = await JSZip.loadAsync(fs.readFileSync(inPath));

  // 1. Presentation order: rewrite the slide id list so that slide3.xml comes
  //    first, as after dragging slides around in an editor.
  const presRels = await zip.file('ppt/_rels/presentation.xml.rels').async('string');
  const ridOfSlide = {};
  for (const m of presRels.matchAll(/<Relationship\b[^>]*>/g)) {
    const id = /\bId="([^"]+)"/.exec(m[0])[1];
    const target = /\bTarget="([^"]+)"/.exec(m[0])[1];
    const slide = /slides\/slide(\d+)\.xml$/.exec(target);
    if (slide) ridOfSlide[Number(slide[1])] = id;
  }
  let presentation = await zip.file('ppt/presentation.xml').async('string');
  const entries = {};
  for (const m of presentation.matchAll(/<p:sldId\b[^>]*\/>/g)) {
    const rid = /\br:id="([^"]+)"/.exec(m[0])[1];
    entries[rid] = m[0];
  }
  const list = PRESENTATION_ORDER.map((n) => {
    const entry = entries[ridOfSlide[n]];
    if (!entry) throw new Error(`no slide id entry for slide${n}.xml`);
    return entry;
  }).join('');
  presentation = presentation.replace(/(<p:sldIdLst>)[\s\S]*?(<\/p:sldIdLst>)/, `$1${list}$2`);
  zip.file('ppt/presentation.xml', presentation, { createFolders: false });

  // 2. Notes parts: move the notes of slide k to notesSlide{NOTES_RENAME[k]},
  //    together with their relationships, and point slide k at its new name.
  //    The set of part names stays the same, so the content types still fit.
  const moved = {};
  for (const [from, to] of Object.entries(NOTES_RENAME)) {
    const part = zip.file(`ppt/notesSlides/notesSlide${from}.xml`);
    const rels = zip.file(`ppt/notesSlides/_rels/notesSlide${from}.xml.rels`);
    if (!part || !rels) throw new Error(`notesSlide${from}.xml or its relationships are missing`);
    moved[to] = { part: await part.async('nodebuffer'), rels: await rels.async('nodebuffer') };
  }
  for (const [to, files] of Object.entries(moved)) {
    zip.file(`ppt/notesSlides/notesSlide${to}.xml`, files.part, { createFolders: false });
    zip.file(`ppt/notesSlides/_rels/notesSlide${to}.xml.rels`, files.rels, { createFolders: false });
  }
  for (const [slide, to] of Object.entries(NOTES_RENAME)) {
    const name = `ppt/slides/_rels/slide${slide}.xml.rels`;
    const rels = await zip.file(name).async('string');
    const rewritten = rels.replace(/notesSlide\d+\.xml/g, `notesSlide${to}.xml`);
    if (rewritten === rels) throw new Error(`${name} links no notes slide`);
    zip.file(name, rewritten, { createFolders: false });
  }

  const raw = await zip.generateAsync({ type: 'nodebuffer', compression: 'DEFLATE' });
  fs.writeFileSync(outPath, await normalizedZip(raw));
}

// A benchmark deck as pptxgenjs writes it, deflated, not normalized: N slides, each with
// a title placeholder, a body text box of a few lines and notes of a few
// sentences. The texts differ from slide to slide.
async function benchDeck(outPath, slides) {
  const pres = newPresentation(`Benchmark deck of ${slides} slides`);
  const words = ['quarter', 'revenue', 'growth', 'pipeline', 'customers', 'café', 'naïve',
    'Zürich', 'R&D', '“quoted”', '<draft>', 'roadmap', 'feedback', 'timeline', 'risks'];
  const word = (n) => words[n % words.length];
  for (let i = 1; i <= slides; i += 1) {
    const slide = pres.addSlide({ masterName: 'TITLE_ONLY' });
    slide.addText(`Slide ${i}: ${word(i)} and ${word(i * 7)}`, { placeholder: 'title' });
    const body = [1, 2, 3].map((k) => `Point ${k}: the ${word(i + k)} of our ${word(i * k + 3)} team`);
    slide.addText(body.join('\n'), { x: 0.5, y: 1.5, w: 9, h: 3 });
    slide.addNotes(`Welcome to slide ${i}. Talk about the ${word(i + 2)} first, then the ` +
      `${word(i + 5)}.\nPause here and ask about the ${word(i * 3)} before moving on.`);
  }
  // stream() deflates the entries; write() with an output type stores them.
  fs.writeFileSync(outPath, await pres.stream({ compression: true }));
}

async function main() {
  const [command, ...args] = process.argv.slice(2);
  if (command === 'generate' && args.length === 1) {
    await generatorDeck(path.join(args[0], 'pptxgenjs-generated.pptx'));
    await nonAsciiNameDeck(path.join(args[0], 'Präsentation – ü 日本.pptx'));
  } else if (command === 'reorder' && args.length === 2) {
    await reorderedDeck(args[0], args[1]);
  } else if (command === 'normalize' && args.length === 1) {
    fs.writeFileSync(args[0], await normalizedZip(fs.readFileSync(args[0])));
  } else if (command === 'bench' && args.length >= 2) {
    for (const n of args.slice(1)) {
      await benchDeck(path.join(args[0], `pptxgenjs-${n}.pptx`), Number(n));
    }
  } else {
    console.error('usage: make_decks.js generate OUT_DIR | reorder IN OUT | normalize DECK | bench OUT_DIR N...');
    process.exit(64);
  }
}

main().catch((err) => {
  console.error(err.stack || String(err));
  process.exit(1);
});
