#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "exchange/ImportParagonowNaDokument.h"
#include "framework/DmQORWDBase.h"
#include "lists/OknoWykLadWTle.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_IdentyfikatoryPosortowane.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"
#include "tests/lists/OknoTestowe.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The list window as the engine registers it, reduced to what a nested list shows: the pointed documents it
// was opened for and its mode; it takes the first of them when it chooses one.
class TOknoZagniezdzone : public TOknoWykLadWTle
{
public:
    explicit TOknoZagniezdzone(TQORWykLadWTle_Abstrakcyjny& lista) : FLista(lista) {}
    void WczytajUstawienia() override {}
    void ZapiszUstawienia() override {}
    // Shows nothing and returns at once, so the action under test runs through without a user.
    // What the list was opened with is copied to the static fields first.
    int ShowModal() override
    {
        ++Otwarcia;
        // Holds only for documents lists, so a test using this window must not open a list of
        // another kind.
        auto& l = static_cast<TQORWykLadWTle_Dokumenty&>(FLista);
        const TQORWykLadWTle_IdentyfikatoryPosortowane* w = l.PodajFiltryStale().PodajDokumentyWskazane();
        // -1 tells a list opened without any set of pointed documents from one opened with an
        // empty set.
        Wskazane = w ? w->PodajLiczbe() : -1;
        Tryb = l.PodajDzialanieOkna().Tryb;
        if (Tryb == TQORWykLadWTle_DzialanieOkna::WyborJednego)
            l.UstawWybrany(-1, Wybierz);
        return Zatwierdzono;
    }
    // Static because the window is created by the registered factory inside the action, where a
    // test has no hold of the object. SetUp resets only this counter; the other fields keep their
    // last values until a window opens again.
    static inline int Otwarcia = 0;
    static inline int Wskazane = 0;
    static inline int Tryb = -1;
    static inline int Wybierz = -1;

private:
    TQORWykLadWTle_Abstrakcyjny& FLista;
};

class AkcjeDokumentow : public DokumentyTest
{
protected:
    void SetUp() override
    {
        DokumentyTest::SetUp();
        // A skip in the base SetUp does not end this one, so it has to be asked for before the
        // database is used.
        if (IsSkipped())
            return;
        TOknoZagniezdzone::Otwarcia = 0;
        TOknoWykLadWTle::ZarejestrujOkno(
            [](TQORWykLadWTle_Abstrakcyjny& l) { return std::make_unique<TOknoZagniezdzone>(l); });
        FPoprzedni =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                // Recorded as title|flags|text, the form that the expected messages are written
                // in.
                Komunikaty << tytul + u"|"_s + QString::number(flagi) + u"|"_s + tekst;
                return int(TxTools::idOK);
            });
        // Receipt 1 went onto invoice 10, receipt 2 onto nothing that can be read.
        Dok(1, 21);
        Dok(2, 21);
        Dok(10, 33);
        // The first part of the text is the invoice's id: activating the cell of receipt 1 leads
        // to document 10. The text for receipt 2 has no such parts.
        Wykonaj(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (1, 22, '10;2024-03-02;FV 10')"_s);
        Wykonaj(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (2, 22, 'bez numeru')"_s);
    }
    void TearDown() override
    {
        TOknoWykLadWTle::ZarejestrujOkno({});
        TxTools::UstawObslugeMsgBox(FPoprzedni);
        DokumentyTest::TearDown();
    }
    // The receipts list loaded as its window loads it, by date.
    static void Wczytaj(TQORWykLadWTle_Dokumenty& lista)
    {
        // The later date comes first. Dok dates its rows 2024-03-01 by default, which lies within
        // this range.
        lista.UstawZakresDat(TDateTime::EncodeDate(2024, 12, 31), TDateTime::EncodeDate(2024, 1, 1));
        TOknoTestowe okno{lista};
        okno.KolumnaSzczegolow = 11;
        okno.Wczytaj();
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(okno.Czekaj());
        // Receipts 1 and 2; invoice 10 is of another type. The helper therefore suits only lists
        // of exactly these two rows, and the test with two issues loads its lists itself.
        ASSERT_EQ(okno.Liczba, 2);
    }
    static int Wiersz(TQORWykLadWTle_Dokumenty& lista, int id)
    {
        // Rows are found by id so that the tests do not depend on the sort order.
        return lista.PodajNumerWiersza(true, -1, id);
    }
    static TQORWykLadWTle_DokFiltryStale Paragony()
    {
        TQORWykLadWTle_DokFiltryStale s;
        s.TypyDok.Dodaj(21);
        return s;
    }

    QStringList Komunikaty;

private:
    TxTools::TObslugaMsgBox FPoprzedni;
};

