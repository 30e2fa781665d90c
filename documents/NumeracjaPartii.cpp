/*
 * Reads and stores the counter and format for warehouse lot numbers, and expands a format into
 * number text. Nothing here advances the counter: the caller picks each value, passes it to the
 * expansion and then stores the last one.
 */
#include "documents/NumeracjaPartii.h"

#include "config/DmQORWDWykazy.h"
#include "documents/FormatNumeru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"
#include "platform/qordb/QORTransakcja.h"

#include <QDate>

using namespace Qt::StringLiterals;

// Outputs are reset first, so a missing row leaves an empty format, counter 0 and jest false. The
// result and jest differ for a row with a blank format: jest is true, yet the function returns
// false.
bool OdczytajNumeracjePartii(TDmQORWDWykazy* wykazy, QString& format, int& licznik, bool* jest)
{
    format.clear();
    licznik = 0;
    if (jest != nullptr)
        *jest = false;
    TQORBazaDanych& baza = *wykazy->Baza;
    QString sql = u"-- odczyt formatu i licznika dla automatycznej numeracji partii towaru\r\n"
                  "select * from NumDok where TypNumeru = :Typ"_s;
    // Inside a transaction the counter is about to be used: PostgreSQL holds the row until the commit, SQLite
    // holds the whole database from the transaction's start.
    if (baza.GetCzyWTransakcji() && TQORSchemat::CzyPostgres(baza.GetPolaczenie()))
        sql += u"\r\nfor update"_s;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    q.ParamByName(u"Typ"_s).SetAsInteger(TypNumeruPartii);
    q.Open();
    if (!q.IsEmpty()) {
        licznik = std::max(0, q.FieldByName(u"Licznik"_s).GetAsInteger());
        format = q.FieldByName(u"Format"_s).GetAsString().trimmed();
        if (jest != nullptr)
            *jest = true;
    }
    return !format.isEmpty();
}

void ZapiszLicznikPartii(TDmQORWDWykazy* wykazy, int licznik)
{
    licznik = std::max(0, licznik);
    TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    QString format;
    int zapisany = 0;
    bool jest = false;
    // Reading inside this transaction also locks an existing row on PostgreSQL before the update.
    // The choice below rests on jest, as a row with a blank format must be updated, not inserted
    // again.
    OdczytajNumeracjePartii(wykazy, format, zapisany, &jest);
    if (jest)
        baza.ExecSQL(u"update NumDok set Licznik = :Licznik\r\nwhere TypNumeru = :Typ"_s,
                     {{u"Licznik"_s, licznik}, {u"Typ"_s, TypNumeruPartii}});
    else
        baza.ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format)\r\nvalues (:Typ, :Licznik, '')"_s,
                     {{u"Licznik"_s, licznik}, {u"Typ"_s, TypNumeruPartii}});
    transakcja.Zatwierdz();
}

QString ZbudujNumerPartii(TDmQORWDWykazy* wykazy, const QString& formatWej, int licznik, int drugi,
                          TDateTime data, const QString& kodTowaru, int magId)
{
    const QString format = formatWej.trimmed();
    const QDate dzien = data.ToQDate();
    // Runs only when the scan reaches \S, so other formats cost no shop lookup. A failed lookup or
    // a negative number gives 0.
    auto numerSklepu = [&]() {
        int numer = 0;
        if (wykazy->CzyCentralaZMagazynamiSklepow() || wykazy->CzyZapleczeKasy()) {
            if (wykazy->PodajSklepMagazynu(magId, numer) < 0)
                numer = 0;
        } else if (!wykazy->PodajNumerSklepu(numer, false)) {
            numer = 0;
        }
        return std::max(0, numer);
    };
    QString wynik;
    for (int i = 0; i < format.size(); ++i) {
        if (format[i] != u'\\') {
            wynik += format[i];
            continue;
        }
        // A lone backslash at the end of the format is dropped.
        if (++i >= format.size())
            break;
        QChar litera = format[i];
        int szerokosc = 0;
        // One digit after the backslash is a width: \4N passes width 4 with the counter. In \12K
        // the second digit makes 1 * 10 + 2 = 12, while \25K exceeds 20 and \12N lacks the K, so
        // both return the text built so far.
        if (litera >= u'1' && litera <= u'9') {
            szerokosc = litera.digitValue();
            if (++i >= format.size())
                return wynik;
            litera = format[i];
            if (litera.isDigit()) {
                // Two digits (10..20) are a width only the goods code takes; anything else ends the number.
                szerokosc = szerokosc * 10 + litera.digitValue();
                if (szerokosc > 20 || ++i >= format.size() || format[i] != u'K')
                    return wynik;
                litera = format[i];
            } else if (!QStringView(u"NLPSTK").contains(litera)) {
                // A width before any other letter drops the directive together with its letter,
                // and the scan goes on.
                continue;
            }
        }
        if (DopiszDateNumeru(litera, dzien, wynik))
            continue;
        switch (litera.unicode()) {
        case u'N':
            wynik += Cyfry(licznik, szerokosc);
            break;
        case u'L':
            wynik += Cyfry(drugi, szerokosc);
            break;
        case u'K':
            // Question marks are removed before padding: code A?12 under \6K gives 000A12. A code
            // longer than the width stays whole.
            wynik += QString(kodTowaru).remove(u'?').rightJustified(szerokosc, u'0');
            break;
        case u'S':
            wynik += Cyfry(numerSklepu(), szerokosc);
            break;
        default:
            break;
        }
    }
    return wynik;
}
