/*
 * Tests the contractor form end to end: a record is prepared, the form is opened on it, controls
 * are typed into or clicked, and the results are checked in the record, in the controls and, after
 * a save, in a record read anew from the database. Many form fields are kept in numbered
 * descriptions of the record (PodajOpis), and the checks use those numbers. Pickers and message
 * boxes are replaced by answers, so an answer must be set before the click that needs it. The form
 * writes into the record it was opened on, so the record is created first.
 */
#include "contractors/UstawieniaKontrahenta.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/Liczby.h"
#include "goods/DmQORListaMagazynow.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/contractors/FormularzKontrahentaTest.h"
#include "tests/contractors/KontrahentTest.h"
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

TRELVO_NA_OBU_SILNIKACH(FormularzKontrahentaTest);

// Goes round the whole path once: type in the form, confirm, read the stored record into a fresh
// object, then open a second form on it. Each stage is checked apart, so a failure shows whether a
// value was lost on entry, in saving or in display.
TEST_P(FormularzKontrahentaTest, WhatIsTypedReachesTheDatabaseAndComesBack)
{
    TPytania pytania;
    auto k = Nowy();
    k->Nowy();
    int id = -1;
    {
        auto okno = Okno(*k);
        TFmQORFormularzKontrahenta& o = *okno;
        EXPECT_EQ(o.windowTitle(), u"Nowy kontrahent"_s);
        Wpisz(o.EdNazwa, u"Przedsiębiorstwo Handlowe Zbożex Spółka z o.o."_s);
        EXPECT_EQ(o.EdNaPrzelewie1->text(), k->PodajNaPrzelewie1ZNazwy());
        EXPECT_FALSE(o.EdNaPrzelewie1->text().isEmpty());
        Wpisz(o.EdNazwa, u"Zbożex"_s);
        EXPECT_EQ(o.EdNaPrzelewie1->text(), u"Zbożex"_s);
        Wpisz(o.EdNaPrzelewie1, u"Moja linia"_s);
        Wpisz(o.EdNazwa, u"Zbożex S.A."_s);
        EXPECT_EQ(o.EdNaPrzelewie1->text(), u"Moja linia"_s);
        Wpisz(o.EdSkrot, u"ZBOZEX"_s);
        Wpisz(o.EdUlica, u"Polna"_s);
        Wpisz(o.EdNrDomu, u"7"_s);
        Wpisz(o.EdKod, u"00-950"_s);
        Wpisz(o.EdMiasto, u"Warszawa"_s);
        Wybierz(o.CbWojewodztwo, 1);
        Wpisz(o.EdNIP, u"5250001009"_s);
        o.SbKrajKontrahenta->click();
        EXPECT_EQ(o.EdKrajKontrahenta->text(), u"Niemcy"_s);
        // The default own account is never offered.
        ASSERT_EQ(o.CbNaszeKonto->count(), 3);
        // Item 0 stands for the default account, so the two other accounts are items 1 and 2. The
        // choice is stored as the account number in description 7.
        EXPECT_EQ(o.CbNaszeKonto->itemText(2), u"33 3333 / Bank Trzeci"_s);
        Wybierz(o.CbNaszeKonto, 2);
        EXPECT_EQ(o.CbCzynnyPodatnikUE->currentIndex(), 1);
        Wybierz(o.CbCzynnyPodatnikUE, 0);

        // The definition is stored as one line with semicolons between its fields, so a semicolon
        // and a blank inside the server name show whether a field's own characters survive the
        // trip.
        Wpisz(o.EdSerwerFTP, u"ftp;serwer x"_s);
        Wpisz(o.EdPort, u"2121"_s);
        // Left empty, the timeout falls back to 10000, and that value is stored too.
        Wpisz(o.EdTimeout, QString());
        EXPECT_EQ(o.EdTimeout->text(), u"10000"_s);
        Wpisz(o.EdUserID, u"jan"_s);
        o.SbPWD->click();
        // The leading dot and backslash and the trailing backslash are cut, so the folder is kept
        // as the relative name edi.
        Wpisz(o.EdKatalogLokalny, u".\\edi\\"_s);
        EXPECT_EQ(o.EdKatalogLokalny->text(), u"edi"_s);

        o.SbDodajAdres->click();
        // The second address is filled and made the default, then the first is removed. The second
        // moves from index 1 to 0, its automatic name turns from "Adres 2" into "Adres 1", and the
        // stored default in description 62 follows to 0.
        o.SbDodajAdres->click();
        EXPECT_EQ(o.CbAdresy->currentIndex(), 1);
        EXPECT_EQ(o.EdAdresyNazwa->text(), u"Adres 2"_s);
        Wpisz(o.EdAdresyUlica, u"Magazynowa 1"_s);
        Wpisz(o.EdAdresyMiasto, u"Radom"_s);
        Wybierz(o.CbDomyslnyAdres, 1);
        Wybierz(o.CbAdresy, 0);
        o.SbUsunAdres->click();
        EXPECT_EQ(o.EdAdresyNazwa->text(), u"Adres 1"_s);
        EXPECT_EQ(o.EdAdresyUlica->text(), u"Magazynowa 1"_s);

        Wybierz(o.CbRodzajWysylki, 1);
        Wpisz(o.MEdKosztDostawy, u"12,5"_s);
        Wpisz(o.EdOsobaKontaktowa, u"Anna"_s);
        Wpisz(o.EdEMailKontaktowy, u"anna@zbozex.pl"_s);
        Zrzut(o, u"kontrahent_ogolne"_s);

        pytania.Teksty.clear();
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        EXPECT_EQ(o.PodajWynikModalny(), 1) << pytania.Teksty.join(u'\n').toStdString();
        id = k->PodajId();
    }
    ASSERT_GT(id, 0);

    // A second object is read by id, so the checks see what the database holds, not what k kept in
    // memory.
    auto z = Nowy();
    z->Wczytaj(id);
    EXPECT_EQ(z->PodajNazwa(), u"Zbożex S.A."_s);
    EXPECT_EQ(z->PodajNaPrzelewie1(), u"Moja linia"_s);
    EXPECT_EQ(z->PodajSkrot(), u"ZBOZEX"_s);
    EXPECT_EQ(z->PodajUlica(), u"Polna"_s);
    EXPECT_EQ(z->PodajNrDomu(), u"7"_s);
    EXPECT_EQ(z->PodajKod(), u"00-950"_s);
    EXPECT_EQ(z->PodajMiasto(), u"Warszawa"_s);
    EXPECT_EQ(z->PodajWojewodztwo(), u"śląskie"_s);
    EXPECT_EQ(z->PodajNIP(), u"5250001009"_s);
    EXPECT_EQ(z->PodajKontrKrajId(), 5);
    EXPECT_EQ(z->PodajOpis(7), u"33 3333"_s);
    EXPECT_FALSE(z->CzyCzynnyPodatnikUE());
    EXPECT_EQ(z->PodajOpis(134), FormatujDate8(Baza().PobierzCzasSerwera()));
    EXPECT_EQ(z->PodajStatusPodatnikaVat(), 1);

    QString serwer, uzytkownik, haslo;
    int port = 0, czas = 0;
    bool pasywny = true;
    WczytajDefinicjePolaczeniaFtp(z->PodajOpis(1), serwer, port, pasywny, uzytkownik, haslo, czas);
    EXPECT_EQ(serwer, u"ftp;serwer x"_s);
    EXPECT_EQ(port, 2121);
    EXPECT_FALSE(pasywny);
    EXPECT_EQ(uzytkownik, u"jan"_s);
    // Blanks at the edges are part of the password.
    EXPECT_EQ(haslo, u" tajne "_s);
    EXPECT_EQ(czas, 10000);
    // The raw definition is searched as well, because a password that decodes correctly could
    // still be stored in plain text.
    EXPECT_FALSE(z->PodajOpis(1).contains(u"tajne"_s));
    EXPECT_EQ(z->PodajOpis(2), u"edi"_s);

    EXPECT_EQ(z->PodajOpis(61), u"1"_s);
    EXPECT_EQ(z->PodajOpis(62), u"0"_s);
    EXPECT_EQ(z->PodajPoleAdresu(0, 1), u"Adres 1"_s);
    EXPECT_EQ(z->PodajPoleAdresu(0, 2), u"Magazynowa 1"_s);
    EXPECT_EQ(z->PodajPoleAdresu(0, 4), u"Radom"_s);
    EXPECT_TRUE(z->PodajPoleAdresu(1, 1).isEmpty());
    EXPECT_EQ(z->PodajOpis(63), u"paleta"_s);
    // Both sides are turned into amounts, because the stored text may differ in its digits from
    // what was typed: 12,5 and 12,50 are the same cost.
    EXPECT_EQ(ZamienTekstNaKwote(z->PodajOpis(68)), ZamienTekstNaKwote(u"12,50"_s));
    EXPECT_EQ(z->PodajOpis(71), u"Anna"_s);
    EXPECT_EQ(z->PodajOpis(73), u"anna@zbozex.pl"_s);

    auto okno = Okno(*z);
    TFmQORFormularzKontrahenta& o = *okno;
    EXPECT_EQ(o.windowTitle(), u"Kontrahent ["_s + QString::number(id) + u']');
    EXPECT_EQ(o.EdNazwa->text(), u"Zbożex S.A."_s);
    EXPECT_EQ(o.EdKrajKontrahenta->text(), u"Niemcy"_s);
    EXPECT_EQ(o.CbWojewodztwo->currentText(), u"śląskie"_s);
    EXPECT_EQ(o.CbNaszeKonto->currentIndex(), 2);
    EXPECT_EQ(o.EdSerwerFTP->text(), u"ftp;serwer x"_s);
    EXPECT_EQ(o.EdPort->text(), u"2121"_s);
    EXPECT_EQ(o.EdTimeout->text(), u"10000"_s);
    EXPECT_EQ(o.EdKatalogLokalny->text(), u"edi"_s);
    EXPECT_EQ(o.CbAdresy->count(), 1);
    EXPECT_EQ(o.EdAdresyUlica->text(), u"Magazynowa 1"_s);
    EXPECT_EQ(o.CbRodzajWysylki->currentText(), u"paleta"_s);
    EXPECT_EQ(o.MEdKosztDostawy->text(), FormatujKwote(true, ZamienTekstNaKwote(u"12,5"_s)));
    // The line edits of the whole reopened form are searched, hidden pages included, so the
    // password may not come back through another field.
    for (QLineEdit* e : o.findChildren<QLineEdit*>())
        EXPECT_FALSE(e->text().contains(u"tajne"_s)) << e->objectName().toStdString();
}

} // namespace

