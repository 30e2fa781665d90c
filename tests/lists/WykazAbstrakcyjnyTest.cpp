/*
 * Checks the parts of a list that need no background load: the formatting and field helpers, the
 * captions, the filters, the questions about a single row and the page list. The page list is
 * filled by hand: Strona builds a sorted page, and DodajStrone takes it over together with the
 * window's cursor, top row and row count, which it changes through references. Each page carries
 * the number of its request, and a page with a newer number throws away the rows of the older one.
 * Tests that make a second list first free the old one and drop its table.
 */
#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_ListaStron.h"
#include "lists/QORWykLadWTle_Podsumowania_Abstrakcyjne.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
// Column flags: shown 0x08, technical 0x10.
class TWykazBezFiltrow : public TWykazTestowy
{
public:
    using TWykazTestowy::TWykazTestowy;
    enum { KolTechniczna = 7 };

    // None of the three columns has a flag beyond shown and technical, so nothing here asks for a
    // filter.
    void DefiniujKolumny(TQORWykLadWTle_Ustawienia& u) override
    {
        u.DodajKolumne(QStringLiteral("Id"), KolId, QStringLiteral("Id"), 90, 1, 0x08);
        u.DodajKolumne(QStringLiteral("Nazwa"), KolNazwa, QStringLiteral("Nazwa"), 200, 0, 0x08);
        u.DodajKolumne(QStringLiteral("T"), KolTechniczna, QStringLiteral("T"), 10, 0, 0x08 | 0x10);
        u.UstawSortowanieDomyslne(KolId);
    }
    QString PodajTekstKomorki(int kolumna, int wiersz, int k, int id, TQORWykLadWTle_DaneWiersza* d) override
    {
        // Counts how often the list really asks for a cell's text, which shows the cases it
        // answers by itself.
        ++Pytania;
        return TWykazTestowy::PodajTekstKomorki(kolumna, wiersz, k, id, d);
    }
    // Even ids are deleted records.
    bool CzyUsuniety(int, int, int id, TQORWykLadWTle_DaneWiersza*) override { return id % 2 == 0; }
    // Only records the id and reports success; the table and the answer of CzyUsuniety stay the
    // same.
    bool Usun(int, int id) override
    {
        Usuniete.push_back(id);
        return true;
    }
    bool Przywroc(int, int id) override
    {
        Przywrocone.push_back(id);
        return true;
    }

    int Pytania = 0;
    std::vector<int> Usuniete;
    std::vector<int> Przywrocone;
};

class WykazAbstrakcyjny : public BazaTest
{
protected:
    // Creates WykTest on every call, so a second list in one test needs the table dropped first.
    template <class T = TWykazTestowy> TDmQORWDBase::TModul<T> Lista(int ile = 0)
    {
        TWykazTestowy::UtworzTabele(Baza(), ile, false);
        return TDmQORWDBase::Utworz<T>(&Baza(), false);
    }
};

TEST(WykazAbstrakcyjnyOperacje, NumerSklepowyIKolumnaSortowania)
{
    // A key of -1 means no shop and gives the bare number, while 0 is a shop like any other and
    // gives 0/7. A number of -1 gives an empty text whatever the key.
    struct {
        int Klucz, Numer;
        const char* Tekst;
    } const przypadki[] = {{-1, 7, "7"}, {2, 7, "2/7"}, {0, 7, "0/7"}, {12, 345, "12/345"},
                           {5, -1, ""},  {-1, -1, ""}};
    for (const auto& p : przypadki)
        EXPECT_EQ(TQORWykLadWTle_Abstrakcyjny::FormatujNumerSklepowy(p.Klucz, p.Numer),
                  QString::fromLatin1(p.Tekst))
            << p.Klucz << "/" << p.Numer;
    // The counter is raised by each call, which keeps the KolSort names distinct within one
    // statement.
    int n = 0;
    EXPECT_EQ(TQORWykLadWTle_Abstrakcyjny::DodajKolumneSortowania(n, QStringLiteral("D.Nr")),
              QStringLiteral(", D.Nr as KolSort0"));
    EXPECT_EQ(TQORWykLadWTle_Abstrakcyjny::DodajKolumneSortowania(n, QStringLiteral("D.Data")),
              QStringLiteral(", D.Data as KolSort1"));
    EXPECT_EQ(n, 2);
}

