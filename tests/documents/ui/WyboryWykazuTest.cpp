// The pickers behind a document list window's filter edits, offscreen on both engines: what a confirmed
// pick writes into the list and reloads, what a cancel leaves, and the shop choice's limit.

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "devices/DmQORListaKas.h"
#include "devices/RejestracjaUrzadzen.h"
#include "documents/QORZakresListyDokumentow.h"
#include "documents/ui/FmQORWykazDokumentowDowolnegoTypu.h"
#include "documents/ui/FmQorSkladniki.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/documents/ui/OknaDokumentowTest.h"
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The user in another module's list window: what the test tells him, with the list he is shown.
using TUzytkownik = std::function<int(TDmQORListaElementow& lista, TOknoWyboru& okno)>;

// Puts a scripted user in place of the contractor, bank account and device pickers. A click in the
// document list window opens the registered TOknoWyboru, which calls Uzytkownik with the list on
// offer; the result code decides what the window does with its filter. Message boxes are answered
// with OK and kept in Komunikaty.
class WyboryWykazu : public WykazOpcjiTest
{
protected:
    void SetUp() override
    {
        WykazOpcjiTest::SetUp();
        if (IsSkipped())
            return;
        // Uzytkownik is looked up when the picker asks, not when it is registered, so a test may
        // set a new answer before each click. The picker keeps a reference to the list, which
        // therefore has to outlive it.
        auto okno = [this](TDmQORListaElementow& lista, int) {
            return std::make_unique<TOknoWyboru>(
                [this, &lista](TOknoWyboru& o) { return Uzytkownik(lista, o); });
        };
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>(okno);
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontBankowych>(okno);
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKas>(okno);
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return int(TxTools::idOK);
        });
        // The one contractor the pickers can find by id 500; the shops added by Sklepy start at
        // 1001 and never meet it.
        Wstaw(u"Kontrahent"_s,
              {{u"KontrId"_s, 500}, {u"Nazwa"_s, u"Odbiorca"_s}, {u"Osoba"_s, 0}, {u"Odbiorca"_s, 1}});
    }
    void TearDown() override
    {
        // These registrations are static and their lambdas hold this fixture, so each is replaced
        // by an empty one before the fixture goes. Left in place, they would call into a destroyed
        // object from a later test.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontBankowych>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKas>({});
        TQORZakresListyDokumentow::UstawEdycje({});
        TxTools::UstawObslugeMsgBox({});
        WykazOpcjiTest::TearDown();
    }
    // Answers OK only when the id is among the rows the list really loads. An id the list filters
    // out turns into a cancel, so the test then fails on the filter it expected to change.
    static int Wybierz(TDmQORListaElementow& lista, int id)
    {
        lista.Wczytaj();
        return lista.ZnajdzElement(id, -1) ? int(TDmQORListaElementow::WynikOK)
                                           : int(TDmQORListaElementow::WynikAnuluj);
    }
    // Shops 1..n, every one active.
    void Sklepy(int ile)
    {
        for (int i = 1; i <= ile; ++i) {
            // The contractor and the shop get the same id, which ties them together: shop 3 is
            // contractor 1003 named "Sklep 3" with number 3.
            Wstaw(u"Kontrahent"_s,
                  {{u"KontrId"_s, 1000 + i}, {u"Nazwa"_s, u"Sklep %1"_s.arg(i)}, {u"Osoba"_s, 0}});
            Wstaw(u"Sklep"_s, {{u"SklepId"_s, 1000 + i}, {u"NrSklepu"_s, i}});
        }
    }
    // Marks the first `ile` rows of the shown list, with its activity filter set to `aktywnosc`.
    TUzytkownik Zaznacz(int ile, int aktywnosc)
    {
        // Both numbers are captured by value because the returned function runs later, on the
        // click. The cast holds only for the contractor list, which is also what the shop button
        // opens.
        return [ile, aktywnosc](TDmQORListaElementow& lista, TOknoWyboru& okno) {
            // The activity filter has to be set before the load, as it decides which rows there
            // are to mark.
            static_cast<TDmQORListaKontrahentow&>(lista).FiltrAktywnosci = aktywnosc;
            lista.Wczytaj();
            // Starts from an empty set, so marks the window put in beforehand do not count with
            // the new ones.
            okno.Zaznaczone = TMacSetOfCoords();
            // Stops at the end of the list as well, so asking for more rows than there are marks
            // them all.
            for (int i = 0; i < ile && i < lista.PodajIlosc(); ++i) {
                lista.UstawPozycje(i);
                okno.Zaznaczone.Add(-1, lista.PodajId());
            }
            return int(TDmQORListaElementow::WynikOK);
        };
    }

    // Must be set before a click that opens a picker: calling an empty std::function throws.
    TUzytkownik Uzytkownik;
    // One entry per message box, its title and text joined as "title: text"; it grows until a test
    // clears it.
    QStringList Komunikaty;
};

