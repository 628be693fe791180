#!/usr/bin/python3
"""Real HTTP and FTP servers on loopback addresses, serving one directory, for tests.

    servers.py --root DIR [--http-port N] [--ftp-port N] [--prefix /PATH]
               [--http-host ADDR ...] [--ftp-host ADDR ...] [--ftp-user NAME:PASSWORD ...]
               [--https-port N --cert PEM] [--ftp-rate BYTES_PER_SECOND]

Port 0 picks a free port. Every HTTP address gets the same port when it is free there.
Once all servers listen, one line per server goes to standard output, then READY:

    HTTP 127.0.0.1:PORT
    HTTP 127.0.0.2:PORT
    HTTPS 127.0.0.1:PORT
    FTP 127.0.0.1:PORT
    READY

Files: DIR/a/b is served as PREFIX/a/b over HTTP and HTTPS, and as /a/b over FTP.
HTTPS listens on the HTTP addresses with the certificate and key of the PEM file.
FTP takes anonymous logins and the --ftp-user accounts. With --ftp-rate, files below a
folder named slow go out in bursts of that many bytes a second (pyftpdlib's throttle:
two bursts at once, then a pause of about two seconds), so progress can be watched.
Files below a folder named denied are refused with "550 Permission denied.".

Special HTTP paths, outside the served tree (PATH is a served path, prefix included):
    /_test/redirect?to=URL        302 with Location: URL (URL as given, may be relative)
    /_test/other/PATH             302 to PATH on the other HTTP address
    /_test/loop                   302 to itself, for ever
    /_test/status/CODE            that status, a small HTML page, no Location
    /_test/drop/PATH              announces the file's length, sends half, closes
    /_test/slow/PATH?chunk=N&delay=MS   the file in chunks of N bytes, MS apart
    /_test/stall/PATH             the first chunk of the file, then nothing
    /_test/nolength/PATH?chunk=N&delay=MS   the file without Content-Length, ended by closing
                                  (delay 50 ms unless given)
    /_test/echo-headers           the request line and header lines as received
    /_test/bigheader?size=N       200 whose header lines come to about N bytes
    /_test/hits?path=/_test/loop  how often a path (without query) was asked for
    /_test/cut/PATH?at=P          the first time, announces the file's length, sends P percent
                                  and closes; afterwards the file, honouring "Range: bytes=N-"
    /_test/cutnorange/PATH?at=P   the same first time; afterwards the whole file, Range ignored
    /_test/cutwrong/PATH?at=P&once=1   each request without Range: cut at P percent as above; each
                                  with "Range: bytes=N-": 206 from another byte than N (with once=1
                                  only the first such request, later ones the whole file)
    /_test/cutchanged/PATH?at=P&before=OLD   the first time OLD cut at P percent with ETag "v1";
                                  afterwards PATH with ETag "v2", honouring Range: the file changed
                                  on the server between the two requests
    /_test/cutredated/PATH?at=P&before=OLD   the same with Last-Modified dates and no ETag, as many
                                  servers answer: the 206 names no date (a server may leave it
                                  out), and an If-Range naming another date than PATH's gets the
                                  whole of PATH with a 200
    /_test/ranges?path=PATH       the Range header of each request for PATH, one line each
                                  ("-" for none)
    /_test/log                    every path asked for so far (query included), one line each,
                                  the requests for /_test/log itself left out
Plain files honour "Range: bytes=N-" with 206 and Content-Range.
FTP: the first RETR (without REST) of a file below a folder named cut sends 40 percent of it
and ends the transfer; below a folder named cutchanged the file is then replaced by its
NAME.after (of the same length) dated a year later, as a file changed on the server.
Only 127.0.0.0/8 addresses are accepted.
"""

import argparse
import http.server
import ipaddress
import logging
import os
import posixpath
import socket
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse

HITS = {}
RANGES = {}
LOG = []
CUT = set()
WRONG = {}
FTP_CUT = set()  # files whose first FTP transfer was cut (one I/O loop: no lock)
HITS_LOCK = threading.Lock()


