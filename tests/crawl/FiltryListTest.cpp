// Every filter, sort and column search a list offers, run on the crawl's seeded database on both engines:
// every list the program registers (document lists of each seeded type among them) and the background lists
// with their text and range filters. Each field a list offers gets a text search, a number search and a
// range; each column it sorts by is sorted both ways. No statement may be refused.

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORListaBankow.h"
#include "documents/DmQORListaDokumentow.h"
#include "framework/DmQORListaElementow.h"
#include "framework/RodzajeOkien.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_FiltrZakres.h"
#include "lists/QORWykLadWTle_HarmWpisy.h"
#include "lists/QORWykLadWTle_Kolumna.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "tests/crawl/BazaZasiewuCrawl.h"
#include "tests/crawl/BudowyCrawl.h"
#include "tests/crawl/ZasiewCrawl.h"
#include "tests/support/BazaTest.h"
#include "users/DmQORListaUzNaSklep.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>
#include <set>

using namespace Qt::StringLiterals;

namespace
{

// The three searches each offered field gets: kind 0 looks for the text, kind 1 compares the number.
struct TSzukanie {
    const char* Opis;
    int Rodzaj;
    int Operator1;
    double Wartosc1;
    int Operator2;
    double Wartosc2;
};
const TSzukanie Szukania[] = {
    {"text \"1020\"", 0, 0, 0, 0, 0},
    {"number >= 1", 1, 2, 1, 0, 0},
    {"range 1 to 99999999", 1, 2, 1, 4, 99999999},
};

class FiltryList : public TBazaZasiewuCrawl
{
protected:
    void SetUp() override
    {
        TBazaZasiewuCrawl::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A bank whose clearing number holds the typed digits.
        auto bank = TDmQORWDBase::Utworz<TDmQORBank>(nullptr, Wykazy.get());
        bank->Nowy();
        bank->UstawNazwe(u"Bank Rozliczeniowy"_s);
        bank->UstawNrRozliBank(u"10201055"_s);
        bank->Zapisz();
    }

    // Runs one step of a list; a refusal becomes a line of the report.
    void Uruchom(const QString& co, const std::function<void()>& krok)
    {
        ++Uruchomione;
        try {
            krok();
        } catch (const std::exception& e) {
            Odmowy << co + u": "_s + QString::fromUtf8(e.what()).simplified();
        }
    }

    // The list loaded with one filter on one field alone.
    void FiltrujPole(TDmQORListaElementow& lista, const QString& opis, const QString& pole,
                     const TSzukanie& s, int* wiersze = nullptr)
    {
        TQORFiltrKontekstowy zrodlo(s.Rodzaj);
        zrodlo.PolaTekstowe.Kopiuj(*lista.PolaTekstowe);
        zrodlo.PolaLiczbowe.Kopiuj(*lista.PolaLiczbowe);
        zrodlo.PolaTekstowe.WyczyscWybrane();
        zrodlo.PolaLiczbowe.WyczyscWybrane();
        (s.Rodzaj == 0 ? zrodlo.PolaTekstowe : zrodlo.PolaLiczbowe).WybierzTakiePole(pole, true);
        zrodlo.FiltrowanieTekstu.SetSekwencja(u"1020"_s);
        zrodlo.FiltrowanieLiczb.Operator1 = s.Operator1;
        zrodlo.FiltrowanieLiczb.Wartosc1 = s.Wartosc1;
        zrodlo.FiltrowanieLiczb.Operator2 = s.Operator2;
        zrodlo.FiltrowanieLiczb.Wartosc2 = s.Wartosc2;
        TQORFiltrKontekstowy::WyczyscFiltry(lista.FiltryKontekstowe);
        TQORFiltrKontekstowy::DodajFiltr(lista.FiltryKontekstowe, *lista.PolaTekstowe, *lista.PolaLiczbowe,
                                         zrodlo);
        Uruchom(opis + u" "_s + pole + u" "_s + QString::fromLatin1(s.Opis), [&] {
            lista.Wczytaj();
            if (wiersze)
                *wiersze = lista.PodajIlosc();
        });
        TQORFiltrKontekstowy::WyczyscFiltry(lista.FiltryKontekstowe);
    }