TRELVO_NA_OBU_SILNIKACH(WyboryWykazu);

TEST_P(WyboryWykazu, TheContractorPickerReloadsOnlyWhenTheFilterChanges)
{
    struct TPrzypadek {
        const char* Opis;
        int Przed;
        TUzytkownik Uzytkownik;
        int Po;
        int Przeladowania;
    };
    const TUzytkownik anuluj = [](TDmQORListaElementow&, TOknoWyboru&) {
        return int(TDmQORListaElementow::WynikAnuluj);
    };
    const TUzytkownik wszyscy = [](TDmQORListaElementow&, TOknoWyboru&) {
        return int(TDmQORListaElementow::WynikWszystkie);
    };
    const TUzytkownik ten = [](TDmQORListaElementow& l, TOknoWyboru&) { return Wybierz(l, 500); };
    // The reload count is 1 exactly where the id before differs from the id after: 500 to -1 and
    // -1 to 500 reload, while 500 to 500 and -1 to -1 do not.
    const TPrzypadek przypadki[] = {
        {"cancel", 500, anuluj, 500, 0},     {"all while none", -1, wszyscy, -1, 0},
        {"all clears", 500, wszyscy, -1, 1}, {"a new one", -1, ten, 500, 1},
        {"the same one", 500, ten, 500, 0},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        L->KontrahentFiltra = p.Przed;
        Otworz();
        QString tekstWszystkich;
        // Wraps the case's own answer to note the caption offered for choosing everyone. The
        // locals are captured by reference, which is sound because the picker is answered within
        // the click below.
        Uzytkownik = [&](TDmQORListaElementow& l, TOknoWyboru& o) {
            tekstWszystkich = o.TekstWszystko;
            return p.Uzytkownik(l, o);
        };
        Okno->SbFiltrKontrahent->click();
        EXPECT_EQ(L->KontrahentFiltra, p.Po);
        EXPECT_EQ(Okno->Przeladowania, p.Przeladowania);
        EXPECT_EQ(tekstWszystkich, u"Wszyscy kontrahenci"_s);
        EXPECT_EQ(Okno->EdFiltrKontrahent->text(), p.Po < 0 ? QString() : u"Odbiorca"_s);
    }
}

// Clearing sets the filter to -1, yet the window remembers the contractor it cleared and hands
// that id to the next picker as the row to look for.
TEST_P(WyboryWykazu, AClearedContractorIsWhereTheNextPickOpens)
{
    L->KontrahentFiltra = 500;
    Otworz();
    Okno->SbKasujKontrahenta->click();
    EXPECT_EQ(L->KontrahentFiltra, -1);
    EXPECT_EQ(Okno->Przeladowania, 1);
    // Neither an id nor the -1 for none, so the test also fails if the picker never opens.
    int szukany = -2;
    Uzytkownik = [&](TDmQORListaElementow& l, TOknoWyboru&) {
        szukany = l.SzukanyId;
        return int(TDmQORListaElementow::WynikAnuluj);
    };
    Okno->SbFiltrKontrahent->click();
    EXPECT_EQ(szukany, 500);
}

