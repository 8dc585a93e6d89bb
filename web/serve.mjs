// Serves the browser build's folder over plain HTTP: `scripts/web --serve [ADDRESS:PORT]`
// runs it, and the browser test starts one of its own. Files only, no listings; every
// answer says not to cache, so a rebuilt game loads at the next reload.
//   node web/serve.mjs FOLDER [ADDRESS:PORT]      (default 127.0.0.1:8080)

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
};

/// Starts serving `folder` at host:port (port 0: any free one); resolves to the server.
export function serve(folder, host, port) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const answer = (status, text) => {
      response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end(text + '\n');
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') return answer(405, 'only GET and HEAD');
    let wanted;
    try {
      wanted = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    } catch {
      return answer(400, 'bad address');
    }
    if (wanted.endsWith('/')) wanted += 'index.html';
    const file = path.resolve(root, '.' + wanted);
    // Nothing outside the folder, whatever the address says.
    if (file !== root && !file.startsWith(root + path.sep)) return answer(404, 'not found');
    fs.stat(file, (error, stats) => {
      if (error || !stats.isFile()) return answer(404, 'not found');
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stats.size,
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') return response.end();
      fs.createReadStream(file).on('error', () => response.destroy()).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

/// "ADDRESS:PORT", "[v6 address]:PORT" or ":PORT" into its parts.
export function parseAddress(text) {
  const match = /^(?:\[([^\]]+)\]|([^:]*)):(\d+)$/.exec(text);
  if (!match) throw new Error(`'${text}' is not ADDRESS:PORT`);
  const port = Number(match[3]);
  if (port > 65535) throw new Error(`port ${port} is beyond 65535`);
  return { host: match[1] ?? (match[2] || '127.0.0.1'), port };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, address = '127.0.0.1:8080'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [ADDRESS:PORT]');
    process.exit(2);
  }
  let where;
  try {
    where = parseAddress(address);
  } catch (error) {
    console.error(`serve: ${error.message}`);
    process.exit(2);
  }
  serve(folder, where.host, where.port).then((server) => {
    const { port } = server.address();
    const everywhere = where.host === '0.0.0.0' || where.host === '::';
    const hosts = everywhere
      ? Object.values(os.networkInterfaces()).flat().filter((i) => i && i.family === 'IPv4').map((i) => i.address)
      : [where.host.includes(':') ? `[${where.host}]` : where.host];
    console.log(`Serving ${folder}; open ${hosts.map((h) => `http://${h}:${port}/`).join(' or ')} (Ctrl-C stops)`);
  }, (error) => {
    console.error(`serve: cannot listen on ${address}: ${error.message}`);
    process.exit(1);
  });
}
