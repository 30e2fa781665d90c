// The module's own life: helpers made on first use, the copy of the last till orders, installation settings,
// pictures and element icons. None of it depends on the engine, so these run on SQLite alone.

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "tests/config/WykazyTest.h"
#include "tests/support/DomUzytkownika.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{

class WykazyPomocnicy : public ::testing::Test
{
protected:
    TDmQORWDBase::TModul<TDmQORWDWykazy> Utworz()
    {
        return TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &FDb.Baza());
    }
    TestDatabase FDb;
};

// A helper of a module above this one, counting what the configuration module does with it.
struct Pomocnik {
    static inline int Utworzone = 0, Usuniete = 0, Wczytania = 0, Odswiezenia = 0;
    static inline bool BladWczytania = false;
    Pomocnik() { ++Utworzone; }
    ~Pomocnik() { ++Usuniete; }
};

class Rejestracja
{
public:
    explicit Rejestracja(TPomocnikWykazow rodzaj) : FRodzaj(rodzaj)
    {
        Pomocnik::Utworzone = Pomocnik::Usuniete = Pomocnik::Wczytania = Pomocnik::Odswiezenia = 0;
        Pomocnik::BladWczytania = false;
        TDmQORWDWykazy::ZarejestrujPomocnika<Pomocnik>(
            rodzaj, [](TDmQORWDWykazy&) { return new Pomocnik; },
            [](Pomocnik&, TDmQORWDWykazy&) {
                ++Pomocnik::Wczytania;
                if (Pomocnik::BladWczytania)
                    throw EMException(QStringLiteral("Brak ustawień"));
            },
            [](Pomocnik&, TDmQORWDWykazy&) { ++Pomocnik::Odswiezenia; });
    }
    ~Rejestracja() { TDmQORWDWykazy::ZarejestrujPomocnika(FRodzaj, {}); }

private:
    TPomocnikWykazow FRodzaj;
};

TEST_F(WykazyPomocnicy, PomocnikTworzonyRazIZwalnianyZModulem)
{
    Rejestracja rejestracja(pwDrukarka);
    {
        auto wykazy = Utworz();
        EXPECT_EQ(wykazy->Pomocnik(pwDrukarka), nullptr);
        void* drukarka = wykazy->PodajPomocnika(pwDrukarka);
        EXPECT_EQ(wykazy->PodajPomocnika(pwDrukarka), drukarka);
        EXPECT_EQ(Pomocnik::Utworzone, 1);
        EXPECT_EQ(Pomocnik::Wczytania, 1);
        // A reload refreshes a helper that exists and makes none.
        wykazy->WczytajWszystkieGrupy();
        EXPECT_EQ(Pomocnik::Odswiezenia, 1);
        EXPECT_EQ(Pomocnik::Usuniete, 0);
    }
    EXPECT_EQ(Pomocnik::Usuniete, 1);

    // One that the module was never asked for is never made.
    Pomocnik::Utworzone = 0;
    {
        auto wykazy = Utworz();
        wykazy->WczytajWszystkieGrupy();
    }
    EXPECT_EQ(Pomocnik::Utworzone, 0);
}

TEST_F(WykazyPomocnicy, BladWczytaniaPomocnikaNiePowtarzaWczytania)
{
    Rejestracja rejestracja(pwDaneLogistyczne);
    Pomocnik::BladWczytania = true;
    auto wykazy = Utworz();
    EXPECT_THROW(wykazy->PodajPomocnika(pwDaneLogistyczne), EMException);
    void* dane = wykazy->Pomocnik(pwDaneLogistyczne);
    EXPECT_NE(dane, nullptr);
    EXPECT_EQ(wykazy->PodajPomocnika(pwDaneLogistyczne), dane);
    EXPECT_EQ(Pomocnik::Wczytania, 1);
}

TEST_F(WykazyPomocnicy, NiezarejestrowanyPomocnikToBladProgramu)
{
    auto wykazy = Utworz();
    try {
        wykazy->PodajPomocnika(pwSchowek);
        ADD_FAILURE() << "bez błędu";
    } catch (const EMException& e) {
        EXPECT_TRUE(e.MacMessage().contains(QStringLiteral("schowek uprawnień")));
    }
}

