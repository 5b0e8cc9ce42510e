// Builds the world map document that the client compiles in (assets/map/world_map.json) from the
// 1:110m country outlines of Natural Earth (public domain), packaged as TopoJSON.
//
//   cd tools/map && npm ci && node generate_world_map.mjs ../../assets/map/world_map.json
//
// The document's coordinates are fractions of the map's 1009 x 651 space under the same
// Mercator projection and bounds that the client uses for its markers, so outlines and
// markers agree.
import { createRequire } from 'node:module';
import { writeFileSync } from 'node:fs';
import { feature, merge } from 'topojson-client';
import countries from 'i18n-iso-countries';

const require = createRequire(import.meta.url);
const topology = require('world-atlas/countries-110m.json');

const MAP_WIDTH = 1009.0;
const MAP_HEIGHT = 651.0;
const TOP_LEFT = { longitude: -169.68, latitude: 83.68 };
const BOTTOM_RIGHT = { longitude: 190.3, latitude: -55.5 };

// Drawing order of the client: later entries are drawn over (and win taps over) earlier ones.
const DRAWING_ORDER = `ae af al am ao ar at au az ba bd be bf bg bi bj bn bo br bs bt bw by bz ca cd cf cg ch
  ci cl cm cn co cr cu cy cz de dj dk do dz ec ee eg eh er es et fk fi fj fr ga gb ge gf gh gl gm gn gq gr
  gt gw gy hn hr ht hu id ie il in iq ir is it jm jo jp ke kg kh kp kr xk kw kz la lb lk lr ls lt lu lv ly
  ma md me mg mk ml mm mn mr mw mx my mz na nc ne ng ni nl no np nz om pa pe pg ph pl pk pr ps pt py qa ro
  rs ru rw sa sb sd se si sj sk sl sn so sr ss sv sy sz td tf tg th tj tl tm tn tr tt tw tz ua ug us uy uz
  ve vn vu ye za zm zw`.split(/\s+/).filter(Boolean);

// Territories that the source has no shape of their own for, or that the client shows under
// another code.
const DROPPED = new Set(['aq']);
const CODE_BY_NAME = { Kosovo: 'xk' };
const MERGED_INTO = { 'N. Cyprus': 'cy', Somaliland: 'so' };
// Parts cut out of a country's shape by their bounding box.
const SPLITS = [
    { from: 'fr', to: 'gf', test: (box) => box.maxLon < -40 },  // French Guiana
    { from: 'no', to: 'sj', test: (box) => box.minLat > 74 },   // Svalbard
];

function codeOf(geometry) {
    const name = geometry.properties.name;
    if (CODE_BY_NAME[name]) {
        return CODE_BY_NAME[name];
    }
    if (MERGED_INTO[name]) {
        return MERGED_INTO[name];
    }
    const alpha2 = geometry.id === undefined ? undefined : countries.numericToAlpha2(geometry.id);
    if (!alpha2) {
        throw new Error(`no country code for "${name}" (${geometry.id})`);
    }
    return alpha2.toLowerCase();
}

// Polygons (each a list of rings) per code, with the merged territories dissolved into the
// country that holds them.
function polygonsByCode() {
    const geometriesByCode = new Map();
    for (const geometry of topology.objects.countries.geometries) {
        const code = codeOf(geometry);
        if (DROPPED.has(code)) {
            continue;
        }
        if (!geometriesByCode.has(code)) {
            geometriesByCode.set(code, []);
        }
        geometriesByCode.get(code).push(geometry);
    }

    const result = new Map();
    for (const [code, geometries] of geometriesByCode) {
        const shape = geometries.length === 1
            ? feature(topology, geometries[0]).geometry
            : merge(topology, geometries);
        result.set(code, shape.type === 'Polygon' ? [shape.coordinates] : shape.coordinates);
    }

    for (const split of SPLITS) {
        const kept = [];
        const moved = [];
        for (const polygon of result.get(split.from)) {
            (split.test(boundingBox(polygon[0])) ? moved : kept).push(polygon);
        }
        if (moved.length === 0) {
            throw new Error(`nothing to split from ${split.from} into ${split.to}`);
        }
        result.set(split.from, kept);
        result.set(split.to, moved);
    }
    return result;
}

