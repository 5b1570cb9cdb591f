#!/usr/bin/env python3
"""Throughput of the host beside nginx (and PHP-FPM), side by side in one run.

Lays out a fresh site with init-site, logs in over HTTP (reading the
verification image's digits against body.Fix) as many times as it needs
sessions, then runs wrk (keep-alive) against each target, each run followed
at once by nginx serving the same static file, and prints requests per
second and p99 latency with the ratios:

- desktop.asp for one logged-in session, at 1 and 8 connections (the
  requests of one session run one at a time and at most 16 wait: more
  connections of one session get 503);
- the 1520-byte style sheet, host and nginx, at 1, 8 and 64 connections;
- desktop.asp at 64 connections over 64 logged-in sessions, alone and with
  four gathering test pages in the background whose remote site stalls;
- db_edit.asp?id=1 (a database page: session check, open the site
  database, read one record, write the form) at 64 connections over 64
  sessions, and the same work in PHP behind nginx (PHP-FPM, SQLite3) when
  php-fpm and php-sqlite3 are installed;
- new sessions at the session bound: the verification image without a
  cookie (each request a new session, evicting the oldest anonymous one),
  on a second host bounded to 100 sessions and on the first once it holds
  100,000.

  bench/host_throughput.py [--build-dir build/release] [--seconds 5]
Needs wrk and nginx (Debian: apt-get install wrk nginx-light); for the PHP
peer also php-fpm and php-sqlite3 (apt-get install php-fpm php-sqlite3).
CI does not run it.
"""
import argparse
import http.client
import os
import re
import shutil
import socket
import socketserver
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PASSWORD = "Bench2Login"
SESSIONS = 64
STATIC = "/admin/css/style.css"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(port):
    for _ in range(100):
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.2):
                return
        except OSError:
            time.sleep(0.05)
    raise RuntimeError("nothing listens on port %d" % port)


def request(port, method, target, cookie=None, body=None, timeout=70):
    """One request on its own connection: (status, Set-Cookie pair or None, body)."""
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    headers = {"Cookie": cookie} if cookie else {}
    if body is not None:
        headers["Content-Type"] = "application/x-www-form-urlencoded"
    conn.request(method, target, body=body, headers=headers)
    r = conn.getresponse()
    data = r.read()
    set_cookie = r.getheader("Set-Cookie")
    conn.close()
    return r.status, set_cookie.split(";")[0] if set_cookie else None, data


def read_code(bitmap, glyphs):
    pixels = len(bitmap) - 1200
    code = ""
    for pos in range(4):
        for d in range(10):
            if all(bitmap[pixels + 120 * r + 30 * pos:pixels + 120 * r + 30 * pos + 30] ==
                   glyphs[(9 - d) * 320 + 32 * r:(9 - d) * 320 + 32 * r + 30] for r in range(10)):
                code += str(d)
                break
        else:
            raise RuntimeError("unreadable verification image")
    return code


def log_in(port, glyphs):
    """A new logged-in session; its cookie is the one the login answer sets
    (the login renews the session id)."""
    _, cookie, bitmap = request(port, "GET", "/admin/inc/code.asp")
    form = urllib.parse.urlencode({"username": "admin", "password": PASSWORD,
                                   "verifyid": read_code(bitmap, glyphs)})
    _, renewed, page = request(port, "POST", "/admin/login.asp", cookie, form)
    if b"main.asp" not in page or not renewed:
        raise RuntimeError("login refused")
    _, _, desktop = request(port, "GET", "/admin/desktop.asp", renewed)
    if b"admin" not in desktop:
        raise RuntimeError("desktop does not show the administrator")
    return renewed


def to_ms(text):
    m = re.match(r"([\d.]+)(us|ms|s)", text)
    value, unit = float(m.group(1)), m.group(2)
    return value / 1000 if unit == "us" else value * 1000 if unit == "s" else value