    // Every field the list offers to its filters, and every column of its rows it sorts by, both ways.
    void Sprawdz(TDmQORListaElementow& lista, const QString& opis)
    {
        QStringList pola;
        for (const TQORPolaFiltrowane* zbior : {lista.PolaTekstowe.get(), lista.PolaLiczbowe.get()})
            for (int i = 0; i < zbior->GetIleDostepnych(); ++i)
                pola << zbior->GetNazwa(i);
        Raport << opis + u": filters "_s + pola.join(u", "_s);
        for (int i = 0; i < lista.PolaTekstowe->GetIleDostepnych(); ++i)
            for (const TSzukanie& s : Szukania)
                if (s.Rodzaj == 0)
                    FiltrujPole(lista, opis, lista.PolaTekstowe->GetNazwa(i), s);
        for (int i = 0; i < lista.PolaLiczbowe->GetIleDostepnych(); ++i)
            for (const TSzukanie& s : Szukania)
                if (s.Rodzaj == 1)
                    FiltrujPole(lista, opis, lista.PolaLiczbowe->GetNazwa(i), s);

        QStringList kandydaci = pola;
        Uruchom(opis + u" load"_s, [&] { lista.Wczytaj(); });
        for (int i = 0; i < lista.Query->GetFields().GetCount(); ++i)
            kandydaci << lista.Query->GetFields().GetField(i)->GetName();
        QStringList sortowane;
        for (const QString& pole : kandydaci) {
            if (sortowane.contains(pole, Qt::CaseInsensitive) || !lista.CzyPoleSortowania(pole))
                continue;
            sortowane << pole;
            for (const bool rosnaco : {true, false}) {
                lista.UstawPoleSortowania(QString());
                lista.UstawPoleSortowania(pole);
                lista.UstawKierunekSortowania(rosnaco);
                Uruchom(opis + u" sorted by "_s + pole + (rosnaco ? u" asc"_s : u" desc"_s),
                        [&] { lista.Wczytaj(); });
            }
        }
        Raport << opis + u": sorts "_s + sortowane.join(u", "_s);
        lista.UstawPoleSortowania(QString());
    }

    // A background list's index statement with the filter or sort the step sets.
    void Indeks(TQORWykLadWTle_Abstrakcyjny& lista, const QString& co)
    {
        Uruchom(co, [&] {
            QString sql;
            lista.PodajSQLIndeksu(lista.PodajUstawienia(), nullptr, sql);
            Otworz(sql);
        });
    }

    void SprawdzWTle(TQORWykLadWTle_Abstrakcyjny& lista, const QString& opis)
    {
        TQORPolaFiltrowane tekstowe, zakresowe;
        lista.SpiszPolaFiltrowane(tekstowe, zakresowe);
        QStringList pola;
        if (auto* filtr = static_cast<TQORWykLadWTle_FiltrKontekstowy*>(lista.PodajFiltr(9999, true)))
            for (int i = 0; i < tekstowe.GetIleDostepnych(); ++i) {
                const QString pole = tekstowe.GetNazwa(i);
                pola << pole;
                filtr->PodajPola().WyczyscWybrane();
                filtr->PodajPola().WybierzTakiePole(pole, true);
                filtr->UstawTekst(0, u"1020"_s, true);
                Indeks(lista, opis + u" "_s + pole + u" text \"1020\""_s);
                filtr->UstawTekst(0, QString(), true);
            }
        if (auto* filtr = static_cast<TQORWykLadWTle_FiltrZakres*>(lista.PodajFiltr(9998, true)))
            for (int i = 0; i < zakresowe.GetIleDostepnych(); ++i) {
                const QString pole = zakresowe.GetNazwa(i);
                pola << pole;
                filtr->PodajPola().WyczyscWybrane();
                filtr->PodajPola().WybierzTakiePole(pole, true);
                for (const auto& [jestDo, opisZakresu] : {std::pair{false, u"number >= 1"_s},
                                                          std::pair{true, u"range 1 to 99999999"_s}}) {
                    filtr->UstawZakres(true, jestDo, 1, 99999999);
                    Indeks(lista, opis + u" "_s + pole + u" "_s + opisZakresu);
                }
                filtr->UstawZakres(false, false, 0, 0);
            }
        Raport << opis + u": filters "_s + pola.join(u", "_s);
        TQORWykLadWTle_Ustawienia& u = lista.PodajUstawienia();
        QStringList sortowane;
        for (int i = 0; i < u.PodajLiczbeKolumn(); ++i) {
            const TQORWykLadWTle_Kolumna& k = *u.PodajKolumne(i);
            if (k.Techniczna || !k.Sortowalna)
                continue;
            sortowane << k.NazwaPola;
            for (const bool rosnaco : {true, false}) {
                u.UstawSortowanie(k.Id, rosnaco);
                Indeks(lista, opis + u" sorted by "_s + k.NazwaPola + (rosnaco ? u" asc"_s : u" desc"_s));
            }
        }
        Raport << opis + u": sorts "_s + sortowane.join(u", "_s);
    }

