#pragma once

#include "documents/DmQORPozycjeDok.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "tests/documents/DokumentTest.h"

#include <QStringList>
#include <algorithm>

inline Currency K(const char* tekst)
{
    return *Currency::FromString(QString::fromLatin1(tekst));
}

// Documents with lines of goods made for the test.
class PozycjeTest : public DokumentBazaTest
{
protected:
    int Towar(const char* cenaEw = "0", const QString& gtu = {})
    {
        Baza().ExecSQL(
            QStringLiteral("insert into Towar (Kod, Nazwa, CenaEw, GrupaGTU) values ('K', 'T', :C, :G)"),
            {{QStringLiteral("C"), QVariant::fromValue(K(cenaEw))}, {QStringLiteral("G"), gtu}});
        return Baza().PobierzAutoId();
    }
    void Stan(int magId, int towId, const char* stan, const char* cena)
    {
        Baza().ExecSQL(
            QStringLiteral("insert into Istw (MagId, TowId, StanMag, CenaMag) values (:M, :T, :S, :C)"),
            {{QStringLiteral("M"), magId},
             {QStringLiteral("T"), towId},
             {QStringLiteral("S"), QVariant::fromValue(K(stan))},
             {QStringLiteral("C"), QVariant::fromValue(K(cena))}});
    }
    // A line of goods kind 0 at the rate, quantity in and price.
    static void Linia(TDmQORPozycjeDok& p, int towId, const char* ilosc, const char* cena, int typPoz = 1,
                      int stawka = 2300)
    {
        p.DodajPozycje(towId);
        p.UstawTypPoz(typPoz);
        p.UstawStawke(stawka);
        p.UstawIlosciICene(K(cena), K(ilosc), Currency());
    }
    TDmQORWDBase::TModul<TDmQORDokument> Dokument(int typ)
    {
        auto d = Nowy();
        d->UstawTypDok(typ);
        return d;
    }
    TDmQORWDBase::TModul<TDmQORDokument> Wczytany(int id)
    {
        auto d = Nowy();
        d->Wczytaj(id);
        return d;
    }
    Currency Kwota(const QString& sql, const QVariantMap& p = {})
    {
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsCurrency();
    }
    // A stored lot link of a line.
    void Powiazanie(int towId, int pmId, int znaczenie, int dokId, int kolejnosc, const char* ilosc)
    {
        Baza().ExecSQL(
            QStringLiteral("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt)\r\n"
                           "values (:T, :P, :Z, :D, :K, :I)"),
            {{QStringLiteral("T"), towId},
             {QStringLiteral("P"), pmId},
             {QStringLiteral("Z"), znaczenie},
             {QStringLiteral("D"), dokId},
             {QStringLiteral("K"), kolejnosc},
             {QStringLiteral("I"), QVariant::fromValue(K(ilosc))}});
    }
    qint64 Polecenia() { return Baza().GetPolaczenie().GetLiczbaPolecen(); }
    QStringList OstatniePolecenia(qint64 od)
    {
        QStringList p = Baza().GetPolaczenie().GetOstatniePolecenia();
        return p.mid(std::max<qsizetype>(0, p.size() - (Polecenia() - od)));
    }
};