namespace
{

// A minimal driver known by a name and a type name. The form shows the name in its list and stores
// the type name in the record's description.
class TSterownikEdi : public TQORSterownik
{
public:
    TSterownikEdi(const char* nazwa, const char* typ)
    {
        Nazwa = QString::fromUtf8(nazwa);
        NazwaTypu = QString::fromUtf8(typ);
    }
    int PodajRodzaj() const override { return 4; }
    QStringList* PodajKomunikaty(const void*) override { return nullptr; }
};

// Separates a field being left from one being changed: a new record is filled when the form is
// taken in, a stored one when the name changes or its one line is cleared, and a line of the
// user's own blocks the filling.
TEST_P(FormularzKontrahentaTest, EmptyTransferLinesAreFilledFromTheName)
{
    auto k = Nowy();
    k->Nowy();
    k->UstawDostawca(true);
    // As the public registers leave a new contractor: a NIP and a name, no transfer lines.
    k->UstawNIP(u"5250001009"_s);
    k->UstawNazwa(u"Przedsiębiorstwo Handlowo-Usługowe Kowalski i Wspólnicy"_s);
    // Saving takes every control first.
    Okno(*k)->AkceptujWszystkieKontrolki();
    // The form above was a temporary and is gone by this line; what remains is the text it wrote
    // into k, which is saved here.
    const int id = k->Zapisz();
    auto z = Nowy();
    z->Wczytaj(id);
    EXPECT_FALSE(z->PodajNaPrzelewie1().isEmpty());
    EXPECT_EQ(z->PodajNaPrzelewie1(), z->PodajNaPrzelewie1ZNazwy());
    EXPECT_EQ(z->PodajNaPrzelewie2(), z->PodajNaPrzelewie2ZNazwy());

    // A stored contractor's empty lines stay empty when the name is only left, and take both from his name
    // once the name is changed or his one line is cleared; both edits show them at once.
    {
        // Saving and rereading makes the empty lines the stored state; an editingFinished without
        // a change of the name must then fill nothing.
        z->UstawNaPrzelewie1(QString());
        z->UstawNaPrzelewie2(QString());
        z->Zapisz();
        z->Wczytaj(id);
        auto okno = Okno(*z);
        emit okno->EdNazwa->editingFinished();
        EXPECT_TRUE(z->PodajNaPrzelewie1().isEmpty() && z->PodajNaPrzelewie2().isEmpty());
    }
    // A pointer to member picks the field under test, so the three passes share one body. For the
    // name both lines start empty; for a transfer line that line holds "Kowalski" and the other is
    // empty, so clearing it leaves both blank and brings the filling.
    for (QLineEdit* TFmQORFormularzKontrahenta::*pole :
         {&TFmQORFormularzKontrahenta::EdNazwa, &TFmQORFormularzKontrahenta::EdNaPrzelewie1,
          &TFmQORFormularzKontrahenta::EdNaPrzelewie2}) {
        const bool nazwa = pole == &TFmQORFormularzKontrahenta::EdNazwa;
        z->UstawNaPrzelewie1(pole == &TFmQORFormularzKontrahenta::EdNaPrzelewie1 ? u"Kowalski"_s : QString());
        z->UstawNaPrzelewie2(pole == &TFmQORFormularzKontrahenta::EdNaPrzelewie2 ? u"Kowalski"_s : QString());
        z->Zapisz();
        z->Wczytaj(id);
        auto okno = Okno(*z);
        QLineEdit* opuszczone = (*okno).*pole;
        SCOPED_TRACE(opuszczone->objectName().toStdString());
        opuszczone->setText(nazwa ? z->PodajNazwa() + u" Sp. j."_s : QString());
        emit opuszczone->editingFinished();
        EXPECT_EQ(z->PodajNaPrzelewie1(), z->PodajNaPrzelewie1ZNazwy());
        EXPECT_EQ(z->PodajNaPrzelewie2(), z->PodajNaPrzelewie2ZNazwy());
        EXPECT_EQ(okno->EdNaPrzelewie1->text(), z->PodajNaPrzelewie1ZNazwy());
        EXPECT_EQ(okno->EdNaPrzelewie2->text(), z->PodajNaPrzelewie2ZNazwy());
    }
    // Lines of the user's own stay when the name is only passed through.
    z->UstawNaPrzelewie1(u"Kowalski"_s);
    z->UstawNaPrzelewie2(QString());
    auto okno = Okno(*z);
    emit okno->EdNazwa->editingFinished();
    // Leaving the empty second line must not fill it either while the first one holds the user's
    // text.
    emit okno->EdNaPrzelewie2->editingFinished();
    EXPECT_EQ(z->PodajNaPrzelewie1(), u"Kowalski"_s);
    EXPECT_TRUE(z->PodajNaPrzelewie2().isEmpty());
}

TEST_P(FormularzKontrahentaTest, FrameListsAccountsDriversAndCaptions)
{
    // The list holds pointers to these objects, so they are declared first and outlive it. B goes
    // in before A, which makes the order of the list differ from the alphabetical one.
    TSterownikEdi b("B", "TypB"), a("A", "TypA");
    TQORListaSterownikow lista;
    lista << &b << &a;
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &lista, &Baza());
    auto k = Nowy(wykazy.get());
    k->Nowy();
    k->UstawNazwa(u"Usuwany"_s);
    k->UstawAktywny(false);
    k->UstawOpis(4, u"typa"_s);
    k->UstawOpis(109, u"Nieznany"_s);
    const int id = k->Zapisz();
    k->Wczytaj(id);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    EXPECT_EQ(o.windowTitle(), u"Usunięty kontrahent ["_s + QString::number(id) + u']');
    QString obraz, nakladka;
    o.PodajIkone(obraz, nakladka);
    EXPECT_EQ(nakladka, u"ElementUsuniety"_s);

