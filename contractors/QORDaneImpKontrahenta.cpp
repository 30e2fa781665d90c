/*
 * Resets a register query record for reuse, capitalises its texts and gathers its errors; account
 * numbers are matched by digits alone, whatever their spacing.
 */
#include "contractors/QORDaneImpKontrahenta.h"

#include <QLocale>

void TQORDaneImpKontrahenta::Wyczysc()
{
    for (QString* t : {&NIP, &TekstDodatkowy, &KodKraju, &NumerRachunku, &Nazwa, &Ulica, &Poczta, &Miasto,
                       &KodPocztowy, &NrDomu, &NrLokalu, &EMail, &StronaWWW, &Telefon, &Fax, &Gmina, &Powiat,
                       &Wojewodztwo, &Regon, &Skrot, &KodKrajuSiedziby, &NazwaKrajuSiedziby, &Rachunki})
        t->clear();
    Znaleziono = ZnalezionoWCEIDG = ZnalezionoWGUS = OdpowiedzVIES = ZnalezionoWWykazie = false;
    // Zero would already read as an answer, so the unanswered state needs -1.
    CzynnyVatUE = StatusVat = -1;
    DataZapytania = DataStatusuVat = DataWykreslenia = TDateTime();
}

void TQORDaneImpKontrahenta::ZamienNaDuzeLitery()
{
    // A fixed locale gives the same capitals whatever locale the machine runs under.
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    for (QString* t : {&Nazwa, &Ulica, &Poczta, &Miasto, &NrDomu, &NrLokalu, &EMail, &StronaWWW, &Gmina, &Powiat,
                       &Wojewodztwo, &Skrot, &KodKrajuSiedziby, &NazwaKrajuSiedziby})
        *t = polski.toUpper(*t);
}

void TQORDaneImpKontrahenta::DodajBlad(const QString& tekst)
{
    // A text already ending in a newline gets no second one, which would leave a blank line.
    if (!Bledy.isEmpty() && !Bledy.endsWith(QLatin1Char('\n')))
        Bledy += QLatin1Char('\n');
    Bledy += tekst;
}

QString TylkoCyfry(const QString& tekst)
{
    QString wynik;
    for (const QChar z : tekst)
        if (z >= u'0' && z <= u'9')
            wynik += z;
    return wynik;
}

const TQORDaneImpNumerRachunku* ZnajdzNumerRachunku(const QList<TQORDaneImpNumerRachunku>& lista,
                                                    const QString& numer)
{
    // "PL12 3456" and "12-3456" both reduce to 123456 and match.
    const QString cyfry = TylkoCyfry(numer);
    for (const TQORDaneImpNumerRachunku& r : lista)
        if (TylkoCyfry(r.Numer) == cyfry)
            return &r;
    return nullptr;
}
