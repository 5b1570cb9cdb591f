#!/usr/bin/env python3
"""Throughput of the host: desktop.asp for a logged-in session and a small
static file, beside the same static file served by nginx in the same run.

Lays out a fresh site with init-site, logs in over HTTP (reading the
verification image's digits against body.Fix), then runs wrk at 1, 8 and 64
connections against each target and prints requests per second and p99
latency, with the host/nginx ratios for the static file.

  bench/host_throughput.py [--build-dir build/release] [--seconds 5]
Needs wrk and nginx (Debian packages wrk, nginx-light).
"""
import argparse
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PASSWORD = "Bench2Login"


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


def log_in(base, site):
    opener = urllib.request.build_opener()
    with opener.open(base + "/admin/inc/code.asp") as r:
        cookie = r.headers["Set-Cookie"].split(";")[0]
        bitmap = r.read()
    with open(os.path.join(site, "admin/inc/body.Fix"), "rb") as f:
        code = read_code(bitmap, f.read())
    form = urllib.parse.urlencode({"username": "admin", "password": PASSWORD, "verifyid": code})
    req = urllib.request.Request(base + "/admin/login.asp", data=form.encode(),
                                 headers={"Cookie": cookie})
    with opener.open(req) as r:
        if b"main.asp" not in r.read():
            raise RuntimeError("login refused")
    req = urllib.request.Request(base + "/admin/desktop.asp", headers={"Cookie": cookie})
    with opener.open(req) as r:
        if b"admin" not in r.read():
            raise RuntimeError("desktop does not show the administrator")
    return cookie


def to_ms(text):
    m = re.match(r"([\d.]+)(us|ms|s)", text)
    value, unit = float(m.group(1)), m.group(2)
    return value / 1000 if unit == "us" else value * 1000 if unit == "s" else value


def wrk(url, connections, seconds, cookie=None):
    cmd = ["wrk", "-t", str(min(connections, 8)), "-c", str(connections), "-d", "%ds" % seconds,
           "--latency", url]
    if cookie:
        cmd[1:1] = ["-H", "Cookie: " + cookie]
    out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout
    rps = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    p99 = to_ms(re.search(r"\s99%\s+(\S+)", out).group(1))
    errors = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    return rps, p99, int(errors.group(1)) if errors else 0


NGINX_CONF = """daemon off;
worker_processes %(workers)d;
pid %(tmp)s/nginx.pid;
error_log %(tmp)s/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path %(tmp)s/body;
  proxy_temp_path %(tmp)s/proxy;
  fastcgi_temp_path %(tmp)s/fastcgi;
  uwsgi_temp_path %(tmp)s/uwsgi;
  scgi_temp_path %(tmp)s/scgi;
  types { text/css css; }
  server { listen 127.0.0.1:%(port)d; root %(site)s; }
}
"""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build-dir", default=os.path.join(ROOT, "build/release"))
    ap.add_argument("--seconds", type=int, default=5)
    ap.add_argument("--threads", type=int, default=16, help="host worker threads")
    args = ap.parse_args()
    host_bin = os.path.join(args.build_dir, "brisvane-host")
    for tool in ("wrk", "nginx"):
        if not shutil.which(tool):
            sys.exit("%s is missing (apt-get install wrk nginx-light)" % tool)

    tmp = tempfile.mkdtemp(prefix="brisvane-bench-")
    os.chmod(tmp, 0o755)  # nginx's workers run as another user
    site = os.path.join(tmp, "site")
    with open(os.path.join(tmp, "pw"), "w") as f:
        f.write(PASSWORD + "\n")
    subprocess.run([host_bin, "init-site", site, "--admin-password-file",
                    os.path.join(tmp, "pw")], check=True, stdout=subprocess.DEVNULL)
    host_port, nginx_port = free_port(), free_port()
    procs = []
    try:
        procs.append(subprocess.Popen([host_bin, "serve", "--site", site, "--port",
                                       str(host_port), "--threads", str(args.threads),
                                       "--quiet"], stderr=subprocess.DEVNULL))
        with open(os.path.join(tmp, "nginx.conf"), "w") as f:
            f.write(NGINX_CONF % {"workers": min(os.cpu_count() or 1, args.threads),
                                  "tmp": tmp, "port": nginx_port, "site": site})
        procs.append(subprocess.Popen(["nginx", "-p", tmp, "-c", os.path.join(tmp, "nginx.conf")],
                                      stderr=subprocess.DEVNULL))
        wait_for(host_port)
        wait_for(nginx_port)
        cookie = log_in("http://127.0.0.1:%d" % host_port, site)
        static = "/admin/css/style.css"
        size = os.path.getsize(site + static)
        targets = [
            ("host desktop.asp (one session)", "http://127.0.0.1:%d/admin/desktop.asp" % host_port,
             cookie),
            ("host static %d B" % size, "http://127.0.0.1:%d%s" % (host_port, static), None),
            ("nginx static %d B" % size, "http://127.0.0.1:%d%s" % (nginx_port, static), None),
        ]
        results = {}
        print("| target | connections | requests/s | p99 ms | non-2xx |")
        print("|---|---|---|---|---|")
        for name, url, c in targets:
            for conns in (1, 8, 64):
                rps, p99, errors = wrk(url, conns, args.seconds, c)
                results[(name, conns)] = (rps, p99)
                print("| %s | %d | %.0f | %.2f | %d |" % (name, conns, rps, p99, errors))
        print()
        for conns in (1, 8, 64):
            h = results[(targets[1][0], conns)]
            n = results[(targets[2][0], conns)]
            print("static at %2d connections: host/nginx requests/s %.2f, p99 %.2f" %
                  (conns, h[0] / n[0], h[1] / n[1] if n[1] else float("nan")))
    finally:
        for p in procs:
            p.terminate()
            p.wait(timeout=10)
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
