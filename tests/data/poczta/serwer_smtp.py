#!/usr/bin/python3
"""A mail server for the tests, on 127.0.0.1 only: STARTTLS with a given certificate (or none, or TLS 1.1
alone), log-in accepted, and one JSON line per event in the log file: the log-in with whether TLS was on,
and every message with its envelope and parts."""
import argparse
import email
import email.policy
import json
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

p = argparse.ArgumentParser()
p.add_argument("--log", required=True)
p.add_argument("--cert")
p.add_argument("--key")
p.add_argument("--tryb", choices=["starttls", "bez-tls", "tls11"], default="starttls")
a = p.parse_args()


def zapisz(zdarzenie):
    with open(a.log, "a", encoding="utf-8") as f:
        f.write(json.dumps(zdarzenie, ensure_ascii=False) + "\n")


class Obsluga:
    async def handle_DATA(self, server, session, envelope):
        msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
        czesci = []
        for part in msg.walk():
            if part.is_multipart():
                continue
            tekst = part.get_content_maintype() == "text"
            czesci.append({
                "typ": part.get_content_type(),
                "kodowanie": part.get_content_charset(),
                "plik": part.get_filename(),
                "tresc": part.get_content() if tekst else part.get_payload(decode=True).decode("latin-1"),
            })
        zapisz({
            "zdarzenie": "wiadomosc",
            "tls": session.ssl is not None,
            "ehlo": session.host_name,
            "od": envelope.mail_from,
            "do": envelope.rcpt_tos,
            "naglowki": {k: str(v) for k, v in msg.items()},
            "czesci": czesci,
        })
        return "250 OK"


def logowanie(server, session, envelope, mechanism, auth_data):
    zapisz({"zdarzenie": "logowanie", "tls": session.ssl is not None, "mechanizm": mechanism,
            "login": auth_data.login.decode("utf-8", "replace")})
    return AuthResult(success=True)


kontekst = None
if a.tryb != "bez-tls":
    kontekst = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    if a.tryb == "tls11":
        kontekst.set_ciphers("DEFAULT:@SECLEVEL=0")
        kontekst.minimum_version = ssl.TLSVersion.TLSv1
        kontekst.maximum_version = ssl.TLSVersion.TLSv1_1
    kontekst.load_cert_chain(a.cert, a.key)

gniazdo = socket.socket()
gniazdo.bind(("127.0.0.1", 0))
port = gniazdo.getsockname()[1]
gniazdo.close()
c = Controller(Obsluga(), hostname="127.0.0.1", port=port, tls_context=kontekst, authenticator=logowanie,
               auth_require_tls=False)
c.start()
print(port, flush=True)
try:
    sys.stdin.read()
finally:
    c.stop()