TEST_P(WykazAbstrakcyjny, PolaOdczytaneZDomyslnymi)
{
    auto q = Otworz(QStringLiteral("select 12.346 as K, null as N, 5 as I"));
    using L = TQORWykLadWTle_Abstrakcyjny;
    // Amounts are rounded to two places, 12.346 to 12.35. A null value and an absent field are
    // both read as 0.
    EXPECT_DOUBLE_EQ(L::PodajKwotePola(q->FindField(QStringLiteral("K"))), 12.35);
    EXPECT_DOUBLE_EQ(L::PodajKwotePola(q->FindField(QStringLiteral("N"))), 0.0);
    EXPECT_DOUBLE_EQ(L::PodajKwotePola(nullptr), 0.0);
    EXPECT_EQ(L::PodajLiczbePola(q->FindField(QStringLiteral("I"))), 5);
    // For whole numbers the default is -1 unless the caller gives another, and it covers null as
    // well as an absent field.
    EXPECT_EQ(L::PodajLiczbePola(q->FindField(QStringLiteral("N"))), -1);
    EXPECT_EQ(L::PodajLiczbePola(nullptr, 3), 3);
    EXPECT_EQ(L::PodajTekstPola(nullptr), QString());
}

TEST_P(WykazAbstrakcyjny, PodpisyAkcjiISkrotyBazy)
{
    auto lista = Lista();
    using TOpis = bool (TQORWykLadWTle_Abstrakcyjny::*)(QString&, bool, bool&);
    // Pointers to members let one loop check the five captions, which share a signature: Z is the
    // text with the & that marks the access key, Bez the text without it.
    struct {
        TOpis Opis;
        const char* Z;
        const char* Bez;
    } const przypadki[] = {
        {&TQORWykLadWTle_Abstrakcyjny::PodajOpisSzczegolow, "&Szczegóły", "Szczegóły"},
        {&TQORWykLadWTle_Abstrakcyjny::PodajOpisDodaj, "&Dodaj", "Dodaj"},
        {&TQORWykLadWTle_Abstrakcyjny::PodajOpisKlonuj, "Klo&nuj", "Klonuj"},
        {&TQORWykLadWTle_Abstrakcyjny::PodajOpisUsun, "&Usuń", "Usuń"},
        {&TQORWykLadWTle_Abstrakcyjny::PodajOpisPrzywroc, "&Przywróć", "Przywróć"},
    };
    for (const auto& p : przypadki)
        for (bool z : {true, false}) {
            // Both values start out wrong on purpose, so the checks show that the method sets the
            // caption and switches the action off even though it returns false.
            QString opis = QStringLiteral("x");
            bool aktywny = true;
            EXPECT_FALSE(((*lista).*p.Opis)(opis, z, aktywny));
            EXPECT_FALSE(aktywny);
            EXPECT_EQ(opis, QString::fromUtf8(z ? p.Z : p.Bez));
        }
    QString opis = QStringLiteral("Drzewo");
    bool aktywny = true;
    EXPECT_FALSE(lista->CzyMaDrzewko());
    // Without a tree the action is switched off, but the caption passed in stays, unlike with the
    // methods above.
    EXPECT_FALSE(lista->PodajOpisSzczegolowDrzewka(opis, false, aktywny));
    EXPECT_FALSE(aktywny);
    EXPECT_EQ(opis, QStringLiteral("Drzewo"));
    EXPECT_FALSE(lista->PokazSzczegolyDrzewka(1));
    EXPECT_EQ(lista->PodajTrybWyboru(), 0);

    // The F2 put in here is gone afterwards, so the method replaces the list of shortcuts and does
    // not add to it.
    QStringList skroty{QStringLiteral("F2")};
    lista->PodajSkroty(skroty);
    EXPECT_EQ(skroty.join(QLatin1Char(' ')),
              QStringLiteral("F5 F6 F9 F10 F11 Ctrl+F1 Ctrl+F2 Ctrl+F3 Ctrl+F4 Ctrl+F5 Ctrl+F6 Ctrl+F7 "
                             "Ctrl+F9 Ctrl+F10 Ctrl+F11 Ctrl+F12"));
    EXPECT_EQ(lista->PodajKluczRejestru(), QStringLiteral("WykLadWTle/Test"));
}