TEST_P(WyboryWykazu, TheDevicePickerOffersOneKindAndFiltersTheRowsByTheChosenDevice)
{
    ZarejestrujUslugiUrzadzen();
    const auto kasa = [this](int numer, const char* nazwa, int rodzaj, int aktywny) {
        Wstaw(u"Kasa"_s, {{u"MagId"_s, Magazyn()},
                          {u"Numer"_s, numer},
                          {u"Nazwa"_s, QString::fromUtf8(nazwa)},
                          {u"Rodzaj"_s, rodzaj},
                          {u"Aktywny"_s, aktywny}});
        // Has to follow the insert directly, since it returns the id generated last.
        return Baza().PobierzAutoId();
    };
    const int k1 = kasa(7, "Kasa A", 1, 1);
    // An inactive device of the same kind, whose id is not needed: it must not appear among the
    // devices offered.
    kasa(8, "Kasa usunięta", 1, 0);
    const int d1 = kasa(9, "Drukarka B", 3, 1);
    Dok(3, 33, "F3", QDateTime(QDate(2026, 3, 3), QTime(8, 0)), Magazyn());
    Dok(4, 33, "F4", QDateTime(QDate(2026, 3, 4), QTime(8, 0)), Magazyn());
    Wstaw(u"DokKasa"_s, {{u"DokId"_s, 3}, {u"KasaId"_s, k1}});
    Wstaw(u"DokKasa"_s, {{u"DokId"_s, 4}, {u"KasaId"_s, d1}});
    L->Kasy = true;

    struct TPrzypadek {
        const char* Opis;
        int Rodzaj;
        int Przed;
        // The id chosen, -1 for all, -2 for a cancel.
        int Wybor;
        int Po;
        int Przeladowania;
        const char* Wszystkie;
        QStringList Oferowane;
        QStringList Dokumenty;
    };
    // Traced for "a till": nothing is chosen before, k1 is picked, so the filter becomes k1 with
    // one reload, and only F3 is left because DokKasa ties document 3 to k1. F1 is not inserted
    // here but comes with the fixture and belongs to no device, so it shows only without a device
    // filter.
    const TPrzypadek przypadki[] = {
        {"a till", 1, -1, k1, k1, 1, "Wszystkie kasy", {u"Kasa A"_s}, {u"F3"_s}},
        {"the same till", 1, k1, k1, k1, 0, "Wszystkie kasy", {u"Kasa A"_s}, {u"F3"_s}},
        {"cancel", 1, k1, -2, k1, 0, "Wszystkie kasy", {u"Kasa A"_s}, {u"F3"_s}},
        {"all clears", 1, k1, -1, -1, 1, "Wszystkie kasy", {u"Kasa A"_s}, {u"F1"_s, u"F3"_s, u"F4"_s}},
        {"all while none", 1, -1, -1, -1, 0, "Wszystkie kasy", {u"Kasa A"_s}, {u"F1"_s, u"F3"_s, u"F4"_s}},
        {"a printer", 3, -1, d1, d1, 1, "Wszystkie drukarki", {u"Drukarka B"_s}, {u"F4"_s}},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        L->RodzajKas = p.Rodzaj;
        L->KasaFiltra = p.Przed;
        // Each window takes a preset range once.
        L->ZakresData.JakiZakres = 0;
        // The documents are dated March 2026 and could fall outside the window's default range. An
        // opening uses the preset up, so it is set again for every case.
        L->NarzucZakresDat();
        Otworz();
        QString wszystkie;
        QStringList oferowane;
        Uzytkownik = [&](TDmQORListaElementow& l, TOknoWyboru& o) {
            wszystkie = o.TekstWszystko;
            // The list is read inside the picker, as the user would see it, to prove that it
            // offers only active devices of the kind asked for.
            l.Wczytaj();
            for (int i = 0; i < l.PodajIlosc(); ++i) {
                l.UstawPozycje(i);
                oferowane << l.Query->FieldByName(u"Nazwa"_s).GetAsString();
            }
            if (p.Wybor == -2)
                return int(TDmQORListaElementow::WynikAnuluj);
            return p.Wybor == -1 ? int(TDmQORListaElementow::WynikWszystkie) : Wybierz(l, p.Wybor);
        };
        Okno->SbFiltrKasa->click();
        EXPECT_EQ(L->KasaFiltra, p.Po);
        EXPECT_EQ(Okno->Przeladowania, p.Przeladowania);
        EXPECT_EQ(wszystkie, QString::fromUtf8(p.Wszystkie));
        EXPECT_EQ(oferowane, p.Oferowane);
        EXPECT_EQ(Okno->EdFiltrKasa->text(), p.Po == k1   ? u"(7) Kasa A"_s
                                             : p.Po == d1 ? u"(9) Drukarka B"_s
                                                          : QString());
        QStringList numery;
        for (int i = 0; i < L->PodajIlosc(); ++i) {
            L->UstawPozycje(i);
            numery << L->Query->FieldByName(u"NrDok"_s).GetAsString();
        }
        // The order of the rows is not under test, so both sides are compared sorted.
        numery.sort();
        EXPECT_EQ(numery, p.Dokumenty);
    }
}