TRELVO_NA_OBU_SILNIKACH(AkcjeDokumentow);

TEST_P(AkcjeDokumentow, FakturaParagonu)
{
    auto lista = Lista(Paragony());
    Wczytaj(*lista);
    // Set to the opposite of the expected result, so that the check below proves that the action
    // wrote it.
    bool zamknij = true;
    // Receipt 1: its invoice alone, shown in a list of one row; the window's own action does not
    // run.
    EXPECT_TRUE(lista->WykonajAkcje(Wiersz(*lista, 1), 61, zamknij));
    EXPECT_FALSE(zamknij);
    EXPECT_EQ(TOknoZagniezdzone::Otwarcia, 1);
    EXPECT_EQ(TOknoZagniezdzone::Wskazane, 1);
    EXPECT_EQ(TOknoZagniezdzone::Tryb, TQORWykLadWTle_DzialanieOkna::Przegladanie);
    // A text that does not split, and a column that points nowhere, leave it to the window.
    EXPECT_FALSE(lista->WykonajAkcje(Wiersz(*lista, 2), 61, zamknij));
    EXPECT_FALSE(lista->WykonajAkcje(Wiersz(*lista, 1), 11, zamknij));
    EXPECT_EQ(TOknoZagniezdzone::Otwarcia, 1);

    // Choosing related documents, the one invoice is the choice at once.
    TQORWykLadWTle_DokFiltryStale s = Paragony();
    s.WyborDokPowiazanego = true;
    auto wybor = Lista(s);
    wybor->PodajDzialanieOkna().UstawWyborJednego(false);
    Wczytaj(*wybor);
    EXPECT_TRUE(wybor->WykonajAkcje(Wiersz(*wybor, 1), 61, zamknij));
    EXPECT_TRUE(zamknij);
    EXPECT_EQ(wybor->PodajWybranyId(), 10);
    // Still one opening, from the first part of the test: a single related document is taken
    // without a nested list.
    EXPECT_EQ(TOknoZagniezdzone::Otwarcia, 1);
    EXPECT_TRUE(Komunikaty.isEmpty());
}

