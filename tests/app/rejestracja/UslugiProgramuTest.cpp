/*
 * Exercises, on a real test database, what the program's start-up registration connects: the
 * service password question, the goods card's hooks and the window factory of each list. The
 * fixture runs the registration, then stands in for the user, with a message handler that records
 * texts and a timer that answers modal windows while the tested call is still blocked in them.
 * Tests set the password to type, call the code and read what was recorded. One table pairs list
 * modules with their expected windows, and the last test walks it. Lists share a single lazily
 * loaded catalogue object, so settings its loading depends on must be written before its first
 * use.
 */
#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/DmQORListaKthParam.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/ui/FmQORWykazBankow.h"
#include "contractors/ui/FmQORWykazKontBankowych.h"
#include "contractors/ui/FmQORWykazKontBankowychKontr.h"
#include "contractors/ui/FmQORWykazKontrahentow.h"
#include "contractors/ui/FmQORWykazKrajow.h"
#include "contractors/ui/FmQORWykazKthParam.h"
#include "contractors/ui/FmQORWykazWalut.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/DmQORListaZgod.h"
#include "customers/ui/FmQORWykazKontLojalnosciowych.h"
#include "customers/ui/FmQORWykazTypowOsob.h"
#include "customers/ui/FmQORWykazZgod.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "devices/DmQORListaKas.h"
#include "devices/ui/FmQORWykazFormPlatnosciKASIX.h"
#include "devices/ui/FmQORWykazKas.h"
#include "devices/ui/FmQORWykazKodowWazonych.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/DmQORListaDokumentowDowolnychTypow.h"
#include "documents/DmQORListaDokumentowNastepnych.h"
#include "documents/DmQORListaDokumentowRozliczanych.h"
#include "documents/DmQORListaKopiiSklepowychDokDowolnychTypow.h"
#include "documents/DmQORListaNowychDok.h"
#include "documents/ui/FmQORWykazDokumentow.h"
#include "documents/ui/FmQORWykazDokumentowDowolnegoTypu.h"
#include "framework/OknoWykazu.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrup.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORWykazArtykulow.h"
#include "goods/ui/FmQORWykazAsortymentowZDrzewkiem.h"
#include "goods/ui/FmQORWykazParametrow.h"
#include "goods/ui/FmQORWykazSlownika.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/ui/FmQORHasloSerwisowe.h"
#include "pricing/DmQORListaHarmWpisow.h"
#include "pricing/ui/FmQORWykazHarmWpisow.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestDatabase.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORListaUzNaSklep.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/ui/FmQORWykazRol.h"
#include "users/ui/FmQORWykazUzytkownikow.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace
{

// Every list data module of the program with the window it opens after the start-up registration: the
// factories go by the list's exact class, so a derived list that opens its base's window needs its own.
using TLista = TDmQORWDBase::TModul<TDmQORListaElementow>;

// One row of the table: the text that names the list in a failure, a factory so that each check
// gets a fresh module, and the exact window class. A pointer to type_info may be kept because such
// objects live until the program ends.
struct TPrzypadek {
    const char* Lista;
    std::function<TLista(TDmQORWDWykazy*)> Utworz;
    // The window the list opens; none where the list is only walked in code.
    const std::type_info* Okno;
};

// For list modules built from the catalogue object alone. The concrete module is returned as a
// TLista, which lets rows of different classes share one factory signature.
template <class T> TLista Zwykla(TDmQORWDWykazy* w)
{
    return TDmQORWDBase::Utworz<T>(nullptr, w);
}

// For list modules whose construction takes a further flag before the catalogue object; it is
// false here, as in the fixture's Lista().
template <class T> TLista Slownik(TDmQORWDWykazy* w)
{
    return TDmQORWDBase::Utworz<T>(nullptr, false, w);
}

// A list missing from this table is not checked, so a new list module needs a row here. Five rows
// expect TFmQORWykazSlownika, and since only the window's class is compared, a mix-up among those
// five would not show.
const std::vector<TPrzypadek>& Przypadki()
{
    static const std::vector<TPrzypadek> przypadki{
        {"Artykulow", Slownik<TDmQORListaArtykulow>, &typeid(TFmQORWykazArtykulow)},
        {"Asortymentow", Slownik<TDmQORListaAsortymentow>, &typeid(TFmQORWykazAsortymentowZDrzewkiem)},
        {"Bankow", Zwykla<TDmQORListaBankow>, &typeid(TFmQORWykazBankow)},
        {"Dokumentow", Zwykla<TDmQORListaDokumentow>, &typeid(TFmQORWykazDokumentow)},
        {"DokumentowDowolnychTypow", Zwykla<TDmQORListaDokumentowDowolnychTypow>,
         &typeid(TFmQORWykazDokumentowDowolnegoTypu)},
        {"KopiiSklepowychDokDowolnychTypow", Zwykla<TDmQORListaKopiiSklepowychDokDowolnychTypow>,
         &typeid(TFmQORWykazDokumentowDowolnegoTypu)},
        {"DokumentowNastepnych", Zwykla<TDmQORListaDokumentowNastepnych>, nullptr},
        {"DokumentowRozliczanych", Zwykla<TDmQORListaDokumentowRozliczanych>, nullptr},
        {"NowychDok", Zwykla<TDmQORListaNowychDok>, nullptr},
        {"FormPlatnosciKASIX", Zwykla<TDmQORListaFormPlatnosciKASIX>, &typeid(TFmQORWykazFormPlatnosciKASIX)},
        {"Grup", Slownik<TDmQORListaGrup>, &typeid(TFmQORWykazSlownika)},
        {"GrupAkcyzowych", Slownik<TDmQORListaGrupAkcyzowych>, &typeid(TFmQORWykazSlownika)},
        {"Jednostek", Slownik<TDmQORListaJednostek>, &typeid(TFmQORWykazSlownika)},
        {"Kategorii", Slownik<TDmQORListaKategorii>, &typeid(TFmQORWykazSlownika)},
        {"Magazynow", Slownik<TDmQORListaMagazynow>, &typeid(TFmQORWykazSlownika)},
        {"Parametrow", Slownik<TDmQORListaParametrow>, &typeid(TFmQORWykazParametrow)},
        {"HarmWpisow", Zwykla<TDmQORListaHarmWpisow>, &typeid(TFmQORWykazHarmWpisow)},
        {"Kas",
         [](TDmQORWDWykazy* w) -> TLista { return TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, w, 0); },
         &typeid(TFmQORWykazKas)},
        {"KodowWazonych", Slownik<TDmQORListaKodowWazonych>, &typeid(TFmQORWykazKodowWazonych)},
        {"KontBankowych", Zwykla<TDmQORListaKontBankowych>, &typeid(TFmQORWykazKontBankowych)},
        {"KontBankowychKontr", Zwykla<TDmQORListaKontBankowychKontr>, &typeid(TFmQORWykazKontBankowychKontr)},
        {"KontLoj", Slownik<TDmQORListaKontLoj>, &typeid(TFmQORWykazKontLojalnosciowych)},
        {"Kontrahentow", Slownik<TDmQORListaKontrahentow>, &typeid(TFmQORWykazKontrahentow)},
        {"Krajow", Slownik<TDmQORListaKrajow>, &typeid(TFmQORWykazKrajow)},
        {"KthParam",
         [](TDmQORWDWykazy* w) -> TLista {
             // Neither template fits this argument order, with a number between the flag and the
             // catalogue object, hence the lambda. Kas and Rol have theirs for a number that comes
             // last.
             return TDmQORWDBase::Utworz<TDmQORListaKthParam>(nullptr, false, 0, w);
         },
         &typeid(TFmQORWykazKthParam)},
        {"Rol",
         [](TDmQORWDWykazy* w) -> TLista { return TDmQORWDBase::Utworz<TDmQORListaRol>(nullptr, w, 0); },
         &typeid(TFmQORWykazRol)},
        {"Towarow", Slownik<TDmQORListaTowarow>, &typeid(TFmQORWykazTowarow)},
        {"TypowOsob", Slownik<TDmQORListaTypowOsob>, &typeid(TFmQORWykazTypowOsob)},
        {"Uzytkownikow", Zwykla<TDmQORListaUzytkownikow>, &typeid(TFmQORWykazUzytkownikow)},
        {"UzNaSklep", Zwykla<TDmQORListaUzNaSklep>, &typeid(TFmQORWykazUzytkownikow)},
        {"Walut", Zwykla<TDmQORListaWalut>, &typeid(TFmQORWykazWalut)},
        {"Zgod", Slownik<TDmQORListaZgod>, &typeid(TFmQORWykazZgod)},
    };
    return przypadki;
}

