#pragma once

#include "app/engine/ImportTowarow.h"
#include "goods/DmQORTowar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toStdString() << '"';
}

namespace ImportTowarowTest_detail
{

using namespace Qt::StringLiterals;

constexpr int Przerwij = 3;
constexpr int Ponow = 4;
constexpr int Zignoruj = 5;
constexpr int Tak = 6;
constexpr int Nie = 7;

// One own-format line of 79 fields, the given ones filled.
inline QString Linia(const std::map<int, QString>& pola, int liczba = 79)
{
    QStringList l(liczba);
    for (const auto& [nr, wartosc] : pola)
        l[nr] = wartosc;
    return l.join(u'\t');
}

// A goods line as the export writes it: active ("1" in field 78) unless the caller gives a status.
inline QString Towar(const QString& kod, const QString& nazwa, std::map<int, QString> pola = {})
{
    pola[0] = kod;
    pola[1] = nazwa;
    pola.try_emplace(78, u"1"_s);
    return Linia(pola);
}

// What the stages handed on for one record.
struct TRekord {
    int Nr = 0;
    bool Nowy = false;
    QString Kod;
    QString Nazwa;
};

class ImportTowarow : public SilnikBazy
{
protected:
    // Runs the goods import of these lines (UTF-8, CR LF) through the worker
    // as the main window does, without batch mode.
    void Importuj(const QStringList& linie)
    {
        ZapiszBajty(katalog.filePath(u"import.txt"_s), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        opcje.BiezacyPlType = 7;
        Uruchom(TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {});
    }
    void Uruchom(int rodzaj, const QString& plik, const QString& separator, const QStringList& mapa,
                 const QStringList& opisyVat = {})
    {
        rekordy.clear();
        poczatekDziennika = obsluga.Linie().size();
        praca = std::make_unique<TQorAktual>(&Baza(), &Wykazy(), obsluga, opcje);
        ASSERT_TRUE(praca->OtworzPodanyPlikImportu(rodzaj, TQorAktual::RekordTowaru, plik));
        praca->PrzedZapisemTowaru = [this](TImportTowarow& imp) {
            TDmQORTowar& t = imp.Towar();
            rekordy.push_back({imp.NumerRekordu(), imp.CzyNowy(), t.PodajKod(), t.PodajNazwe()});
            if (obserwator)
                obserwator(imp);
        };
        praca->MiedzyPartiami = miedzyPartiami;
        praca->UruchomImport(TQorAktual::RekordTowaru, rodzaj, separator, mapa, false, opisyVat);
    }
    // A unit and an assortment for new goods items whose lines name none, and a field-count question of a
    // short line answered "Zignoruj", so that a line may end early.
    void PrzygotujKrotkieLinie()
    {
        const int jm = Wstaw(u"JM"_s, {{u"Nazwa"_s, u"szt"_s}, {u"Precyzja"_s, 0}});
        const int asortyment = Wstaw(u"Asort"_s, {{u"Nazwa"_s, u"Ogólny"_s}});
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnaJM"_s, QString::number(jm));
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnyAsortyment"_s, QString::number(asortyment));
        Wykazy().WczytajWszystkieGrupy();
        obsluga.Odpowiedz = [](const QString& tekst, const QString&, int) {
            return tekst.startsWith(u"Liczba pól"_s) ? Zignoruj : 1;
        };
    }
    // Skipped-records lines of the run log: "code | name | reason".
    QStringList Pominiete() const { return Pominiete(obsluga.Linie().mid(poczatekDziennika)); }
    static QStringList Pominiete(const QStringList& dziennik)
    {
        QStringList wynik;
        for (const QString& linia : dziennik)
            if (linia.count(u" | "_s) == 2)
                wynik << linia;
        return wynik;
    }
    QStringList Kody() const
    {
        QStringList wynik;
        for (const TRekord& r : rekordy)
            wynik << r.Kod;
        return wynik;
    }
    const TQorAktual::TLiczniki& Liczniki() const { return praca->PodajLiczniki(); }

    std::unique_ptr<TQorAktual> praca;
    std::vector<TRekord> rekordy;
    qsizetype poczatekDziennika = 0;
    std::function<void(TImportTowarow&)> obserwator;
    // Between two batches of the run, when it holds no transaction.
    std::function<void()> miedzyPartiami;
};

} // namespace ImportTowarowTest_detail

