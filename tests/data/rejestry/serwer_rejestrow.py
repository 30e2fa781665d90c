#!/usr/bin/python3
"""Fake public-register services for the tests, over HTTPS on 127.0.0.1 only: the REGON search service
(SOAP 1.2), VIES and the TIN check (SOAP document/literal), the business register and the VAT taxpayers'
list. Each request is checked for the form the real service needs (a wrong one gets HTTP 400) and logged as
one JSON line: method, path, the "sid" header and the body. Prints the port when ready; stops when stdin
closes."""
import argparse
import html
import json
import re
import socket
import ssl
import sys
import threading
import time
import zlib
import xml.etree.ElementTree as ET
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlparse, parse_qs

p = argparse.ArgumentParser()
p.add_argument("--log", required=True)
p.add_argument("--cert", required=True)
p.add_argument("--key", required=True)
a = p.parse_args()

S12 = "http://www.w3.org/2003/05/soap-envelope"
S11 = "http://schemas.xmlsoap.org/soap/envelope/"
WSA = "http://www.w3.org/2005/08/addressing"
PUBL = "http://CIS/BIR/PUBL/2014/07"
DAT = "http://CIS/BIR/PUBL/2014/07/DataContract"
COMMON = "http://CIS/BIR/2014/07"
VIES = "urn:ec.europa.eu:taxud:vies:services:checkVat:types"
TIN = "urn:ec.europa.eu:taxud:tin:services:checkTin:types"
SESJA = "sesja-7Q"
lock = threading.Lock()


def zapisz(zdarzenie):
    with lock, open(a.log, "a", encoding="utf-8") as f:
        f.write(json.dumps(zdarzenie, ensure_ascii=False) + "\n")


class Zle(Exception):
    pass


def wymagaj(warunek, opis):
    if not warunek:
        raise Zle(opis)


PRAWNA = {
    "praw_nazwa": "PRZEDSIĘBIORSTWO \"ŁĄKA\" & SYN SP. Z O.O.", "praw_nazwaSkrocona": "ŁĄKA",
    "praw_adSiedzKraj_Symbol": "PL", "praw_adSiedzKraj_Nazwa": "POLSKA",
    "praw_adSiedzWojewodztwo_Nazwa": "MAZOWIECKIE", "praw_adSiedzPowiat_Nazwa": "Warszawa",
    "praw_adSiedzGmina_Nazwa": "Śródmieście", "praw_adSiedzMiejscowosc_Nazwa": "Warszawa",
    "praw_adSiedzMiejscowoscPoczty_Nazwa": "Warszawa", "praw_adSiedzUlica_Nazwa": "ul. Polna",
    "praw_adSiedzKodPocztowy": "00001", "praw_adSiedzNumerNieruchomosci": "12",
    "praw_adSiedzNumerLokalu": "", "praw_numerTelefonu": "221234567", "praw_numerFaksu": "",
    "praw_adresEmail": "biuro@laka.pl",
}
FIZYCZNA = {
    "fiz_nazwa": "", "fiz_adSiedzMiejscowosc_Nazwa": "Kraków", "fiz_adSiedzUlica_Nazwa": "ul. Długa",
    "fiz_adSiedzNumerNieruchomosci": "5", "fiz_adSiedzWojewodztwo_Nazwa": "MAŁOPOLSKIE",
}
PODMIOTY = {"5250001003": ("000000010", "P", "6"), "7740001454": ("000000020", "F", "1")}


def dane_xml(pola):
    return "<root><dane>" + "".join(f"<{k}>{html.escape(v, quote=False)}</{k}>" for k, v in pola.items()) + \
        "</dane></root>"


def odpowiedz12(operacja, wynik, mime=False, ns=PUBL):
    cialo = (f'<s:Envelope xmlns:s="{S12}" xmlns:a="{WSA}"><s:Header><a:Action s:mustUnderstand="1">'
             f'{ns}/x/{operacja}Response</a:Action></s:Header><s:Body><{operacja}Response xmlns="{ns}">'
             f'<{operacja}Result>{html.escape(wynik)}</{operacja}Result></{operacja}Response></s:Body>'
             f'</s:Envelope>')
    if not mime:
        return "application/soap+xml; charset=utf-8", cialo
    granica = "uuid:4a6b2f1e-0000-0000-0000-000000000001+id=1"
    tresc = (f"--{granica}\r\nContent-ID: <http://tempuri.org/0>\r\nContent-Transfer-Encoding: 8bit\r\n"
             f"Content-Type: application/xop+xml;charset=utf-8;type=\"application/soap+xml\"\r\n\r\n{cialo}\r\n"
             f"--{granica}--\r\n")
    return f'multipart/related; type="application/xop+xml"; boundary="{granica}"', tresc


