// Every filter, sort and column search a list offers, run on the crawl's seeded database on both engines:
// every list the program registers (document lists of each seeded type among them) and the background lists
// with their text and range filters. Each field a list offers gets a text search, a number search and a
// range; each column it sorts by is sorted both ways. No statement may be refused. And each filter changes
// what the list shows, wherever its rows come from (its own statement, the goods buffer, the background
// index): a text no row holds shows no row, a stored row's own value shows that row, a number no row reaches
// shows none.

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaBankow.h"
#include "customers/DmQORZgoda.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "documents/DmQORListaDokumentow.h"
#include "framework/DmQORListaElementow.h"
#include "framework/RodzajeOkien.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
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
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <iostream>
#include <optional>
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

// A text no stored row holds: Polish letters, quotes, the pattern's wildcards and a statement's fragment.
const QString TekstNiczyj = u"żółć'\"%_; drop table Towar; --"_s;
// Above every stored number: amounts and ids keep below it.
constexpr double PonadWszystko = 99999999999.0;

// The part of a row's value that its text search must find on either engine whatever form each gives the
// value's text (a date's time, an amount's decimals): its first run of letters and digits.
QString PierwszeSlowo(const QString& tekst)
{
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    while (i < t.size() && !t.at(i).isLetterOrNumber())
        ++i;
    qsizetype k = i;
    while (k < t.size() && t.at(k).isLetterOrNumber())
        ++k;
    return t.mid(i, k - i);
}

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
        const int bankId = bank->Zapisz();
        // The seed's article groups a goods item that holds a value in each column the article's row takes
        // from its goods.
        auto artykuly = Otworz(u"select min(ArtId) as ArtId from Artykul"_s);
        auto towary = Otworz(u"select min(TowId) as TowId from Towar"_s);
        auto kategorie = Otworz(u"select min(KatId) as KatId from Kategoria"_s);
        auto asortymenty = Otworz(u"select min(AsId) as AsId from Asort"_s);
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
        towar->Wczytaj(towary->FieldByName(u"TowId"_s).GetAsInteger());
        towar->UstawArtId(artykuly->FieldByName(u"ArtId"_s).GetAsInteger());
        towar->UstawSkrot(u"Skrót źdźbła"_s);
        towar->UstawIndeks1(u"Żółty1"_s);
        towar->UstawIndeks2(u"Ćma2"_s);
        for (int nr = 1; nr <= 4; ++nr)
            towar->UstawOpis(nr, u"Łąka%1 opis"_s.arg(nr));
        towar->UstawCKU(u"CKU777"_s);
        towar->UstawKodCN(u"22029100"_s);
        towar->UstawKatId(kategorie->FieldByName(u"KatId"_s).GetAsInteger());
        towar->UstawAsId(asortymenty->FieldByName(u"AsId"_s).GetAsInteger());
        towar->UstawProducenta(ZasiewCrawl::StalyKlient(Baza()));
        towar->Zapisz();
        // A record of each kind whose list the seed leaves empty, and a second article, so that each list's
        // filters have rows to keep and rows to drop and its sorts two rows to order.
        using BudowyModulow::Zapisz;
        const std::function<void()> rekordy[] = {
            [&] { Zapisz<TDmQORArtykul>(*Wykazy, [](TDmQORArtykul& r) { r.UstawNazwe(u"Ananas"_s); }); },
            [&] {
                Zapisz<TDmQORKodWazony>(*Wykazy, [](TDmQORKodWazony& r) {
                    r.UstawPrefix(25);
                    r.UstawNazwe(u"Waga przy ladzie"_s);
                });
            },
            [&] {
                Zapisz<TDmQORParametr>(*Wykazy, [](TDmQORParametr& r) {
                    r.UstawNazwe(u"Kolor"_s);
                    r.DodajWartosc(u"Zielony"_s);
                });
            },
            [&] {
                auto waluty = Otworz(u"select min(WalId) as WalId from Waluta"_s);
                const int waluta = waluty->FieldByName(u"WalId"_s).GetAsInteger();
                Zapisz<TDmQORKontoBankowe>(*Wykazy, [waluta, bankId](TDmQORKontoBankowe& r) {
                    r.UstawNazwe(u"Rachunek firmy"_s);
                    r.UstawNumer(u"27114020040000300201355387"_s);
                    r.UstawWalId(waluta);
                    r.UstawBankId(bankId);
                });
            },
            [&] {
                Zapisz<TDmQORKthParam>(*Wykazy, [](TDmQORKthParam& r) {
                    r.UstawNazwe(u"Rodzaj sklepu"_s);
                    r.DodajWartosc(u"Osiedlowy"_s);
                });
            },
            [&] { Zapisz<TDmQORZgoda>(*Wykazy, [](TDmQORZgoda& r) { r.UstawNazwe(u"Zgoda na ulotki"_s); }); },
            [&] {
                Zapisz<TDmQORFormaPlatnosciKASIX>(*Wykazy, [](TDmQORFormaPlatnosciKASIX& r) {
                    r.UstawNazwe(u"Karta płatnicza"_s);
                    r.UstawSerwisPlatniczy(u"Terminal"_s);
                });
            },
        };
        for (const auto& dodaj : rekordy)
            try {
                dodaj();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "a record was refused: " << e.what();
            }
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

    // The list loaded with one filter on one field alone; `poWczytaniu` reads what it shows.
    void FiltrujPole(TDmQORListaElementow& lista, const QString& opis, const QString& pole,
                     const TSzukanie& s, int* wiersze = nullptr, const QString& tekst = u"1020"_s,
                     const std::function<void()>& poWczytaniu = {})
    {
        TQORFiltrKontekstowy zrodlo(s.Rodzaj);
        zrodlo.PolaTekstowe.Kopiuj(*lista.PolaTekstowe);
        zrodlo.PolaLiczbowe.Kopiuj(*lista.PolaLiczbowe);
        zrodlo.PolaTekstowe.WyczyscWybrane();
        zrodlo.PolaLiczbowe.WyczyscWybrane();
        (s.Rodzaj == 0 ? zrodlo.PolaTekstowe : zrodlo.PolaLiczbowe).WybierzTakiePole(pole, true);
        zrodlo.FiltrowanieTekstu.SetSekwencja(tekst);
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
            if (poWczytaniu)
                poWczytaniu();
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

    // The keys of the rows the list shows, in their order.
    static std::vector<std::pair<int, int>> Klucze(TDmQORListaElementow& lista)
    {
        std::vector<std::pair<int, int>> klucze;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            int pierwszy = -1, id = -1;
            lista.PodajKlucz(pierwszy, id);
            klucze.emplace_back(pierwszy, id);
        }
        return klucze;
    }

    // What a filter on one field showed, against what it must show: `wiersz` among the rows, or no row
    // when `wiersz` is empty.
    void Ocen(const QString& co, const std::vector<std::pair<int, int>>& pokazane,
              const std::optional<std::pair<int, int>>& wiersz, int wszystkich)
    {
        ++Ocenione;
        if (!wiersz && !pokazane.empty())
            Niedzialajace
                << co + u": shows %1 of %2 rows, none holds it"_s.arg(pokazane.size()).arg(wszystkich);
        else if (wiersz && std::find(pokazane.begin(), pokazane.end(), *wiersz) == pokazane.end())
            Niedzialajace << co + u": the row (%1, %2) that holds it is not among the %3 shown of %4"_s
                                      .arg(wiersz->first)
                                      .arg(wiersz->second)
                                      .arg(pokazane.size())
                                      .arg(wszystkich);
    }

    // The row whose value of the field a search must find, and the text or number it is searched by.
    struct TWlasna {
        std::pair<int, int> Wiersz;
        QString Tekst;
        double Liczba = 0;
    };
    static std::optional<TWlasna> WlasnaWartosc(const std::vector<std::pair<int, int>>& klucze,
                                                const std::vector<QVariant>& wartosci, bool tekst)
    {
        for (size_t i = 0; i < wartosci.size() && i < klucze.size(); ++i) {
            const QVariant& v = wartosci[i];
            if (TMField::CzyNull(v))
                continue;
            // Searched in capitals: letter case, the Polish letters' too, never hides a row.
            TWlasna w{klucze[i], PierwszeSlowo(TMField::NaTekst(v)).toUpper(),
                      TMField::NaZmiennoprzecinkowa(v)};
            if (!tekst || !w.Tekst.isEmpty())
                return w;
        }
        return std::nullopt;
    }

    // Every field the list offers, filtered by a text no row holds, by a stored row's own value and by a
    // number no row reaches; and every column it sorts by that holds two values, sorted both ways.
    void SprawdzDzialanie(TDmQORListaElementow& lista, const QString& opis)
    {
        // The goods list with every column its window can show: each is a field its filter offers.
        if (auto* towary = dynamic_cast<TDmQORListaTowarow*>(&lista))
            towary->KolumnyWyniku = ~quint64(0);
        lista.UstawPoleSortowania(QString());
        TQORFiltrKontekstowy::WyczyscFiltry(lista.FiltryKontekstowe);
        std::vector<std::pair<int, int>> klucze;
        QHash<QString, std::vector<QVariant>> wartosci;
        Uruchom(opis + u" load"_s, [&] {
            lista.Wczytaj();
            klucze = Klucze(lista);
            const TMFields& pola = lista.Query->GetFields();
            for (int p = 0; p < pola.GetCount(); ++p)
                wartosci[pola.GetField(p)->GetName().toLower()];
            for (int i = 0; i < lista.PodajIlosc(); ++i) {
                lista.UstawPozycje(i);
                for (int p = 0; p < pola.GetCount(); ++p)
                    wartosci[pola.GetField(p)->GetName().toLower()].push_back(pola.GetField(p)->GetValue());
            }
        });
        const int wszystkich = int(klucze.size());
        for (const bool tekst : {true, false}) {
            const TQORPolaFiltrowane& pola = tekst ? *lista.PolaTekstowe : *lista.PolaLiczbowe;
            for (int i = 0; i < pola.GetIleDostepnych(); ++i) {
                const QString pole = pola.GetNazwa(i);
                const QString co = opis + u" "_s + pole;
                std::vector<std::pair<int, int>> pokazane;
                const auto czytaj = [&] { pokazane = Klucze(lista); };
                const TSzukanie niczyj{"", tekst ? 0 : 1, tekst ? 0 : 1, PonadWszystko, 0, 0};
                FiltrujPole(lista, opis, pole, niczyj, nullptr, TekstNiczyj, czytaj);
                Ocen(co + (tekst ? u" text no row holds"_s : u" > 99999999999"_s), pokazane, std::nullopt,
                     wszystkich);
                const auto kolumna = wartosci.constFind(pole.toLower());
                if (kolumna == wartosci.constEnd()) {
                    BezWartosci << co + u" (no column of its rows)"_s;
                    continue;
                }
                const std::optional<TWlasna> wlasna = WlasnaWartosc(klucze, *kolumna, tekst);
                if (!wlasna) {
                    BezWartosci << co + (klucze.empty() ? u" (the list shows no row)"_s
                                                        : u" (no row holds a value)"_s);
                    continue;
                }
                const TSzukanie swoja{"", tekst ? 0 : 1, tekst ? 0 : 5, wlasna->Liczba, 0, 0};
                pokazane.clear();
                FiltrujPole(lista, opis, pole, swoja, nullptr, wlasna->Tekst, czytaj);
                Ocen(co + (tekst ? u" text \"%1\""_s.arg(wlasna->Tekst)
                                 : u" = %1"_s.arg(wlasna->Liczba, 0, 'f', 4)),
                     pokazane, wlasna->Wiersz, wszystkich);
            }
        }
        for (auto it = wartosci.constBegin(); it != wartosci.constEnd(); ++it) {
            const TMField* pole = lista.Query->FindField(it.key());
            if (pole == nullptr || !lista.CzyPoleSortowania(pole->GetName()))
                continue;
            QSet<QString> rozne;
            for (const QVariant& v : *it)
                if (!TMField::CzyNull(v))
                    rozne.insert(TMField::NaTekst(v));
            if (rozne.size() < 2)
                continue;
            std::vector<std::pair<int, int>> porzadki[2];
            for (const bool rosnaco : {true, false}) {
                lista.UstawPoleSortowania(QString());
                lista.UstawPoleSortowania(pole->GetName());
                lista.UstawKierunekSortowania(rosnaco);
                Uruchom(opis + u" sorted by "_s + pole->GetName(), [&] {
                    lista.Wczytaj();
                    porzadki[rosnaco] = Klucze(lista);
                });
            }
            ++Ocenione;
            if (porzadki[0] == porzadki[1] && !porzadki[0].empty())
                Niedzialajace << opis + u" sorted by "_s + pole->GetName() +
                                     u": both directions show the rows in one order"_s;
        }
        lista.UstawPoleSortowania(QString());
        lista.UstawKierunekSortowania(true);
    }

    // A background list loaded as its window loads it: the whole index and the first row's details.
    bool WczytajWTle(TQORWykLadWTle_Abstrakcyjny& lista)
    {
        int biezacy = 0, gorny = 0, liczba = 0;
        const int widoczne = 20;
        lista.RozpocznijWczytywanie(biezacy, gorny, liczba, widoczne);
        TQORWykLadWTle_Ustawienia& u = lista.PodajUstawienia();
        QElapsedTimer zegar;
        zegar.start();
        while (zegar.elapsed() < 20000) {
            bool odswiez = false, podsumowania = false;
            lista.Synchronizuj(biezacy, gorny, liczba, odswiez, podsumowania, widoczne);
            lista.SprawdzWatki();
            if (lista.CzyIndeksKompletny()) {
                if (liczba == 0)
                    return true;
                for (int i = 0; i < u.PodajLiczbeKolumn(); ++i)
                    if (!u.PodajKolumne(i)->Techniczna &&
                        !lista.PodajTekst(0, u.PodajKolumne(i)->Id).isEmpty())
                        return true;
            }
            QThread::msleep(5);
        }
        return false;
    }

    // The keys of the rows a background list's index statement gives with the filters the list holds.
    std::vector<std::pair<int, int>> IndeksWTle(TQORWykLadWTle_Abstrakcyjny& lista, const QString& co)
    {
        std::vector<std::pair<int, int>> klucze;
        Uruchom(co, [&] {
            QString sql;
            lista.PodajSQLIndeksu(lista.PodajUstawienia(), nullptr, sql);
            const auto q = Otworz(sql);
            const TMField* drugi = lista.PodajPoleDrugiegoKlucza().isEmpty()
                                       ? nullptr
                                       : q->FindField(lista.PodajPoleDrugiegoKlucza());
            const TMField& id = q->FieldByName(lista.PodajPoleIdentyfikatora());
            for (; !q->GetEof(); q->Next())
                klucze.emplace_back(drugi == nullptr || drugi->GetIsNull() ? -1 : drugi->GetAsInteger(),
                                    id.GetAsInteger());
        });
        return klucze;
    }

    // Each text and range field a background list offers, filtered as the list's own are.
    void SprawdzDzialanieWTle(TQORWykLadWTle_Abstrakcyjny& lista, const QString& opis)
    {
        const std::vector<std::pair<int, int>> wszystkie = IndeksWTle(lista, opis + u" index"_s);
        std::optional<std::pair<int, int>> pierwszy;
        if (!wszystkie.empty()) {
            if (!WczytajWTle(lista)) {
                Niedzialajace << opis + u": the first row's details never came"_s;
                return;
            }
            int drugi = -1, id = -1;
            if (lista.PodajKlucze(0, drugi, id))
                pierwszy = std::pair{drugi, id};
        }
        const int wszystkich = int(wszystkie.size());
        TQORWykLadWTle_Ustawienia& u = lista.PodajUstawienia();
        const auto wlasnyTekst = [&](const QString& pole) {
            const TQORWykLadWTle_Kolumna* k = u.ZnajdzKolumne(pole);
            return pierwszy && k != nullptr ? lista.PodajTekst(0, k->Id) : QString();
        };
        TQORPolaFiltrowane tekstowe, zakresowe;
        lista.SpiszPolaFiltrowane(tekstowe, zakresowe);
        if (auto* filtr = static_cast<TQORWykLadWTle_FiltrKontekstowy*>(lista.PodajFiltr(9999, true)))
            for (int i = 0; i < tekstowe.GetIleDostepnych(); ++i) {
                const QString pole = tekstowe.GetNazwa(i);
                const QString co = opis + u" "_s + pole;
                filtr->PodajPola().WyczyscWybrane();
                filtr->PodajPola().WybierzTakiePole(pole, true);
                filtr->UstawTekst(0, TekstNiczyj, true);
                Ocen(co + u" text no row holds"_s, IndeksWTle(lista, co), std::nullopt, wszystkich);
                const QString slowo = PierwszeSlowo(wlasnyTekst(pole)).toUpper();
                if (slowo.isEmpty()) {
                    BezWartosci << co + (pierwszy ? u" (the first row shows no text)"_s
                                                  : u" (the list shows no row)"_s);
                } else {
                    filtr->UstawTekst(0, slowo, true);
                    Ocen(co + u" text \""_s + slowo + u"\""_s, IndeksWTle(lista, co), pierwszy, wszystkich);
                }
                filtr->UstawTekst(0, QString(), true);
            }
        if (auto* filtr = static_cast<TQORWykLadWTle_FiltrZakres*>(lista.PodajFiltr(9998, true)))
            for (int i = 0; i < zakresowe.GetIleDostepnych(); ++i) {
                const QString pole = zakresowe.GetNazwa(i);
                const QString co = opis + u" "_s + pole;
                filtr->PodajPola().WyczyscWybrane();
                filtr->PodajPola().WybierzTakiePole(pole, true);
                filtr->UstawZakres(true, false, PonadWszystko, 0);
                Ocen(co + u" from 99999999999"_s, IndeksWTle(lista, co), std::nullopt, wszystkich);
                const std::optional<double> wartosc = Liczba(wlasnyTekst(pole));
                if (!wartosc) {
                    BezWartosci << co + (pierwszy ? u" (the first row shows no number)"_s
                                                  : u" (the list shows no row)"_s);
                } else {
                    filtr->UstawZakres(true, true, *wartosc, *wartosc);
                    Ocen(co + u" = %1"_s.arg(*wartosc, 0, 'f', 4), IndeksWTle(lista, co), pierwszy,
                         wszystkich);
                }
                filtr->UstawZakres(false, false, 0, 0);
            }
    }

    // A number as a background list's cell shows it: grouped by spaces, with a decimal comma.
    static std::optional<double> Liczba(QString tekst)
    {
        tekst.remove(u' ').remove(QChar(0xa0)).replace(u',', u'.');
        bool ok = false;
        const double x = tekst.toDouble(&ok);
        return ok ? std::optional<double>(x) : std::nullopt;
    }

    // Every list the program registers, the document lists of each seeded type and the background lists.
    void KazdaLista(const std::function<void(TDmQORListaElementow&, const QString&)>& lista,
                    const std::function<void(TQORWykLadWTle_Abstrakcyjny&, const QString&)>& wTle)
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
            lista(*it->second.Lista(*Wykazy), nazwa);
        }
        for (const int typ : typy) {
            auto dokumenty = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, Wykazy.get());
            dokumenty->UstawTypDok(typ);
            lista(*dokumenty, u"TDmQORListaDokumentow type %1"_s.arg(typ));
        }
        for (const int zrodlo : {0, 1, 2})
            for (const int typ : typy) {
                TQORWykLadWTle_DokFiltryStale stale;
                stale.UstawTypDok(zrodlo, Wykazy.get(), typ, false);
                auto dokumenty = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(Wykazy.get(), stale);
                wTle(*dokumenty, u"TQORWykLadWTle_Dokumenty source %1 type %2"_s.arg(zrodlo).arg(typ));
            }
        auto wpisy = TDmQORWDBase::Utworz<TQORWykLadWTle_HarmWpisy>(Wykazy.get(), 0, -1);
        wTle(*wpisy, u"TQORWykLadWTle_HarmWpisy"_s);
    }

    QStringList Odmowy;
    QStringList Raport;
    int Uruchomione = 0;
    // Filters and sorts that left the list as it was, and fields whose rows give no value to search by.
    QStringList Niedzialajace;
    QStringList BezWartosci;
    int Ocenione = 0;
};

