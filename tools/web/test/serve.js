// Serves the browser build on a free port of 127.0.0.1 for the time of a test or a measurement.
'use strict';
const { spawn } = require('child_process');
const net = require('net');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
  });
}

const listening = (port) => new Promise((r) => {
  const c = net.connect(port, '127.0.0.1', () => { c.end(); r(true); });
  c.on('error', () => r(false));
});

async function serve(dir) {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir],
                       { stdio: 'ignore' });
  for (let i = 0; i < 100; ++i) {
    if (await listening(port)) {
      // Resolves once the server has gone, so a page opened after it finds nothing there.
      const stop = () => new Promise((r) => {
        if (server.exitCode !== null || server.signalCode !== null) return r();
        server.once('exit', () => r());
        server.kill();
      });
      return { port, stop };
    }
    await sleep(100);
  }
  server.kill();
  throw new Error('the page server did not start');
}

module.exports = { serve };