TEST_P(WykazAbstrakcyjny, FiltrowNieMaBezOznaczonychKolumnINieOferowanegoRodzaju)
{
    auto bez = Lista<TWykazBezFiltrow>();
    EXPECT_FALSE(bez->CzyMaFiltry());
    EXPECT_EQ(bez->PodajUstawienia().PodajFiltry().PodajLiczbe(), 0);
    EXPECT_EQ(bez->PodajFiltr(9999, true), nullptr);
    bez.reset();
    Baza().ExecSQL(QStringLiteral("drop table WykTest"));

    auto lista = Lista();
    EXPECT_TRUE(lista->CzyMaFiltry());
    const int aktywne = lista->PodajUstawienia().PodajFiltry().PodajLiczbe();
    // Asking for a kind the list does not offer gives nullptr with either flag and must not leave
    // a new filter behind, hence the comparison with the count taken before.
    EXPECT_EQ(lista->PodajFiltr(9876, true), nullptr);
    EXPECT_EQ(lista->PodajFiltr(9876, false), nullptr);
    EXPECT_EQ(lista->PodajUstawienia().PodajFiltry().PodajLiczbe(), aktywne);
}

// Rows of the page list without a load: what the window asks of one row.
TEST_P(WykazAbstrakcyjny, PytaniaOWierszTechnicznaKolumnaIUsuwaniePrzywracanie)
{
    auto lista = Lista<TWykazBezFiltrow>();
    auto strona = std::make_unique<TQORWykLadWTle_StronaIndeksu>(lista.get(), 0, 10);
    // With ids 1 to 4 in rows 0 to 3, rows 0 and 2 are active and rows 1 and 3 are deleted.
    for (int id = 1; id <= 4; ++id)
        strona->Dodaj(-1, id);
    strona->Sortuj();
    int biezacy = 0, gorny = 0, liczba = 0;
    // The page list takes ownership of the page, so strona is empty after this call.
    lista->PodajListeStron().DodajStrone(std::move(strona), biezacy, gorny, liczba, 20);
    ASSERT_EQ(liczba, 4);
    // A technical column and a row past the end both give an empty text without a call to
    // PodajTekstKomorki; the counter first moves for an ordinary cell.
    EXPECT_EQ(lista->PodajTekst(0, TWykazBezFiltrow::KolTechniczna), QString());
    EXPECT_EQ(lista->Pytania, 0);
    EXPECT_EQ(lista->PodajTekst(9, TWykazTestowy::KolId), QString());
    EXPECT_EQ(lista->Pytania, 0);
    lista->PodajTekst(0, TWykazTestowy::KolId);
    EXPECT_EQ(lista->Pytania, 1);

    // Row 0 holds id 1 (active), row 1 id 2 (deleted).
    EXPECT_FALSE(lista->PrzywrocWiersz(0));
    EXPECT_FALSE(lista->UsunWiersz(1));
    EXPECT_TRUE(lista->Usuniete.empty());
    EXPECT_TRUE(lista->Przywrocone.empty());
    EXPECT_TRUE(lista->UsunWiersz(0));
    EXPECT_TRUE(lista->PrzywrocWiersz(1));
    EXPECT_EQ(lista->Usuniete, std::vector<int>{1});
    EXPECT_EQ(lista->Przywrocone, std::vector<int>{2});
    EXPECT_FALSE(lista->UsunWiersz(9));
    // A row past the end is neither deleted nor active, so the two answers are not opposites and
    // one cannot be derived from the other.
    EXPECT_FALSE(lista->CzyWierszUsuniety(9));
    EXPECT_FALSE(lista->CzyWierszAktywny(9));
    EXPECT_TRUE(lista->CzyWierszAktywny(2));
    EXPECT_TRUE(lista->CzyWierszUsuniety(3));
}