// The services the program registers at start, on a database logged in as its users log in.
class UslugiProgramuTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked about here.
        // TearDown still runs after a skip and therefore has to cope with a timer never started
        // and an empty FWykazy.
        if (IsSkipped())
            return;
        ZarejestrujUslugiProgramu();
        // Each message is answered with 6 without showing anything, and kept as text, bar, flags:
        // a text "X" with flags 48 becomes "X|48". The tests compare against this form.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int flagi) {
            Komunikaty << tekst + u'|' + QString::number(flagi);
            return 6;
        });
        // Whatever window the run opens is answered: the password window with the password of the test,
        // any other modal window is closed, so a fault shows as a failure, never as a hang.
        Odpowiadacz.setInterval(20);
        // A modal window runs its own event loop inside the tested call, and the timer keeps
        // ticking there; that is how the blocked call gets its answer. With no modal window open
        // the pointer is null, both casts give null and the tick does nothing.
        QObject::connect(&Odpowiadacz, &QTimer::timeout, [this] {
            QWidget* okno = QApplication::activeModalWidget();
            if (auto* haslo = qobject_cast<TFmQORHasloSerwisowe*>(okno)) {
                ++OknaHasla;
                // With the variable set to a folder, a picture of the window is saved there, taken
                // before the password is typed.
                if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
                    haslo->grab().save(katalog + u"/haslo_serwisowe.png"_s);
                // The edit is found by its object name, so renaming it in the form means changing
                // it here. An empty Haslo is typed and accepted like any other text.
                haslo->findChild<QLineEdit*>(u"EdHaslo"_s)->setText(Haslo);
                haslo->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(okno);
                       dialog && dialog->objectName() != u"FmQORProgress"_s) {
                // The window is noted by object name, or by class name if it has none, so a failed
                // check can say which one appeared. The progress window is neither noted nor
                // closed.
                Inne << (dialog->objectName().isEmpty()
                             ? QString::fromLatin1(dialog->metaObject()->className())
                             : dialog->objectName());
                dialog->reject();
            }
        });
        Odpowiadacz.start();
    }
    void TearDown() override
    {
        // The timer goes first so that no tick comes during the clean-up. The message handler is
        // dropped because it captures this fixture, which is about to be destroyed.
        Odpowiadacz.stop();
        TxTools::UstawObslugeMsgBox({});
        // The catalogue object was created on Baza(), so it has to go before the base class takes
        // the database down.
        FWykazy.reset();
        BazaTest::TearDown();
    }

    // Created and loaded on the first call, then reused for the rest of the test. A later change
    // of the database does not reload the groups here.
    TDmQORWDWykazy& Wykazy()
    {
        if (!FWykazy) {
            FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
            FWykazy->WczytajWszystkieGrupy();
        }
        return *FWykazy;
    }
    // Gives a new list on each call, with its own selection, over the shared catalogue object.
    TDmQORWDBase::TModul<TDmQORListaTowarow> Lista()
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &Wykazy());
        lista->PauzaPartiiMs = 0;
        return lista;
    }
    // Reads the first field of the first row, so it suits queries that always return one, such as
    // count(*).
    int Liczba(const QString& sql) { return Otworz(sql)->GetFields().GetField(0)->GetAsInteger(); }

    QTimer Odpowiadacz;
    // Read when the window is answered, so it must be set before the call that asks.
    QString Haslo;
    int OknaHasla = 0;
    QStringList Komunikaty;
    QStringList Inne;

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};

