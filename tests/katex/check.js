// Parses a LaTeX fragment of the solution window with KaTeX: each \[ ... \]
// line as display math, every other line as text. Exits 1, naming the line,
// at the first one KaTeX refuses.
'use strict';
const fs = require('fs');
const katex = require('katex');

const options = {throwOnError: true, strict: 'error'};
const lines = fs.readFileSync(process.argv[2], 'utf8').split('\n');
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
    console.error(`line ${index + 1}: ${line}\n${error.message}`);
    process.exit(1);
  }
}
