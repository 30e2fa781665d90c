#include "platform/korvel/MSqlOdczytZawczasu.h"

#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"

#include <QHash>
#include <QSet>
#include <algorithm>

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

// The parameters of the look-up for one value; a look-up by a pair binds its other parameter before it.
TMSqlParametryWgKolejnosci ParametryWartosci(const TMSqlOdczytZawczasu& odczyt, const QVariant& v,
                                             const QString& drugi = {}, const QVariant* inna = nullptr)
{
    TMSqlParametryWgKolejnosci parametry;
    for (const auto& [nazwa, wartosc] : odczyt.Stale)
        parametry.Dodaj(nazwa, wartosc);
    if (inna)
        parametry.Dodaj(drugi, *inna);
    parametry.Dodaj(odczyt.Klucz, v);
    return parametry;
}

} // namespace MSqlOdczytZawczasu_detail

using namespace MSqlOdczytZawczasu_detail;

void TMSqlOdczytZawczasu::Przeczytaj(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci) const
{
    Czytaj(polaczenie, wartosci, {}, {});
}

void TMSqlOdczytZawczasu::PrzeczytajPary(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci,
                                         const QString& drugi, QMetaType typ) const
{
    Czytaj(polaczenie, wartosci, drugi, typ);
}

void TMSqlOdczytZawczasu::Czytaj(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci, const QString& drugi,
                                 QMetaType typ) const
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
    // By the pair: the value's text, then the other parameter's, with that parameter's value.
    QHash<std::pair<QString, QString>, std::pair<QVariant, QList<QVariantList>>> pary;
    const bool wgPar = !drugi.isEmpty();
    CzytajListe(polaczenie, Zbiorczy, rozne, [&](TMSqlKursor& kursor) {
        const int kolumny = kursor.GetLiczbaKolumn() - (wgPar ? 2 : 1);
        if (nazwy.isEmpty())
            for (int k = 0; k < kolumny; ++k) {
                nazwy.append(kursor.GetNazwaKolumny(k));
                typy.append(kursor.GetTypKolumny(k));
            }
        QVariantList wiersz;
        while (kursor.Nastepny(wiersz)) {
            const QString wartosc = TMSqlPolaczenie::TekstParametru(wiersz.value(wiersz.size() - 1));
            wiersz.removeLast();
            if (wgPar) {
                QVariant inna = wiersz.takeLast();
                if (!inna.isNull())
                    inna.convert(typ);
                auto& para = pary[{wartosc, TMSqlPolaczenie::TekstParametru(inna)}];
                para.first = inna;
                if (!std::all_of(wiersz.cbegin(), wiersz.cend(), [](const QVariant& v) { return v.isNull(); }))
                    para.second.append(wiersz);
            } else {
                wiersze[wartosc].append(wiersz);
            }
        }
    });

    const auto zachowaj = [&](const QVariant& v, const QVariant* inna, QList<QVariantList> wierszeWartosci) {
        auto wpis = std::make_shared<TMSqlBuforOdczytow::TWpis>();
        wpis->Nazwy = nazwy;
        wpis->Typy = typy;
        wpis->Wiersze = std::move(wierszeWartosci);
        wpis->Od = od;
        polaczenie.ZachowajOdczyt(Sql, ParametryWartosci(*this, v, drugi, inna), std::move(wpis));
    };
    if (wgPar) {
        QHash<QString, QVariant> wgTekstu;
        for (const QVariant& v : std::as_const(rozne))
            wgTekstu.insert(TMSqlPolaczenie::TekstParametru(v), v);
        for (auto p = pary.cbegin(); p != pary.cend(); ++p)
            if (const auto v = wgTekstu.constFind(p.key().first); v != wgTekstu.cend())
                zachowaj(*v, &p.value().first, p.value().second);
        return;
    }
    for (const QVariant& v : std::as_const(rozne))
        zachowaj(v, nullptr, wiersze.value(TMSqlPolaczenie::TekstParametru(v)));
}

void TMSqlOdczytZawczasu::CzytajListe(TMSqlPolaczenie& polaczenie, const QString& zbiorczy,
                                      const QVariantList& wartosci, const std::function<void(TMSqlKursor&)>& czytaj)
{
    if (wartosci.isEmpty())
        return;
    if (polaczenie.GetCzyListyJakoTablice()) {
        QString sql = zbiorczy;
        sql.replace(Lista, QStringLiteral(" = any(:Lista)"));
        czytaj(*polaczenie.Otworz(sql, TMSqlParametryWgKolejnosci{{QStringLiteral("Lista"), Tablica(wartosci)}}));
        return;
    }
    QStringList nazwyListy;
    for (int i = 0; i < Porcja; ++i)
        nazwyListy.append(QStringLiteral("Lista%1").arg(i));
    QString sql = zbiorczy;
    sql.replace(Lista, QStringLiteral(" in (:") + nazwyListy.join(QStringLiteral(", :")) + u')');
    for (qsizetype od = 0; od < wartosci.size(); od += Porcja) {
        TMSqlParametryWgKolejnosci parametry;
        parametry.Rezerwuj(Porcja);
        for (int i = 0; i < Porcja; ++i)
            parametry.Dodaj(nazwyListy[i], od + i < wartosci.size() ? wartosci[od + i] : QVariant());
        czytaj(*polaczenie.Otworz(sql, parametry));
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