# Spreads the requests of each wrk thread over its share of the cookies, so
# the connections act as separate sessions.
WRK_COOKIES = """
local cookies = {}
for line in io.lines(os.getenv("BENCH_COOKIES")) do cookies[#cookies + 1] = line end
local share = tonumber(os.getenv("BENCH_SHARE"))
local count = 0
function setup(thread)
  thread:set("first", count * share)
  count = count + 1
end
local n = 0
function request()
  n = n + 1
  local i = (first + n % share) % #cookies + 1
  return wrk.format(nil, nil, {["Cookie"] = cookies[i]})
end
"""


def wrk(url, connections, seconds, cookie=None, cookie_file=None, lua=None):
    threads = min(connections, 8)
    cmd = ["wrk", "-t", str(threads), "-c", str(connections), "-d", "%ds" % seconds,
           "--latency", url]
    env = dict(os.environ)
    if cookie:
        cmd[1:1] = ["-H", "Cookie: " + cookie]
    if cookie_file:
        cmd[1:1] = ["-s", lua]
        env["BENCH_COOKIES"] = cookie_file
        env["BENCH_SHARE"] = str(max(1, SESSIONS // threads))
    out = subprocess.run(cmd, capture_output=True, text=True, check=True, env=env).stdout
    rps = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    p99 = to_ms(re.search(r"\s99%\s+(\S+)", out).group(1))
    errors = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    return rps, p99, int(errors.group(1)) if errors else 0


class StalledRemote(socketserver.ThreadingTCPServer):
    """A remote site that takes requests and answers none until stopped."""
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self):
        self.stop = threading.Event()
        super().__init__(("127.0.0.1", 0), StalledHandler)


class StalledHandler(socketserver.BaseRequestHandler):
    def handle(self):
        self.request.recv(65536)
        self.server.stop.wait(120)


def add_stalled_rule(port, cookie, remote_port):
    fields = {name: "x" for name in (
        "error_html", "cyc_border", "cyc_border_sn", "image_start", "image_end", "url_start",
        "url_end", "url_filtration", "v_url", "title_start", "title_end", "title_filtration",
        "content_start", "content_end", "content_filtration")}
    fields.update({"web": "stalled", "url": "127.0.0.1:%d" % remote_port,
                   "gather_url": "http://127.0.0.1:%d/s?q=[keyword]" % remote_port,
                   "next_page": "", "charset": "gb2312"})
    request(port, "POST", "/admin/gather_list_web_add_ok.asp", cookie,
            urllib.parse.urlencode(fields))


def background_gathering(port, cookies, stop):
    def loop(cookie):
        while not stop.is_set():
            try:
                request(port, "GET", "/admin/gather_list_web_verify.asp?id=1", cookie)
            except OSError:
                time.sleep(0.1)
    threads = [threading.Thread(target=loop, args=(c,), daemon=True) for c in cookies]
    for t in threads:
        t.start()
    return threads


NGINX_CONF = """daemon off;
worker_processes %(workers)d;
pid %(tmp)s/nginx.pid;
error_log %(tmp)s/nginx-error.log;
%(user)s
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path %(tmp)s/body;
  proxy_temp_path %(tmp)s/proxy;
  fastcgi_temp_path %(tmp)s/fastcgi;
  uwsgi_temp_path %(tmp)s/uwsgi;
  scgi_temp_path %(tmp)s/scgi;
  types { text/css css; text/html php; }
  server {
    listen 127.0.0.1:%(port)d;
    root %(site)s;
    location ~ \\.php$ {
      root %(php_root)s;
      fastcgi_pass unix:%(tmp)s/php-fpm.sock;
      fastcgi_keep_conn on;
      fastcgi_param SCRIPT_FILENAME $document_root$fastcgi_script_name;
      fastcgi_param QUERY_STRING $query_string;
      fastcgi_param REQUEST_METHOD $request_method;
      fastcgi_param CONTENT_TYPE $content_type;
      fastcgi_param CONTENT_LENGTH $content_length;
      fastcgi_param HTTP_COOKIE $http_cookie;
    }
  }
}
"""

PHP_FPM_CONF = """[global]
pid = %(tmp)s/php-fpm.pid
error_log = %(tmp)s/php-fpm.log
daemonize = no
[bench]
%(user)s
listen = %(tmp)s/php-fpm.sock
listen.mode = 0666
pm = static
pm.max_children = %(children)d
php_admin_value[session.save_path] = %(tmp)s/php-sessions
php_admin_value[opcache.enable] = 1
"""

# The work of db_edit.asp in PHP: the session guard, the no-cache headers,
# the id test, open the site database, read the record, write the form.
PHP_LOGIN = """<?php
session_start();
$_SESSION['admin'] = 'admin';
echo 'ok';
"""

PHP_DB_EDIT = """<?php
session_start();
header('Expires: Mon, 26 Jul 1997 05:00:00 GMT');
header('Cache-Control: no-cache');
header('Pragma: No-Cache');
if (empty($_SESSION['admin'])) { echo "<script>alert('login');</script>"; exit; }
$id = isset($_GET['id']) ? $_GET['id'] : '';
if (!ctype_digit($id)) { echo '非法ID参数'; exit; }
$db = new SQLite3('%(db)s', SQLITE3_OPEN_READWRITE);
$db->busyTimeout(5000);
$db->exec('PRAGMA journal_mode=WAL');
$rs = $db->query('select * from db where id=' . $id);
$row = $rs->fetchArray(SQLITE3_ASSOC);
if (!$row) { echo "<script>alert('missing');</script>"; exit; }
$h = function ($name) use ($row) { return htmlspecialchars((string)$row[$name]); };
echo '<meta http-equiv="Content-Type" content="text/html; charset=utf-8">', "\\r\\n";
echo '<link href="css/style.css" rel="stylesheet" type="text/css">', "\\r\\n";
echo '<form name="form" method="post" action="db_edit_ok.php"><table>', "\\r\\n";
echo '<tr><td>标题：</td><td><input name="title" type="text" value="', $h('title'), '"></td></tr>', "\\r\\n";
echo '<tr><td>描述：</td><td><textarea name="content">', $h('content'), '</textarea></td></tr>', "\\r\\n";
echo '<tr><td>网址：</td><td><input name="url" type="text" value="', $h('url'), '"></td></tr>', "\\r\\n";
echo '<tr><td>来源网站：</td><td><input name="source" value="', $h('source'), '">',
     '<input name="source_url" value="', $h('source_url'), '"></td></tr>', "\\r\\n";
echo '<tr><td></td><td><input type="submit"><input name="id" type="hidden" value="',
     htmlspecialchars($id), '"></td></tr>', "\\r\\n</table></form>\\r\\n";
$rs->finalize();
$db->close();
"""


def fill_records(path, count):
    db = sqlite3.connect(path)
    db.executemany(
        "insert into db (title, content, url, source, source_url) values (?, ?, ?, ?, ?)",
        [("视频 %d" % i, "描述 %d" % i, "example.com/v/%d" % i, "example", "example.com")
         for i in range(count)])
    db.commit()
    db.close()


def start_php(tmp, site, children, procs):
    fpm = shutil.which("php-fpm") or next(
        (p for p in sorted(os.listdir("/usr/sbin"), reverse=True) if p.startswith("php-fpm")),
        None)
    if fpm and not os.path.isabs(fpm):
        fpm = os.path.join("/usr/sbin", fpm)
    if not fpm:
        return None
    check = subprocess.run(["php", "-m"], capture_output=True, text=True)
    if check.returncode != 0 or "sqlite3" not in check.stdout:
        return None
    php_root = os.path.join(tmp, "php")
    for d in (php_root, os.path.join(tmp, "php-sessions"), os.path.join(tmp, "php-data")):
        os.makedirs(d)
        os.chmod(d, 0o777)
    db = os.path.join(tmp, "php-data", "site.db")
    shutil.copy(os.path.join(site, "data", "site.db"), db)
    os.chmod(db, 0o666)
    with open(os.path.join(php_root, "login.php"), "w") as f:
        f.write(PHP_LOGIN)
    with open(os.path.join(php_root, "db_edit.php"), "w") as f:
        f.write(PHP_DB_EDIT % {"db": db})
    conf = os.path.join(tmp, "php-fpm.conf")
    root = os.geteuid() == 0
    with open(conf, "w") as f:
        f.write(PHP_FPM_CONF % {"tmp": tmp, "children": children,
                                "user": "user = www-data\ngroup = www-data" if root else ""})
    cmd = [fpm, "--nodaemonize", "--fpm-config", conf] + (["--allow-to-run-as-root"] if root
                                                            else [])
    procs.append(subprocess.Popen(cmd, stderr=subprocess.DEVNULL))
    for _ in range(100):
        if os.path.exists(os.path.join(tmp, "php-fpm.sock")):
            return php_root
        time.sleep(0.05)
    raise RuntimeError("php-fpm did not start")


def print_static(static):
    for conns in sorted(static):
        ratios = sorted(h[0] / h[2] for h in static[conns])
        print("static at %2d connections: host/nginx requests/s %.2f%s" %
              (conns, ratios[len(ratios) // 2],
               " (median of %s)" % ", ".join("%.2f" % r for r in ratios)
               if len(ratios) > 1 else ""))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build-dir", default=os.path.join(ROOT, "build/release"))
    ap.add_argument("--seconds", type=int, default=5)
    ap.add_argument("--threads", type=int, default=16, help="host connection threads")
    ap.add_argument("--static-rounds", type=int, default=3,
                    help="rounds of the static file at 64 connections (the ratio is their median)")
    ap.add_argument("--static-only", action="store_true",
                    help="only the static file rows")
    args = ap.parse_args()
    host_bin = os.path.join(args.build_dir, "brisvane-host")
    for tool in ("wrk", "nginx"):
        if not shutil.which(tool):
            sys.exit("%s is missing (apt-get install wrk nginx-light)" % tool)
    cores = os.cpu_count() or 1

    tmp = tempfile.mkdtemp(prefix="brisvane-bench-")
    os.chmod(tmp, 0o755)  # nginx's workers run as another user
    site = os.path.join(tmp, "site")
    with open(os.path.join(tmp, "pw"), "w") as f:
        f.write(PASSWORD + "\n")
    subprocess.run([host_bin, "init-site", site, "--admin-password-file",
                    os.path.join(tmp, "pw")], check=True, stdout=subprocess.DEVNULL)
    fill_records(os.path.join(site, "data", "site.db"), 1000)
    host_port, nginx_port, small_port = free_port(), free_port(), free_port()
    procs = []
    remote = StalledRemote()
    threading.Thread(target=remote.serve_forever, daemon=True).start()
    stop_background = threading.Event()
    try:
        php_root = start_php(tmp, site, cores, procs)
        serve = [host_bin, "serve", "--site", site, "--threads", str(args.threads), "--quiet"]
        procs.append(subprocess.Popen(serve + ["--port", str(host_port),
                                               "--max-anonymous-sessions", "100000"],
                                      stderr=subprocess.DEVNULL))
        procs.append(subprocess.Popen(serve + ["--port", str(small_port), "--max-sessions", "100"],
                                      stderr=subprocess.DEVNULL))
        user = "user www-data;" if os.geteuid() == 0 else ""
        with open(os.path.join(tmp, "nginx.conf"), "w") as f:
            f.write((NGINX_CONF % {"workers": min(cores, args.threads), "tmp": tmp,
                                   "port": nginx_port, "site": site, "user": user,
                                   "php_root": php_root or tmp}))
        procs.append(subprocess.Popen(["nginx", "-p", tmp, "-c", os.path.join(tmp, "nginx.conf")],
                                      stderr=subprocess.DEVNULL))
        for port in (host_port, nginx_port, small_port):
            wait_for(port)
        with open(os.path.join(site, "admin/inc/body.Fix"), "rb") as f:
            glyphs = f.read()
        cookies = [log_in(host_port, glyphs) for _ in range(SESSIONS + 5)]
        one, many, gatherers = cookies[0], cookies[1:SESSIONS + 1], cookies[SESSIONS + 1:]
        host_cookies = os.path.join(tmp, "host-cookies")
        with open(host_cookies, "w") as f:
            f.write("\n".join(many) + "\n")
        lua = os.path.join(tmp, "cookies.lua")
        with open(lua, "w") as f:
            f.write(WRK_COOKIES)
        php_cookies = None
        if php_root:
            php_cookies = os.path.join(tmp, "php-cookies")
            with open(php_cookies, "w") as f:
                for _ in range(SESSIONS):
                    f.write(request(nginx_port, "GET", "/login.php")[1] + "\n")
            status, _, body = request(nginx_port, "GET", "/db_edit.php?id=1",
                                      open(php_cookies).readline().strip())
            if status != 200 or b"title" not in body:
                raise RuntimeError("the PHP page does not work: %d %r" % (status, body[:200]))
        add_stalled_rule(host_port, one, remote.server_address[1])

        host = "http://127.0.0.1:%d" % host_port
        nginx_static = "http://127.0.0.1:%d%s" % (nginx_port, STATIC)
        size = os.path.getsize(site + STATIC)
        rows = []

        def run(name, url, conns, **kw):
            rps, p99, errors = wrk(url, conns, args.seconds, **kw)
            n_rps, n_p99, _ = wrk(nginx_static, conns, args.seconds)
            rows.append((name, conns, rps, p99, errors, n_rps, n_p99))
            print("| %s | %d | %.0f | %.2f | %d | %.0f | %.2f |" %
                  (name, conns, rps, p99, errors, n_rps, n_p99), flush=True)
            return rps, p99, n_rps

        print("| target | connections | requests/s | p99 ms | non-2xx | nginx static "
              "requests/s | nginx static p99 ms |")
        print("|---|---|---|---|---|---|---|")
        for conns in () if args.static_only else (1, 8):
            run("host desktop.asp, one session", host + "/admin/desktop.asp", conns, cookie=one)
        static = {}
        for conns in [1, 8] + [64] * args.static_rounds:
            # At 64 connections several rounds: the ratio is their median.
            static.setdefault(conns, []).append(
                run("host static %d B" % size, host + STATIC, conns))
        if args.static_only:
            print()
            print_static(static)
            return
        many_kw = {"cookie_file": host_cookies, "lua": lua}
        alone = run("host desktop.asp, 64 sessions", host + "/admin/desktop.asp", 64, **many_kw)
        db_host = run("host db_edit.asp?id=1, 64 sessions", host + "/admin/db_edit.asp?id=1",
                      64, **many_kw)
        db_php = None
        if php_root:
            db_php = run("PHP-FPM db_edit.php?id=1, 64 sessions",
                         "http://127.0.0.1:%d/db_edit.php?id=1" % nginx_port, 64,
                         cookie_file=php_cookies, lua=lua)
        background_gathering(host_port, gatherers, stop_background)
        time.sleep(1)
        stalled = run("host desktop.asp, 64 sessions, 4 stalled gatherings",
                      host + "/admin/desktop.asp", 64, **many_kw)
        stop_background.set()
        remote.stop.set()

        # Fills the first host to its bound of 100,000 sessions.
        created = 0
        while created < 110000:
            rps, _, _ = wrk(host + "/admin/inc/code.asp", 64, 2)
            created += rps * 2
        small = "http://127.0.0.1:%d/admin/inc/code.asp" % small_port
        at_100 = run("host new session (code.asp), 100 sessions kept", small, 64)
        at_100k = run("host new session (code.asp), 100,000 sessions kept",
                      host + "/admin/inc/code.asp", 64)

        print()
        print_static(static)
        print("new session at 100,000 / at 100: requests/s %.2f, p99 %.2f (%.2f / %.2f ms)" %
              (at_100k[0] / at_100[0], at_100k[1] / at_100[1], at_100k[1], at_100[1]))
        print("desktop.asp p99 with stalled gatherings / without: %.2f (%.2f / %.2f ms)" %
              (stalled[1] / alone[1], stalled[1], alone[1]))
        if db_php:
            print("db_edit at 64 sessions: host/PHP-FPM requests/s %.2f, p99 %.2f / %.2f ms" %
                  (db_host[0] / db_php[0], db_host[1], db_php[1]))
    finally:
        stop_background.set()
        remote.stop.set()
        remote.shutdown()
        for p in procs:
            p.terminate()
            p.wait(timeout=10)
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
