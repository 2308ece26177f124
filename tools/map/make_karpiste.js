#!/usr/bin/env node
// Builds KARPISTE.DTA, the world map of PALLOKE, from the Natural Earth land
// polygons of the world-atlas package (1:50m).
//
// The map holds land as horizontal runs one degree of latitude high, map
// rows 24..176 (76 N .. 76 S), screen columns 32..608 (1.6 columns a degree,
// column 320 at longitude 0). Each map row is sampled 4 x 4 per pixel of the
// tall map; a pixel is land when at least half of its samples are. The runs
// are then fitted to the file's limit of 799 runs by closing the narrowest
// water gaps first, so every island stays.
//
// Usage: node make_karpiste.js OUTPUT.DTA [--scale 50m|110m]
'use strict';
const fs = require('fs');
const topojson = require('topojson-client');

const kFirstRow = 24, kLastRow = 176;
const kFirstColumn = 32, kLastColumn = 608;
const kRunLimit = 799;
const kSamples = 4;  // per pixel in each direction

function landRings(scale) {
  const topo = require(`world-atlas/land-${scale}.json`);
  const land = topojson.feature(topo, topo.objects.land);
  const geometries = land.type === 'FeatureCollection' ? land.features.map((f) => f.geometry) : [land.geometry];
  const rings = [];
  for (const geometry of geometries) {
    const polygons = geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
    for (const polygon of polygons) for (const ring of polygon) rings.push(ring);
  }
  return rings;
}

// A ring with its longitudes made continuous (no jump of 360 at the date
// line). A ring that goes once round the pole (Antarctica) is closed along
// the pole so that it bounds the land between its coast and the pole.
function unwrapRing(ring) {
  const out = [[ring[0][0], ring[0][1]]];
  for (let i = 1; i < ring.length; ++i) {
    let lon = ring[i][0];
    const previous = out[out.length - 1][0];
    while (lon - previous > 180) lon -= 360;
    while (lon - previous < -180) lon += 360;
    out.push([lon, ring[i][1]]);
  }
  const net = out[out.length - 1][0] - out[0][0];
  if (Math.abs(net) > 180) {
    const meanLat = out.reduce((sum, p) => sum + p[1], 0) / out.length;
    const pole = meanLat < 0 ? -90 : 90;
    out.push([out[out.length - 1][0], pole], [out[0][0], pole], [out[0][0], out[0][1]]);
  }
  return out;
}

// Sample longitudes of one map line: kSamples per pixel column.
const sampleCount = (kLastColumn - kFirstColumn + 1) * kSamples;
function sampleLon(k) {
  const x = kFirstColumn - 0.5 + (k + 0.5) / kSamples;
  return (x - 320) / 1.6;
}
const sampleLons = Float64Array.from({ length: sampleCount }, (_, k) => sampleLon(k));

// Toggles the samples of `line` that lie inside `ring` at latitude `lat`
// (even-odd rule per ring; holes and overlaps toggle back).
function toggleRingOnLine(ring, lat, line) {
  const crossings = [];
  for (let i = 1; i < ring.length; ++i) {
    const [lon1, lat1] = ring[i - 1];
    const [lon2, lat2] = ring[i];
    if ((lat1 > lat) === (lat2 > lat)) continue;
    crossings.push(lon1 + ((lat - lat1) / (lat2 - lat1)) * (lon2 - lon1));
  }
  if (crossings.length < 2) return;
  crossings.sort((a, b) => a - b);
  for (let i = 0; i + 1 < crossings.length; i += 2) {
    // The interval may lie beyond +-180 after unwrapping: try it in each
    // copy of the world that can overlap the map.
    for (const shift of [-720, -360, 0, 360, 720]) {
      const from = crossings[i] + shift, to = crossings[i + 1] + shift;
      if (to < sampleLons[0] || from > sampleLons[sampleCount - 1]) continue;
      for (let k = 0; k < sampleCount; ++k)
        if (sampleLons[k] >= from && sampleLons[k] < to) line[k] ^= 1;
    }
  }
}

// Land pixels of one map row as [start, end] column runs.
function rowRuns(rings, row) {
  const votes = new Int32Array(kLastColumn - kFirstColumn + 1);
  // Screen rows 2 row and 2 row + 1 of the tall map: latitudes 100.25 - row
  // down to 99.25 - row.
  for (let j = 0; j < kSamples; ++j) {
    const lat = 100.25 - row - (j + 0.5) / kSamples;
    const line = new Uint8Array(sampleCount);
    for (const ring of rings) toggleRingOnLine(ring, lat, line);
    for (let k = 0; k < sampleCount; ++k) votes[Math.floor(k / kSamples)] += line[k];
  }
  const runs = [];
  let start = -1;
  for (let c = 0; c <= votes.length; ++c) {
    const land = c < votes.length && votes[c] * 2 >= kSamples * kSamples;
    if (land && start < 0) start = c;
    if (!land && start >= 0) {
      runs.push([start + kFirstColumn, c - 1 + kFirstColumn]);
      start = -1;
    }
  }
  return runs;
}

// Closes the narrowest water gaps (between two runs of one row) until the
// map fits; ties go to the northernmost row and the westernmost gap.
function fitRuns(rows) {
  let total = rows.reduce((n, r) => n + r.runs.length, 0);
  while (total > kRunLimit) {
    let best = null;
    for (const r of rows)
      for (let i = 0; i + 1 < r.runs.length; ++i) {
        const gap = r.runs[i + 1][0] - r.runs[i][1];
        if (!best || gap < best.gap) best = { gap, r, i };
      }
    if (!best) throw new Error('cannot fit the map: no gaps left');
    const runs = best.r.runs;
    runs.splice(best.i, 2, [runs[best.i][0], runs[best.i + 1][1]]);
    --total;
  }
  return total;
}

function main() {
  const args = process.argv.slice(2);
  const output = args[0];
  if (!output) {
    console.error('usage: node make_karpiste.js OUTPUT.DTA [--scale 50m|110m]');
    process.exit(2);
  }
  const scaleAt = args.indexOf('--scale');
  const scale = scaleAt >= 0 ? args[scaleAt + 1] : '50m';
  const rings = landRings(scale).map(unwrapRing);
  const rows = [];
  for (let row = kFirstRow; row <= kLastRow; ++row) rows.push({ row, runs: rowRuns(rings, row) });
  const sampled = rows.reduce((n, r) => n + r.runs.length, 0);
  const total = fitRuns(rows);
  const buffer = Buffer.alloc((total + 1) * 8);
  let offset = 0;
  for (const r of rows)
    for (const [start, end] of r.runs) {
      buffer.writeInt16LE(0, offset);
      buffer.writeInt16LE(r.row, offset + 2);
      buffer.writeInt16LE(start, offset + 4);
      buffer.writeInt16LE(end, offset + 6);
      offset += 8;
    }
  // The end record: Row 0.
  buffer.fill(0, offset, offset + 8);
  fs.writeFileSync(output, buffer);
  const widest = Math.max(...rows.map((r) => r.runs.length));
  console.log(`${output}: ${total} runs (${sampled} sampled, at most ${widest} a row) from Natural Earth 1:${scale}`);
}

main();
