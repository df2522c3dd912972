#!/usr/bin/env python3
"""Loopback HTTP(S) server for the tank-name updater tests.

Usage: encyclopedia_server.py FOLDER [CERT KEY]

Listens on 127.0.0.1 at a free port and prints "PORT <n>" once ready. Every
request is answered from FOLDER/answer.json, read anew each time:
  {"status": 200, "body": "...", "headers": {"Location": "..."}, "hang": false}
and its path with query is appended as one line to FOLDER/requests.log.
"hang": true reads the request and never answers.
"endless": true answers 200 with a body that never ends: the start of a
vehicle list, then blanks, until the client goes away.
"declaredLength": N announces a body of N bytes and sends the body as given.
"""
import http.server
import json
import os
import ssl
import sys
import threading
import time

folder = sys.argv[1]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        with open(os.path.join(folder, "requests.log"), "a", encoding="utf-8") as log:
            log.write(self.path + "\n")
        with open(os.path.join(folder, "answer.json"), encoding="utf-8") as f:
            answer = json.load(f)
        if answer.get("hang"):
            time.sleep(600)
            return
        if answer.get("endless"):
            self.send_response(200)
            self.send_header("Content-Type", "application/json; charset=utf-8")
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
            try:
                self.wfile.write(b'{"status":"ok","data":{')
                block = b" " * 65536
                while True:
                    self.wfile.write(block)
            except OSError:
                return
        body = answer.get("body", "").encode("utf-8")
        self.send_response(answer.get("status", 200))
        for name, value in answer.get("headers", {}).items():
            self.send_header(name, value)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(answer.get("declaredLength", len(body))))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
if len(sys.argv) >= 4:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[2], sys.argv[3])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print("PORT", server.server_address[1], flush=True)
server.serve_forever()
