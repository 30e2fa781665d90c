#include "platform/korvel/MSqlOdczytZawczasu.h"

#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"

#include <QHash>
#include <QSet>

namespace MSqlOdczytZawczasu_detail
{

const QString Lista = QStringLiteral(" in (:Lista)");
// Bound values of one statement on an engine without arrays: well under the smallest limit of variables an
// engine is built with, and one text for every chunk (the last one is filled up with nulls, which match
// nothing), so that it is prepared once.
constexpr int Porcja = 250;

// The array as the server reads a text: every element quoted.
QString Tablica(const QVariantList& wartosci)
{
    QString wynik = QStringLiteral("{");
    for (const QVariant& v : wartosci) {
        if (wynik.size() > 1)
            wynik += u',';
        QString tekst = TMSqlPolaczenie::TekstParametru(v);
        tekst.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        wynik += u'"' + tekst + u'"';
    }
    return wynik + u'}';
}

// The parameters of the look-up for one value.
TMSqlParametryWgKolejnosci ParametryWartosci(const TMSqlOdczytZawczasu& odczyt, const QVariant& v)
{
    TMSqlParametryWgKolejnosci parametry;
    for (const auto& [nazwa, wartosc] : odczyt.Stale)
        parametry.Dodaj(nazwa, wartosc);
    parametry.Dodaj(odczyt.Klucz, v);
    return parametry;
}

} // namespace MSqlOdczytZawczasu_detail

using namespace MSqlOdczytZawczasu_detail;

void TMSqlOdczytZawczasu::Przeczytaj(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci) const
{
    // Taken before the statement runs: a write meanwhile makes what it reads stale.
    const quint64 od = polaczenie.PoczatekOdczytuZawczasu();
    if (od == 0)
        return;
    QVariantList rozne;
    QSet<QString> znane;
    for (const QVariant& v : wartosci) {
        if (v.isNull())
            continue;
        const QString tekst = TMSqlPolaczenie::TekstParametru(v);
        if (!znane.contains(tekst)) {
            znane.insert(tekst);
            rozne.append(v);
        }
    }
    if (rozne.isEmpty())
        return;

    QStringList nazwy;
    QList<TMFieldType> typy;
    QHash<QString, QList<QVariantList>> wiersze;
    const auto czytaj = [&](const QString& sql, const TMSqlParametry& parametry) {
        const auto kursor = polaczenie.Otworz(sql, parametry);
        const int kolumny = kursor->GetLiczbaKolumn() - 1;
        if (nazwy.isEmpty())
            for (int k = 0; k < kolumny; ++k) {
                nazwy.append(kursor->GetNazwaKolumny(k));
                typy.append(kursor->GetTypKolumny(k));
            }
        QVariantList wiersz;
        while (kursor->Nastepny(wiersz)) {
            const QString wartosc = TMSqlPolaczenie::TekstParametru(wiersz.value(kolumny));
            wiersz.removeLast();
            wiersze[wartosc].append(wiersz);
        }
    };
    if (polaczenie.GetCzyListyJakoTablice()) {
        QString sql = Zbiorczy;
        sql.replace(Lista, QStringLiteral(" = any(:Lista)"));
        czytaj(sql, TMSqlParametryWgKolejnosci{{QStringLiteral("Lista"), Tablica(rozne)}});
    } else {
        QStringList nazwyListy;
        for (int i = 0; i < Porcja; ++i)
            nazwyListy.append(QStringLiteral("Lista%1").arg(i));
        QString sql = Zbiorczy;
        sql.replace(Lista, QStringLiteral(" in (:") + nazwyListy.join(QStringLiteral(", :")) + u')');
        for (qsizetype od = 0; od < rozne.size(); od += Porcja) {
            TMSqlParametryWgKolejnosci parametry;
            parametry.Rezerwuj(Porcja);
            for (int i = 0; i < Porcja; ++i)
                parametry.Dodaj(nazwyListy[i], od + i < rozne.size() ? rozne[od + i] : QVariant());
            czytaj(sql, parametry);
        }
    }

    for (const QVariant& v : std::as_const(rozne)) {
        auto wpis = std::make_shared<TMSqlBuforOdczytow::TWpis>();
        wpis->Nazwy = nazwy;
        wpis->Typy = typy;
        wpis->Wiersze = wiersze.value(TMSqlPolaczenie::TekstParametru(v));
        wpis->Od = od;
        polaczenie.ZachowajOdczyt(Sql, ParametryWartosci(*this, v), std::move(wpis));
    }
}

QVariantList TMSqlOdczytZawczasu::Brakujace(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci) const
{
    QVariantList brakujace;
    for (const QVariant& v : wartosci)
        if (!v.isNull() && !polaczenie.CzyOdczytZachowany(Sql, ParametryWartosci(*this, v)))
            brakujace.append(v);
    return brakujace;
}