TRELVO_NA_OBU_SILNIKACH(UslugiProgramuTest);

TEST_P(UslugiProgramuTest, AGroupOperationAsksTheServicePasswordAndAWrongOneWritesNothing)
{
    // The rows and the selection below refer to this item as 1, counting on it being the first in
    // the table.
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values ('A', 'A')"_s);
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId) values (1, 1)"_s);
    auto lista = Lista();
    lista->ZaznaczoneTowary.Add(1);

    Haslo = u"zle-haslo"_s;
    EXPECT_THROW(lista->PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick(), EQORPrzerwanie);
    EXPECT_EQ(OknaHasla, 1);
    EXPECT_EQ(Komunikaty.last(), u"Nieprawidłowe hasło.|48"_s);
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 0);

    // A cancelled question refuses as well.
    Haslo.clear();
    EXPECT_THROW(lista->PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick(), EQORPrzerwanie);
    // Two windows after two attempts: the earlier refusal is not remembered, and the question is
    // asked again.
    EXPECT_EQ(OknaHasla, 2);
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 0);

    Haslo = TestDatabase::Haslo();
    // The same list and selection are used a third time, so the refusals must have left both
    // usable.
    lista->PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick();
    EXPECT_EQ(OknaHasla, 3);
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 1);
    // Only the flags are checked: 64 here, against 48 for the refusal above.
    EXPECT_TRUE(Komunikaty.last().endsWith(u"|64"_s)) << Komunikaty.last().toStdString();
    EXPECT_TRUE(Inne.isEmpty()) << Inne.join(u", "_s).toStdString();
}

