#pragma once

#include "platform/korvel/DateTime.h"

#include <QList>
#include <QString>

// What is asked of the public registers about one contractor or one bank account, and what they answered.
// Copied by value between the processing, the fetch and the register clients.
class TQORDaneImpKontrahenta
{
public:
    TQORDaneImpKontrahenta() { Wyczysc(); }

    // The question and the answer; the message texts (GUS code, VIES result, errors) stay, so a caller that
    // reuses a record clears them itself.
    void Wyczysc();
    // Descriptive texts in capitals; numbers, codes, the telephone and the account list stay as they are.
    void ZamienNaDuzeLitery();
    // Appends an error text, one per line.
    void DodajBlad(const QString& tekst);

    QString NIP;
    QString TekstDodatkowy;
    QString KodKraju;
    QString NumerRachunku;
    QString Nazwa;
    QString Ulica;
    QString Poczta;
    QString Miasto;
    QString KodPocztowy;
    QString NrDomu;
    QString NrLokalu;
    QString EMail;
    QString StronaWWW;
    QString Telefon;
    QString Fax;
    QString Gmina;
    QString Powiat;
    QString Wojewodztwo;
    QString Regon;
    QString Skrot;
    QString KodKrajuSiedziby;
    QString NazwaKrajuSiedziby;
    // Account numbers of the VAT taxpayers' list, separated by ";".
    QString Rachunki;
    bool Znaleziono = false;
    bool ZnalezionoWCEIDG = false;
    bool ZnalezionoWGUS = false;
    bool OdpowiedzVIES = false;
    bool ZnalezionoWWykazie = false;
    // -1 no answer, 0 not valid, 1 valid.
    int CzynnyVatUE = -1;
    // -1 no answer, 0 not registered, 1 active, 2 exempt.
    int StatusVat = -1;
    TDateTime DataZapytania;
    TDateTime DataStatusuVat;
    TDateTime DataWykreslenia;
    QString KodKomunikatuGUS;
    QString IdentyfikatorZapytania;
    QString WynikVIES;
    QString Bledy;
};

// One bank account checked against a NIP in the VAT taxpayers' list.
struct TQORDaneImpNumerRachunku {
    QString Numer;
    QString NIP;
    bool Przypisany = false;
    QString Komunikat;
};

// The first record whose account digits equal those of the number; null when none.
const TQORDaneImpNumerRachunku* ZnajdzNumerRachunku(const QList<TQORDaneImpNumerRachunku>& lista,
                                                    const QString& numer);
// Only the digits of a text.
QString TylkoCyfry(const QString& tekst);
