// The device edit window offscreen on both engines, over scripted drivers: a fiscal printer whose driver
// reads its VAT order from a loopback TCP "device" the test serves, a scale with a connection test and
// special actions, and the till families that switch the payment-form tab on. Nothing reaches a device.

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "devices/QORUrzadzenie.h"
#include "devices/QORZlecenieSerKas.h"
#include "devices/ui/FmQORFormularzKasy.h"
#include "devices/ui/RejestracjaOkienUrzadzen.h"
#include "documents/DmQORDokument.h"
#include "exchange/QORImportParagonu.h"
#include "exchange/ui/FmQORImportParagonu.h"
#include "framework/QORPrzerwanie.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORListaAsortymentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/devices/SterownikTestowy.h"
#include "tests/framework/TestLiczb.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// A fiscal printer on 127.0.0.1: each connection is answered "STAWKI" with the printer's seven slots, as
// "flag:rate" pairs; the server counts the connections it served to their close.
class SerwerDrukarki
{
public:
    // The address is zeroed, so the port is 0 and the system picks a free one, which getsockname
    // reads back into Port. Listening starts before the thread does, so a client may connect as
    // soon as the constructor returns and waits in the queue until accept takes it.
    SerwerDrukarki()
    {
        FGniazdo = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(FGniazdo, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        getsockname(FGniazdo, reinterpret_cast<sockaddr*>(&a), &n);
        Port = ntohs(a.sin_port);
        listen(FGniazdo, 4);
        FWatek = std::thread([this] {
            for (;;) {
                const int k = accept(FGniazdo, nullptr, nullptr);
                // The loop has no other exit: accept fails once the destructor has shut the
                // listening socket down.
                if (k < 0)
                    return;
                char bufor[64];
                // Each received block gets one answer, whatever its text. A result of 0 means that
                // the client closed its end.
                while (recv(k, bufor, sizeof bufor, 0) > 0) {
                    const char odpowiedz[] = "1:2300 1:800 0:0 1:-1 0:0 0:0 1:500\n";
                    // The terminating zero of the literal is not sent.
                    send(k, odpowiedz, sizeof odpowiedz - 1, 0);
                }
                close(k);
                // Counted only after the client has closed, so a test that sees 1 knows that the
                // driver ended its session too.
                ++Zamkniete;
            }
        });
    }
    // The shutdown wakes the thread blocked in accept, and the join must come before FWatek is
    // destroyed, because destroying a joinable thread terminates the program.
    ~SerwerDrukarki()
    {
        shutdown(FGniazdo, SHUT_RDWR);
        close(FGniazdo);
        FWatek.join();
    }
    int Port = 0;
    // Atomic, because the server's thread raises it while the test's thread reads it.
    std::atomic<int> Zamkniete{0};

private:
    int FGniazdo = -1;
    std::thread FWatek;
};

// A driver whose type text names its entry, with a description and two parameters of its own.
class SterownikTestowy : public TSterownikTestowy
{
public:
    SterownikTestowy(int rodzaj, const QString& typ) : TSterownikTestowy(rodzaj, typ, u"Sterownik "_s + typ)
    {
        // Text number 3 is the only one answered; the window shows it as the driver's description.
        QORDLLWlasciwosci = [](QString& tekst, int numer) {
            tekst = numer == 3 ? u"opis sterownika"_s : QString();
        };
        // The type is captured by value, because the callback runs long after the constructor's
        // argument is gone. Names take the first two letters of the type: KASA_A gives KA_P0 and
        // KA_P1, each with the default "x".
        QORDLLParametr = [typ](int, int i, QString& n, QString& t, QString& d, QString&, QString&, int&) {
            // Indexes 0 and 1 exist; 0 is returned for anything beyond them.
            if (i > 1)
                return 0;
            n = t = typ.left(2) + u"_P%1"_s.arg(i);
            d = u"x"_s;
            return 1;
        };
    }
};

// SetUp scripts the drivers, puts them in the catalogue and replaces message boxes with a
// recorder. A test then stores a device with Dodaj, opens it with Otworz and works on Okno and
// Rekord, which stay current only until the next Otworz. Wybierz, Wpisz and Nacisnij stand in for
// the operator, while the SQL helpers check what was saved.
class FormularzKasyTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        // Tests change this station name to K9 when they want a device operation refused with
        // 2899.
        qputenv("TRELVO_STANOWISKO", "K1");
        // The names are chosen so that warehouse 1 comes first in name order.
        Baza().ExecSQL(u"insert into Magazyn (MagId, Nazwa) values (1, 'A sklep'), (2, 'B hurt')"_s);
        // Matches the seven pairs in the server's answer and gives the rate grid its seven rows.
        Drukarka.LiczbaStawek = 7;
        // The session handle is the socket's own number, with 0 standing for a failed connection.
        Drukarka.QORDLLDFOtworzSesje = [this](void*, TUrzadzenieFiskalne*) -> quintptr {
            const int g = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(quint16(Serwer.Port));
            return ::connect(g, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ? quintptr(g) : 0;
        };
        // Splits the answer at blanks and each pair at the colon: "1:2300" gives flag 1 and rate
        // 2300, which the grid shows as 23 %. Returns 0 when nothing was received.
        Drukarka.QORDLLDFSciagnijStawki = [](quintptr uchwyt, qint32* flagi, qint16* stawki) {
            send(int(uchwyt), "STAWKI\n", 7, 0);
            // Zeroed and read one byte short of its size, so the text stays terminated for
            // fromLatin1.
            char bufor[128] = {};
            if (recv(int(uchwyt), bufor, sizeof bufor - 1, 0) <= 0)
                return 0;
            const QStringList pary = QString::fromLatin1(bufor).trimmed().split(u' ');
            for (int i = 0; i < pary.size(); ++i) {
                flagi[i] = pary[i].section(u':', 0, 0).toInt();
                stawki[i] = qint16(pary[i].section(u':', 1).toInt());
            }
            return 1;
        };
        Drukarka.QORDLLDFZamknijSesje = [](quintptr uchwyt) { close(int(uchwyt)); };
        // Two more than the window has room for, so the limit of seven can be seen.
        Waga.QORDLLLiczbaAkcji = [](void*) { return 9; };
        // Actions are numbered from 0 and named from 1: index 6 is "Akcja wagi 7".
        Waga.QORDLLNazwaAkcji = [](void*, int n, QString& t) { t = u"Akcja wagi %1"_s.arg(n + 1); };
        // The action stores its own index as a device parameter. On its first run this makes the
        // record changed, which decides whether the order can go out at once.
        Waga.QORDLLWykonajAkcje = [](void*, void* urzadzenie, int n, bool, int& numer, QString& tekst) {
            static_cast<TQORUrzadzenie*>(urzadzenie)->UstawParametr(u"Ustawione"_s, QString::number(n));
            numer = 40 + n;
            tekst = u"CZYSC"_s;
            return 1;
        };
        // The catalogue takes the addresses of the fixture's drivers, so they have to live as long
        // as Wykazy uses it.
        Katalog << &Kasa << &Waga << &Drukarka << &Mpos << &Licznik;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Katalog, &Baza());
        Wykazy->OnStatusKomunikacji = [this](TDmQORWDWykazy&, bool, int*) { ++Statusy; };
        // Every box is recorded as "title: text [flags]" and answered at once. One titled "Uwaga"
        // gets OdpowiedzBezSterownika, any other gets Yes.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Pytania << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            return tytul == u"Uwaga"_s ? OdpowiedzBezSterownika : TxTools::idYes;
        });
    }
    // The box handler captures this fixture, so it is removed first. The window goes before the
    // record it was given, and the record before the Wykazy it was created on.
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        Okno.reset();
        Rekord.reset();
        Wykazy.reset();
        qunsetenv("TRELVO_STANOWISKO");
        BazaTest::TearDown();
    }
    int Dodaj(int numer, int rodzaj, const QString& typ, bool aktywny = true)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy.get());
        k->UstawNumer(numer);
        k->UstawRodzaj(rodzaj);
        k->UstawTyp(typ);
        k->UstawAktywny(aktywny);
        return k->Zapisz();
    }
    // The window as the record's edit opens it: settings read (defaults of a new device), controls shown.
    TFmQORFormularzKasy& Otworz(int id, int rodzaj = 1)
    {
        // The old window holds a pointer to the old record, so it is destroyed before Rekord is
        // replaced. References returned by earlier calls are invalid from here on.
        Okno.reset();
        Rekord = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy.get());
        // A negative id asks for a new device of the given kind; for a stored one the kind comes
        // from its row and the argument is ignored.
        if (id >= 0)
            Rekord->Wczytaj(id);
        else
            Rekord->UstawRodzaj(rodzaj);
        Okno = std::make_unique<TFmQORFormularzKasy>(nullptr, Rekord.get());
        Okno->WczytajUstawienia();
        Okno->DostosujWszystkieKontrolki();
        return *Okno;
    }
    // Tabs that do not apply are hidden but stay in PgCtrl, so they have to be skipped here.
    QStringList Zakladki()
    {
        QStringList w;
        for (int i = 0; i < Okno->PgCtrl->count(); ++i)
            if (Okno->PgCtrl->isTabVisible(i))
                w << Okno->PgCtrl->tabText(i);
        return w;
    }
    // Setting the index from code does not emit Qt's activated signal, so the window is told of
    // the change explicitly. A text the box lacks gives index -1, which clears the choice.
    void Wybierz(QComboBox* cb, const QString& tekst)
    {
        cb->setCurrentIndex(cb->findText(tekst));
        Okno->ZmianaKontrolki(cb);
    }
    // As with the box, setText does not emit textEdited, so the window's handler is called by
    // hand.
    void Wpisz(QLineEdit* e, const QString& tekst)
    {
        e->setText(tekst);
        Okno->ZmianaKontrolki(e);
    }
    // Returns whether the window handled the button itself, which is not the same as whether
    // anything changed.
    bool Nacisnij(const char* przycisk)
    {
        return Okno->ObsluzPrzycisk(&Okno->PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)), true,
                                    true);
    }
    // The kinds of the device's orders, in id order.
    QList<int> TypyZlecen(int kasaId)
    {
        // The base method is named in full because this fixture's own Otworz hides it. An
        // unescaped underscore would match any character, so '!' makes it literal and only names
        // starting with "_Z" are taken.
        auto q =
            BazaTest::Otworz(u"select ParWartosc from KasPar where KasaId = :Id and ParNazwa like '!_Z%' "
                             "escape '!' order by ParNazwa"_s,
                             {{u"Id"_s, kasaId}});
        QList<int> w;
        for (q->First(); !q->GetEof(); q->Next())
            w << DekodujNaglowekZlecenia(q->FieldByName(u"ParWartosc"_s).GetAsString()).Typ;
        return w;
    }
    // Reads the first field of the first row, so the query has to return one: a count, or a row
    // known to exist.
    int Liczba(const QString& sql, const QVariantMap& p = {})
    {
        return BazaTest::Otworz(sql, p)->GetFields().GetField(0)->GetAsInteger();
    }

    // Declared before the drivers, so it is destroyed after them and the port their callbacks read
    // stays valid.
    SerwerDrukarki Serwer;
    SterownikTestowy Kasa{1, u"KASA_A"_s};
    SterownikTestowy Waga{2, u"WAGA_W"_s};
    // The first argument is the driver's kind, which differs from the device's kind: drivers of
    // kind 5 are offered to devices of kind 3.
    SterownikTestowy Drukarka{5, u"DF_TCP"_s};
    SterownikTestowy Mpos{5, u"DF_MPOS"_s};
    SterownikTestowy Licznik{10, u"LK"_s};
    TQORListaSterownikow Katalog;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
    TDmQORWDBase::TModul<TDmQORKasa> Rekord{nullptr, {}};
    std::unique_ptr<TFmQORFormularzKasy> Okno;
    // Grows throughout the test, so a test clears it before the step whose messages it compares.
    QStringList Pytania;
    // With No as the default, saving a device without a driver is broken off.
    int OdpowiedzBezSterownika = TxTools::idNo;
    int Statusy = 0;
};

