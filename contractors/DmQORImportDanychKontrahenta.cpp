/*
 * Calls public-register services over SOAP and turns their answers into plain text, maps or fields
 * of a contractor record. For the statistics office the caller sets OperacjaGUS and the members
 * that operation needs; WywolajGUS then posts the envelope from KopertaGUS and cuts the result out
 * with WyjmijWynik. A session id returned by a login is not stored here: the caller has to put it
 * into IdentyfikatorSesji before the next call. SprawdzVIES and SprawdzTIN share WywolajSOAP,
 * which builds a SOAP 1.1 request and returns the answer's children as a map. ImportujDaneZVIES
 * wraps the VIES check for a record held elsewhere.
 */
#include "contractors/DmQORImportDanychKontrahenta.h"

#include "framework/TekstXml.h"
#include "platform/korvel/MLgTools.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace DmQORImportDanychKontrahenta_detail
{

// These are namespace names, compared character by character by the receiving side, so even a
// change of case or a trailing slash makes a different namespace.
const QString Soap12 = u"http://www.w3.org/2003/05/soap-envelope"_s;
const QString Soap11 = u"http://schemas.xmlsoap.org/soap/envelope/"_s;
const QString Wsa = u"http://www.w3.org/2005/08/addressing"_s;
const QString Publ = u"http://CIS/BIR/PUBL/2014/07"_s;
const QString PublDane = u"http://CIS/BIR/PUBL/2014/07/DataContract"_s;
const QString Wspolny = u"http://CIS/BIR/2014/07"_s;
const QString NsVIES = u"urn:ec.europa.eu:taxud:vies:services:checkVat:types"_s;
const QString NsTIN = u"urn:ec.europa.eu:taxud:tin:services:checkTin:types"_s;
// WywolajSOAP raises this text and SprawdzVIES recognises the case by searching for it, so both
// must go on using this one constant.
const QString BrakXml = u"Dokument XML musi mieć element najwyższego poziomu."_s;

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorImKo_DQorIKSP_001"_s, QString::fromLatin1(id), domyslny);
}

// The table follows the values of TOperacjaGUS, so 2 gives "DaneSzukajPodmioty"; a value outside 0
// to 4 falls back to "Zaloguj". A new operation needs an entry at its own index and a wider bound
// below.
const char* NazwaOperacji(int operacja)
{
    static const char* const nazwy[] = {"Zaloguj", "Wyloguj", "DaneSzukajPodmioty", "DanePobierzPelnyRaport",
                                        "GetValue"};
    return operacja >= 0 && operacja <= 4 ? nazwy[operacja] : "Zaloguj";
}

// The fault text of a SOAP answer, empty when it carries none.
QString Blad(QXmlStreamReader& xml, const QString& nazwa)
{
    // SOAP 1.1 puts the message in faultstring, SOAP 1.2 in Text. Reading the text moves the
    // reader past the element; for other names the reader stays where it was.
    if (nazwa == u"faultstring"_s || nazwa == u"Text"_s)
        return xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    return {};
}

} // namespace DmQORImportDanychKontrahenta_detail

using namespace DmQORImportDanychKontrahenta_detail;

TDmQORImportDanychKontrahenta::TDmQORImportDanychKontrahenta(std::function<bool()> czyPrzerwac)
    : TDmQORImportDanychKontrahenta(TKlientHTTPS::WczytajUstawienia(), std::move(czyPrzerwac))
{
}

TDmQORImportDanychKontrahenta::TDmQORImportDanychKontrahenta(TKlientHTTPS::TUstawienia ustawienia,
                                                             std::function<bool()> czyPrzerwac)
    : FKlient(std::move(ustawienia), std::move(czyPrzerwac))
{
}