    QStringList pozycje;
    QList<int> numery;
    for (int i = 0; i < o.ListaSterownikowEDI.PodajIlosc(); ++i) {
        QString n;
        int v = 0;
        o.ListaSterownikowEDI.PodajNazwe(i, n);
        o.ListaSterownikowEDI.PodajWartosc(i, v);
        pozycje << n;
        numery << v;
    }
    EXPECT_EQ(pozycje, (QStringList{u"<domyślny wg ustawień EDI>"_s, u"A"_s, u"B"_s}));
    // The value of an entry is the driver's position in the list counted from 1, with 0 for the
    // default. A is shown first but was added second, hence 2 before 1.
    EXPECT_EQ(numery, (QList<int>{0, 2, 1}));
    // A stored type in other letter case selects its driver; one no driver has is listed in brackets.
    EXPECT_EQ(o.CbSterownikEDI->currentText(), u"A"_s);
    EXPECT_EQ(o.CbEkspSterownikEDI->currentText(), u"[Nieznany]"_s);
    EXPECT_EQ(o.CbSterownikEDI->count(), 3);
    // Taking the controls in rewrites "typa" in the driver's own spelling, while the unknown type
    // is stored without the brackets it is shown in.
    o.AkceptujWszystkieKontrolki();
    EXPECT_EQ(k->PodajOpis(4), u"TypA"_s);
    EXPECT_EQ(k->PodajOpis(109), u"Nieznany"_s);
    Wybierz(o.CbEkspSterownikEDI, 0);
    EXPECT_TRUE(k->PodajOpis(109).isEmpty());

    // Producer discounts of recipients are off: the grid stays unbound and disabled.
    EXPECT_EQ(o.GrProducenci->model(), nullptr);
    EXPECT_FALSE(o.GrProducenci->isEnabled());
    EXPECT_NE(o.GrDostProd->model(), nullptr);
    EXPECT_TRUE(o.GrDostProd->isEnabled());
    EXPECT_EQ(o.CbNaszeKonto->itemText(0), u"<używać domyślnego>"_s);
}