TRELVO_NA_OBU_SILNIKACH(FormularzKasyTest);

TEST_P(FormularzKasyTest, NowyNumerMagazynIZakladkiZaleznaOdRodzajuISterownika)
{
    // Three devices set up the numbering. The inactive scale with 9 still counts, so the next
    // scale gets 10, while the printer's 20 only affects kind 3, where 21 follows.
    Dodaj(4, 1, u"KASA_A"_s);
    Dodaj(9, 2, u"WAGA_W"_s, false);
    Dodaj(20, 3, u"DF_TCP"_s);
    struct Przypadek {
        int Rodzaj;
        int Numer;
        QStringList Zakladki;
    };
    const std::vector<Przypadek> przypadki{
        {2, 10, {u"Asortymenty"_s, u"Parametry"_s, u"Inne ustawienia"_s}},
        {3, 21, {u"Asortymenty"_s, u"Parametry"_s, u"Kolejność stawek"_s}},
        {5, 10, {u"Parametry"_s, u"Inne ustawienia"_s}},
    };
    for (const Przypadek& p : przypadki) {
        TFmQORFormularzKasy& o = Otworz(-1, p.Rodzaj);
        EXPECT_EQ(Rekord->PodajNumer(), p.Numer) << p.Rodzaj;
        EXPECT_EQ(Zakladki(), p.Zakladki) << p.Rodzaj;
        EXPECT_EQ(o.CbMagazyn->currentText(), u"A sklep"_s) << "a new device takes the first warehouse";
        EXPECT_EQ(o.EdNrUnikatowy->isHidden(), p.Rodzaj != 3);
    }
    // The remaining devices reach 9, so getting 1 shows that their numbers are not looked at.
    Baza().ExecSQL(u"delete from Kasa where Rodzaj = 3"_s);
    Otworz(-1, 3);
    EXPECT_EQ(Rekord->PodajNumer(), 1) << "fiscal printers are numbered apart";

    // The till families swap the parameters for the payment forms, named by the family.
    Wybierz(Okno->CbTyp, u"Sterownik DF_MPOS"_s);
    EXPECT_EQ(Rekord->PodajTyp(), u"DF_MPOS"_s);
    EXPECT_EQ(Zakladki(), (QStringList{u"Asortymenty"_s, u"Formy płatności mPOS"_s}));
    // Switching back has to bring the parameters and the rate order again, not only hide the
    // payment forms.
    Wybierz(Okno->CbTyp, u"Sterownik DF_TCP"_s);
    EXPECT_EQ(Zakladki(), (QStringList{u"Asortymenty"_s, u"Parametry"_s, u"Kolejność stawek"_s}));
    EXPECT_EQ(Okno->MemDodOpis->toPlainText(), u"opis sterownika"_s);

    // Without the host's status event there is nothing to test a connection with.
    Wykazy->OnStatusKomunikacji = {};
    Otworz(-1, 2);
    EXPECT_EQ(Zakladki(), (QStringList{u"Asortymenty"_s, u"Parametry"_s}));
}