// Installing summaries, even none, asks the window to lay out its summary row again.
TEST_P(WykazAbstrakcyjny, PrzyjeciePodsumowanZglaszaZmianeWierszaPodsumowan)
{
    auto lista = Lista();
    int biezacy = 0, gorny = 0, liczba = 0;
    bool odswiez = false, zmiana = false;
    lista->Synchronizuj(biezacy, gorny, liczba, odswiez, zmiana, 20);
    // The first call may still report a change from the start, so the check is made after a second
    // one, when nothing has happened in between.
    lista->Synchronizuj(biezacy, gorny, liczba, odswiez, zmiana, 20);
    EXPECT_FALSE(zmiana);
    lista->PrzyjmijPodsumowania(nullptr);
    lista->Synchronizuj(biezacy, gorny, liczba, odswiez, zmiana, 20);
    EXPECT_TRUE(zmiana);
    // The change is reported although there is nothing to show: the row of summaries is not
    // displayed and its texts are empty.
    EXPECT_FALSE(lista->CzyPodsumowaniaPokazane());
    EXPECT_EQ(lista->PodajTekstPodsumowania(TWykazTestowy::KolKwota), QString());
}

// --- the page list, fed by hand as the poll feeds it

std::unique_ptr<TQORWykLadWTle_StronaIndeksu> Strona(TQORWykLadWTle_Abstrakcyjny& lista, int numer, int od,
                                                     int ile, int pojemnosc = 50)
{
    // Strona(lista, 0, 51, 50) gives ids 51 to 100, all with the first key -1. The number of rows
    // must not exceed pojemnosc, because a full page refuses more and the result of Dodaj is not
    // looked at here. Sorting comes last, after all the rows are in.
    auto s = std::make_unique<TQORWykLadWTle_StronaIndeksu>(&lista, numer, pojemnosc);
    for (int id = od; id < od + ile; ++id)
        s->Dodaj(-1, id);
    s->Sortuj();
    return s;
}

// The window's side of the page list: the first three are passed by reference and may come back
// changed, while Widoczne, the number of rows that fit, is only read.
struct TPozycja {
    int Biezacy = 0, Gorny = 0, Liczba = 0, Widoczne = 20;
};

TEST_P(WykazAbstrakcyjny, StronyNowegoZleceniaIPustyIndeksCzyszczaListe)
{
    auto lista = Lista();
    TQORWykLadWTle_ListaStron& strony = lista->PodajListeStron();
    TPozycja p;
    strony.DodajStrone(Strona(*lista, 0, 1, 50), p.Biezacy, p.Gorny, p.Liczba, p.Widoczne);
    strony.DodajStrone(Strona(*lista, 0, 51, 50), p.Biezacy, p.Gorny, p.Liczba, p.Widoczne);
    // Two pages of the same request cause one preparation; the page of request 1 below causes the
    // second.
    EXPECT_EQ(lista->Przygotowania, 1);
    EXPECT_EQ(strony.PodajLiczbeWierszy(0), 100);
    strony.DodajStrone(Strona(*lista, 1, 200, 10), p.Biezacy, p.Gorny, p.Liczba, p.Widoczne);
    EXPECT_EQ(lista->Przygotowania, 2);
    // A count is given only for the request the pages belong to, so the number 0 now yields 0
    // although 100 rows had been read under it.
    EXPECT_EQ(strony.PodajLiczbeWierszy(0), 0);
    EXPECT_EQ(strony.PodajLiczbeWierszy(1), 10);
    EXPECT_EQ(p.Liczba, 10);
    // The page starts at id 200, so 205 is row 5. With the old request number the same pair is not
    // found.
    EXPECT_EQ(strony.PodajNumerWiersza(-1, 205, 1), 5);
    EXPECT_EQ(strony.PodajNumerWiersza(-1, 205, 0), -1);

    // A request whose index is empty: its end clears the pages; marks left in no page go, fixed ones stay.
    TMacSetOfCoords zaznaczone(200), stale(200);
    zaznaczone.Add(-1, 205);
    zaznaczone.Add(-1, 206);
    stale.Add(-1, 206);
    // Request 2 ends without having delivered a page, so the rows of request 1 are still there
    // until this call. The mark on 205 goes with them, and 206 stays because it is in the fixed
    // set.
    strony.ZakonczIndeks(2, &zaznaczone, &stale);
    EXPECT_EQ(strony.PodajLiczbeWierszy(1), 0);
    EXPECT_EQ(strony.PodajLiczbeWierszy(2), 0);
    EXPECT_TRUE(strony.CzyPozaLista(0));
    int k = 0, id = 0;
    EXPECT_FALSE(strony.PodajKlucze(0, k, id));
    // On failure the id is set to -1, not left at the 0 it had before.
    EXPECT_EQ(id, -1);
    EXPECT_FALSE(zaznaczone.Contains(-1, 205));
    EXPECT_TRUE(zaznaczone.Contains(-1, 206));
}