QByteArray TDmQORImportDanychKontrahenta::KopertaGUS() const
{
    const QString operacja = QString::fromLatin1(NazwaOperacji(OperacjaGUS));
    // GetValue belongs to another contract than the other four operations: both the namespace and
    // the interface part of the action differ. WywolajGUS builds the same action for its header,
    // so the two places must change together.
    const bool getValue = OperacjaGUS == ogGetValue;
    const QString ns = getValue ? Wspolny : Publ;
    const QString akcja = ns + (getValue ? u"/IUslugaBIR/"_s : u"/IUslugaBIRzewnPubl/"_s) + operacja;
    QByteArray wynik;
    QXmlStreamWriter x(&wynik);
    x.writeStartDocument();
    // Namespaces declared before the first start element are written on that element, here the
    // Envelope, so the prefixes hold for the whole document.
    x.writeNamespace(Soap12, u"soap"_s);
    x.writeNamespace(ns, u"ns"_s);
    // Only the search has a child from this namespace, the Nip element below.
    if (OperacjaGUS == ogDaneSzukajPodmioty)
        x.writeNamespace(PublDane, u"dat"_s);
    x.writeStartElement(Soap12, u"Envelope"_s);
    x.writeStartElement(Soap12, u"Header"_s);
    x.writeNamespace(Wsa, u"wsa"_s);
    // The condition is tested twice because To stands before Action for GetValue and after it for
    // the other operations.
    if (getValue)
        x.writeTextElement(Wsa, u"To"_s, FKlient.Ustawienia().AdresGUS);
    x.writeTextElement(Wsa, u"Action"_s, akcja);
    if (!getValue)
        x.writeTextElement(Wsa, u"To"_s, FKlient.Ustawienia().AdresGUS);
    x.writeEndElement();
    x.writeStartElement(Soap12, u"Body"_s);
    x.writeStartElement(ns, operacja);
    // The values come from members the caller must have filled for the chosen operation: a report
    // needs both Regon and NazwaRaportu, a logout IdentyfikatorSesji.
    switch (OperacjaGUS) {
    case ogZaloguj: x.writeTextElement(ns, u"pKluczUzytkownika"_s, KluczGUS); break;
    case ogWyloguj: x.writeTextElement(ns, u"pIdentyfikatorSesji"_s, IdentyfikatorSesji); break;
    case ogDaneSzukajPodmioty:
        x.writeStartElement(ns, u"pParametryWyszukiwania"_s);
        x.writeTextElement(PublDane, u"Nip"_s, TylkoCyfry(Dane.NIP));
        x.writeEndElement();
        break;
    case ogDanePobierzPelnyRaport:
        x.writeTextElement(ns, u"pRegon"_s, Regon);
        x.writeTextElement(ns, u"pNazwaRaportu"_s, NazwaRaportu);
        break;
    default: x.writeTextElement(ns, u"pNazwaParametru"_s, NazwaParametru); break;
    }
    // Closes the operation element, then Body, then Envelope.
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return wynik;
}

// Searches the bytes instead of parsing, so text around the envelope does no harm, but the opening
// tag must appear exactly, without prefix or attributes. For element "aResult" in
// "<aResult>x&lt;y</aResult>" start is 9 and k is 15: the result is "x<y" and the answer becomes
// "<aResult></aResult>".
QString TDmQORImportDanychKontrahenta::WyjmijWynik(QByteArray& odpowiedz, const QString& element)
{
    const QByteArray poczatek = "<" + element.toLatin1() + ">";
    const QByteArray koniec = "</" + element.toLatin1() + ">";
    const qsizetype p = odpowiedz.indexOf(poczatek);
    // Searching from p skips a closing tag that stands before the opening one.
    const qsizetype k = p < 0 ? -1 : odpowiedz.indexOf(koniec, p);
    if (p < 0 || k < 0)
        return {};
    const qsizetype start = p + poczatek.size();
    const QString wynik = OdczytajTekstXml(QString::fromUtf8(odpowiedz.mid(start, k - start)), false);
    odpowiedz = odpowiedz.left(start) + odpowiedz.mid(k);
    return wynik;
}