// A device parameter is typed as the user types it: a key on its row opens the editor, Enter takes the value
// and leaves the focus in the grid, Esc drops only what was typed in that row (no editor left over it) and
// the next Esc is the card's own, which asks before the changed device is left.
TEST_P(FormularzKasyTest, ParametrWpisanyKlawiszamiIEscWKomorce)
{
    TFmQORFormularzKasy& o = Otworz(Dodaj(4, 1, u"KASA_A"_s));
    o.show();
    // Focus is checked below, and focusWidget answers only for the active window.
    QApplication::setActiveWindow(&o);
    o.PgCtrl->setCurrentWidget(o.TsParametry);
    QApplication::processEvents();
    TMCfgGrid* g = o.GrParametry;
    // Looked up anew on each call, because the editor exists only while a cell is being edited.
    const auto edytor = [&] { return g->Edytor() ? g->Edytor()->findChild<QLineEdit*>() : nullptr; };
    const auto wpisz = [&](int wiersz, const QString& tekst) {
        g->setFocus();
        g->setCurrentCell(wiersz, 1);
        // The first character goes to the grid and opens the editor, the rest goes to the editor:
        // "abc" is sent as "a" and then "bc".
        QTest::keyClicks(g, tekst.left(1));
        // A failed ASSERT leaves only this lambda, not the test.
        ASSERT_NE(edytor(), nullptr);
        QTest::keyClicks(edytor(), tekst.mid(1));
    };
    wpisz(0, u"abc"_s);
    QTest::keyClick(edytor(), Qt::Key_Return);
    EXPECT_EQ(g->item(0, 1)->text(), u"abc"_s);
    EXPECT_EQ(g->Edytor(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), g);

    // The second row is left with Esc, so it must return to its default "x" while the "abc"
    // accepted in the first row stays.
    wpisz(1, u"zzz"_s);
    Pytania.clear();
    QTest::keyClick(edytor(), Qt::Key_Escape);
    EXPECT_TRUE(o.isVisible());
    EXPECT_TRUE(Pytania.isEmpty()) << Pytania.join(u'|').toStdString();
    EXPECT_EQ(g->item(1, 1)->text(), u"x"_s);
    EXPECT_EQ(g->item(0, 1)->text(), u"abc"_s);
    // A hidden leftover does no harm; a visible one would cover the grid.
    for (const QLineEdit* e : g->findChildren<QLineEdit*>())
        EXPECT_FALSE(e->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), g);
    // With the editor gone the key passes from the grid to the window. Its question is not titled
    // "Uwaga", so the handler answers Yes and the window closes with the result 2.
    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_EQ(Pytania, QStringList{u"W oknie dokonywano zmian: Czy na pewno wyjść bez zapisu? [292]"_s});
    EXPECT_EQ(o.PodajWynikModalny(), 2);
    o.hide();
}