TEST_P(WykazAbstrakcyjny, WidocznychWierszyOdJednegoDo500)
{
    auto lista = Lista();
    TQORWykLadWTle_ListaStron& strony = lista->PodajListeStron();
    TPozycja p;
    for (int i = 0; i < 20; ++i)
        strony.DodajStrone(Strona(*lista, 0, 1 + 50 * i, 50), p.Biezacy, p.Gorny, p.Liczba, p.Widoczne);
    ASSERT_EQ(p.Liczba, 1000);
    // The number of visible rows is brought into the range 1 to 500. With 0 it becomes 1, so the
    // top has to be the cursor's row 10. With 800 it becomes 500, and the top can be at most 1000
    // - 500 = 500, which still shows row 950.
    struct {
        int Widoczne, Biezacy, Gorny, OczekiwanyGorny;
    } const przypadki[] = {{0, 10, 0, 10}, {1, 10, 0, 10}, {800, 950, 900, 500}, {500, 950, 900, 500}};
    for (const auto& c : przypadki) {
        TQORWykLadWTle_IdentyfikatoryDoWyszukania doWyszukania;
        // Copies for each case, since the call changes them and the cases share one list.
        int biezacy = c.Biezacy, gorny = c.Gorny, liczba = 0;
        strony.UstawDoWyszukania(doWyszukania, biezacy, gorny, liczba, c.Widoczne);
        EXPECT_EQ(gorny, c.OczekiwanyGorny) << c.Widoczne;
        EXPECT_EQ(biezacy, c.Biezacy) << c.Widoczne;
    }
}

TEST_P(WykazAbstrakcyjny, BrakujaceSzczegolyPrzesuwajaKursorIPrzenumerowujaStrony)
{
    auto lista = Lista();
    TQORWykLadWTle_ListaStron& strony = lista->PodajListeStron();
    TPozycja p;
    strony.DodajStrone(Strona(*lista, 0, 1, 50), p.Biezacy, p.Gorny, p.Liczba, p.Widoczne);
    strony.DodajStrone(Strona(*lista, 0, 51, 50), p.Biezacy, p.Gorny, p.Liczba, p.Widoczne);
    p.Biezacy = 10;
    p.Gorny = 5;
    TQORWykLadWTle_StronaIndeksu robocza(lista.get(), 0, 50);
    // Hands out the first page that still needs details by filling the working copy; the details
    // are prepared there and given back with PrzejmijSzczegoly.
    ASSERT_TRUE(strony.PodajStroneDoSzczegolow(robocza));
    ASSERT_EQ(robocza.PodajIdentyfikator(0), 1);
    robocza.UtworzDaneWierszy();
    unsigned char znalezione[TQORWykLadWTle_StronaIndeksu::NajwiekszaPojemnosc] = {};
    // Positions 3 and 4, ids 4 and 5, are reported as having no details.
    for (int i = 0; i < 50; ++i)
        znalezione[i] = i == 3 || i == 4 ? 0 : 1;
    strony.PrzejmijSzczegoly(robocza, znalezione);
    bool zmiana = false;
    // The removal is a step of its own because it needs the window's position. Both rows lay above
    // the top, so the cursor goes from 10 to 8 and the top from 5 to 3.
    strony.WykonajUsuniecia(p.Biezacy, p.Gorny, p.Liczba, zmiana, p.Widoczne);
    EXPECT_TRUE(zmiana);
    EXPECT_EQ(p.Liczba, 98);
    EXPECT_EQ(p.Biezacy, 8);
    EXPECT_EQ(p.Gorny, 3);
    // The second page starts 2 rows earlier than before, so id 51 moves from row 50 to row 48.
    EXPECT_EQ(strony.PodajNumerWiersza(-1, 51, 0), 48);
    EXPECT_EQ(strony.PodajNumerWiersza(-1, 4, 0), -1);
    int k = 0, id = 0;
    ASSERT_TRUE(strony.PodajKlucze(3, k, id));
    EXPECT_EQ(id, 6);
}