TEST_F(WykazyPomocnicy, KopiaOstatnichZlecen)
{
    auto wykazy = Utworz();
    TMacSetOfIntegers idy;
    idy.Add(3);
    idy.Add(1);
    idy.Add(2);
    const QStringList nazwy{QStringLiteral("Kasa 1"), QStringLiteral("Kasa 2")};
    EXPECT_EQ(wykazy->SkopiujOstatnieZlecenia(&idy, &nazwy, QStringLiteral("TEST POŁĄCZENIA")), 2);
    EXPECT_EQ(wykazy->PodajIdyOstatnichZlecen()->Values(), (std::vector<int>{1, 2}));
    EXPECT_EQ(*wykazy->PodajNazwyOstatnichZlecen(), nazwy);
    EXPECT_EQ(wykazy->PodajOpisOstatnichZlecen(), QStringLiteral("TEST POŁĄCZENIA"));

    // Nothing to copy: the previous copy and its caption stay.
    TMacSetOfIntegers pusty;
    EXPECT_EQ(wykazy->SkopiujOstatnieZlecenia(&pusty, &nazwy, QStringLiteral("inne")), 0);
    EXPECT_EQ(wykazy->SkopiujOstatnieZlecenia(nullptr, &nazwy, QStringLiteral("inne")), 0);
    EXPECT_EQ(wykazy->PodajIdyOstatnichZlecen()->GetCount(), 2);
    EXPECT_EQ(wykazy->PodajOpisOstatnichZlecen(), QStringLiteral("TEST POŁĄCZENIA"));
}

TEST_F(WykazyPomocnicy, UstawieniaInstalacjiIDrobneUslugi)
{
    const struct {
        QVariant Wartosc;
        bool Wynik;
    } przypadki[] = {{5, true}, {0, false}, {QStringLiteral("tak"), false}, {QVariant(), false}};
    for (const auto& p : przypadki) {
        std::unique_ptr<UstawieniaInstalacji> ustawienia;
        if (p.Wartosc.isValid())
            ustawienia = std::make_unique<UstawieniaInstalacji>(
                QVariantMap{{QStringLiteral("Instalacja/WeryfikacjaPozycji"), p.Wartosc}});
        EXPECT_EQ(Utworz()->WeryfikacjaPozycji, p.Wynik) << p.Wartosc.toString().toStdString();
    }
    auto wykazy = Utworz();
    EXPECT_FALSE(wykazy->DoWyslaniaKontrahenci || wykazy->DoWyslaniaTowaryCentralne ||
                 wykazy->DoWyslaniaRole);
    // The instance holding the lock of the local files takes it again at once.
    EXPECT_TRUE(wykazy->ZablokujPlikiLokalne(true, QStringLiteral("Import EDI z pliku")));
    EXPECT_TRUE(wykazy->ZablokujPlikiLokalne(false, QStringLiteral("Import EDI z pliku")));
    wykazy->ZwolnijPlikiLokalne();
    // The test program is started without the switch of the old document list.
    EXPECT_TRUE(wykazy->CzyNowyWykazDokumentow());
    EXPECT_EQ(wykazy->PodajZasobUstawienUzytkownika(), 1067);
    // The fuel-station settings are only read for the programs that use them.
    EXPECT_FALSE(wykazy->CzyStanStacjiPaliw());
}

