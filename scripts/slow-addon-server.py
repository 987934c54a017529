#!/usr/bin/env python3
"""Serves add-on files from a folder on 127.0.0.1 slowly enough to watch a download: the first two
fifths of a file at once, the rest after a pause. Writes its port to PORT_FILE once it listens.

    slow-addon-server.py FOLDER PORT_FILE [PAUSE_SECONDS]
"""
import http.server
import os
import sys
import time

folder, port_file = sys.argv[1], sys.argv[2]
pause = float(sys.argv[3]) if len(sys.argv) > 3 else 4.0


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        name = os.path.basename(self.path.split("?", 1)[0])
        path = os.path.join(folder, name)
        if not name or not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        cut = len(data) * 2 // 5
        self.wfile.write(data[:cut])
        self.wfile.flush()
        time.sleep(pause)
        self.wfile.write(data[cut:])

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(port_file + ".tmp", port_file)
server.serve_forever()