function boundingBox(ring) {
    const lons = ring.map((p) => p[0]);
    const lats = ring.map((p) => p[1]);
    return {
        minLon: Math.min(...lons), maxLon: Math.max(...lons),
        minLat: Math.min(...lats), maxLat: Math.max(...lats),
    };
}

// The client wraps longitudes west of the map's left edge to the right edge. A ring must not
// be split by that rule, or it is drawn as a streak across the whole map: rings that cross the
// antimeridian take all their western points to the right (with -180 read as +180), and a
// ring that straddles the left edge goes wholly to the side that holds most of it.
function unwrapRing(ring) {
    const lons = ring.map(([lon]) => (lon === -180 ? 180 : lon));
    const crossesAntimeridian = lons.some((lon) => lon > 90) && lons.some((lon) => lon < -90);
    if (crossesAntimeridian) {
        return ring.map(([, lat], i) => [lons[i] < -90 ? lons[i] + 360 : lons[i], lat]);
    }
    const west = lons.filter((lon) => lon < TOP_LEFT.longitude).length;
    const shiftAll = west * 2 > lons.length;
    return ring.map(([, lat], i) => [shiftAll ? lons[i] + 360 : lons[i], lat]);
}

const radians = (degrees) => (degrees * Math.PI) / 180;
const mercatorY = (latitude) => Math.log(Math.tan(radians(latitude) / 2 + Math.PI / 4));
const clampUnit = (value) => Math.min(1, Math.max(0, value));

function project([lon, lat]) {
    const x = (radians(lon) - radians(TOP_LEFT.longitude)) /
        (radians(BOTTOM_RIGHT.longitude) - radians(TOP_LEFT.longitude));
    const y = (mercatorY(TOP_LEFT.latitude) - mercatorY(lat)) /
        (mercatorY(TOP_LEFT.latitude) - mercatorY(BOTTOM_RIGHT.latitude));
    return [clampUnit(x), clampUnit(y)];
}

function commandsOf(polygons) {
    const commands = [];
    for (const polygon of polygons) {
        for (const ring of polygon) {
            unwrapRing(ring).forEach((point, i) => {
                const [x, y] = project(point);
                commands.push(`${i === 0 ? 'm' : 'l'}${x},${y}`);
            });
        }
    }
    commands.push('c');
    return commands;
}

function buildDocument() {
    const polygons = polygonsByCode();
    const missing = DRAWING_ORDER.filter((code) => !polygons.has(code));
    const unplaced = [...polygons.keys()].filter((code) => !DRAWING_ORDER.includes(code));
    if (missing.length || unplaced.length) {
        throw new Error(`codes without shape: ${missing}; shapes without place: ${unplaced}`);
    }
    return {
        n: 'World Map',
        u: 'Made with Natural Earth (public domain), 1:110m admin 0 countries',
        w: MAP_WIDTH,
        h: MAP_HEIGHT,
        g: {
            a: `${TOP_LEFT.longitude},${TOP_LEFT.latitude}`,
            b: `${BOTTOM_RIGHT.longitude},${BOTTOM_RIGHT.latitude}`,
        },
        i: DRAWING_ORDER.map((code) => ({ n: '', u: code, i: commandsOf(polygons.get(code)) })),
    };
}

const output = process.argv[2];
if (!output) {
    console.error('usage: node generate_world_map.mjs <output.json>');
    process.exit(2);
}
const document = buildDocument();
const text = JSON.stringify(document);
writeFileSync(output, text);
const all = document.i.flatMap((entry) => entry.i);
const count = (letter) => all.filter((c) => c[0] === letter).length;
console.log(`${document.i.length} countries, ${count('m')} m, ${count('l')} l, ${count('c')} c, ` +
    `${text.length} characters -> ${output}`);