def regon(h, body):
    e = ET.fromstring(body)
    wymagaj(e.tag == f"{{{S12}}}Envelope", "SOAP 1.2")
    naglowek = e.find(f"{{{S12}}}Header")
    wymagaj(naglowek is not None, "header")
    dzieci = [c.tag for c in naglowek]
    akcja = naglowek.find(f"{{{WSA}}}Action")
    do = naglowek.find(f"{{{WSA}}}To")
    wymagaj(akcja is not None and do is not None, "wsa:Action, wsa:To")
    wymagaj(do.text.endswith("/wsBIR/UslugaBIRzewnPubl.svc"), "wsa:To")
    cialo = e.find(f"{{{S12}}}Body")[0]
    operacja = cialo.tag.split("}")[1]
    ns = cialo.tag[1:].split("}")[0]
    wymagaj(ns == (COMMON if operacja == "GetValue" else PUBL), "namespace")
    wymagaj(akcja.text == ns + ("/IUslugaBIR/" if operacja == "GetValue" else "/IUslugaBIRzewnPubl/") + operacja,
            "action")
    wymagaj(dzieci == ([f"{{{WSA}}}To", f"{{{WSA}}}Action"] if operacja == "GetValue"
                       else [f"{{{WSA}}}Action", f"{{{WSA}}}To"]), "header order")
    sid = h.headers.get("sid")
    if operacja == "Zaloguj":
        wymagaj(sid is None, "no sid before Zaloguj")
        klucz = cialo.find(f"{{{PUBL}}}pKluczUzytkownika").text or ""
        return odpowiedz12(operacja, SESJA if klucz == "klucz&<ok>" else "")
    wymagaj(sid == SESJA, "sid")
    if operacja == "Wyloguj":
        wymagaj(cialo.find(f"{{{PUBL}}}pIdentyfikatorSesji").text == SESJA, "session id")
        return odpowiedz12(operacja, "true")
    if operacja == "GetValue":
        wymagaj(cialo.find(f"{{{COMMON}}}pNazwaParametru").text == "KomunikatKod", "KomunikatKod")
        return odpowiedz12(operacja, "4", ns=COMMON)
    if operacja == "DaneSzukajPodmioty":
        nip = cialo.find(f"{{{PUBL}}}pParametryWyszukiwania/{{{DAT}}}Nip").text
        wymagaj(re.fullmatch(r"\d{10}", nip or ""), "ten digits")
        if nip not in PODMIOTY:
            return odpowiedz12(operacja, "")
        r, typ, silos = PODMIOTY[nip]
        return odpowiedz12(operacja, dane_xml({"Regon": r, "Nip": nip, "Typ": typ, "SilosID": silos}))
    if operacja == "DanePobierzPelnyRaport":
        r = cialo.find(f"{{{PUBL}}}pRegon").text
        raport = cialo.find(f"{{{PUBL}}}pNazwaRaportu").text
        if raport == "BIR11OsPrawna" and r == "000000010":
            return odpowiedz12(operacja, dane_xml(PRAWNA), mime=True)
        if raport == "BIR11OsFizycznaDaneOgolne" and r == "000000020":
            return odpowiedz12(operacja, dane_xml({"fiz_imie1": "Jan", "fiz_imie2": "", "fiz_nazwisko": "Kowalski"}))
        if raport == "BIR11OsFizycznaDzialalnoscCeidg" and r == "000000020":
            return odpowiedz12(operacja, dane_xml(FIZYCZNA))
        raise Zle("report " + raport)
    raise Zle("operation " + operacja)


def soap11(operacja, ns, pola):
    return "text/xml; charset=utf-8", (
        f'<env:Envelope xmlns:env="{S11}"><env:Header/><env:Body><ns2:{operacja}Response xmlns:ns2="{ns}">' +
        "".join(f"<ns2:{k}>{html.escape(v)}</ns2:{k}>" for k, v in pola) +
        f"</ns2:{operacja}Response></env:Body></env:Envelope>")


def blad11(tekst):
    return 500, "text/xml; charset=utf-8", (
        f'<env:Envelope xmlns:env="{S11}"><env:Body><env:Fault><faultcode>env:Server</faultcode>'
        f"<faultstring>{tekst}</faultstring></env:Fault></env:Body></env:Envelope>")