TEST_P(UslugiProgramuTest, AShopWhereHeadOfficeForbidsNewGoodsRefusesToAddThem)
{
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values ('A', 'A')"_s);
    Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"3"_s);
    Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
    // Called for its loading, which has to happen while the setting above is 5. The setting is
    // then removed, and later calls reuse the loaded object.
    Wykazy();
    Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);

    // Adding is allowed at first, which ties the refusal below to the value written next.
    EXPECT_TRUE(Lista()->CzyWolnoDodawacTowary());
    Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"SpecjalneBlokadyWSklepie"_s, u"NWPR NWTW"_s);
    auto lista = Lista();
    EXPECT_FALSE(lista->CzyWolnoDodawacTowary());
    // Cloning, which adds goods, stops before its dialog.
    lista->ZaznaczoneTowary.Add(1);
    lista->PMIAkcjaGrupowaKlonowanieClick();
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 1);
    EXPECT_TRUE(Inne.isEmpty()) << Inne.join(u", "_s).toStdString();
}

TEST_P(UslugiProgramuTest, TheGoodsCardsLotsOpenTheLotChooser)
{
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values ('A', 'A')"_s);
    const auto& pokazPartie = TUslugiKartyTowaru::Biezace().PokazPartie;
    // Stops the test if nothing was registered, before the call through it.
    ASSERT_TRUE(pokazPartie);
    // Returns once the timer has rejected the chooser; the name noted then is the proof that it
    // opened.
    pokazPartie(&Wykazy(), 1, -1);
    EXPECT_EQ(Inne, QStringList{u"FmQORWybPrtMag"_s});
}

TEST_P(UslugiProgramuTest, TheGoodsCardsSetChecksAndChoiceReachTheGoodsSets)
{
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1001, 1, 'Kawa', '')"_s);
    TZapisKartyTowaru& zapis = *TUslugiKartyTowaru::Biezace().Zapis;
    // The stored type is 'Kawa', so finding "KAWA" shows that letter case does not matter.
    EXPECT_TRUE(zapis.CzyIstniejeKomplet(&Wykazy(), u"KAWA"_s));
    EXPECT_FALSE(zapis.CzyIstniejeKomplet(&Wykazy(), u"Herbata"_s));
    QString komplet;
    // False because the timer rejects the window, which counts as nothing chosen.
    EXPECT_FALSE(TUslugiKartyTowaru::Biezace().Dialogi->WybierzKomplet(&Wykazy(), u"kawa"_s, komplet));
    EXPECT_EQ(Inne, QStringList{u"FmQORWykazKompletow"_s});
}

// Browsing and choosing one alike: the related-documents cell of a shop-copy list opens it in both.
TEST_P(UslugiProgramuTest, EveryListOpensTheWindowItsKindHas)
{
    for (const TPrzypadek& p : Przypadki()) {
        for (int tryb : {TDmQORListaElementow::TrybPrzegladania, TDmQORListaElementow::TrybWyboruJednego}) {
            // Names the list and mode in any failure, since the assertions themselves are the same
            // for each row.
            SCOPED_TRACE(std::string(p.Lista) + " w trybie " + std::to_string(tryb));
            TLista lista = p.Utworz(&Wykazy());
            // Declared after the list, so the window is destroyed before the list that created it.
            std::unique_ptr<TOknoWykazu> okno = lista->UtworzOkno(tryb);
            if (p.Okno == nullptr) {
                EXPECT_EQ(okno, nullptr);
                continue;
            }
            // A missing window ends the whole test, as the next line dereferences it; a wrong
            // class only records a failure and the walk goes on.
            ASSERT_NE(okno, nullptr);
            // typeid of the object gives its real class, so a window derived from the expected one
            // fails too.
            EXPECT_EQ(typeid(*okno), *p.Okno);
        }
    }
}

} // namespace
