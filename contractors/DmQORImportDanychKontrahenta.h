#pragma once

#include "contractors/KlientHTTPS.h"
#include "contractors/QORDaneImpKontrahenta.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>

// The clients of the public-register services for one job, with a working copy of the fetched-data record:
// the statistics office's REGON search service (SOAP 1.2 with WS-Addressing and a session id in the "sid"
// header), VIES and the TIN check (SOAP document/literal).
class TDmQORImportDanychKontrahenta
{
public:
    enum TOperacjaGUS : int { ogZaloguj = 0, ogWyloguj = 1, ogDaneSzukajPodmioty = 2, ogDanePobierzPelnyRaport = 3,
                              ogGetValue = 4 };

    explicit TDmQORImportDanychKontrahenta(std::function<bool()> czyPrzerwac = {});
    TDmQORImportDanychKontrahenta(TKlientHTTPS::TUstawienia ustawienia, std::function<bool()> czyPrzerwac);

    // The envelope of `OperacjaGUS` with its parameters, every value escaped.
    QByteArray KopertaGUS() const;
    // Posts the envelope of `OperacjaGUS` (with the "sid" header once logged in) and gives the text of the
    // operation's result element; a search or a report leaves its document, unescaped, in `WynikGUS`. Raises
    // std::runtime_error when the service gave no answer or a fault.
    QString WywolajGUS();
    // The unescaped document inside <element>..</element> of an answer, also one wrapped in MIME parts; the
    // answer is rewritten with an empty element. Nothing found: the answer stays and the result is empty.
    static QString WyjmijWynik(QByteArray& odpowiedz, const QString& element);

    // VIES check of `Dane`: true when the service answered (with or without data); a failure appends its
    // texts to `Bledy` and gives false.
    bool SprawdzVIES();
    // TIN check: whether the service says the number's syntax is valid. Raises on any failure of the call.
    bool SprawdzTIN(const QString& kodKraju, const QString& numer);

    const TKlientHTTPS& Klient() const { return FKlient; }

    TQORDaneImpKontrahenta Dane;
    QString KluczGUS;
    int OperacjaGUS = ogZaloguj;
    QString IdentyfikatorSesji;
    QString NazwaParametru;
    QString NazwaRaportu;
    QString Regon;
    QString WynikGUS;

private:
    TKlientHTTPS FKlient;
};

// A document/literal SOAP 1.1 call: the body element `operacja` in namespace `ns` with the children given in
// order; the children of the answer's first `<operacja>Response` element by local name. Raises
// std::runtime_error with the fault text, or with "Dokument XML musi mieć element najwyższego poziomu." when
// the answer is no XML at all.
QMap<QString, QString> WywolajSOAP(const TKlientHTTPS& klient, const QString& adres, const QString& ns,
                                   const QString& operacja, const QList<std::pair<QString, QString>>& parametry);
// The children of the first element `element` of an XML text by local name (first occurrence wins).
QMap<QString, QString> ElementyXml(const QString& xml, const QString& element);

// VIES check of a record from outside a job's module; true when VIES delivered data for it.
bool ImportujDaneZVIES(TQORDaneImpKontrahenta& dane);