// The parameters grid stands under its own header: clicked twice or dragged, each section stays over its
// column.
TEST_P(FormularzKasyTest, NaglowekParametrowNadKolumnamiPoKliknieciach)
{
    TFmQORFormularzKasy& o = Otworz(Dodaj(4, 1, u"KASA_A"_s));
    o.show();
    o.PgCtrl->setCurrentWidget(o.TsParametry);
    QApplication::processEvents();
    TMHeader& h = *o.HdParametry;
    ASSERT_TRUE(h.isVisible());
    EXPECT_FALSE(o.GrParametry->horizontalHeader()->isVisible()) << "one header over the grid";
    // Pending events are processed first, so that a layout change still in the queue counts.
    // Positions are taken in the viewports, which would also reveal a header scrolled apart from
    // its grid.
    const auto nadKolumnami = [&](const char* krok) {
        QApplication::processEvents();
        for (int i = 0; i < h.count(); ++i) {
            EXPECT_EQ(h.sectionViewportPosition(i), o.GrParametry->columnViewportPosition(i)) << krok << i;
            EXPECT_EQ(h.sectionSize(i), o.GrParametry->columnWidth(i)) << krok << i;
        }
    };
    // The clicks land in the middle of the section, away from the edges, where a press would start
    // resizing.
    for (int klik = 0; klik < 2; ++klik)
        QTest::mouseClick(h.viewport(), Qt::LeftButton, {}, QPoint(h.sectionSize(0) / 2, h.height() / 2));
    nadKolumnami("two clicks");
    h.resizeSection(0, h.sectionSize(0) + 40);
    nadKolumnami("a drag");
    SprawdzKontrolki(o);
    ZachowajZdjecie(o, u"kasa_parametry"_s);
    o.hide();
}