TEST_P(WyboryWykazu, AClearedDeviceIsWhereTheNextPickOpensAndAnUnreadableOneShowsQuestionMarks)
{
    ZarejestrujUslugiUrzadzen();
    L->Kasy = true;
    // No device has this id. The edit then shows number 0 and question marks, but the filter is
    // still set and the button to clear it stays enabled.
    L->KasaFiltra = 9999;
    Otworz();
    EXPECT_EQ(Okno->EdFiltrKasa->text(), u"(0) ???"_s);
    EXPECT_TRUE(Okno->SbKasujKase->isEnabled());
    Okno->SbKasujKase->click();
    EXPECT_EQ(L->KasaFiltra, -1);
    EXPECT_EQ(Okno->Przeladowania, 1);
    EXPECT_EQ(Okno->EdFiltrKasa->text(), QString());
    EXPECT_FALSE(Okno->SbKasujKase->isEnabled());
    int szukany = -2;
    Uzytkownik = [&](TDmQORListaElementow& l, TOknoWyboru&) {
        szukany = l.SzukanyId;
        return int(TDmQORListaElementow::WynikAnuluj);
    };
    Okno->SbFiltrKasa->click();
    EXPECT_EQ(szukany, 9999);
    // The button is disabled by now and Qt's click() does nothing on a disabled button, so the
    // count stays at 1.
    Okno->SbKasujKase->click();
    EXPECT_EQ(Okno->Przeladowania, 1) << "nothing to clear";
}

TEST_P(WyboryWykazu, MoreThan255MarkedShopsSwitchTheShopFilterOff)
{
    // One shop more, so that 256 marked are not every shop (which is no filter at all).
    Sklepy(257);
    L->Sklepowe = true;
    // The limit is tested on both sides: 255 marks are all kept as the filter, while 256 give one
    // message and an empty filter. The list reloads once either way.
    for (const int ile : {255, 256}) {
        SCOPED_TRACE(ile);
        Komunikaty.clear();
        L->PodajSklepyFiltra().Clear();
        Otworz();
        Uzytkownik = Zaznacz(ile, 2);
        Okno->SbFiltrSklepy->click();
        EXPECT_EQ(Okno->Przeladowania, 1);
        if (ile == 255) {
            EXPECT_TRUE(Komunikaty.isEmpty());
            EXPECT_EQ(L->PodajSklepyFiltra().GetCount(), 255);
        } else {
            EXPECT_EQ(
                Komunikaty,
                QStringList{u"Ograniczenie technologiczne: Nie można zaznaczyć więcej sklepów niż 255.\n"
                            "Filtr zostaje wyłączony. Pokazane zostaną dokumenty wszystkich sklepów."_s});
            EXPECT_EQ(L->PodajSklepyFiltra().GetCount(), 0);
            // Only the ids are dropped; the activity kind chosen in the picker stays.
            EXPECT_EQ(Okno->AktywnoscSklepow, 2);
        }
    }
}