QString TDmQORImportDanychKontrahenta::WywolajGUS()
{
    const QString operacja = QString::fromLatin1(NazwaOperacji(OperacjaGUS));
    const QString akcja = (OperacjaGUS == ogGetValue ? Wspolny + u"/IUslugaBIR/"_s : Publ + u"/IUslugaBIRzewnPubl/"_s) + operacja;
    QList<QByteArray> naglowki{"Content-Type: application/soap+xml; charset=utf-8; action=\"" + akcja.toUtf8() + "\""};
    // The session id is a header value: a line break in it must not start a header of its own.
    if (!IdentyfikatorSesji.isEmpty()) {
        if (IdentyfikatorSesji.contains(u'\r') || IdentyfikatorSesji.contains(u'\n'))
            throw std::runtime_error(Tekst("TDmQORImHTTPRIOGExceptio",
                                           u"Błąd podczas logowania do serwisu GUS, kod błędu: "_s)
                                         .toStdString());
        naglowki << "sid: " + IdentyfikatorSesji.toUtf8();
    }
    const QByteArray koperta = KopertaGUS();
    TKlientHTTPS::TOdpowiedz odp = FKlient.Wykonaj(FKlient.Ustawienia().AdresGUS, naglowki, &koperta);
    // Cleared so that a login or another call without a document does not leave the result of an
    // earlier search behind.
    WynikGUS.clear();
    if (OperacjaGUS == ogDaneSzukajPodmioty || OperacjaGUS == ogDanePobierzPelnyRaport) {
        // The document is cut out before the fault test, so a "Fault>" inside the data cannot pass
        // for a SOAP fault. A non-empty document is returned whatever the HTTP status; an empty
        // one goes on to the tests below.
        WynikGUS = WyjmijWynik(odp.Tresc, operacja + u"Result"_s);
        if (!WynikGUS.isEmpty())
            return WynikGUS;
    }
    // Covers the Fault element with and without a namespace prefix.
    if (odp.Status >= 300 || odp.Tresc.contains(":Fault>") || odp.Tresc.contains("<Fault>")) {
        QXmlStreamReader xml(odp.Tresc);
        // The first non-empty fault text wins. A body that is not plain XML puts the reader into
        // an error state, which also ends the loop, and the status is reported instead: "HTTP 500"
        // for status 500.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString b = Blad(xml, xml.name().toString());
            if (!b.isEmpty())
                throw std::runtime_error(b.toStdString());
        }
        throw std::runtime_error(("HTTP " + QByteArray::number(qlonglong(odp.Status))).toStdString());
    }
    QByteArray kopia = odp.Tresc;
    // A missing or empty result element gives an empty string and no exception, so the caller has
    // to test the value.
    return WyjmijWynik(kopia, operacja + u"Result"_s);
}

QMap<QString, QString> ElementyXml(const QString& xml, const QString& element)
{
    QMap<QString, QString> wynik;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != element)
            continue;
        // Visits the direct children only and stops at the parent's end tag; text of deeper
        // elements is joined into the child's value. If the XML breaks off, the children read so
        // far are still returned.
        while (r.readNextStartElement()) {
            const QString nazwa = r.name().toString();
            const QString wartosc = r.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!wynik.contains(nazwa))
                wynik.insert(nazwa, wartosc);
        }
        break;
    }
    return wynik;
}

QMap<QString, QString> WywolajSOAP(const TKlientHTTPS& klient, const QString& adres, const QString& ns,
                                   const QString& operacja, const QList<std::pair<QString, QString>>& parametry)
{
    QByteArray koperta;
    QXmlStreamWriter x(&koperta);
    x.writeStartDocument();
    x.writeNamespace(Soap11, u"soapenv"_s);
    x.writeNamespace(ns, u"urn"_s);
    x.writeStartElement(Soap11, u"Envelope"_s);
    x.writeEmptyElement(Soap11, u"Header"_s);
    x.writeStartElement(Soap11, u"Body"_s);
    x.writeStartElement(ns, operacja);
    for (const auto& [nazwa, wartosc] : parametry)
        x.writeTextElement(ns, nazwa, wartosc);
    // Also closes the operation, Body and Envelope elements, which are still open here.
    x.writeEndDocument();
    const TKlientHTTPS::TOdpowiedz odp =
        klient.Wykonaj(adres, {"Content-Type: text/xml; charset=utf-8", "SOAPAction: \"\""}, &koperta);

    QXmlStreamReader r(odp.Tresc);
    const QString odpowiedz = operacja + u"Response"_s;
    QMap<QString, QString> wynik;
    bool element = false;
    // The body decides before the status does: a response element gives a result and a faultstring
    // raises its text, whatever the HTTP status was.
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        element = true;
        const QString nazwa = r.name().toString();
        if (nazwa == u"faultstring"_s)
            throw std::runtime_error(r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toStdString());
        if (nazwa == odpowiedz) {
            // A repeated child overwrites the earlier value, unlike in ElementyXml, where the
            // first one stays.
            while (r.readNextStartElement())
                wynik.insert(r.name().toString(), r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
            return wynik;
        }
    }
    // Must come before the parser error test: an empty or non-XML answer sets a parser error too,
    // and its text would not be the one SprawdzVIES looks for.
    if (!element)
        throw std::runtime_error(BrakXml.toStdString());
    if (r.hasError())
        throw std::runtime_error(r.errorString().toStdString());
    // Reached by well-formed XML that holds neither the expected response nor a faultstring.
    throw std::runtime_error(("HTTP " + QByteArray::number(qlonglong(odp.Status))).toStdString());
}