TEST_P(FormularzKasyTest, SprawdzenieIPodpisOkna)
{
    TFmQORFormularzKasy& o = Otworz(-1, 1);
    EXPECT_EQ(o.windowTitle(), u"Nowa kasa fiskalna"_s);
    o.resize(100, 100);
    EXPECT_GE(o.width(), 630);
    EXPECT_GE(o.height(), 480) << "the window, not only its area";
    // Text that is no number sets the number to 0 and empties the box.
    Wpisz(o.EdNumer, u"abc"_s);
    EXPECT_EQ(Rekord->PodajNumer(), 0);
    EXPECT_EQ(o.EdNumer->text(), QString());
    EXPECT_EQ(o.EdNazwa->maxLength(), 40);
    EXPECT_EQ(o.EdStanowisko->maxLength(), 40);
    EXPECT_EQ(o.EdNrUnikatowy->maxLength(), 30);

    // The warehouse is checked before the driver: with -1 the check ends in 2845 and the driver
    // question is not reached.
    Rekord->UstawMagId(-1);
    EXPECT_EQ(TestLiczb::KodBledu([&] { o.SprawdzPoprawnosc(); }), 2845);
    Wybierz(o.CbMagazyn, u"B hurt"_s);
    EXPECT_EQ(Rekord->PodajMagId(), 2);
    Pytania.clear();
    // The record still has no type, so the question comes up, and the handler's No turns into
    // EQORPrzerwanie.
    EXPECT_THROW(o.SprawdzPoprawnosc(), EQORPrzerwanie);
    EXPECT_EQ(
        Pytania,
        QStringList{u"Uwaga: Nie wybrano sterownika (typu) urządzenia\r\nCzy na pewno zapisać? [36]"_s});
    EXPECT_TRUE(Rekord->CzyNowy()) << "No keeps the window open and saves nothing";

    // Stored as inactive, which gives the title its "Usunięta" and the icon its overlay.
    const int id = Dodaj(12, 4, QString(), false);
    TFmQORFormularzKasy& s = Otworz(id);
    EXPECT_EQ(s.windowTitle(), u"Usunięta sprawdzarka cen [%1]"_s.arg(id));
    QString obraz, nakladka;
    s.PodajIkone(obraz, nakladka);
    EXPECT_EQ(obraz + u'/' + nakladka, u"Sprawdzarka/ElementUsuniety"_s);
}

TEST_P(FormularzKasyTest, KolejnoscStawekZDrukarkiIZRekordu)
{
    Wykazy->PodajParametr(59)->SetAsInteger(1);
    const int id = Dodaj(1, 3, u"DF_TCP"_s);
    TFmQORFormularzKasy& o = Otworz(id);
    ASSERT_EQ(o.GrStawki->GetRowCount(), 7);
    QString litera, wartosc;
    // Column 0 holds the slot's letter and column 1 its rate. Rows count from 0, so row 6 is G,
    // and an unset slot reads "<brak>".
    o.GrStawkiGetText(0, 6, litera);
    o.GrStawkiGetText(1, 1, wartosc);
    EXPECT_EQ(litera + u' ' + wartosc, u"G <brak>"_s);
    QStringList lista;
    o.GrStawkiGetDropList(1, 1, lista);
    EXPECT_EQ(lista.value(0), u"<brak>"_s);
    // Rates are kept in hundredths of a percent: "5,5" becomes 550.
    o.GrStawkiAcceptText(1, 1, u"5,5"_s);
    EXPECT_EQ(Rekord->PodajStawkeKolejnosci(1), 550);

    // Unsaved edits are saved first: nothing is read.
    Pytania.clear();
    o.SbSciagnijStawkiClick();
    ASSERT_EQ(Pytania.size(), 1);
    EXPECT_TRUE(Pytania[0].startsWith(
        u"Najpierw zapisz: Przed uruchomieniem transmisji należy zapisać dokonane zmiany."_s));
    EXPECT_EQ(Serwer.Zamkniete, 0);
    ASSERT_TRUE(Nacisnij("Zastosuj"));
    ASSERT_FALSE(Rekord->CzyZmieniony());

    // The same click from another station is refused before the printer is contacted.
    qputenv("TRELVO_STANOWISKO", "K9");
    EXPECT_EQ(TestLiczb::KodBledu([&] { o.SbSciagnijStawkiClick(); }), 2899);
    qputenv("TRELVO_STANOWISKO", "K1");
    o.SbSciagnijStawkiClick();
    // The server counts the close on its own thread, so the test waits for it, for about a second
    // at most.
    for (int i = 0; i < 100 && Serwer.Zamkniete < 1; ++i)
        QThread::msleep(10);
    EXPECT_EQ(Serwer.Zamkniete, 1) << "opened, read and closed on one connection";
    QStringList stawki;
    for (int i = 0; i < 7; ++i) {
        QString t;
        o.GrStawkiGetText(1, i, t);
        stawki << t;
    }
    // Row by row from the server's answer: 2300, 800 and 500 become 23 %, 8 % and 5 %, a pair with
    // flag 0 becomes "<brak>", and -1 gets the formatter's own text. The 5,5 typed into the second
    // row is replaced by 8 %.
    EXPECT_EQ(stawki.join(u'|'),
              u"23 %|8 %|<brak>|"_s + FormatujStawkeVat(-1, true) + u"|<brak>|<brak>|5 %"_s);
    EXPECT_TRUE(Rekord->CzyZmieniony()) << "the operator saves what was read";
    // Shows that the cell can be edited while the right exists, which gives the refusal below its
    // meaning.
    o.GrStawki->setCurrentIndex(o.GrStawki->model()->index(1, 1));
    ASSERT_TRUE(o.GrStawki->ShowEditor());
    o.GrStawki->DiscardEditor();

    // Without right 1 the order is shown but no cell can be edited, nor the rates downloaded.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 1"_s);
    // Everything from the connection up is built anew, so nothing read while the right still
    // existed can be reused.
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Katalog, polaczenie.get());
    wykazy->PodajParametr(59)->SetAsInteger(1);
    auto kasa = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, wykazy.get());
    kasa->Wczytaj(id);
    // Declared last, so the window is destroyed before the record, the module and the connection
    // under it.
    TFmQORFormularzKasy bez(nullptr, kasa.get());
    bez.WczytajUstawienia();
    bez.DostosujWszystkieKontrolki();
    ASSERT_EQ(bez.GrStawki->GetRowCount(), 7);
    bez.GrStawki->setCurrentIndex(bez.GrStawki->model()->index(1, 1));
    EXPECT_FALSE(bez.GrStawki->ShowEditor());
    EXPECT_FALSE(bez.SbSciagnijStawki->isEnabled());
}

