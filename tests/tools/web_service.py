#!/usr/bin/env python3
"""Stand-in for the photo service's web server, for tests and demonstrations.

Answers the sign-in, the resume page, the picture confirmation and the album end on 127.0.0.1,
appends every request path to a record file (one line each), and prints "PORT <n>" once it
listens. Accounts are given as user:password; the server compares the digests the client sends
with its own digests of the lower-case texts. --moved-to PREFIX sends every request outside PREFIX
there with a redirect (a service that has moved), --redirect-loop redirects every request to
itself, and --status N answers every request with that HTTP status. --dialog-size WxH is the page
window size the sign-in answer asks for. The page bild.html shows the picture bild.png (a red
rectangle), a link "APP:refresh" into the program and an ordinary link to willkommen.html.
"""

import argparse
import hashlib
import http.server
import struct
import sys
import urllib.parse
import zlib

PICTURE_PAGE = (
    '<html><body><p>Bild</p><img src="bild.png" width="60" height="40">'
    '<p><a href="APP:refresh">Neu laden</a></p><p><a href="willkommen.html">Weiter</a></p></body></html>'
)


def red_png(width, height):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + b"\xff\x00\x00" * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def service_bytes(text):
    # The service's clients send Windows-1252 bytes where the code page holds the whole text.
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError:
        return text.encode("utf-8")


def service_digest(text):
    digest = bytearray(hashlib.md5(service_bytes(text)).digest())
    digest[0], digest[5] = digest[5], digest[0]
    digest[2], digest[10] = digest[10], digest[2]
    return digest.hex()


def make_handler(options, accounts):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def reply(self, lines, content_type="text/plain"):
            body = "".join(line + "\r\n" for line in lines).encode("utf-8")
            self.send_response(200)
            self.send_header("Content-Type", content_type + "; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def send_bytes(self, body, content_type):
            self.send_response(200)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def page(self, name):
            return "http://%s:%d/%s" % (self.server.server_address[0], self.server.server_address[1], name)

        def redirect(self, location):
            self.send_response(302)
            self.send_header("Location", location)
            self.send_header("Content-Length", "0")
            self.end_headers()

        def do_GET(self):
            with open(options.record, "a", encoding="utf-8") as record:
                record.write(self.path + "\t" + self.headers.get("User-Agent", "") + "\n")
            if options.status:
                self.send_error(options.status)
                return
            if options.redirect_loop:
                self.redirect(self.path)
                return
            path = self.path
            if options.moved_to:
                if not path.startswith(options.moved_to + "/"):
                    self.redirect(options.moved_to + path)
                    return
                path = path[len(options.moved_to):]
            address = urllib.parse.urlsplit(path)
            query = urllib.parse.parse_qs(address.query)
            user = query.get("u", [""])[0]
            if address.path == "/int/ul.php3":
                password = query.get("p", [""])[0]
                if accounts.get(user) == password:
                    width, _, height = options.dialog_size.partition("x")
                    self.reply(["1", options.album, self.page("willkommen.html"), width, height])
                else:
                    self.reply(["0", "", self.page("abgelehnt.html"), "0", "0"])
            elif address.path == "/int/ul2.php3":
                known = user in accounts.keys()
                if "c_end" in query:
                    self.reply([options.end_status if known else "3", self.page("album.html")])
                else:
                    self.reply(["1" if known else "0", "ok"])
            elif address.path == "/bild.html":
                self.send_bytes(PICTURE_PAGE.encode("utf-8"), "text/html; charset=utf-8")
            elif address.path == "/bild.png":
                self.send_bytes(red_png(60, 40), "image/png")
            elif address.path == "/int/ul_info1.php3" or address.path.endswith(".html"):
                self.reply(["<html><body>Orvan</body></html>"], "text/html")
            else:
                self.send_error(404)

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--record", required=True, help="file that receives one line per request")
    parser.add_argument("--account", action="append", default=[], help="user:password")
    parser.add_argument("--album", default="album_0001")
    parser.add_argument("--end-status", default="1")
    parser.add_argument("--moved-to", default="")
    parser.add_argument("--redirect-loop", action="store_true")
    parser.add_argument("--status", type=int, default=0)
    parser.add_argument("--dialog-size", default="640x400")
    options = parser.parse_args()
    accounts = {}
    for account in options.account:
        user, _, password = account.partition(":")
        accounts[service_digest(user.lower())] = service_digest(password.lower())
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(options, accounts))
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