// Each editor has two texts: OnGetText(true) is what it shows at rest and OnGetText(false) is what
// it offers for typing.
TEST_P(FormularzKontrahentaTest, NumericEditorsShowOneTextAndEditAnother)
{
    const QString d = QLocale().decimalPoint();
    // The separators are taken from the running system, so the expected texts are not tied to one
    // locale. The group mark is the second character of 1000 as formatted, such as the blank in "1
    // 000,00".
    const QString g = FormatujKwote(true, Currency::FromInt(1000)).mid(1, 1);
    auto k = Nowy();
    k->Nowy();
    k->UstawDostawca(true);
    k->UstawOdbiorca(true);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    struct TPrzypadek {
        const char* Opis;
        TMEditor* Edytor;
        std::function<void()> Ustaw;
        QString Pokazany;
        QString Edytowany;
    };
    // Discounts are stored as fractions and shown as percent, so 0.125 gives 12,50 at rest and
    // 12,5 for typing. A zero discount shows nothing but edits as 0, whereas a zero credit is
    // blank both ways. The delivery costs come from text: blanks around it and a decimal point are
    // accepted, and letters count as no amount.
    const TPrzypadek przypadki[] = {
        {"no supplier discount", o.MEdRabatDostawcy, [&] { k->UstawRabatDost(Currency()); }, u""_s, u"0"_s},
        {"supplier discount", o.MEdRabatDostawcy, [&] { k->UstawRabatDost(Currency::FromDouble(0.125)); },
         u"12"_s + d + u"50"_s, u"12"_s + d + u"5"_s},
        {"no recipient discount", o.MEdRabatOdbiorcy, [&] { k->UstawRabatOdb(Currency()); }, u""_s, u"0"_s},
        {"recipient discount", o.MEdRabatOdbiorcy, [&] { k->UstawRabatOdb(Currency::FromDouble(0.2)); },
         u"20"_s + d + u"00"_s, u"20"_s},
        {"no credit", o.MEdMaxKredyt, [&] { k->UstawMaxKredyt(Currency()); }, u""_s, u""_s},
        // Grouped for reading, plain for typing: the editor reads no group separator back.
        {"credit", o.MEdMaxKredyt, [&] { k->UstawMaxKredyt(Currency::FromInt(12500)); },
         u"12"_s + g + u"500"_s + d + u"00"_s, u"12500"_s + d + u"00"_s},
        {"delivery cost with a point", o.MEdKosztDostawy, [&] { k->UstawOpis(68, u" 1234.5 "_s); },
         u"1"_s + g + u"234"_s + d + u"50"_s, u"1234"_s + d + u"50"_s},
        {"delivery cost of letters", o.MEdKosztPobrania, [&] { k->UstawOpis(69, u"abc"_s); }, u""_s, u""_s},
    };
    for (const TPrzypadek& p : przypadki) {
        p.Ustaw();
        EXPECT_EQ(p.Edytor->OnGetText(true), p.Pokazany) << p.Opis;
        EXPECT_EQ(p.Edytor->OnGetText(false), p.Edytowany) << p.Opis;
    }

    // A credit entered for editing and left as it stands keeps its amount.
    k->UstawMaxKredyt(Currency::FromInt(12500));
    // The editing text is put in and marked as modified, as if the user had typed it. With a group
    // separator in it the reading would fail, which the two checks below would show.
    o.MEdMaxKredyt->setText(o.MEdMaxKredyt->OnGetText(false));
    o.MEdMaxKredyt->setModified(true);
    EXPECT_NO_THROW(o.AkceptujKontrolke(o.MEdMaxKredyt));
    EXPECT_EQ(k->PodajMaxKredyt(), Currency::FromInt(12500));
}

TEST_P(FormularzKontrahentaTest, DefaultAccountInDescriptionSevenShowsTheDefaultChoiceAndIsDeleted)
{
    auto k = Nowy();
    k->Nowy();
    // This is the default own account, which the combo box does not list by number. Item 0, the
    // default choice, is shown in its place, and taking the form in then deletes the stored
    // number.
    k->UstawOpis(7, u"11 1111"_s);
    auto okno = Okno(*k);
    EXPECT_EQ(okno->CbNaszeKonto->currentIndex(), 0);
    okno->AkceptujWszystkieKontrolki();
    EXPECT_TRUE(k->PodajOpis(7).isEmpty());
    // With no item chosen the stored account stays.
    k->UstawOpis(7, u"22 2222"_s);
    okno->CbNaszeKonto->setCurrentIndex(-1);
    okno->AkceptujKontrolke(okno->CbNaszeKonto);
    EXPECT_EQ(k->PodajOpis(7), u"22 2222"_s);
}

} // namespace

