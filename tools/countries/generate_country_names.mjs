// Builds the country name table that the client compiles in (assets/countries/country_names.json)
// from the i18n-iso-countries package:
//
//   cd tools/countries && npm ci && node generate_country_names.mjs ../../assets/countries/country_names.json
//
// The service names countries in English, not always in one spelling ("United States",
// "United States of America"), so every English alias of a code is kept for matching; each
// other language keeps the one name the package calls official.
import { createRequire } from 'node:module';
import { writeFileSync } from 'node:fs';

const require = createRequire(import.meta.url);
const LANGUAGES = ['de', 'es', 'fr', 'it'];

const asList = (names) => (Array.isArray(names) ? names : [names]);
const english = require('i18n-iso-countries/langs/en.json').countries;
const translated = Object.fromEntries(
    LANGUAGES.map((language) => [language, require(`i18n-iso-countries/langs/${language}.json`).countries]));

const countries = {};
for (const code of Object.keys(english).sort()) {
    const entry = { en: asList(english[code]) };
    for (const language of LANGUAGES) {
        const names = translated[language][code];
        if (!names)
            throw new Error(`no ${language} name for ${code}`);
        entry[language] = asList(names)[0];
    }
    countries[code] = entry;
}

const output = process.argv[2];
if (!output)
    throw new Error('usage: node generate_country_names.mjs <output file>');
// One country a line: small diffs when the package changes, and still compact.
const lines = Object.entries(countries).map(([code, entry]) => `${JSON.stringify(code)}:${JSON.stringify(entry)}`);
writeFileSync(output, `{\n${lines.join(',\n')}\n}\n`);
console.log(`${lines.length} countries, ${lines.reduce((sum, line) => sum + line.length, 0)} characters`);