TEST_P(FormularzKasyTest, TestPolaczeniaIAkcjeWystawiajaZlecenia)
{
    const int id = Dodaj(3, 2, u"WAGA_W"_s);
    TFmQORFormularzKasy& o = Otworz(id);
    o.PgCtrl->setCurrentWidget(o.TsInne);
    int widoczne = 0;
    // The window is not shown in this test, so isVisible would be false for every panel; isHidden
    // tells which ones were hidden on purpose.
    for (QFrame* p : o.PanAkcja)
        widoczne += p->isHidden() ? 0 : 1;
    EXPECT_EQ(widoczne, 7) << "actions beyond the seventh are not offered";
    EXPECT_EQ(o.LblAkcja[6]->text(), u"Akcja wagi 7"_s);

    Pytania.clear();
    // The record has no unsaved changes, so the order goes out without a question.
    o.SbTestPolaczeniaClick();
    EXPECT_EQ(Pytania, QStringList{}) << Pytania.join(u'\n').toStdString();
    // Index 6 is the seventh and last offered action; the driver stores that index as the
    // parameter checked next.
    o.WykonajAkcje(6);
    EXPECT_EQ(Rekord->CfgWlasne.FindParam(u"Ustawione"_s)->GetValue(), u"6"_s);
    // The action changed the parameters: its order waits for a save.
    EXPECT_EQ(Pytania.size(), 1);
    EXPECT_EQ(TypyZlecen(id), QList<int>{0});
    ASSERT_TRUE(Nacisnij("Zastosuj"));
    // The parameter already holds "6" and is saved, so the repeated action leaves nothing to save
    // and its order, of kind 7, joins the connection test's 0.
    o.WykonajAkcje(6);
    EXPECT_EQ(TypyZlecen(id), (QList<int>{0, 7}));
    // One status event for each of the two orders issued.
    EXPECT_EQ(Statusy, 2);
    EXPECT_EQ(Wykazy->PodajOpisOstatnichZlecen(), u"OPERACJA SPECJALNA: CZYSC"_s);

    Wykazy->PodajParametr(723)->SetAsInteger(1);
    qputenv("TRELVO_STANOWISKO", "K9");
    EXPECT_EQ(TestLiczb::KodBledu([&] { o.SbTestPolaczeniaClick(); }), 2899);
    qputenv("TRELVO_STANOWISKO", "K1");
}