def loopback(address):
    if not ipaddress.ip_address(address).is_loopback:
        raise SystemExit(f"servers.py: {address} is not a loopback address")
    return address


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "LodestrapTestServer/1"

    def log_message(self, fmt, *args):
        if self.server.verbose:
            sys.stderr.write("%s %s\n" % (self.address_string(), fmt % args))

    def do_GET(self):
        self.dispatch(send_body=True)

    def do_HEAD(self):
        self.dispatch(send_body=False)

    # -- helpers ---------------------------------------------------------------------

    def local_file(self, path):
        """The file behind a served path, or None."""
        prefix = self.server.prefix
        if prefix:
            if not (path == prefix or path.startswith(prefix + "/")):
                return None
            path = path[len(prefix):]
        parts = [p for p in urllib.parse.unquote(path).split("/") if p]
        if any(p in (".", "..") for p in parts):
            return None
        full = os.path.join(self.server.root, *parts)
        return full if os.path.isfile(full) else None

    def send_plain(self, code, body, extra=(), send_body=True):
        data = body.encode("utf-8")
        self.send_response(code)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        if send_body:
            self.wfile.write(data)

    def redirect(self, location, send_body):
        self.send_plain(302, "<html><body>Moved</body></html>", [("Location", location)], send_body)

    def file_or_404(self, path, send_body):
        full = self.local_file(path)
        if full is None:
            self.send_plain(404, "<html><body>404 Not Found</body></html>", send_body=send_body)
        return full

    def send_file_headers(self, size, length=True):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if length:
            self.send_header("Content-Length", str(size))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()

    # -- dispatch --------------------------------------------------------------------

    def dispatch(self, send_body):
        url = urllib.parse.urlsplit(self.path)
        path, query = url.path, urllib.parse.parse_qs(url.query)
        with HITS_LOCK:
            HITS[path] = HITS.get(path, 0) + 1
            RANGES.setdefault(path, []).append(self.headers.get("Range", "-"))
            if path != "/_test/log":
                LOG.append(self.path)

        if not path.startswith("/_test/"):
            full = self.file_or_404(path, send_body)
            if full:
                self.send_whole(full, send_body)
            return

        kind, _, rest = path[len("/_test/"):].partition("/")
        rest = "/" + rest
        if kind == "redirect":
            self.redirect(query.get("to", ["/"])[0], send_body)
        elif kind == "other":
            host, port = self.server.other
            self.redirect(f"http://{host}:{port}{rest}", send_body)
        elif kind == "loop":
            self.redirect("/_test/loop", send_body)
        elif kind == "status":
            code = int(rest.strip("/") or "500")
            self.send_plain(code, f"<html><body>Status {code}</body></html>", send_body=send_body)
        elif kind == "hits":
            with HITS_LOCK:
                count = HITS.get(query.get("path", [""])[0], 0)
            self.send_plain(200, str(count), send_body=send_body)
        elif kind == "log":
            with HITS_LOCK:
                lines = list(LOG)
            self.send_plain(200, "".join(line + "\n" for line in lines), send_body=send_body)
        elif kind == "ranges":
            with HITS_LOCK:
                lines = RANGES.get(query.get("path", [""])[0], [])
            self.send_plain(200, "".join(line + "\n" for line in lines), send_body=send_body)
        elif kind in ("cut", "cutnorange"):
            full = self.file_or_404(rest, send_body)
            if full:
                with HITS_LOCK:
                    first = self.path not in CUT
                    CUT.add(self.path)
                if first:
                    self.send_cut(full, int(query.get("at", ["40"])[0]), send_body)
                else:
                    self.send_whole(full, send_body, ranges=(kind == "cut"))
        elif kind == "cutredated":
            full = self.file_or_404(rest, send_body)
            if full:
                with HITS_LOCK:
                    first = self.path not in CUT
                    CUT.add(self.path)
                old = self.local_file(query.get("before", [rest])[0])
                before, now = "Mon, 01 Jan 2029 00:00:00 GMT", "Tue, 01 Jan 2030 00:00:00 GMT"
                if first and old:
                    self.send_cut(old, int(query.get("at", ["40"])[0]), send_body, modified=before)
                else:
                    if_range = self.headers.get("If-Range")
                    self.send_whole(full, send_body, ranges=if_range in (None, now), modified=now)
        elif kind in ("cutwrong", "cutchanged"):
            full = self.file_or_404(rest, send_body)
            if full:
                asked = self.headers.get("Range", "")
                with HITS_LOCK:
                    first = self.path not in CUT
                    CUT.add(self.path)
                    wrongs = WRONG.get(self.path, 0)
                    if kind == "cutwrong" and asked:
                        WRONG[self.path] = wrongs + 1
                at = int(query.get("at", ["40"])[0])
                if kind == "cutchanged":
                    old = self.local_file(query.get("before", [rest])[0])
                    if first and old:
                        self.send_cut(old, at, send_body, etag='"v1"')
                    else:
                        self.send_whole(full, send_body, etag='"v2"')
                elif not asked:
                    if first or "once" not in query:
                        self.send_cut(full, at, send_body)
                    else:
                        self.send_whole(full, send_body)
                elif "once" in query and wrongs > 0:
                    self.send_whole(full, send_body)
                else:
                    self.send_whole(full, send_body, shift=-1000)
        elif kind == "bigheader":
            size = int(query.get("size", ["1048576"])[0])
            self.send_response(200)
            line = 1000
            for i in range(max(1, size // (line + 12))):
                self.send_header("X-Filler-%d" % i, "f" * line)
            self.send_header("Content-Length", "2")
            self.end_headers()
            if send_body:
                self.wfile.write(b"ok")
        elif kind == "echo-headers":
            lines = [self.requestline] + [f"{k}: {v}" for k, v in self.headers.items()]
            self.send_plain(200, "\r\n".join(lines) + "\r\n", send_body=send_body)
        elif kind in ("drop", "slow", "stall", "nolength"):
            full = self.file_or_404(rest, send_body)
            if full:
                getattr(self, "send_" + kind)(full, query, send_body)
        else:
            self.send_plain(404, "<html><body>404 Not Found</body></html>", send_body=send_body)

    # -- bodies ----------------------------------------------------------------------

    def send_whole(self, full, send_body, ranges=True, etag=None, shift=0, modified=None):
        size = os.path.getsize(full)
        start = 0
        asked = self.headers.get("Range", "")
        if ranges and asked.startswith("bytes=") and asked.endswith("-"):
            start = max(0, int(asked[6:-1]) + shift)
        if start > 0:
            self.send_response(206)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, size - 1, size))
            self.send_header("Content-Length", str(size - start))
            if etag:
                self.send_header("ETag", etag)
            self.end_headers()
        elif etag or modified:
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(size))
            if etag:
                self.send_header("ETag", etag)
            if modified:
                self.send_header("Last-Modified", modified)
            self.end_headers()
        else:
            self.send_file_headers(size)
        if send_body:
            with open(full, "rb") as f:
                f.seek(start)
                while True:
                    block = f.read(1 << 16)
                    if not block:
                        break
                    self.wfile.write(block)

    def send_drop(self, full, query, send_body):
        size = os.path.getsize(full)
        self.send_file_headers(size)
        if send_body:
            with open(full, "rb") as f:
                self.wfile.write(f.read(size // 2))
            self.wfile.flush()
        self.close_connection = True
        self.connection.shutdown(socket.SHUT_RDWR)

    def send_cut(self, full, percent, send_body, etag=None, modified=None):
        size = os.path.getsize(full)
        if etag or modified:
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(size))
            if etag:
                self.send_header("ETag", etag)
            if modified:
                self.send_header("Last-Modified", modified)
            self.end_headers()
        else:
            self.send_file_headers(size)
        if send_body:
            with open(full, "rb") as f:
                self.wfile.write(f.read(size * percent // 100))
            self.wfile.flush()
        self.close_connection = True
        self.connection.shutdown(socket.SHUT_RDWR)

    def send_chunks(self, full, query, default_delay=0):
        chunk = int(query.get("chunk", ["65536"])[0])
        delay = int(query.get("delay", [str(default_delay)])[0]) / 1000.0
        with open(full, "rb") as f:
            while True:
                block = f.read(chunk)
                if not block:
                    break
                self.wfile.write(block)
                self.wfile.flush()
                if delay:
                    time.sleep(delay)

    def send_slow(self, full, query, send_body):
        self.send_file_headers(os.path.getsize(full))
        if send_body:
            self.send_chunks(full, query, default_delay=50)

    def send_stall(self, full, query, send_body):
        self.send_file_headers(os.path.getsize(full))
        if send_body:
            with open(full, "rb") as f:
                self.wfile.write(f.read(4096))
            self.wfile.flush()
            # Until the client gives up (or the server is ended).
            self.connection.settimeout(600)
            try:
                self.connection.recv(1)
            except OSError:
                pass
        self.close_connection = True

    def send_nolength(self, full, query, send_body):
        self.send_file_headers(0, length=False)
        if send_body:
            self.send_chunks(full, query, default_delay=50)


class HttpServer(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def start_http(hosts, port, args, tls=None):
    servers = []
    for host in hosts:
        try:
            server = HttpServer((host, port), Handler)
        except OSError:
            if port == 0 or not servers:
                raise
            server = HttpServer((host, 0), Handler)
        if port == 0:
            port = server.server_address[1]
        if tls:
            # The handshake happens in the request's thread, so a client that
            # never finishes it holds up nobody else.
            server.socket = tls.wrap_socket(server.socket, server_side=True,
                                            do_handshake_on_connect=False)
        server.root, server.prefix, server.verbose = args.root, args.prefix, args.verbose
        servers.append(server)
    for server in servers:
        other = servers[1] if len(servers) > 1 and server is servers[0] else servers[0]
        server.other = other.server_address[:2]
        threading.Thread(target=server.serve_forever, daemon=True).start()
    return servers


def start_ftp(hosts, port, args):
    try:
        from pyftpdlib.authorizers import DummyAuthorizer
        from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
        from pyftpdlib.servers import FTPServer
    except ImportError:
        raise SystemExit("servers.py: FTP needs pyftpdlib (Debian: python3-pyftpdlib)")
    # A handler of our own, or pyftpdlib installs one that logs every command.
    log = logging.getLogger("pyftpdlib")
    log.setLevel(logging.DEBUG if args.verbose else logging.ERROR)
    log.addHandler(logging.StreamHandler(sys.stderr))
    log.propagate = False
    authorizer = DummyAuthorizer()
    authorizer.add_anonymous(args.root, perm="elr")
    for account in args.ftp_user:
        name, _, password = account.partition(":")
        authorizer.add_user(name, password, args.root, perm="elr")
    rate = args.ftp_rate

    class SlowWhereAsked(ThrottledDTPHandler):
        # The limit is read on every send, after RETR has named the file.
        @property
        def write_limit(self):
            name = getattr(self.cmd_channel, "retrieving", "")
            return rate if rate > 0 and "/slow/" in name.replace(os.sep, "/") else 0

    class Handler(FTPHandler):
        banner = "ready"
        auth_failed_timeout = 0
        dtp_handler = SlowWhereAsked

        def ftp_RETR(self, file):
            if "/denied/" in file.replace(os.sep, "/"):
                self.respond("550 Permission denied.")
                return
            self.retrieving = file
            where = file.replace(os.sep, "/")
            cut = "/cut/" in where or "/cutchanged/" in where
            if cut and self._restart_position == 0 and file not in FTP_CUT:
                FTP_CUT.add(file)
                with open(file, "rb") as f:
                    data = f.read()
                if "/cutchanged/" in where:
                    with open(file + ".after", "rb") as f:
                        after = f.read()
                    later = os.path.getmtime(file) + 365 * 86400
                    with open(file, "wb") as f:
                        f.write(after)
                    os.utime(file, (later, later))
                self.push_dtp_data(data[: len(data) * 40 // 100], cmd="RETR")
                return file
            return super().ftp_RETR(file)

    Handler.authorizer = authorizer
    servers = []
    for host in hosts:
        handler = Handler
        try:
            server = FTPServer((host, port), handler)
        except OSError:
            if port == 0 or not servers:
                raise
            server = FTPServer((host, 0), handler)
        if port == 0:
            port = server.address[1]
        servers.append(server)
    # All of them share pyftpdlib's one I/O loop, which the first one runs.
    threading.Thread(target=servers[0].serve_forever, kwargs={"handle_exit": False},
                     daemon=True).start()
    return servers


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--http-port", type=int)
    parser.add_argument("--ftp-port", type=int)
    parser.add_argument("--https-port", type=int)
    parser.add_argument("--cert", help="PEM file with the certificate and its key")
    parser.add_argument("--prefix", default="", help="served path of the root, such as /pub")
    parser.add_argument("--http-host", action="append", type=loopback)
    parser.add_argument("--ftp-host", action="append", type=loopback)
    parser.add_argument("--ftp-user", action="append", default=[], help="NAME:PASSWORD")
    parser.add_argument("--ftp-rate", type=int, default=0,
                        help="bytes per second of FTP downloads below a folder named slow")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    args.root = os.path.abspath(args.root)
    args.prefix = posixpath.normpath("/" + args.prefix.strip("/")) if args.prefix.strip("/") else ""

    lines = []
    http_hosts = args.http_host or ["127.0.0.1", "127.0.0.2"]
    if args.http_port is not None:
        for server in start_http(http_hosts, args.http_port, args):
            lines.append("HTTP %s:%d" % server.server_address[:2])
    if args.https_port is not None:
        if not args.cert:
            raise SystemExit("servers.py: --https-port needs --cert")
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(args.cert)
        for server in start_http(http_hosts, args.https_port, args, tls):
            lines.append("HTTPS %s:%d" % server.server_address[:2])
    if args.ftp_port is not None:
        for server in start_ftp(args.ftp_host or ["127.0.0.1"], args.ftp_port, args):
            lines.append("FTP %s:%d" % server.address[:2])
    print("\n".join(lines + ["READY"]), flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