// A run as root that kept a user's HOME takes the lock of the local files in the user's data folder: a link
// the user planted at the lock file or at its folder leads to a file of another account, which stays as it
// was, and the lock is refused with the reason.
TEST_F(WykazyPomocnicy, TheLocalFilesLockIsNotMadeThroughALink)
{
    const struct {
        const char* Dowiazanie;
        const char* Cel;
    } przypadki[] = {{"/.local/share/VELTRAN/QORWin", ""}, {"/.local/share/VELTRAN/QORWin/PlikiLokalne.lock", "/wazny"}};
    for (const auto& p : przypadki) {
        TDomUzytkownika dom;
        if (!dom.ObcyInnegoKonta())
            GTEST_SKIP() << "only root can give a folder to another account";
        ASSERT_TRUE(dom.ZapiszUObcego(QStringLiteral("wazny"), "obcy\n"));
        ASSERT_TRUE(dom.Dowiazanie(dom.Obcy() + QLatin1String(p.Cel), dom.Dom() + QLatin1String(p.Dowiazanie)));
        auto wykazy = Utworz();
        for (const bool czekajDlugo : {false, true}) {
            try {
                wykazy->ZablokujPlikiLokalne(czekajDlugo, QStringLiteral("Import EDI z pliku"));
                ADD_FAILURE() << p.Dowiazanie << ": the lock was taken through a link";
                wykazy->ZwolnijPlikiLokalne();
            } catch (const EMException& e) {
                EXPECT_TRUE(e.MacMessage().contains(QStringLiteral("jest dowiązaniem symbolicznym")) &&
                            e.MacMessage().endsWith(QStringLiteral("Import EDI z pliku")))
                    << e.MacMessage().toStdString();
            }
        }
        EXPECT_EQ(QDir(dom.Obcy()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("wazny")});
        EXPECT_EQ(dom.Tresc(dom.Obcy() + QStringLiteral("/wazny")), "obcy\n");
    }
}

// A goods buffer the creator hands over is shared, not owned; the fuel-station settings are read only for the
// programs that keep them (3 and 5), trimmed, and count as set without the table path.
TEST_F(WykazyPomocnicy, BuforTowarowTworcyIUstawieniaStacjiPaliw)
{
    struct TBufor : TQORBuforTowarow {
        ~TBufor() override { ++Usuniete; }
        int& Usuniete;
        TBufor(TQORBazaDanych* baza, int& usuniete) : TQORBuforTowarow(nullptr, baza), Usuniete(usuniete) {}
    };
    int usuniete = 0;
    {
        TBufor dany(&FDb.Baza(), usuniete);
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &FDb.Baza(), &dany);
        EXPECT_EQ(wykazy->PodajBuforTowarow(), &dany);
        wykazy.reset();
        EXPECT_EQ(usuniete, 0);
    }
    EXPECT_EQ(usuniete, 1);

    UstawieniaInstalacji ustawienia(QVariantMap{{QStringLiteral("StanStacjiPaliw/CmdLine"), QStringLiteral(" stan.exe ")},
                                                {QStringLiteral("StanStacjiPaliw/FilePath"), QStringLiteral("/dane/stan")},
                                                {QStringLiteral("StanStacjiPaliw/BackupPath"), QStringLiteral("/kopie")}});
    EXPECT_FALSE(Utworz()->CzyStanStacjiPaliw());
    for (int program : {3, 5}) {
        const auto baza = FDb.NowePolaczenie(program);
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        EXPECT_TRUE(wykazy->CzyStanStacjiPaliw()) << program;
        EXPECT_EQ(wykazy->StanStacjiPaliwLiniaPolecen, QStringLiteral("stan.exe"));
        EXPECT_EQ(wykazy->StanStacjiPaliwSciezkaTabeli, QString());
    }
}

