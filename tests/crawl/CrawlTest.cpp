// The crawl: the program started as its users start it on a database seeded with records of every kind its
// windows show, then every window it reaches opened and everything in it pressed, typed and clicked. The
// short crawl walks the main window and every list window and checks what they open; TRELVO_CRAWL_CALY=1
// walks every window it reaches wherever it opens first (scripts/test-crawl), each registered one also
// opened on its own. The route goes to crawl_<engine>.txt in the build folder.

#include "app/ui/RejestracjaProgramu.h"
#include "app/ui/frm_main.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/DmQORListaKopiiSklepowychDokDowolnychTypow.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "framework/RodzajeOkien.h"
#include "goods/DmQORWzorzec.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "tests/crawl/BudowyCrawl.h"
#include "tests/crawl/Pelzacz.h"
#include "tests/crawl/ZasiewCrawl.h"
#include "tests/support/BazaTest.h"
#include "users/DmQORListaUzNaSklep.h"
#include "users/DmQORUzNaSklep.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace
{

using BudowyModulow::Nazwa;

using BudowyCrawl::Budowy;

class Crawl : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        FPoprzedniKatalog = QDir::currentPath();
        QDir::setCurrent(FRoboczy.path());
    }
    void TearDown() override
    {
        if (!IsSkipped())
            ZasiewCrawl::UsunUstawienia(Baza());
        QDir::setCurrent(FPoprzedniKatalog);
        BazaTest::TearDown();
    }

    QTemporaryDir FProgram;
    QTemporaryDir FRoboczy;
    QString FPoprzedniKatalog;
};