namespace
{

TEST_P(FormularzKontrahentaTest, GeneralPageFollowsTheRecord)
{
    TPytania pytania;
    auto k = Nowy();
    k->Nowy();
    k->UstawOsoba(true);
    // Put in before the form opens, because the list is made of the dictionary and the record's
    // own value: two names plus this one make three.
    k->UstawWojewodztwo(u"dawne"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;

    // A natural person without a NIP: all three statuses "nie" until a NIP is typed.
    for (QComboBox* c : {o.CbCzynnyPodatnikVat, o.CbCzynnyPodatnikUE, o.CbCzynnyPodatnikNonUE})
        EXPECT_EQ(c->currentText(), u"nie"_s) << c->objectName().toStdString();
    // Typing a NIP turns the three statuses to "tak" together, as none of them has been set by
    // hand yet.
    Wpisz(o.EdNIP, u"1234563218"_s);
    for (QComboBox* c : {o.CbCzynnyPodatnikVat, o.CbCzynnyPodatnikUE, o.CbCzynnyPodatnikNonUE})
        EXPECT_EQ(c->currentText(), u"tak"_s) << c->objectName().toStdString();
    // A status set by hand stays; the others still follow the NIP.
    Wybierz(o.CbCzynnyPodatnikVat, 2);
    // The VAT status was chosen by hand just above, so the form must treat it as the user's:
    // clearing the NIP resets the EU status but not this one.
    Wpisz(o.EdNIP, QString());
    EXPECT_EQ(o.CbCzynnyPodatnikVat->currentText(), u"zwolniony"_s);
    EXPECT_EQ(o.CbCzynnyPodatnikUE->currentText(), u"nie"_s);

    // A voivodeship the dictionary lacks is listed last and kept.
    EXPECT_EQ(o.CbWojewodztwo->count(), 3);
    EXPECT_EQ(o.CbWojewodztwo->currentText(), u"dawne"_s);
    o.AkceptujKontrolke(o.CbWojewodztwo);
    EXPECT_EQ(k->PodajWojewodztwo(), u"dawne"_s);
    o.SbUsunWojewodztwo->click();
    EXPECT_TRUE(k->PodajWojewodztwo().isEmpty());

    // PESEL only for employees and suppliers.
    k->UstawPesel(u"80010112345"_s);
    // The number was set on the record and not through the form, so the control is refreshed by
    // hand. isHidden is asked rather than isVisible, which also depends on the parents being
    // shown.
    o.DostosujKontrolke(o.EdPesel);
    EXPECT_TRUE(o.EdPesel->isHidden());
    o.CbPracownik->click();
    EXPECT_FALSE(o.EdPesel->isHidden());
    EXPECT_EQ(o.EdPesel->text(), u"80010112345"_s);

    // Linking the employee to a user asks first; clearing the link asks whether to clear the mark.
    WyborUzytkownika = 7;
    pytania.Teksty.clear();
    o.SbPracownik->click();
    EXPECT_EQ(k->PodajPowiazanyUzId(), 7);
    EXPECT_EQ(pytania.Teksty,
              QStringList{u"Zmiana przypisania|Zmienić teraz przypisanie pracownika do użytkownika?"_s});
    // -1 from the picker means no user and clears the link. Two questions follow, one about the
    // reassignment and one about the employee mark, and the answer in force agrees to both, so the
    // mark goes as well.
    WyborUzytkownika = -1;
    pytania.Teksty.clear();
    o.SbPracownik->click();
    EXPECT_EQ(k->PodajPowiazanyUzId(), -1);
    ASSERT_EQ(pytania.Teksty.size(), 2);
    EXPECT_TRUE(pytania.Teksty[1].contains(u"Odznaczyć tę flagę?"_s));
    EXPECT_FALSE(k->CzyPracownik());
    EXPECT_FALSE(o.CbPracownik->isChecked());
    pytania.Odpowiedz = TxTools::idNo;
    WyborUzytkownika = 8;
    o.SbPracownik->click();
    EXPECT_EQ(k->PodajPowiazanyUzId(), -1);
}

TEST_P(FormularzKontrahentaTest, AddressesAreNumberedLimitedAndRemovedWithTheirDefault)
{
    TPytania pytania;
    auto k = Nowy();
    k->Nowy();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    EXPECT_EQ(o.LblNrAdresu->text(), u"0"_s);
    // No address chosen: no field of one takes typing it would lose.
    for (QWidget* pole :
         {static_cast<QWidget*>(o.EdAdresyNazwa), static_cast<QWidget*>(o.EdAdresyUlica),
          static_cast<QWidget*>(o.EdAdresyNazwaOdbiorcy), static_cast<QWidget*>(o.CbAdresyWojewodztwo)})
        EXPECT_FALSE(pole->isEnabled()) << pole->objectName().toStdString();
    // The hundredth address is still accepted without a message; the next click is refused and
    // description 61, the count, stays at 100.
    for (int i = 0; i < 100; ++i)
        o.SbDodajAdres->click();
    EXPECT_EQ(o.CbAdresy->count(), 100);
    EXPECT_EQ(o.EdAdresyNazwa->text(), u"Adres 100"_s);
    EXPECT_TRUE(pytania.Teksty.isEmpty());
    o.SbDodajAdres->click();
    EXPECT_EQ(pytania.Teksty,
              QStringList{u"Przekroczona ilość|Nie można utworzyć więcej niż: 100adresów dodatkowych."_s});
    EXPECT_EQ(k->PodajOpis(61), u"100"_s);

    // Address 3 is the default and named by hand; removing address 1 renames 2 and keeps the default with 3.
    Wybierz(o.CbAdresy, 2);
    Wpisz(o.EdAdresyNazwa, u"Magazyn"_s);
    Wybierz(o.CbDomyslnyAdres, 2);
    Wybierz(o.CbAdresy, 0);
    pytania.Teksty.clear();
    // Removing index 0 moves "Adres 2" to 0 as "Adres 1", "Magazyn" from 2 to 1 with its own name,
    // and "Adres 100" to 98 as "Adres 99". Slot 99 is emptied, and the default in description 62
    // goes from 2 to 1, so it still points at "Magazyn".
    o.SbUsunAdres->click();
    EXPECT_EQ(pytania.Teksty, QStringList{u"Usuwanie adresu|Czy na pewno usunąć adres: Adres 1?"_s});
    EXPECT_EQ(k->PodajPoleAdresu(0, 1), u"Adres 1"_s);
    EXPECT_EQ(k->PodajPoleAdresu(1, 1), u"Magazyn"_s);
    EXPECT_EQ(k->PodajPoleAdresu(98, 1), u"Adres 99"_s);
    EXPECT_TRUE(k->PodajPoleAdresu(99, 1).isEmpty());
    EXPECT_EQ(k->PodajOpis(62), u"1"_s);
    EXPECT_EQ(o.CbDomyslnyAdres->currentText(), u"Magazyn"_s);
    // Removing the default itself asks with the extra line and deletes description 62.
    Wybierz(o.CbAdresy, 1);
    pytania.Teksty.clear();
    // Index 1 is the default here. With it gone no other address takes over the role: description
    // 62 is deleted, not shifted.
    o.SbUsunAdres->click();
    ASSERT_EQ(pytania.Teksty.size(), 1);
    EXPECT_TRUE(pytania.Teksty[0].endsWith(u"Magazyn?\nAdres ten jest ustawiony jako domyślny."_s));
    EXPECT_TRUE(k->PodajOpis(62).isEmpty());
    EXPECT_EQ(k->PodajOpis(61), u"98"_s);
}

TEST_P(FormularzKontrahentaTest, AddressVoivodeshipKeepsANameTheDictionaryLacksUntilCleared)
{
    auto k = Nowy();
    k->Nowy();
    k->UstawOpis(61, u"1"_s);
    k->UstawPoleAdresu(0, 1, u"Dom"_s);
    // Field 10 of an address is its voivodeship. The dictionary has two names, so the one it lacks
    // becomes item 2.
    k->UstawPoleAdresu(0, 10, u"pomorskie"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    ASSERT_EQ(o.CbAdresyWojewodztwo->count(), 3);
    EXPECT_EQ(o.CbAdresyWojewodztwo->currentIndex(), 2);
    EXPECT_EQ(o.CbAdresyWojewodztwo->currentText(), u"pomorskie"_s);
    EXPECT_TRUE(o.SbAdresyUsunWojew->isEnabled());
    o.AkceptujWszystkieKontrolki();
    EXPECT_EQ(k->PodajPoleAdresu(0, 10), u"pomorskie"_s);
    Wybierz(o.CbAdresyWojewodztwo, 1);
    EXPECT_EQ(k->PodajPoleAdresu(0, 10), u"śląskie"_s);
    EXPECT_EQ(o.CbAdresyWojewodztwo->count(), 2) << "the dictionary name needs no extra item";
    o.SbAdresyUsunWojew->click();
    EXPECT_TRUE(k->PodajPoleAdresu(0, 10).isEmpty());
    EXPECT_EQ(o.CbAdresyWojewodztwo->currentIndex(), -1);
    EXPECT_FALSE(o.SbAdresyUsunWojew->isEnabled());
}

TEST_P(FormularzKontrahentaTest, LogisticsAndProductionTakeInWhatTheyShow)
{
    TPytania pytania;
    auto k = Nowy();
    k->Nowy();
    k->UstawOpis(64, u"Kurier dawny"_s);
    k->UstawOpis(73, u"stary@adres.pl"_s);
    k->UstawOpis(113, u"12;1"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    // A courier the dictionary no longer holds is shown with nothing selected, and taking the box in keeps
    // it stored: nobody chose to drop it.
    EXPECT_EQ(o.CbKurier->currentIndex(), -1);
    // Unlike the voivodeship lists, this one gets no extra item for a stored name the dictionary
    // lacks.
    EXPECT_EQ(o.CbKurier->findText(u"Kurier dawny"_s), -1);
    EXPECT_FALSE(o.SbUsunKuriera->isEnabled());
    o.AkceptujWszystkieKontrolki();
    EXPECT_EQ(k->PodajOpis(64), u"Kurier dawny"_s);

    // A rejected address is undone on both sides: the record keeps the old one and the field shows
    // it again.
    Wpisz(o.EdEMailKontaktowy, u"bez-malpy"_s);
    EXPECT_EQ(pytania.Teksty, QStringList{u"Uwaga|Niepoprawny adres Email"_s});
    EXPECT_EQ(k->PodajOpis(73), u"stary@adres.pl"_s);
    EXPECT_EQ(o.EdEMailKontaktowy->text(), u"stary@adres.pl"_s);

    Wpisz(o.MEdKosztPobrania, QString());
    EXPECT_TRUE(k->PodajOpis(69).isEmpty());
    k->UstawOpis(69, u"abc"_s);
    o.DostosujKontrolke(o.MEdKosztPobrania);
    EXPECT_TRUE(o.MEdKosztPobrania->text().isEmpty());

    // The warehouse list opens on the contractor's production warehouse; cancelling keeps it.
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Produkcja')"_s);
    const int magazyn = Baza().PobierzAutoId();
    k->UstawMagazynProducenta(magazyn);
    // -2 stands for a list that was not opened, which keeps it apart from -1, the value for no
    // warehouse.
    int startowy = -2;
    // The list window is replaced by one that notes the id the list would start on and then
    // cancels. The lambda refers to a local of this test, so the registration is emptied at the
    // end.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaMagazynow>([&](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru&) {
            startowy = lista.SzukanyId;
            return int(TDmQORListaElementow::WynikAnuluj);
        });
    });
    o.SbMagazynProd->click();
    EXPECT_EQ(startowy, magazyn);
    EXPECT_EQ(k->PodajMagazynProducenta(), magazyn);