// The row to find again arrives in the second page: it becomes current at its distance from the top unless
// the user has moved meanwhile; with too few rows below it, reserve rows keep it there.
TEST_P(WykazAbstrakcyjny, WierszDoOdnalezieniaWrocaNaSwojeMiejsce)
{
    struct {
        int Ruch;     // where the user put the cursor after the first page, -1: not moved
        int Ile;      // rows of the second page
        int Biezacy, Gorny, Liczba;
    } const przypadki[] = {{-1, 50, 59, 54, 100}, {3, 50, 3, 0, 100}, {-1, 12, 59, 54, 74}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.Ruch << " " << c.Ile);
        auto lista = Lista();
        TQORWykLadWTle_ListaStron& strony = lista->PodajListeStron();
        // The 5 is the distance that row 60 is to have from the top of the window.
        lista->PodajDoWyszukania().Dodaj(-1, 60, 5);
        TPozycja p;
        strony.DodajStrone(Strona(*lista, 0, 1, 50), p.Biezacy, p.Gorny, p.Liczba, p.Widoczne);
        EXPECT_EQ(p.Biezacy, 0);
        if (c.Ruch >= 0)
            p.Biezacy = c.Ruch;
        auto druga = Strona(*lista, 0, 51, c.Ile);
        // Position 9 of the page is id 60, which is row 50 + 9 = 59 of the list, and the top
        // becomes 59 - 5 = 54.
        druga->UstawPozycjeCelu(9);
        strony.DodajStrone(std::move(druga), p.Biezacy, p.Gorny, p.Liczba, p.Widoczne);
        EXPECT_EQ(p.Biezacy, c.Biezacy);
        EXPECT_EQ(p.Gorny, c.Gorny);
        // With 12 rows in the second page there are 62 in all, but a window of 20 rows from row 54
        // reaches to 74, so 12 reserve rows are counted in. With 50 rows the list has 100 and
        // needs none.
        EXPECT_EQ(p.Liczba, c.Liczba);
        // The search is over either way, whether the row was made current or the user's own move
        // won.
        EXPECT_FALSE(lista->PodajDoWyszukania().CzyNiepusta());
        if (c.Ile < 50) {
            // The rows below arrive and take the reserve's place; the found row stays where it is.
            strony.DodajStrone(Strona(*lista, 0, 51 + c.Ile, 50), p.Biezacy, p.Gorny, p.Liczba, p.Widoczne);
            EXPECT_EQ(p.Biezacy, 59);
            EXPECT_EQ(p.Gorny, 54);
            // The count is of real rows again, 112; had the reserve been kept as well it would be
            // 124.
            EXPECT_EQ(p.Liczba, 50 + c.Ile + 50);
        }
        lista.reset();
        Baza().ExecSQL(QStringLiteral("drop table WykTest"));
    }
}

TRELVO_NA_OBU_SILNIKACH(WykazAbstrakcyjny);
} // namespace