TEST_P(Crawl, EveryWindowReachedShowsPolishTextsFitsAndAnswersEveryCommand)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800));
    // Qt's own texts (the file dialog, the standard buttons) come in Polish from the catalogue the start
    // loads.
    ASSERT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), u"Look in:"_s);
    QElapsedTimer czas;
    czas.start();
    const bool caly = qEnvironmentVariableIntValue("TRELVO_CRAWL_CALY") == 1;
    const bool postgres = GetParam() == TSilnikBazy::PostgreSQL;
    const QString silnik = postgres ? u"postgresql"_s : u"sqlite"_s;

    // What the program's start does before its main window: its registrations, once a process, Qt's own
    // dialogs in place of the desktop's.
    static const bool zarejestrowane = [] {
        ZarejestrujUslugiProgramu();
        return true;
    }();
    ASSERT_TRUE(zarejestrowane);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setApplicationName(u"Trelvo"_s);
    QApplication::setApplicationDisplayName(u"Aktualizacja bazy towarów/kontrahentów Qorvana 7"_s);

    const QString import = ZasiewCrawl::Importuj(Db(), FRoboczy.path());
    ASSERT_TRUE(import.isEmpty()) << import.toStdString();

    // The tool's own start: the arguments a user's shortcut passes, the main window's own log-in.
    Tfrm_main okno({u"-cpar=\"Baza=%1;Id=%2;Haslo=%3\""_s.arg(Db().Nazwa(), TestDatabase::Uzytkownik(),
                                                              TestDatabase::Haslo())},
                   FProgram.path());
    okno.ensurePolished();
    okno.show();
    QApplication::processEvents();
    ASSERT_TRUE(okno.Wykazy) << "the main window did not connect";
    for (const QString& blad : ZasiewCrawl::Dodaj(*okno.Wykazy))
        ADD_FAILURE() << "a seed record was refused: " << blad.toStdString();
    for (const QString& blad : ZasiewCrawl::UstawieniaInstalacji(*okno.Wykazy, FRoboczy.path()))
        ADD_FAILURE() << "a seed setting was refused: " << blad.toStdString();

    TPelzacz::TUstawienia ustawienia;
    // The whole crawl walks each kind of window wherever it opens first, however deep. TRELVO_CRAWL_GLEBOKOSC
    // walks that many levels from each starting point, each of its own: what a window opens is walked from
    // every start that reaches it.
    const int glebokosc = qEnvironmentVariableIntValue("TRELVO_CRAWL_GLEBOKOSC");
    ustawienia.Glebokosc = glebokosc > 0 ? glebokosc : caly ? 1000 : 1;
    // The short crawl checks a window's second showing; the whole one walks it and each value of each
    // choice.
    ustawienia.PrzejdzPonownie = caly;
    ustawienia.OtworzPonownie = caly;
    ustawienia.KazdaWartosc = caly;
    ustawienia.CiszaToBlad = caly;
    // The short crawl presses from each control only what that control changes, to stay within the suite's
    // time.
    ustawienia.KazdyStan = caly;
    // Each engine gives the questions' answers in the other order; a seed of one's own repeats a run.
    ustawienia.Ziarno = qEnvironmentVariableIntValue("TRELVO_CRAWL_ZIARNO") + (postgres ? 1 : 0);
    // TRELVO_CRAWL_TRASY puts the route lists elsewhere, so two crawls run side by side.
    const QString trasy = qEnvironmentVariableIsSet("TRELVO_CRAWL_TRASY")
                              ? qEnvironmentVariable("TRELVO_CRAWL_TRASY")
                              : QStringLiteral(TRELVO_KATALOG_BUDOWY);
    ustawienia.PlikTrasy = QDir(trasy).filePath(u"crawl_%1.txt"_s.arg(silnik));
    ustawienia.KatalogRoboczy = FRoboczy.path();
    ustawienia.LimitSekund = qEnvironmentVariableIsSet("TRELVO_CRAWL_LIMIT")
                                 ? qEnvironmentVariableIntValue("TRELVO_CRAWL_LIMIT")
                                 : 10;
    const TPelzacz::TWyjatki wyjatki =
        TPelzacz::TWyjatki::Wczytaj(QStringLiteral(TRELVO_ZRODLA "/tests/crawl/wyjatki.txt"));
    TPelzacz pelzacz(ustawienia, wyjatki);
    // A route of some starting points alone, or of a few levels from each, says so: the reason list is not
    // judged on it.
    QString czesc;
    if (glebokosc > 0)
        czesc += u", %1 levels from each start"_s.arg(glebokosc);
    if (qEnvironmentVariableIsSet("TRELVO_CRAWL_STARTY"))
        czesc += u", starts matching "_s + qEnvironmentVariable("TRELVO_CRAWL_STARTY");
    pelzacz.Zapisz(u"crawl %1, %2, seed %3%4"_s.arg(silnik, caly ? u"whole"_s : u"short"_s)
                       .arg(ustawienia.Ziarno)
                       .arg(czesc));

    // A starting point's action, walked from level `poziom`; TRELVO_CRAWL_STARTY (a regular expression) keeps
    // only the starting points it finds in their descriptions.
    const QRegularExpression starty(qEnvironmentVariable("TRELVO_CRAWL_STARTY"));
    EXPECT_TRUE(starty.isValid()) << "TRELVO_CRAWL_STARTY: " << starty.errorString().toStdString();
    const auto start = [&](const QString& opis, const std::function<void()>& akcja, int poziom) {
        TPelzacz::TSkutek skutek;
        skutek.Okna = -1;
        if (!starty.match(opis).hasMatch())
            return skutek;
        if (glebokosc > 0)
            pelzacz.NowyStart();
        return pelzacz.Aktywuj(
            opis,
            [&] {
                akcja();
                return true;
            },
            poziom);
    };

    // Every list the program registers, as its callers open it, then a stored record of each from its list.
    QStringList osiagniete;
    QStringList nieosiagniete;
    TDmQORWDWykazy& wykazy = *okno.Wykazy;
    for (const std::type_index& rodzaj : RodzajeOkien::Wykazow()) {
        const QString nazwa = QString::fromStdString(Nazwa(rodzaj));
        const auto it = Budowy().find(rodzaj);
        if (it == Budowy().end() || !it->second.Lista) {
            nieosiagniete << nazwa;
            continue;
        }
        TDmQORWDBase::TModul<TDmQORListaElementow> lista = it->second.Lista(wykazy);
        const auto skutek = start(u"lista "_s + nazwa, [&] { lista->Przegladaj(); }, 0);
        if (skutek.Okna >= 0)
            (skutek.Okna > 0 ? osiagniete : nieosiagniete) << nazwa;
    }
    // The document list of each further type the seed stored, as the callers that pick documents of a type
    // open it.
    for (const ZasiewCrawl::TDokument& dokument : ZasiewCrawl::Dokumenty()) {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, &wykazy);
        lista->UstawTypDok(dokument.Typ);
        start(u"lista TDmQORListaDokumentow typu %1"_s.arg(dokument.Typ), [&] { lista->Przegladaj(); }, 0);
    }
    // Every card twice over: of a stored record, as its list opens it, and of a new one, as "Dodaj" opens it.
    for (const std::type_index& rodzaj : RodzajeOkien::Formularzy()) {
        const QString nazwa = QString::fromStdString(Nazwa(rodzaj));
        bool otwarte = false;
        bool pominiete = false;
        // The record's card from the list of its kind: its first stored record.
        bool zListy = false;
        for (const std::type_index& rodzajListy : RodzajeOkien::Wykazow()) {
            const auto it = Budowy().find(rodzajListy);
            if (zListy || it == Budowy().end() || !it->second.Lista)
                continue;
            try {
                TDmQORWDBase::TModul<TDmQORListaElementow> lista = it->second.Lista(wykazy);
                lista->Wczytaj();
                if (lista->PodajIlosc() == 0)
                    continue;
                lista->UstawPozycje(0);
                TDmQORWDBase::TModul<TDmQORElement> rekord = lista->UtworzElement(nullptr);
                if (!rekord || std::type_index(typeid(*rekord)) != rodzaj)
                    continue;
                rekord->Wczytaj(lista->PodajId());
                zListy = true;
                // The short crawl only checks the cards: walking their commands is the whole crawl's.
                const int okna =
                    start(u"karta "_s + nazwa, [&] { rekord->Edytuj(); }, caly ? 0 : ustawienia.Glebokosc).Okna;
                otwarte = otwarte || okna > 0;
                pominiete = pominiete || okna < 0;
            } catch (const std::exception& e) {
                ADD_FAILURE() << nazwa.toStdString() << " from its list: " << e.what();
            }
        }
        const auto it = Budowy().find(rodzaj);
        if (it != Budowy().end() && it->second.Rekord)
            try {
                TDmQORWDBase::TModul<TDmQORElement> rekord = it->second.Rekord(wykazy);
                rekord->Nowy();
                const int okna =
                    start(u"nowa karta "_s + nazwa, [&] { rekord->Edytuj(); }, caly ? 0 : ustawienia.Glebokosc)
                        .Okna;
                otwarte = otwarte || okna > 0;
                pominiete = pominiete || okna < 0;
            } catch (const std::exception& e) {
                ADD_FAILURE() << nazwa.toStdString() << " as a new record: " << e.what();
            }
        if (otwarte || !pominiete)
            (otwarte ? osiagniete : nieosiagniete) << nazwa;
    }

    // The regular customer the seed gave a loyalty account with a card, whose card no registered list
    // opens: his customer page holds the account's cards grid and its keys.
    {
        auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &wykazy);
        kontrahent->Wczytaj(ZasiewCrawl::StalyKlient(*wykazy.PodajBazeDanych()));
        start(u"karta stałego klienta"_s, [&] { kontrahent->Edytuj(); }, caly ? 0 : ustawienia.Glebokosc);
    }
    // The recipe template with its two positions, whose card no registered list opens either.
    {
        auto wzorzec = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &wykazy);
        wzorzec->Wczytaj(ZasiewCrawl::Receptura(*wykazy.PodajBazeDanych()));
        start(u"karta TDmQORWzorzec z pozycjami"_s, [&] { wzorzec->Edytuj(); }, caly ? 0 : ustawienia.Glebokosc);
    }

    // The main window last: its exit closes it.
    if (starty.match(u"frm_main"_s).hasMatch()) {
        if (glebokosc > 0)
            pelzacz.NowyStart();
        pelzacz.Przejdz(okno, u"frm_main"_s, 0);
    }

    for (const QString& nazwa : nieosiagniete)
        if (!wyjatki.Nieosiagniete.count(nazwa))
            ADD_FAILURE() << nazwa.toStdString() << " was not reached and has no reason in the list";
    const int wszystkie = int(RodzajeOkien::Wykazow().size() + RodzajeOkien::Formularzy().size());
    const QString podsumowanie =
        u"%1 windows opened (%2 kinds), %3 actions (%7 silent, %8 typed inputs); registered windows reached: %4 of "
        u"%5; %6 s"_s
            .arg(pelzacz.IleOkien())
            .arg(pelzacz.KlasyOkien().size())
            .arg(pelzacz.IleAkcji())
            .arg(osiagniete.size())
            .arg(wszystkie)
            .arg(czas.elapsed() / 1000)
            .arg(pelzacz.IleCichych())
            .arg(pelzacz.IleWpisow());
    pelzacz.Zapisz(podsumowanie);
    for (const QString& nazwa : nieosiagniete)
        pelzacz.Zapisz(u"not reached: "_s + nazwa + u": "_s +
                       (wyjatki.Nieosiagniete.count(nazwa) ? wyjatki.Nieosiagniete.at(nazwa) : u"?"_s));
    // Whether a card may close on Esc with changes and without a question is its own design's to say: the
    // route names those that do.
    for (const auto& [klasa, droga] : pelzacz.EscBezPytania())
        pelzacz.Zapisz(u"esc bez pytania: "_s + klasa + u": "_s + droga);
    // What each reason says of its window's place agrees with what the walk found: the windows the main
    // window's menus lead to, one opening another.
    const QSet<QString> zMenu = pelzacz.ZMenuProgramu();
    for (const QString& klasa : pelzacz.KlasyOkien())
        pelzacz.Zapisz((zMenu.contains(klasa) ? u"menu: "_s : u"bez menu: "_s) + klasa);
    // Only the walk of every start, each window wherever it opens first, finds every road from the menus: a
    // walk of some starts, or of a few levels from each, finds only some and judges no place.
    if (caly && czesc.isEmpty())
        for (const auto& [klucz, miejsce] : wyjatki.ZMenu) {
            QString okno = klucz.section(u'|', 0, 0);
            if (const auto t = pelzacz.Tytuly().find(okno); t != pelzacz.Tytuly().end())
                okno = t->second;
            if (!pelzacz.KlasyOkien().contains(okno))
                continue;
            if ((miejsce == u"menu"_s) != zMenu.contains(okno))
                ADD_FAILURE() << "the reason for " << klucz.toStdString() << " says \"" << miejsce.toStdString()
                              << "\", yet the walk found " << okno.toStdString()
                              << (zMenu.contains(okno) ? " under the menus" : " under no menu");
        }
    // What of the reason list the walk met, for the judgement of stale entries over both engines' routes.
    pelzacz.ZapiszSpotkane();
    std::cout << podsumowanie.toStdString() << "\nroute: " << ustawienia.PlikTrasy.toStdString() << "\n";
}

TRELVO_NA_OBU_SILNIKACH(Crawl);

} // namespace