TRELVO_NA_OBU_SILNIKACH(FiltryList);

TEST_P(FiltryList, EveryFilterSortAndSearchEveryListOffersRuns)
{
    KazdaLista([this](TDmQORListaElementow& lista, const QString& opis) { Sprawdz(lista, opis); },
               [this](TQORWykLadWTle_Abstrakcyjny& lista, const QString& opis) { SprawdzWTle(lista, opis); });
    EXPECT_TRUE(Odmowy.isEmpty()) << Odmowy.size() << " of " << Uruchomione << " statements refused:\n"
                                  << Odmowy.join(u'\n').toStdString();
    if (qEnvironmentVariableIsSet("TRELVO_RAPORT_FILTROW"))
        std::cout << Raport.join(u'\n').toStdString() << "\n" << Uruchomione << " statements\n";
}

// Every filter of every list changes what it shows, on both engines: the registered lists (the article list
// and the goods list from the goods buffer among them), the document lists and the background lists.
TEST_P(FiltryList, EveryFilterEveryListOffersChangesWhatItShows)
{
    KazdaLista([this](TDmQORListaElementow& lista, const QString& opis) { SprawdzDzialanie(lista, opis); },
               [this](TQORWykLadWTle_Abstrakcyjny& lista, const QString& opis) {
                   SprawdzDzialanieWTle(lista, opis);
               });
    EXPECT_TRUE(Odmowy.isEmpty()) << Odmowy.size() << " statements refused:\n"
                                  << Odmowy.join(u'\n').toStdString();
    EXPECT_TRUE(Niedzialajace.isEmpty())
        << Niedzialajace.size() << " of " << Ocenione << " filters and sorts left the list as it was:\n"
        << Niedzialajace.join(u'\n').toStdString();
    if (qEnvironmentVariableIsSet("TRELVO_RAPORT_FILTROW"))
        std::cout << Ocenione << " filters and sorts judged; no value to search by:\n"
                  << BezWartosci.join(u'\n').toStdString() << "\n";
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