def wywolanie11(h, body, ns, operacja, pola):
    wymagaj(h.headers.get("Content-Type", "").startswith("text/xml"), "content type")
    wymagaj("SOAPAction" in h.headers, "SOAPAction")
    e = ET.fromstring(body)
    wymagaj(e.tag == f"{{{S11}}}Envelope", "SOAP 1.1")
    cialo = e.find(f"{{{S11}}}Body")[0]
    wymagaj(cialo.tag == f"{{{ns}}}{operacja}", operacja)
    wymagaj([c.tag for c in cialo] == [f"{{{ns}}}{p}" for p in pola], "elements")
    return [cialo.find(f"{{{ns}}}{p}").text or "" for p in pola]


def vies(h, body):
    kraj, numer = wywolanie11(h, body, VIES, "checkVat", ["countryCode", "vatNumber"])
    if (kraj, numer) == ("IT", "00000000002"):
        return blad11("MS_UNAVAILABLE")
    if (kraj, numer) == ("ES", "B0000003"):
        return 503, "text/html", ""
    pola = [("countryCode", kraj), ("vatNumber", numer), ("requestDate", "2026-12-17+01:00")]
    if (kraj, numer) == ("DE", "123456789"):
        pola += [("valid", "true"), ("name", "Müller & Söhne GmbH"), ("address", "Hauptstr. 1\n10115 Berlin")]
    elif (kraj, numer) == ("FR", "11111111111"):
        pola += [("valid", "true")]
    elif (kraj, numer) == ("PL", "5250001003"):
        pola += [("valid", "true"), ("name", "ŁĄKA SP. Z O.O."), ("address", "POLNA 12\n00-001 WARSZAWA")]
    else:
        pola += [("valid", "false"), ("name", "---")] if kraj == "CZ" else [("valid", "false")]
    return (200,) + soap11("checkVat", VIES, pola)


def tin(h, body):
    kraj, numer = wywolanie11(h, body, TIN, "checkTin", ["countryCode", "tinNumber"])
    if kraj == "HU":
        return blad11("SERVICE_UNAVAILABLE")
    ok = "true" if kraj == "AT" else "false"
    return (200,) + soap11("checkTin", TIN, [("countryCode", kraj), ("tinNumber", numer),
                                             ("requestDate", "2026-12-17+01:00"), ("validStructure", ok),
                                             ("validSyntax", ok)])


CEIDG = """<?xml version="1.0" encoding="utf-8"?><WynikPobierz><InformacjaOWpisie>
<DanePodstawowe><Imie>Anna</Imie><Nazwisko>Nowak</Nazwisko><Firma>Anna Nowak Usługi</Firma></DanePodstawowe>
<DaneKontaktowe><AdresPocztyElektronicznej>anna@nowak.pl</AdresPocztyElektronicznej>
<AdresStronyInternetowej>nowak.pl</AdresStronyInternetowej><Telefon>600100200</Telefon><Faks></Faks></DaneKontaktowe>
<DaneAdresowe><AdresGlownegoMiejscaWykonywaniaDzialalnosci><Miejscowosc>Gdańsk</Miejscowosc><Ulica>ul. Morska</Ulica>
<Budynek>7</Budynek><Lokal>2</Lokal><KodPocztowy>80-001</KodPocztowy><Poczta>Gdańsk</Poczta><Gmina>Gdańsk</Gmina>
<Powiat>Gdańsk</Powiat><Wojewodztwo>pomorskie</Wojewodztwo></AdresGlownegoMiejscaWykonywaniaDzialalnosci>
</DaneAdresowe><DaneDodatkowe><Status>Aktywny</Status></DaneDodatkowe></InformacjaOWpisie></WynikPobierz>"""


def ceidg(h, zapytanie):
    token = h.headers.get("Authorization", "")
    if token != "Bearer token-ok":
        return 401, "text/plain", "Unauthorized"
    nip = zapytanie.get("nip", [""])[0]
    wymagaj(re.fullmatch(r"\d{10}", nip), "nip")
    if nip == "2222222222":
        time.sleep(8)
    if nip == "7740001454":
        return 200, "application/xml", CEIDG
    return 200, "application/xml", "<WynikPobierz></WynikPobierz>"


# A body of 200 MB of spaces packed into a few hundred kilobytes, sent with Content-Encoding: gzip.
class Bomba:
    dane = None

    @classmethod
    def spakowana(cls):
        if cls.dane is None:
            k = zlib.compressobj(9, zlib.DEFLATED, 31)
            porcja = b" " * (1 << 20)
            cls.dane = b"".join(k.compress(porcja) for _ in range(200)) + k.flush()
        return cls.dane