TEST_P(FormularzKasyTest, WszystkoCoWpisanoWracaPoPonownymOtwarciu)
{
    Baza().ExecSQL(u"insert into Asort (AsId, Nazwa) values (7, 'Pieczywo'), (8, 'Nabiał')"_s);
    auto forma = TDmQORWDBase::Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, Wykazy.get());
    forma->UstawNazwe(u"Bon"_s);
    const int formaId = forma->Zapisz();
    const int stara = Dodaj(1, 1, u"KASA_A"_s);
    // Asort has no row 99, so this stands for an assignment whose assortment was deleted.
    Baza().ExecSQL(u"insert into Przydzial (KasaId, AsId) values (:Id, 99)"_s, {{u"Id"_s, stara}});

    TFmQORFormularzKasy& o = Otworz(stara);
    EXPECT_FALSE(Rekord->Asortymenty.Contains(-1, 99)) << "an assignment of a deleted assortment goes";
    Wpisz(o.EdNazwa, u"Kasa przy wejściu"_s);
    // Comes back as "K2": the blanks are trimmed and the letters raised to capitals.
    Wpisz(o.EdStanowisko, u" k2 "_s);
    Wpisz(o.EdNrUnikatowy, u"ABC123"_s);
    Wybierz(o.CbMagazyn, u"B hurt"_s);
    Rekord->CfgWlasne.FindParam(u"KA_P0"_s)->SetValue(u"COM3"_s);
    // The list counts codes from the goods buffer; the assortment's counts are given here.
    TKMQuery& q = *o.ListaAsortymentow->Query;
    // The counts below are written into the query's current row, so it has to stand on assortment
    // 7 first.
    ASSERT_TRUE(o.ListaAsortymentow->ZnajdzElement(7, -1));
    const std::pair<const char16_t*, int> ilosci[] = {{u"IleGlownych", 10},
                                                      {u"IleDodatkowych", 2},
                                                      {u"IleOpakowan", 1},
                                                      {u"IleUslug", 3},
                                                      {u"IleWazonych", 4}};
    for (const auto& [pole, ile] : ilosci)
        q.FieldByName(QString::fromUtf16(pole)).SetAsInteger(ile);
    // Nothing is assigned yet, so the counts just given do not enter the sums.
    EXPECT_EQ(o.MEdRazemKodowGetText() + u'/' + o.MEdRazemWazonychGetText(), u"0/0"_s);
    Rekord->Asortymenty.Add(-1, 7);
    // The assignment was added to the record directly, past the window, so the sums are refreshed
    // by hand. Codes add up to 10 + 2 + 1 + 3 = 16, and the 4 weighed ones are shown apart.
    o.OdswiezSumyKodow();
    EXPECT_EQ(o.MEdRazemKodow->text() + u'/' + o.MEdRazemWazonych->text(), u"16/4"_s);

    ASSERT_EQ(o.ListaFormPlatnosci->PodajIlosc(), 1);
    // Made twice on purpose: repeating the same call must leave exactly one entry for the form.
    o.GrDaneFormyPlatnButtonClick(5, 0, true);
    o.GrDaneFormyPlatnButtonClick(5, 0, true);
    EXPECT_EQ(Rekord->FormyWylaczone.GetCount(), 1);
    Rekord->Zapisz();

    // Each part of the card is stored in a table of its own, so each is checked by SQL before the
    // window reads it back.
    EXPECT_EQ(Liczba(u"select MagId from Kasa where KasaId = :Id"_s, {{u"Id"_s, stara}}), 2);
    EXPECT_EQ(Liczba(u"select count(*) from Przydzial where KasaId = :Id and AsId = 7"_s, {{u"Id"_s, stara}}),
              1);
    EXPECT_EQ(Liczba(u"select count(*) from KasaFormaPlatn where KasaId = :Id and FormaId = :F"_s,
                     {{u"Id"_s, stara}, {u"F"_s, formaId}}),
              1);
    EXPECT_EQ(
        Liczba(
            u"select count(*) from KasPar where KasaId = :Id and ParNazwa = 'KA_P0' and ParWartosc = 'COM3'"_s,
            {{u"Id"_s, stara}}),
        1);
    // Otworz destroys the window behind o, so only p may be used from here on.
    TFmQORFormularzKasy& p = Otworz(stara);
    EXPECT_EQ(p.EdNazwa->text(), u"Kasa przy wejściu"_s);
    EXPECT_EQ(p.EdStanowisko->text(), u"K2"_s);
    EXPECT_EQ(p.EdNrUnikatowy->text(), u"ABC123"_s);
    EXPECT_EQ(p.CbMagazyn->currentText(), u"B hurt"_s);
    EXPECT_EQ(p.CbTyp->currentText(), u"Sterownik KASA_A"_s);
    EXPECT_TRUE(Rekord->Asortymenty.Contains(-1, 7));
    bool ukryta = false, zmienna = false;
    p.GrDaneFormyPlatnGetCheckState(5, 0, ukryta, zmienna);
    EXPECT_TRUE(ukryta);
    EXPECT_EQ(Rekord->CfgWlasne.FindParam(u"KA_P0"_s)->GetValue(), u"COM3"_s);
}

TEST_P(FormularzKasyTest, TypBezSterownikaTegoRodzajuPrzetrwaZapisZOkna)
{
    // No driver of price checkers is installed: the box offers only "<nie wybrany>", and saving the window
    // must not take the type the point-of-sale server knows the device by.
    const int id = Dodaj(4, 4, QString());
    // No driver in the catalogue has this type, so the window cannot match it to an entry of the
    // box.
    Baza().ExecSQL(u"update Kasa set Typ = 'SPR_X' where KasaId = :Id"_s, {{u"Id"_s, id}});
    TFmQORFormularzKasy& o = Otworz(id);
    EXPECT_EQ(o.CbTyp->count(), 1);
    EXPECT_EQ(o.CbTyp->currentIndex(), 0);
    Wpisz(o.EdNazwa, u"Sprawdzarka"_s);
    // Reports a change of the box while it stands on "<nie wybrany>", which must not empty the
    // stored type.
    o.ZmianaKontrolki(o.CbTyp);
    Pytania.clear();
    // Had the type been lost, the driver question would come up, the handler would answer No and
    // the save would be broken off.
    ASSERT_TRUE(Nacisnij("OK"));
    EXPECT_TRUE(Pytania.filter(u"Nie wybrano sterownika"_s).isEmpty()) << Pytania.join(u'|').toStdString();
    EXPECT_EQ(BazaTest::Otworz(u"select Typ, Nazwa from Kasa where KasaId = :Id"_s, {{u"Id"_s, id}})
                  ->FieldByName(u"Typ"_s)
                  .GetAsString(),
              u"SPR_X"_s);
    EXPECT_EQ(
        Liczba(u"select count(*) from Kasa where KasaId = :Id and Nazwa = 'Sprawdzarka'"_s, {{u"Id"_s, id}}),
        1);
}

} // namespace