TEST_P(WyboryWykazu, EveryShopMeansNoFilterAndNoneOfAnActivityKindMeansAllOfThatKind)
{
    Sklepy(3);
    Baza().ExecSQL(u"update Kontrahent set Aktywny = 0 where KontrId = 1003"_s);
    L->Sklepowe = true;
    Otworz();
    // All three shops are marked, the inactive 1003 among them, and a choice of every shop is kept
    // as an empty filter.
    Uzytkownik = Zaznacz(3, 2);
    Okno->SbFiltrSklepy->click();
    EXPECT_EQ(L->PodajSklepyFiltra().GetCount(), 0);
    EXPECT_EQ(Okno->EdFiltrSklepy->text(), u"<wszystkie>"_s);

    // Nothing is marked under activity kind 0. The window fills in the shops of that kind itself,
    // 1001 and 1002, and leaves out 1003, made inactive above.
    Uzytkownik = Zaznacz(0, 0);
    Okno->SbFiltrSklepy->click();
    EXPECT_EQ(L->PodajSklepyFiltra().Values(), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(Okno->EdFiltrSklepy->text(), u"<wybrano 2>"_s);

    // Clearing reloads even with nothing chosen.
    Okno->SbKasujSklepy->click();
    Okno->Przeladowania = 0;
    // Called directly instead of through the button, so the result does not depend on whether the
    // button is still enabled after the first clearing.
    Okno->SbKasujSklepyClick();
    EXPECT_EQ(Okno->Przeladowania, 1);
    EXPECT_EQ(L->PodajSklepyFiltra().GetCount(), 0);
}

TEST_P(WyboryWykazu, MarkedBankAccountsFilterTheList)
{
    Wstaw(u"KontoBankowe"_s,
          {{u"KBId"_s, 5}, {u"Nazwa"_s, u"Główne"_s}, {u"Numer"_s, u"11"_s}, {u"Aktywne"_s, 1}});
    Wstaw(u"KontoBankowe"_s,
          {{u"KBId"_s, 6}, {u"Nazwa"_s, u"Drugie"_s}, {u"Numer"_s, u"22"_s}, {u"Aktywne"_s, 1}});
    L->KontaBankowe = true;
    Otworz();
    Uzytkownik = [](TDmQORListaElementow& lista, TOknoWyboru& okno) {
        lista.Wczytaj();
        okno.Zaznaczone = TMacSetOfCoords();
        // Account 6 alone replaces any earlier marks; a single account is shown in the edit by its
        // name and number.
        okno.Zaznaczone.Add(-1, 6);
        return int(TDmQORListaElementow::WynikOK);
    };
    Okno->SbFiltrKontoBank->click();
    EXPECT_EQ(L->PodajKontaBankoweFiltra().Values(), std::vector<int>{6});
    EXPECT_EQ(Okno->EdFiltrKontoBank->text(), u"Drugie 22"_s);
    EXPECT_EQ(Okno->Przeladowania, 1);
}

TEST_P(WyboryWykazu, ARangeChosenWithOkServesTheOpenListOnly)
{
    // Without a stored range the window opened again at the end has to fall back to the defaults.
    Ustawienia::Uzytkownika()->remove(Ustawienia::Klucz(u"Wykazy/ZakresListyDokumentow"_s));
    bool ok = false;
    // Stands in for the range editor. It reads ok by reference, so the same handler cancels the
    // first click and accepts the second.
    TQORZakresListyDokumentow::UstawEdycje(
        [&](TQORZakresListyDokumentow& zakres, const QString& nazwa, bool) {
            EXPECT_EQ(nazwa, u"Zwykle"_s);
            if (ok) {
                zakres.JakiZakres = 3;
                zakres.IleOstatnichDni = 30;
            }
            return ok;
        });
    Otworz();
    Okno->SbOkres->click();
    EXPECT_EQ(Okno->Przeladowania, 0);
    ok = true;
    Okno->SbOkres->click();
    EXPECT_EQ(Okno->Przeladowania, 1);
    EXPECT_EQ(L->ZakresData.IleOstatnichDni, 30);
    // A range of the last 30 days has a start, so the list's lower date is no longer zero.
    EXPECT_NE(L->DataOd.Value(), 0.0);

    TQORZakresListyDokumentow domyslny(0);
    domyslny.UstawDomyslne(false);
    // The accepted range was not stored: a new window starts from the default kind again.
    Okno.reset();
    Otworz();
    EXPECT_EQ(Okno->ZakresDaty.JakiZakres, domyslny.JakiZakres);
}

TEST_P(WyboryWykazu, TheListPartsChooserReloadsOnOkOnly)
{
    L->LinieB = {u"A=1"_s, u"B=2"_s};
    L->Wielokrotny = true;
    Otworz();
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        Okno->Przeladowania = 0;
        // Queued before the click because the click blocks in the chooser's modal loop; the timer
        // fires inside that loop and closes it.
        QTimer::singleShot(0, [ok] {
            auto* wybor = dynamic_cast<TFmQorSkladniki*>(QApplication::activeModalWidget());
            ASSERT_NE(wybor, nullptr);
            if (ok) {
                // The choice is taken over before the dialog closes, as its OK button would have
                // to do.
                wybor->AkceptujWybor();
                wybor->accept();
            } else {
                wybor->reject();
            }
        });
        Okno->SbStatusSkladniki->click();
        EXPECT_EQ(Okno->Przeladowania, ok ? 1 : 0);
    }
}

} // namespace