TEST_P(AkcjeDokumentow, DwaWydaniaFaktury)
{
    // Invoice 20 takes in issues 21 and 22; the cell reads their count.
    Dok(20, 33);
    Dok(21, 5, u"NrDok='WZ 1'"_s);
    Dok(22, 5, u"NrDok='WZ 2'"_s);
    // Both the order and the settled document take the same number, giving the rows (20, 21, 21)
    // and (20, 22, 22).
    for (int wydanie : {21, 22})
        Wykonaj(
            u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (20, %1, %1)"_s.arg(wydanie));
    TQORWykLadWTle_DokFiltryStale s;
    s.UstawTypDok(0, Wykazy(), 33, false);
    // Column 51, read below, belongs to a related-document column, so without one the rest would
    // be meaningless.
    ASSERT_GE(s.PodajLiczbeKolumnDokPow(), 1);
    auto lista = Lista(s);
    lista->UstawZakresDat(TDateTime::EncodeDate(2024, 12, 31), TDateTime::EncodeDate(2024, 1, 1));
    TOknoTestowe okno{*lista};
    okno.KolumnaSzczegolow = 11;
    okno.Wczytaj();
    ASSERT_TRUE(okno.Czekaj());
    const int wiersz = Wiersz(*lista, 20);
    EXPECT_EQ(lista->PodajTekst(wiersz, 51), u"Dokumentów: 2"_s);
    bool zamknij = true;
    EXPECT_TRUE(lista->WykonajAkcje(wiersz, 51, zamknij));
    EXPECT_FALSE(zamknij);
    EXPECT_EQ(TOknoZagniezdzone::Wskazane, 2);
    EXPECT_EQ(TOknoZagniezdzone::Tryb, TQORWykLadWTle_DzialanieOkna::Przegladanie);

    // Choosing related documents, the nested list chooses one and the list closes with it.
    s.WyborDokPowiazanego = true;
    auto wybor = Lista(s);
    wybor->UstawZakresDat(TDateTime::EncodeDate(2024, 12, 31), TDateTime::EncodeDate(2024, 1, 1));
    wybor->PodajDzialanieOkna().UstawWyborJednego(false);
    TOknoTestowe oknoWyboru{*wybor};
    oknoWyboru.KolumnaSzczegolow = 11;
    oknoWyboru.Wczytaj();
    ASSERT_TRUE(oknoWyboru.Czekaj());
    TOknoZagniezdzone::Wybierz = 22;
    EXPECT_TRUE(wybor->WykonajAkcje(Wiersz(*wybor, 20), 51, zamknij));
    EXPECT_TRUE(zamknij);
    EXPECT_EQ(TOknoZagniezdzone::Tryb, TQORWykLadWTle_DzialanieOkna::WyborJednego);
    EXPECT_EQ(wybor->PodajWybranyId(), 22);
}

TEST_P(AkcjeDokumentow, BezPrawaDoTypu)
{
    Wykonaj(u"delete from Uprawnienie"_s);
    // The list gets its own connection and lookup module, made after the rights are deleted,
    // instead of those of the fixture. The order of declaration matters: each object receives a
    // raw pointer to the one before it, and destruction in reverse releases the user first.
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    TQORWykLadWTle_DokFiltryStale s = Paragony();
    s.WyborDokPowiazanego = true;
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), s);
    lista->PodajDzialanieOkna().UstawWyborJednego(false);
    Wczytaj(*lista);
    bool zamknij = true;
    // A refusal still counts as handled, so the window does not go on to its own action. Nothing
    // is chosen and the list stays open.
    EXPECT_TRUE(lista->WykonajAkcje(Wiersz(*lista, 1), 61, zamknij));
    EXPECT_FALSE(zamknij);
    EXPECT_EQ(lista->PodajWybranyId(), -1);
    EXPECT_EQ(Komunikaty,
              QStringList{u"Brak uprawnień|48|Brak uprawnień do podglądu wybranego dokumentu powiązanego"_s});
}

TEST_P(AkcjeDokumentow, ParagonyDlaFakturyITrybWyboru)
{
    // A receipts list for an invoice refuses a selection of shop replicas alone without asking the import.
    int wywolania = 0;
    // The replacement counts its calls in a local variable, so the previous one has to be put back
    // before the test ends.
    const TOknoImportuParagonu poprzednie =
        UstawOknoImportuParagonu([&](TQORImportParagonu&, int, int, bool) {
            ++wywolania;
            return true;
        });
    auto faktura = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy());
    TQORWykLadWTle_DokFiltryStale s = Paragony();
    // The filters hold a pointer to the invoice, which is declared before the list and so outlives
    // it.
    s.KontekstDokumentow.Ustaw(faktura.get(), nullptr);
    auto lista = Lista(s);
    // Marks document 5 of shop 3 directly, without loading any rows.
    lista->Zaznacz(3, 5, true);
    EXPECT_FALSE(lista->SprawdzZaznaczenie(nullptr));
    EXPECT_EQ(wywolania, 0);
    UstawOknoImportuParagonu(poprzednie);

    for (const auto& [zrodlo, tryb] : {std::pair{0, 0}, {1, 1}, {2, 2}}) {
        // Each source gets a new list, since the filters are handed over when the list is created.
        TQORWykLadWTle_DokFiltryStale z = Paragony();
        z.ZrodloDokumentow = zrodlo;
        EXPECT_EQ(Lista(z)->PodajTrybWyboru(), tryb);
    }
}
} // namespace