    // Clearing the warehouse keeps the marker that no issue document follows a plan.
    EXPECT_FALSE(o.CbTworzycDokPrzes->isChecked());
    o.SbKasujMagazynProd->click();
    EXPECT_EQ(k->PodajMagazynProducenta(), -1);
    EXPECT_TRUE(k->CzyPomijacWydaniePoProdukcji());
    // With no warehouse stored the list opens on the one shown last.
    startowy = -2;
    // The record holds no warehouse now, so the starting id must have been kept elsewhere.
    // startowy was reset just above, so the earlier result cannot pass for this one.
    o.SbMagazynProd->click();
    EXPECT_EQ(startowy, magazyn);
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaMagazynow>({});
}

TEST_P(FormularzKontrahentaTest, FtpPagesRefuseWhatTheyCannotStore)
{
    TPytania pytania;
    auto k = Nowy();
    k->Nowy();
    k->UstawOpis(2, u"edi"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    Wpisz(o.EdUserID, u"jan"_s);
    o.SbPWD->click();
    const QString definicja = k->PodajOpis(1);
    // A line the description cannot hold is refused whole; the earlier definition stays.
    Wpisz(o.EdSerwerFTP, QString(250, u'x'));
    // The 250 characters do not fit the description together with the other fields, so the form
    // warns once and puts the old, empty server name back.
    ASSERT_EQ(pytania.Teksty.size(), 1);
    EXPECT_TRUE(pytania.Teksty[0].startsWith(u"Uwaga|Import FTP - wprowadzone dane przekraczają"_s));
    EXPECT_EQ(k->PodajOpis(1), definicja);
    EXPECT_TRUE(o.EdSerwerFTP->text().isEmpty());

    // A local folder must stay inside the EDI folder, also after the leading dots and backslashes are cut.
    for (const QString& katalog :
         {u"c:\\edi"_s, u"/etc"_s, u"a/../../b"_s, u"//serwer/udzial"_s, u"edi\\..\\.."_s}) {
        // The paths cover a drive, a root, a climb above the start, a network share and a climb
        // written with backslashes. Messages are cleared in each pass, so exactly one message per
        // path is demanded.
        pytania.Teksty.clear();
        Wpisz(o.EdKatalogLokalny, katalog);
        EXPECT_EQ(pytania.Teksty.size(), 1) << katalog.toStdString();
        EXPECT_EQ(k->PodajOpis(2), u"edi"_s) << katalog.toStdString();
        EXPECT_EQ(o.EdKatalogLokalny->text(), u"edi"_s);
    }
    Wpisz(o.EdKatalogLokalny, u"edi\\dostawca 1"_s);
    EXPECT_EQ(k->PodajOpis(2), u"edi\\dostawca 1"_s);
    // A password typed for one server and user never goes to another: a change of either forgets it, and the
    // user types it again.
    const auto haslo = [&] {
        // The stored definition is decoded anew on each call, so the checks see the password as
        // kept in description 1 and not as shown in a control.
        QString s, u, h;
        int p = 0, c = 0;
        bool pas = false;
        WczytajDefinicjePolaczeniaFtp(k->PodajOpis(1), s, p, pas, u, h, c);
        return h;
    };
    Wpisz(o.EdSerwerFTP, u"ftp.example.pl"_s);
    o.SbPWD->click();
    ASSERT_EQ(haslo(), u" tajne "_s);
    // A new port counts as another server too, though the name stays the same.
    Wpisz(o.EdPort, u"2121"_s);
    EXPECT_EQ(haslo(), QString());
    o.SbPWD->click();
    ASSERT_EQ(haslo(), u" tajne "_s);
    Wpisz(o.EdUserID, u"anna"_s);
    EXPECT_EQ(haslo(), QString());
    o.SbPWD->click();
    EXPECT_EQ(haslo(), u" tajne "_s);
    Wpisz(o.EdSerwerFTP, u"ftp.obcy.pl"_s);
    EXPECT_EQ(haslo(), QString());
    // Nor does one typed for a connection over TLS go out in plain text: switching TLS off forgets it too.
    o.SbPWD->click();
    ASSERT_EQ(haslo(), u" tajne "_s);
    o.CbBezTLS->click();
    ASSERT_TRUE(CzyDefinicjaFtpBezTls(k->PodajOpis(1)));
    EXPECT_EQ(haslo(), QString());
    o.SbPWD->click();
    EXPECT_EQ(haslo(), u" tajne "_s);
    // The opposite switch, back to TLS, keeps the password, since it would then go out better
    // protected than before.
    o.CbBezTLS->click();
    EXPECT_EQ(haslo(), u" tajne "_s);
}

// A new connection requires TLS, and so does one stored before the option existed; the page shows and changes
// the option of each connection on its own, and keeps an operator's choice when another field changes.
TEST_P(FormularzKontrahentaTest, FtpPagesShowWhetherTheServerSpeaksPlainFtp)
{
    TPytania pytania;
    auto k = Nowy();
    k->Nowy();
    // A definition of six fields, with the password empty and no field for TLS; the missing field
    // must be read as TLS being required.
    k->UstawOpis(106, u"ftp.stary.pl;21;1;jan;;5000"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    EXPECT_FALSE(o.CbBezTLS->isChecked());
    EXPECT_FALSE(o.CbEkspBezTLS->isChecked());
    Wpisz(o.EdSerwerFTP, u"ftp.nowy.pl"_s);
    EXPECT_FALSE(CzyDefinicjaFtpBezTls(k->PodajOpis(1)));
    // The old definition written anew still requires TLS; the operator's choice then stays through a change.
    Wpisz(o.EdEkspPort, u"2121"_s);
    // The port change wrote the whole definition anew, and the option the old line lacked must not
    // turn into plain FTP in doing so.
    EXPECT_FALSE(CzyDefinicjaFtpBezTls(k->PodajOpis(106)));
    o.CbEkspBezTLS->click();
    EXPECT_TRUE(CzyDefinicjaFtpBezTls(k->PodajOpis(106)));
    Wpisz(o.EdEkspPort, u"21"_s);
    EXPECT_TRUE(CzyDefinicjaFtpBezTls(k->PodajOpis(106)));
    o.CbBezTLS->click();
    EXPECT_TRUE(CzyDefinicjaFtpBezTls(k->PodajOpis(1)));
    EXPECT_TRUE(pytania.Teksty.isEmpty()) << pytania.Teksty.join(u'\n').toStdString();
}

} // namespace

namespace
{

TEST_P(FormularzKontrahentaTest, ControlsAreEnabledByTheEditRules)
{
    auto zapisany = Nowy();
    zapisany->Nowy();
    zapisany->UstawNazwa(u"Cudza firma"_s);
    const int id = zapisany->Zapisz();
    // A user holding only the right to change taxpayer statuses.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj <> 243"_s);
    // A new connection and a new Wykazy are used, so that questions about rights are answered from
    // the table after the deletion and not by the fixture's own objects.
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    auto k = Nowy(wykazy.get());
    k->Wczytaj(id);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    EXPECT_TRUE(o.CzyMoznaZapisac());
    EXPECT_TRUE(o.PodajStatBar()->ButtonByName(u"OK"_s).GetEnabled());
    QStringList wlaczone;
    // Collects the named editors that are enabled. CbAdresy is left out because it chooses which
    // address is shown and holds no data of the contractor.
    for (QWidget* w : o.findChildren<QWidget*>()) {
        const bool edycja =
            qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w);
        if (edycja && w->isEnabled() && !w->objectName().isEmpty() && w->objectName() != u"CbAdresy"_s)
            wlaczone << w->objectName();
    }
    wlaczone.sort();
    // The split-payment default goes by its field group alone, as the statuses do.
    EXPECT_EQ(wlaczone, (QStringList{u"CbCzynnyPodatnikNonUE"_s, u"CbCzynnyPodatnikUE"_s,
                                     u"CbCzynnyPodatnikVat"_s, u"CbRozliczacPelnyVATMPP"_s}));
    Wybierz(o.CbCzynnyPodatnikVat, 0);
    EXPECT_EQ(k->PodajStatusPodatnikaVat(), 0);
    Wybierz(o.CbRozliczacPelnyVATMPP, 1);
    EXPECT_TRUE(k->CzyRozliczacPelnyVATMPP());
    // A disabled control takes nothing in.
    o.EdNazwa->setText(u"Podmieniona"_s);
    // setText works on a disabled field too, so the new text really stands in the control; the
    // taking in has to look at the enabled state.
    o.AkceptujWszystkieKontrolki();
    EXPECT_EQ(k->PodajNazwa(), u"Cudza firma"_s);
    // Enter in a picker the user may not change moves on as a plain Enter does.
    bool dalej = true;
    o.ObsluzEnter(o.EdCentralaDlaPelvino, dalej, false);
    EXPECT_TRUE(dalej);
}

TEST_P(FormularzKontrahentaTest, PagesFocusAndEnter)
{
    auto k = Nowy();
    k->Nowy();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    const auto widoczne = [&o] {
        QStringList strony;
        for (int i = 0; i < o.PgCtrl->count(); ++i)
            if (o.PgCtrl->isTabVisible(i))
                strony << o.PgCtrl->widget(i)->objectName();
        return strony;
    };
    EXPECT_EQ(o.PgCtrl->currentWidget(), o.TsOgolne);
    EXPECT_EQ(widoczne(), (QStringList{u"TsAdresy"_s, u"TsOgolne"_s, u"TsDaneLog"_s, u"TsProdukcja"_s}));
    o.CbDostawca->click();
    o.CbOdbiorca->click();
    o.CbProducent->click();
    EXPECT_EQ(widoczne(), (QStringList{u"TsAdresy"_s, u"TsOgolne"_s, u"TsDostawca"_s, u"TsOdbiorca"_s,
                                       u"TsProducent"_s, u"TsDaneLog"_s, u"TsProdukcja"_s}));
    // Two marks share the recipient page: with the recipient mark off, the regular customer mark
    // alone keeps it visible.
    o.CbOdbiorca->click();
    o.CbStalyKlient->click();
    EXPECT_TRUE(o.PgCtrl->isTabVisible(o.PgCtrl->indexOf(o.TsOdbiorca)));

    // A page change moves the focus to the page's first control that takes it.
    o.PgCtrl->setCurrentWidget(o.TsDaneLog);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), o.CbRodzajWysylki);
    o.EdNrPrzesylki->setFocus();
    // The form remembers which control of a page had the focus: after a detour to the addresses it
    // returns to EdNrPrzesylki, not to the first control.
    o.PgCtrl->setCurrentWidget(o.TsAdresy);
    o.PgCtrl->setCurrentWidget(o.TsDaneLog);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), o.EdNrPrzesylki);
    // The refresh brings forward the page of the active control, or the general page.
    o.DostosujWszystkieKontrolki();
    EXPECT_EQ(o.PgCtrl->currentWidget(), o.TsDaneLog);
    o.EdNazwa->setFocus();
    o.DostosujWszystkieKontrolki();
    EXPECT_EQ(o.PgCtrl->currentWidget(), o.TsOgolne);

    // The person types take part in the focus chain only for a natural person.
    EXPECT_EQ(o.EdTypyOs->focusPolicy(), Qt::NoFocus);
    o.CbOsobaFizyczna->click();
    EXPECT_TRUE(k->CzyOsoba());
    EXPECT_NE(o.EdTypyOs->focusPolicy(), Qt::NoFocus);

    // Enter after the country picker moves on only when a country was taken.
    o.EdKrajKontrahenta->setFocus();
    // An empty value plays a cancelled picker, so the focus stays. With 5 the country is stored
    // and the focus moves on.
    WyborKraju = std::nullopt;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), o.EdKrajKontrahenta);
    WyborKraju = 5;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(k->PodajKontrKrajId(), 5);
    EXPECT_NE(QApplication::focusWidget(), o.EdKrajKontrahenta);
    // Ctrl+Enter in the person types runs the choice and stays.
    TUslugiFormularzaKontrahenta::Biezace().WybierzTypyOsob = [](TDmQORWDWykazy*, TMacSetOfIntegers& z,
                                                                 const TMacSetOfIntegers&, bool) {
        z.Add(3);
        return true;
    };
    o.EdTypyOs->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), o.EdTypyOs);
    EXPECT_EQ(k->PodajLiczbeTypowOsob(), 1);
    Zrzut(o, u"kontrahent_naglowek"_s);
}

} // namespace