BOMBA = Bomba


RACHUNKI = ["12345678901234567890123456", "61109010140000071219812874"]


def wykaz(h, sciezka, zapytanie):
    data = zapytanie.get("date", [""])[0]
    wymagaj(re.fullmatch(r"\d{4}-\d{2}-\d{2}", data), "date")
    m = re.fullmatch(r"/api/search/nip/(\d{10})", sciezka)
    if m:
        nip = m.group(1)
        if nip == "1111111111":
            return 408, "text/plain", "Request Timeout"
        if nip == "2222222222":
            time.sleep(8)
        if nip == "3333333333":
            return 200, "application/json", " " * (20 << 20)
        if nip == "4444444444":
            return 200, "application/json", BOMBA
        if nip == "9510000009":
            return 400, "application/json", json.dumps({"code": "WL-113", "message": "Pole 'nip' ma nieprawidłową długość."})
        if nip in ("5250001003", "7740001454"):
            podmiot = {"name": "ŁĄKA SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ" if nip == "5250001003" else "ANNA NOWAK",
                       "nip": nip, "statusVat": "Czynny" if nip == "5250001003" else "Zwolniony",
                       "workingAddress": "POLNA 12/4, 00-001 WARSZAWA" if nip == "5250001003" else None,
                       "residenceAddress": "MORSKA 7/2, 80-001 GDAŃSK", "removalDate": None,
                       "accountNumbers": RACHUNKI if nip == "5250001003" else []}
            return 200, "application/json", json.dumps({"result": {"subject": podmiot, "requestId": "r-1"}})
        return 200, "application/json", json.dumps({"result": {"subject": None, "requestId": "r-2"}})
    m = re.fullmatch(r"/api/search/bank-account/(\d{26})", sciezka)
    if m:
        podmioty = [{"nip": "5250001003"}] if m.group(1) in RACHUNKI else []
        return 200, "application/json", json.dumps({"result": {"subjects": podmioty, "requestId": "r-3"}})
    m = re.fullmatch(r"/api/check/nip/(\d{10})/bank-account/(\d{26})", sciezka)
    if m:
        tak = m.group(1) == "5250001003" and m.group(2) in RACHUNKI
        return 200, "application/json", json.dumps({"result": {"accountAssigned": "TAK" if tak else "NIE",
                                                               "requestId": "r-4"}})
    raise Zle("path " + sciezka)


class Obsluga(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def odpowiedz(self, status, typ, tresc):
        bomba = tresc is BOMBA
        dane = Bomba.spakowana() if bomba else tresc.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", typ)
        if bomba:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(dane)))
        self.end_headers()
        self.wfile.write(dane)

    def obsluz(self, body):
        url = urlparse(self.path)
        zapytanie = parse_qs(url.query)
        zapisz({"metoda": self.command, "sciezka": url.path, "zapytanie": url.query,
                "sid": self.headers.get("sid"), "tresc": body.decode("utf-8", "replace")})
        try:
            if url.path == "/wsBIR/UslugaBIRzewnPubl.svc":
                return self.odpowiedz(200, *regon(self, body))
            if url.path == "/taxation_customs/vies/services/checkVatService":
                return self.odpowiedz(*vies(self, body))
            if url.path == "/taxation_customs/tin/services/checkTinService":
                return self.odpowiedz(*tin(self, body))
            if url.path == "/ceidg/wpis":
                return self.odpowiedz(*ceidg(self, zapytanie))
            if url.path.startswith("/api/"):
                return self.odpowiedz(*wykaz(self, url.path, zapytanie))
            raise Zle("unknown path")
        except (Zle, ET.ParseError, AttributeError, TypeError, IndexError) as e:
            zapisz({"odrzucone": str(e)})
            self.odpowiedz(400, "text/plain", "bad request: " + str(e))

    def do_GET(self):
        self.obsluz(b"")

    def do_POST(self):
        self.obsluz(self.rfile.read(int(self.headers.get("Content-Length", "0"))))


kontekst = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
kontekst.minimum_version = ssl.TLSVersion.TLSv1_2
kontekst.load_cert_chain(a.cert, a.key)
serwer = ThreadingHTTPServer(("127.0.0.1", 0), Obsluga)
serwer.daemon_threads = True
serwer.socket = kontekst.wrap_socket(serwer.socket, server_side=True)
threading.Thread(target=serwer.serve_forever, daemon=True).start()
print(serwer.server_address[1], flush=True)
sys.stdin.read()
serwer.shutdown()
