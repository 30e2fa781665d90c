/*
 * Supplies the lot tests with a fixed month, a way to read an error's code as a number, and a
 * fixture that writes and reads table rows directly. SetUp has to run first: it marks the upgrade
 * that switches lots on and creates the goods item the helpers use when no other is named. The
 * writing helpers bypass the lot functions, so a test can store states those functions might
 * refuse or change. The reading helpers go back to the tables, so results are judged by what was
 * stored.
 */
#pragma once

#include "tests/documents/DokumentTest.h"

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include "framework/QORWDError.h"

#include <QVariant>
#include <functional>

// A day of March 2024, the month the lot tests take place in.
inline TDateTime DzienMarca(int dzien)
{
    return TDateTime::EncodeDate(2024, 3, dzien);
}

// The code of the data-layer error the call raises; 0 when it raises none.
inline int KodBleduPartii(const std::function<void()>& f)
{
    // Only data-layer errors become a code; another exception type passes through to the test
    // framework and is not mistaken for an expected one.
    try {
        f();
    } catch (const EQORWDError& e) {
        return e.MacCode();
    }
    return 0;
}

// A database with work with lots on: goods, documents, lots and their links are written as rows, so each test
// shows the stored state it starts from.
class PartieBazaTest : public DokumentBazaTest
{
protected:
    void SetUp() override
    {
        DokumentBazaTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the code
        // below would go on to use a database that may not be ready.
        if (IsSkipped())
            return;
        Baza().OznaczUpgrade(117);
        FTowar = NowyTowar(QStringLiteral("T1"));
    }

    int Towar() const { return FTowar; }
    int NowyTowar(const QString& kod, int profil = 0)
    {
        Baza().ExecSQL(QStringLiteral("insert into Towar (Kod, Nazwa, ObslugaPartii) values (:Kod, :Kod, :P)"),
                       {{QStringLiteral("Kod"), kod}, {QStringLiteral("P"), profil}});
        // Has to follow the insert directly, as it gives the id created last on this connection.
        return Baza().PobierzAutoId();
    }
    int NowyDok(int typ, TDateTime data, const QString& nr, int kolejny = 0, int kontrId = -1)
    {
        Baza().ExecSQL(QStringLiteral("insert into Dok (TypDok, MagId, Data, KolejnyWDniu, NrDok) "
                                      "values (:Typ, :Mag, :Data, :Kol, :Nr)"),
                       {{QStringLiteral("Typ"), typ},
                        {QStringLiteral("Mag"), Magazyn()},
                        {QStringLiteral("Data"), data.ToQDateTime()},
                        {QStringLiteral("Kol"), kolejny},
                        {QStringLiteral("Nr"), nr}});
        // Taken before the DokKontr insert, so that the id is sure to belong to the document row.
        const int id = Baza().PobierzAutoId();
        // A negative kontrId means no counterparty: the document then has no DokKontr row at all.
        if (kontrId >= 0)
            Baza().ExecSQL(QStringLiteral("insert into DokKontr (DokId, KontrId) values (:D, :K)"),
                           {{QStringLiteral("D"), id}, {QStringLiteral("K"), kontrId}});
        return id;
    }
    void NowaPozycja(int dokId, int kolejnosc, int towId, int nrPozycji = 1, int typTowaru = 0, int stawka = 2300)
    {
        Baza().ExecSQL(QStringLiteral("insert into PozDok (DokId, Kolejnosc, TowId, NrPozycji, TypTowaru, Stawka) "
                                      "values (:D, :K, :T, :N, :TT, :S)"),
                       {{QStringLiteral("D"), dokId},
                        {QStringLiteral("K"), kolejnosc},
                        {QStringLiteral("T"), towId},
                        {QStringLiteral("N"), nrPozycji},
                        {QStringLiteral("TT"), typTowaru},
                        {QStringLiteral("S"), stawka}});
    }
    // A lot row; columns not given take their defaults.
    void NowaPartia(int pmId, const QVariantMap& kolumny = {}, int towId = -1)
    {
        QVariantMap p{{QStringLiteral("TowId"), towId < 0 ? FTowar : towId},
                      {QStringLiteral("PMId"), pmId},
                      {QStringLiteral("MagId"), Magazyn()},
                      {QStringLiteral("Stawka"), 2300}};
        // Inserting under a key already present replaces its value, so a test can override the
        // defaults above, the rate for example, as well as add columns.
        for (auto it = kolumny.cbegin(); it != kolumny.cend(); ++it)
            p.insert(it.key(), it.value());
        QStringList nazwy;
        QStringList wartosci;
        // Names and placeholders come from one pass over the same map, so they cannot get out of
        // step. The defaults alone give (MagId,PMId,Stawka,TowId) and
        // (:MagId,:PMId,:Stawka,:TowId).
        for (auto it = p.cbegin(); it != p.cend(); ++it) {
            nazwy << it.key();
            wartosci << QLatin1Char(':') + it.key();
        }
        Baza().ExecSQL(QStringLiteral("insert into PrtMag (%1) values (%2)")
                           .arg(nazwy.join(QLatin1Char(',')), wartosci.join(QLatin1Char(','))),
                       p);
    }
    // The quantity is a QVariant so that a test can pass an empty one and store null, which the
    // refresh treats differently from a missing link.
    void NowePowiazanie(int pmId, int znaczenie, int dokId, int kolejnosc, const QVariant& ilosc,
                        int towId = -1)
    {
        Baza().ExecSQL(QStringLiteral("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) "
                                      "values (:T, :P, :Z, :D, :K, :I)"),
                       {{QStringLiteral("T"), towId < 0 ? FTowar : towId},
                        {QStringLiteral("P"), pmId},
                        {QStringLiteral("Z"), znaczenie},
                        {QStringLiteral("D"), dokId},
                        {QStringLiteral("K"), kolejnosc},
                        {QStringLiteral("I"), ilosc}});
    }
    // A value of the lot row as text ("<null>" for null, "<brak>" without the row).
    QString Kolumna(int pmId, const QString& kolumna, int towId = -1)
    {
        // The column name becomes part of the SQL text, since a bound parameter can only stand for
        // a value; misspelt names therefore fail in the query.
        auto q = Otworz(QStringLiteral("select %1 from PrtMag where TowId = :T and PMId = :P").arg(kolumna),
                        {{QStringLiteral("T"), towId < 0 ? FTowar : towId}, {QStringLiteral("P"), pmId}});
        if (q->IsEmpty())
            return QStringLiteral("<brak>");
        const auto* pole = q->GetFields().GetField(0);
        return pole->GetIsNull() ? QStringLiteral("<null>") : pole->GetAsString();
    }
    // Reads only lots of the default goods item and, unlike Kolumna, does not check for a missing
    // row, so the lot must exist.
    Currency Ilosc(int pmId, const QString& kolumna)
    {
        auto q = Otworz(QStringLiteral("select %1 from PrtMag where TowId = :T and PMId = :P").arg(kolumna),
                        {{QStringLiteral("T"), FTowar}, {QStringLiteral("P"), pmId}});
        return q->GetFields().GetField(0)->GetAsCurrency();
    }
    // The condition is SQL text placed after "where". Without one, links of all goods items and
    // lots are counted.
    int LiczbaPowiazan(const QString& warunek = QStringLiteral("1 = 1"))
    {
        return Liczba(QStringLiteral("select count(*) from RozPrtMag where ") + warunek);
    }

private:
    // Stays at -1 until SetUp has created the item.
    int FTowar = -1;
};