TEST_F(WykazyPomocnicy, ZdjeciaZKataloguRodzaju)
{
    QTemporaryDir katalog;
    QImage obraz(4, 3, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    ASSERT_TRUE(obraz.save(katalog.filePath(QStringLiteral("mleko.png"))));
    QFile smieci(katalog.filePath(QStringLiteral("nie-obraz.png")));
    ASSERT_TRUE(smieci.open(QIODevice::WriteOnly));
    smieci.write("to nie jest obraz");
    smieci.close();

    auto wykazy = Utworz();
    QString folder = QStringLiteral("stary");
    EXPECT_FALSE(wykazy->PodajKatalogZdjec(0, &folder));
    EXPECT_TRUE(folder.isEmpty());
    QPixmap wczytany;
    EXPECT_FALSE(wykazy->WczytajZdjecie(0, QStringLiteral("mleko.png"), &wczytany, false));

    const QString klucz = QStringLiteral("KatalogiZdjec/%1/Rodzaj0")
                              .arg(QString::fromLatin1(QUrl::toPercentEncoding(FDb.Nazwa())));
    UstawieniaInstalacji ustawienia({{klucz, QStringLiteral("  %1  ").arg(katalog.path())}});
    EXPECT_TRUE(wykazy->PodajKatalogZdjec(0, &folder));
    EXPECT_EQ(folder, katalog.path());
    EXPECT_FALSE(wykazy->PodajKatalogZdjec(1, nullptr));

    EXPECT_TRUE(wykazy->WczytajZdjecie(0, QStringLiteral("  mleko.png "), &wczytany, true));
    EXPECT_EQ(wczytany.size(), QSize(4, 3));
    EXPECT_FALSE(wykazy->WczytajZdjecie(0, QStringLiteral("mleko.png"), nullptr, true));
    EXPECT_FALSE(wykazy->WczytajZdjecie(0, QStringLiteral("   "), &wczytany, true));
    EXPECT_FALSE(wykazy->WczytajZdjecie(0, QStringLiteral("nie-obraz.png"), &wczytany, false));
    EXPECT_THROW(wykazy->WczytajZdjecie(0, QStringLiteral("nie-obraz.png"), &wczytany, true), EMException);
    EXPECT_FALSE(wykazy->WczytajZdjecie(0, QStringLiteral("brak.png"), &wczytany, false));
    try {
        wykazy->WczytajZdjecie(0, QStringLiteral("brak.png"), &wczytany, true);
        ADD_FAILURE() << "bez błędu";
    } catch (const EMException& e) {
        EXPECT_EQ(e.MacMessage(), QStringLiteral("Nie znaleziono pliku zdjęcia"));
    }
    // A folder given by the caller wins over the configured one.
    QTemporaryDir inny;
    ASSERT_TRUE(obraz.scaled(8, 8).save(inny.filePath(QStringLiteral("mleko.png"))));
    EXPECT_TRUE(wykazy->WczytajZdjecie(0, QStringLiteral("mleko.png"), &wczytany, true, inny.path()));
    EXPECT_EQ(wczytany.size(), QSize(8, 8));
}

TEST_F(WykazyPomocnicy, IkonaElementu)
{
    auto wykazy = Utworz();
    QLabel etykieta;
    etykieta.resize(50, 40);
    wykazy->UstawObrazElementu(&etykieta, QStringLiteral("Towar"), QStringLiteral("ElementUsuniety"),
                               Qt::yellow);
    QImage ikona = etykieta.pixmap().toImage();
    EXPECT_EQ(ikona.size(), wykazy->PodajObrazElementu(QStringLiteral("Towar")).size());
    // The corner outside the kind's badge shows the background colour.
    EXPECT_EQ(QColor(ikona.pixel(0, 0)), QColor(Qt::yellow));
    EXPECT_TRUE(etykieta.hasScaledContents());

    // The overlay alone takes the overlay's size; with neither picture the label's own.
    wykazy->UstawObrazElementu(&etykieta, QString(), QStringLiteral("ElementDodawany"), Qt::white);
    EXPECT_EQ(etykieta.pixmap().size(), wykazy->PodajObrazElementu(QStringLiteral("ElementDodawany")).size());
    wykazy->UstawObrazElementu(&etykieta, QStringLiteral("Nieznany"), QString(), Qt::white);
    EXPECT_EQ(etykieta.pixmap().size(), QSize(50, 40));
    wykazy->UstawObrazElementu(nullptr, QStringLiteral("Towar"), QString(), Qt::white);

    // The element edit windows reach the icon through the framework's base of the module.
    TDmQORWDBase& baza = *wykazy;
    baza.RysujIkoneElementu(&etykieta, QStringLiteral("Towar"), Qt::yellow,
                            QStringLiteral("ElementUsuniety"));
    EXPECT_EQ(etykieta.pixmap().toImage(), ikona);
}

} // namespace
