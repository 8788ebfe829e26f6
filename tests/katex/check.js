// Parses LaTeX fragments of the solution window with KaTeX, one file each:
// each \[ ... \] line as display math, every other line as text. Prints a
// JSON array with one entry per file, in order: empty when every line
// parses, else the first line KaTeX refuses and why. One node start serves
// them all.
'use strict';
const fs = require('fs');
const katex = require('katex');

const options = {throwOnError: true, strict: 'error'};

function check(path) {
  const lines = fs.readFileSync(path, 'utf8').split('\n');
  for (const [index, line] of lines.entries()) {
    if (line.trim() === '')
      continue;
    const math = line.match(/^\\\[ (.*) \\\]$/);
    try {
      if (math)
        katex.renderToString(math[1], {...options, displayMode: true});
      else
        katex.renderToString('\\text{' + line + '}', options);
    } catch (error) {
      return `line ${index + 1}: ${line}\n${error.message}`;
    }
  }
  return '';
}

console.log(JSON.stringify(process.argv.slice(2).map(check)));