bool TDmQORImportDanychKontrahenta::SprawdzVIES()
{
    QString numer;
    // Outside PL the first two characters are skipped as the country prefix, then spaces and
    // hyphens go: "DE 123-456" becomes "123456".
    if (Dane.KodKraju == u"PL"_s)
        numer = TylkoCyfry(Dane.NIP);
    else
        numer = Dane.NIP.mid(2).trimmed().remove(u' ').remove(u'-');
    QMap<QString, QString> odp;
    try {
        odp = WywolajSOAP(FKlient, FKlient.Ustawienia().AdresVIES, NsVIES, u"checkVat"_s,
                          {{u"countryCode"_s, Dane.KodKraju}, {u"vatNumber"_s, numer}});
    } catch (const std::runtime_error& e) {
        const QString komunikat = QString::fromStdString(e.what());
        QString tekst = Tekst("WewnWykoFDaneKonKomunika_00004",
                              u"VIES: Nie udało się logowanie do serwera VIES.\nSprawdź połączenie z internetem i "
                              "spróbuj ponownie później.\n"_s);
        // For an answer that was no XML the general text stands alone; any other failure adds its
        // own message.
        if (!komunikat.contains(BrakXml))
            tekst += Tekst("WewnWykoFDaneKonKomunika_00005", u"Błąd: "_s) + komunikat;
        // A line feed of its own after any earlier text, also one that ends a line already.
        if (!Dane.Bledy.isEmpty())
            Dane.Bledy += u'\n';
        Dane.Bledy += tekst;
        return false;
    }
    const QString nazwa = odp.value(u"name"_s);
    // The name decides whether data was found. An answer without one leaves Dane as it was, yet
    // the method returns true, so callers tell the two cases apart by Znaleziono.
    if (!nazwa.isEmpty()) {
        Dane.Znaleziono = true;
        Dane.OdpowiedzVIES = true;
        Dane.Nazwa = nazwa;
        // The whole address goes into Ulica as one line, each line feed turned into a space.
        Dane.Ulica = odp.value(u"address"_s).replace(u'\n', u' ');
        Dane.CzynnyVatUE = odp.value(u"valid"_s) == u"true"_s ? 1 : 0;
        Dane.WynikVIES = Dane.CzynnyVatUE == 1 ? u"VIES: czynny podatnik VAT UE"_s
                                               : u"VIES: niezarejestrowany jako podatnik VAT UE"_s;
    }
    return true;
}

bool TDmQORImportDanychKontrahenta::SprawdzTIN(const QString& kodKraju, const QString& numer)
{
    const QMap<QString, QString> odp = WywolajSOAP(FKlient, FKlient.Ustawienia().AdresTIN, NsTIN, u"checkTin"_s,
                                                   {{u"countryCode"_s, kodKraju}, {u"tinNumber"_s, numer}});
    // An answer without validSyntax counts as not valid. Exceptions from the call are not caught
    // here, unlike in SprawdzVIES.
    return odp.value(u"validSyntax"_s) == u"true"_s;
}

bool ImportujDaneZVIES(TQORDaneImpKontrahenta& dane)
{
    TDmQORImportDanychKontrahenta modul;
    modul.Dane = dane;
    // The check works on a copy, so after a failure only Bledy goes back and the caller's other
    // fields keep their values. The copy began with the caller's earlier messages, which therefore
    // stay in front of the new ones.
    if (!modul.SprawdzVIES()) {
        dane.Bledy = modul.Dane.Bledy;
        return false;
    }
    const QString bledy = dane.Bledy;
    dane = modul.Dane;
    dane.Bledy = bledy;
    if (!dane.Znaleziono) {
        dane.Bledy = modul.Dane.Bledy;
        return false;
    }
    dane.OdpowiedzVIES = true;
    return true;
}