namespace
{

TEST_P(FormularzKasyTest, NaglowekImportuParagonuPodajeNumerINazweUrzadzenia)
{
    auto k = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy.get());
    k->UstawNumer(3);
    k->UstawNazwe(u"Kasa 3"_s);
    const int id = k->Zapisz();
    // The call returns the description function set before, so this one keeps it and leaves none.
    // The second call takes out what the registration installed and puts the kept one back, so
    // other tests find the setting as it was.
    const TFmQORImportParagonu::TOpisUrzadzenia poprzedni = TFmQORImportParagonu::UstawOpisUrzadzenia({});
    ZarejestrujOknaUrzadzen();
    const TFmQORImportParagonu::TOpisUrzadzenia opis = TFmQORImportParagonu::UstawOpisUrzadzenia(poprzedni);
    auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    TQORImportParagonu import(dokument.get(), nullptr);
    EXPECT_EQ(opis(import, id), u"[3] Kasa 3"_s);
}

} // namespace

namespace
{

TEST_P(FormularzKasyTest, NowaKasaBierzeMagazynZListyAlboJejPierwszyWiersz)
{
    // The configured default is kept when the list holds it, also for a user not assigned to it (the
    // assignment is checked when the operator chooses in the box); a default the list lacks gives the
    // list's first row, and an empty list none.
    Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnyMagazyn"_s, u"1"_s);
    // The user is linked to warehouse 2 only, which puts the default 1 outside the assignment.
    Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, 2000, 2)"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    // Opened after the default and the assignment were written, so the new module starts from
    // both.
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Katalog, polaczenie.get());
    wykazy->PodajParametr(58)->SetAsInteger(1);
    auto kasa = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, wykazy.get());
    // The default is already set on the new record, before any window exists; reading the settings
    // must leave it alone.
    ASSERT_EQ(kasa->PodajMagId(), 1);
    auto okno = std::make_unique<TFmQORFormularzKasy>(nullptr, kasa.get());
    okno->WczytajUstawienia();
    EXPECT_EQ(kasa->PodajMagId(), 1);

    // Uses name order with the id as the tie-breaker, so the expected row does not depend on the
    // engine.
    const int pierwszy = Liczba(u"select MagId from Magazyn order by Nazwa, MagId"_s);
    auto druga = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, wykazy.get());
    // No warehouse has this id, so the window has to fall back to the first row.
    druga->UstawMagId(9999);
    auto okno2 = std::make_unique<TFmQORFormularzKasy>(nullptr, druga.get());
    okno2->WczytajUstawienia();
    EXPECT_EQ(druga->PodajMagId(), pierwszy);

    Baza().ExecSQL(u"delete from Magazyn"_s);
    auto trzecia = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, wykazy.get());
    auto okno3 = std::make_unique<TFmQORFormularzKasy>(nullptr, trzecia.get());
    okno3->WczytajUstawienia();
    EXPECT_EQ(trzecia->PodajMagId(), -1) << "none, refused with 2845 on saving";
    EXPECT_EQ(TestLiczb::KodBledu([&] { okno3->SprawdzPoprawnosc(); }), 2845);
}

} // namespace

#include "devices/ui/PanelDrzewkaAsortymentowKasy.h"

#include <QApplication>

namespace
{

TEST_P(FormularzKasyTest, ZaznaczenieIOdznaczenieWszystkichAsortymentowNaDrzewku)
{
    // Done before the window is built; the assertion below stops the test if the window came up
    // without its tree.
    TPanelDrzewkaAsortymentowKasy::Zarejestruj();
    Baza().ExecSQL(u"insert into Asort (AsId, Nazwa) values (7, 'Napoje'), (8, 'Soki'), (9, 'Pieczywo')"_s);
    // Makes 8 a child of 7, so the tree has one branch with a leaf and a separate assortment 9.
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 8, 'TREE_PARENT', '7')"_s);
    const int id = Dodaj(1, 1, u"KASA_A"_s);
    TFmQORFormularzKasy& o = Otworz(id);
    ASSERT_TRUE(o.DrzewkoAsortymentow);
    o.show();
    QApplication::setActiveWindow(&o);
    // The buttons depend on the control in focus, so the tree's grid has to be the active one
    // before they are adjusted.
    o.DrzewkoAsortymentow->PodajSiatke()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(o.PodajAktywnaKontrolke(), o.DrzewkoAsortymentow->PodajSiatke());
    o.ModyfikujPrzyciski(o.PodajStatBar());
    EXPECT_TRUE(o.PodajStatBar()->ButtonByName(u"Ins"_s).GetVisible());

    EXPECT_TRUE(Nacisnij("Ins"));
    QStringList przydzielone;
    for (int i = 0; i < Rekord->Asortymenty.GetCount(); ++i)
        przydzielone << QString::number(Rekord->Asortymenty.GetValues(i).first) + u':' +
                            QString::number(Rekord->Asortymenty.GetValues(i).second);
    // Sorted because only the set of pairs matters, not the order in which the tree added them.
    przydzielone.sort();
    EXPECT_EQ(przydzielone, (QStringList{u"-1:7"_s, u"-1:8"_s, u"-1:9"_s})) << "the branch and its leaves";
    EXPECT_TRUE(Rekord->CzySaZmiany());

    // The result does not tell whether the assignments were cleared, so the count is checked
    // separately.
    EXPECT_FALSE(Nacisnij("Del")) << "clearing all is left to the bar as not handled";
    EXPECT_EQ(Rekord->Asortymenty.GetCount(), 0);
    o.hide();
}

} // namespace
