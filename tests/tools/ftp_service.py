#!/usr/bin/env python3
"""Stand-in for the photo service's FTP server: a real FTP server on 127.0.0.1 with the upload
account, storing into a folder. Prints "PORT <n>" once it listens. With --die-during N the whole
process ends abruptly while it receives the N-th file (counted from 1), as a server that fails in
the middle of a transfer would; --read-limit slows receiving down to that many bytes a second, and
--read-pause takes a file's data in pieces of 1024 bytes with that many seconds before each (a
slow server that still answers its commands, however large the client's socket buffers are).
"""

import argparse
import logging
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

UPLOAD_USER = "upload"
UPLOAD_PASSWORD = "/qzvtmk47"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True, help="folder that receives the albums")
    parser.add_argument("--die-during", type=int, default=0)
    parser.add_argument("--read-limit", type=int, default=0)
    parser.add_argument("--read-pause", type=float, default=0.0)
    options = parser.parse_args()
    logging.basicConfig(level=logging.ERROR)

    stores = {"count": 0}

    class DyingDTPHandler(ThrottledDTPHandler):
        read_limit = options.read_limit

        def recv(self, buffer_size):
            if options.read_pause:
                time.sleep(options.read_pause)
                buffer_size = min(buffer_size, 1024)
            return ThrottledDTPHandler.recv(self, buffer_size)

        def handle_read(self):
            ThrottledDTPHandler.handle_read(self)
            if options.die_during and stores["count"] == options.die_during:
                os._exit(3)

        # The event loop calls this name; the base class binds it to its own handle_read.
        handle_read_event = handle_read

    class Handler(FTPHandler):
        dtp_handler = DyingDTPHandler

        def ftp_STOR(self, file, mode="w"):
            stores["count"] += 1
            return FTPHandler.ftp_STOR(self, file, mode)

    authorizer = DummyAuthorizer()
    authorizer.add_user(UPLOAD_USER, UPLOAD_PASSWORD, options.root, perm="elrwmMT")
    Handler.authorizer = authorizer
    Handler.banner = "Orvan upload"
    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
