// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's own web servers in their stock configuration, each started as a user would start it
// for a folder of their own: on 127.0.0.1, on a free port, as a process of the test's own, with
// the server's own table of file types and nothing else configured. Nothing is installed as a
// service and nothing outside the folder is written.
import { spawn } from 'node:child_process';
import { chmod, writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { join } from 'node:path';

const freePort = () => new Promise((resolve, reject) => {
  const probe = createServer().once('error', reject).listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

const asRoot = process.getuid?.() === 0;

// Each server: the command that serves `root` on `port`, after writing its configuration into
// `folder`.
const servers = {
  async nginx(folder, root, port) {
    const config = join(folder, 'nginx.conf');
    const temp = (name) => `${name}_temp_path ${join(folder, name)};`;
    await writeFile(config, `daemon off;
pid ${join(folder, 'nginx.pid')};
error_log ${join(folder, 'error.log')};
events {}
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
  ${['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'].map(temp).join('\n  ')}
  server {
    listen 127.0.0.1:${port};
    root ${root};
  }
}
`);
    return ['/usr/sbin/nginx', ['-p', folder, '-e', join(folder, 'error.log'), '-c', config]];
  },

  async apache(folder, root, port) {
    const config = join(folder, 'apache2.conf');
    const modules = '/usr/lib/apache2/modules';
    await writeFile(config, `ServerRoot ${folder}
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
PidFile ${join(folder, 'apache2.pid')}
ErrorLog ${join(folder, 'error.log')}
DefaultRuntimeDir ${folder}
Mutex file:${folder} default
${asRoot ? 'User nobody\nGroup nogroup' : ''}
LoadModule mpm_event_module ${modules}/mod_mpm_event.so
LoadModule authz_core_module ${modules}/mod_authz_core.so
LoadModule mime_module ${modules}/mod_mime.so
LoadModule dir_module ${modules}/mod_dir.so
Include /etc/apache2/mods-available/mime.conf
Include /etc/apache2/mods-available/dir.conf
DocumentRoot ${root}
<Directory ${root}>
  Require all granted
</Directory>
`);
    return ['/usr/sbin/apache2', ['-f', config, '-DFOREGROUND']];
  },

  async python(folder, root, port) {
    return ['/usr/bin/python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
      '--directory', root]];
  },
};

export const stockServers = Object.keys(servers);

// Starts the named server for `root`, with its configuration and logs in `folder`, and waits,
// within a bound, until it answers. Gives its address and a function that stops it.
export async function startStockServer(name, folder, root) {
  // A server that drops its root's rights must still read the folder.
  await chmod(folder, 0o755);
  const port = await freePort();
  const [command, args] = await servers[name](folder, root, port);
  const server = spawn(command, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  let output = '';
  server.stderr.on('data', (data) => { output += data; });
  const ended = new Promise((resolve) => server.once('exit', resolve));
  const stop = async () => {
    if (server.exitCode === null && server.signalCode === null) {
      server.kill('SIGTERM');
    }
    await ended;
  };
  const url = `http://127.0.0.1:${port}/`;
  const deadline = Date.now() + 15000;
  for (;;) {
    if (server.exitCode !== null) {
      throw new Error(`${name} ended at start: ${output}`);
    }
    try {
      await fetch(url);
      return { url, stop };
    } catch {
      if (Date.now() > deadline) {
        await stop();
        throw new Error(`${name} did not answer at ${url}: ${output}`);
      }
      await new Promise((resolve) => { setTimeout(resolve, 50); });
    }
  }
}