    QStringList Odmowy;
    QStringList Raport;
    int Uruchomione = 0;
};

TRELVO_NA_OBU_SILNIKACH(FiltryList);

TEST_P(FiltryList, EveryFilterSortAndSearchEveryListOffersRuns)
{
    std::vector<int> typy = {2, 5};
    for (const ZasiewCrawl::TDokument& d : ZasiewCrawl::Dokumenty())
        typy.push_back(d.Typ);

    for (const std::type_index& rodzaj : RodzajeOkien::Wykazow()) {
        const QString nazwa = QString::fromStdString(BudowyModulow::Nazwa(rodzaj));
        const auto it = BudowyCrawl::Budowy().find(rodzaj);
        if (it == BudowyCrawl::Budowy().end() || !it->second.Lista) {
            ADD_FAILURE() << nazwa.toStdString() << " is registered and has no builder here";
            continue;
        }
        Sprawdz(*it->second.Lista(*Wykazy), nazwa);
    }
    for (const int typ : typy) {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, Wykazy.get());
        lista->UstawTypDok(typ);
        Sprawdz(*lista, u"TDmQORListaDokumentow type %1"_s.arg(typ));
    }
    for (const int zrodlo : {0, 1, 2})
        for (const int typ : typy) {
            TQORWykLadWTle_DokFiltryStale stale;
            stale.UstawTypDok(zrodlo, Wykazy.get(), typ, false);
            auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(Wykazy.get(), stale);
            SprawdzWTle(*lista, u"TQORWykLadWTle_Dokumenty source %1 type %2"_s.arg(zrodlo).arg(typ));
        }
    {
        auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_HarmWpisy>(Wykazy.get(), 0, -1);
        SprawdzWTle(*lista, u"TQORWykLadWTle_HarmWpisy"_s);
    }

    EXPECT_TRUE(Odmowy.isEmpty()) << Odmowy.size() << " of " << Uruchomione << " statements refused:\n"
                                  << Odmowy.join(u'\n').toStdString();
    if (qEnvironmentVariableIsSet("TRELVO_RAPORT_FILTROW"))
        std::cout << Raport.join(u'\n').toStdString() << "\n" << Uruchomione << " statements\n";
}

// What a text search on a number column and a number search on an alias find: the bank by the digits typed,
// the shop's user by his id.
TEST_P(FiltryList, SearchesFindByTheNumbersText)
{
    auto banki = BudowyModulow::Lista<TDmQORListaBankow>(*Wykazy);
    int wiersze = -1;
    FiltrujPole(*banki, u"banks"_s, u"NrRozliBank"_s, Szukania[0], &wiersze);
    EXPECT_EQ(wiersze, 1);
    auto uzytkownicy = BudowyModulow::Lista<TDmQORListaUzNaSklep>(*Wykazy);
    wiersze = -1;
    FiltrujPole(*uzytkownicy, u"shop users"_s, u"UzId"_s, Szukania[1], &wiersze);
    EXPECT_EQ(wiersze, 1);
    EXPECT_TRUE(Odmowy.isEmpty()) << Odmowy.join(u'\n').toStdString();
}

} // namespace