namespace
{

TEST_P(FormularzKontrahentaTest, EveryPageShowsItsTextsWhole)
{
    auto k = Nowy();
    k->Nowy();
    // The marks open the optional pages, so the loop below visits those too and not just the four
    // that are visible for a contractor without marks.
    k->UstawDostawca(true);
    k->UstawOdbiorca(true);
    k->UstawProducent(true);
    k->UstawPracownik(true);
    k->UstawOsoba(true);
    k->UstawOpis(144, u"20240105"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    for (int i = 0; i < o.PgCtrl->count(); ++i) {
        if (!o.PgCtrl->isTabVisible(i))
            continue;
        o.PgCtrl->setCurrentIndex(i);
        QCoreApplication::processEvents();
        Zrzut(o, u"kontrahent_"_s + o.PgCtrl->widget(i)->objectName());
        for (QWidget* w : o.findChildren<QWidget*>()) {
            auto* etykieta = qobject_cast<QLabel*>(w);
            if (!w->isVisible() || !(etykieta || qobject_cast<QAbstractButton*>(w)) ||
                (etykieta && etykieta->text().isEmpty()))
                continue;
            // A small button only needs room for its text; labels and check boxes for all they ask.
            if (auto* b = qobject_cast<QToolButton*>(w))
                EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 6, b->width())
                    << b->objectName().toStdString();
            else
                EXPECT_LE(w->sizeHint().width(), w->width()) << w->objectName().toStdString();
            // Having room for the text is not enough: the rectangle, mapped to the form's own
            // coordinates, must also lie inside the form.
            const QRect r(w->mapTo(&o, QPoint(0, 0)), w->size());
            EXPECT_TRUE(o.rect().contains(r)) << w->objectName().toStdString();
        }
    }
    o.PgCtrl->setCurrentWidget(o.TsOgolne);
    o.PgFtp->setCurrentWidget(o.TsFtpEksport);
    Zrzut(o, u"kontrahent_ftp_eksport"_s);
}

} // namespace

namespace
{

TEST_P(FormularzKontrahentaTest, BirthDateTickBoxDeletesOrStoresTheDate)
{
    auto k = Nowy();
    k->Nowy();
    k->UstawNazwa(u"Klient stały"_s);
    // The date is stored although the record is no regular customer yet, so the form opens with a
    // date but with its box disabled.
    k->UstawOpis(119, FormatujDate8(TDateTime::FromQDate(QDate(1990, 5, 15))));
    const int id = k->Zapisz();
    k->Wczytaj(id);
    const auto data = [&k] { return OdczytajDate8(k->PodajOpis(119)).ToQDate(); };
    {
        auto okno = Okno(*k);
        TFmQORFormularzKontrahenta& o = *okno;
        // Only a regular customer has a birth date to change.
        EXPECT_FALSE(o.CbDataUrodzenia->isEnabled());
        o.CbStalyKlient->click();
        ASSERT_TRUE(o.CbDataUrodzenia->isEnabled());
        EXPECT_TRUE(o.CbDataUrodzenia->isChecked());
        EXPECT_TRUE(o.DtpDataUrodzenia->isEnabled());
        EXPECT_EQ(o.DtpDataUrodzenia->date(), QDate(1990, 5, 15));
        o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
        Zrzut(o, u"kontrahent_data_urodzenia"_s);

        // Unticked, the date is deleted and stands greyed; ticked again, the date shown is stored.
        o.CbDataUrodzenia->click();
        EXPECT_TRUE(k->PodajOpis(119).isEmpty());
        EXPECT_FALSE(o.DtpDataUrodzenia->isEnabled());
        o.CbDataUrodzenia->click();
        EXPECT_EQ(data(), QDate(1990, 5, 15));
        EXPECT_TRUE(o.DtpDataUrodzenia->isEnabled());
        o.DtpDataUrodzenia->setDate(QDate(2001, 2, 3));
        o.AkceptujWszystkieKontrolki();
        EXPECT_EQ(data(), QDate(2001, 2, 3));

        // A date deleted just before the whole window is taken is not saved.
        o.CbDataUrodzenia->click();
        // The date control still holds 3 February 2001 at this point; taking everything in must
        // not write it back from the disabled control.
        o.AkceptujWszystkieKontrolki();
        k->Zapisz();
    }
    auto z = Nowy();
    z->Wczytaj(id);
    EXPECT_TRUE(z->PodajOpis(119).isEmpty());
}

TEST_P(FormularzKontrahentaTest, ConsentDecisionsOfANewPersonAreLentToTheRecordUntilTheWindowCloses)
{
    auto k = Nowy();
    k->Nowy();
    k->UstawOsoba(true);
    // Captured by reference below, so changing it sets the outcome of the next click: 1 stands for
    // confirmed, 2 for cancelled.
    int wynik = 2;
    TUslugiFormularzaKontrahenta::Biezace().WprowadzZgody =
        [&wynik](TDmQORWDWykazy*, const QString&, const TMacSetOfIntegers&, TMacSetOfIntegers& zgody,
                 int& forma, double&, bool) {
            // Decision 11 and form 2 are filled in whatever the outcome, so a cancelled call also
            // leaves data behind, which the form must discard.
            zgody.Add(11);
            forma = 2;
            return wynik;
        };
    {
        auto okno = Okno(*k);
        TFmQORFormularzKontrahenta& o = *okno;
        // Without a person type nothing can be recorded.
        o.SbZgody->click();
        EXPECT_EQ(k->ZgodyUdzielone, nullptr);
        k->DodajTypOsoby(1);
        o.SbZgody->click();
        EXPECT_EQ(k->ZgodyUdzielone, nullptr);
        wynik = 1;
        o.SbZgody->click();
        ASSERT_NE(k->ZgodyUdzielone, nullptr);
        EXPECT_TRUE(k->ZgodyUdzielone->Contains(11));
        EXPECT_EQ(k->FormaZgod, 2);
        // A later cancelled edit keeps what was recorded.
        wynik = 2;
        o.SbZgody->click();
        EXPECT_NE(k->ZgodyUdzielone, nullptr);
    }
    // The record outlives the form, so its pointer to the form's set is cleared when the form
    // closes; left in place it would point to freed memory.
    EXPECT_EQ(k->ZgodyUdzielone, nullptr);
}

} // namespace
