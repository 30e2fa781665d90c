#include "tests/goods/KartaTowaruTest.h"

#include "goods/ZewnBazaTowarow.h"
#include "platform/korvel/Ustawienia.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
#include <QFile>
#include <QSettings>

#include <optional>

namespace
{

// The code dialog answers with the code the test gives; none is a cancel.
class OknaZewnBazyTestowe : public TOknaPomocniczeTowaru
{
public:
    QString Kod;
    void PokazHistorieDostaw(TDmQORTowar&, bool) override {}
    bool PokazZdjecie(TDmQORWDWykazy*, int, QString&, bool) override { return false; }
    bool WprowadzKodTowaru(QString& kod) override
    {
        kod = Kod;
        return !Kod.isEmpty();
    }
    void PokazHarmonogramZmianCen(TDmQORWDWykazy*, int) override {}
};

// The outside goods database is a second SQLite file of the same schema: juice (unit "Szt", also under an
// extra code) and water (unit "zgrz", unknown here).
class FormularzTowaruZewnBazaTest : public KartaTowaruTest
{
protected:
    void SetUp() override
    {
        KartaTowaruTest::SetUp();
        if (IsSkipped())
            return;
        Zewn = std::make_unique<TestDatabase>(TSilnikBazy::SQLite);
        TQORBazaDanych& z = Zewn->Baza();
        z.ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('Szt', 0)"_s);
        const int szt = z.PobierzAutoId();
        z.ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('zgrz', 2)"_s);
        const int zgrz = z.PobierzAutoId();
        z.ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot, CenaDet, CenaEw, Stawka, JMId, IleWCalosci) "
                  "values ('5900000000011', 'Sok jabłkowy', 'Sok', 3.5, 2, 2300, :J, 6)"_s,
                  {{u"J"_s, szt}});
        z.ExecSQL(u"insert into KodDod (TowId, Kod) values (:T, '2000000000015')"_s,
                  {{u"T"_s, z.PobierzAutoId()}});
        z.ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot, CenaDet, CenaEw, Stawka, JMId) "
                  "values ('5900000000028', 'Woda', 'Woda', 1.2, 0.8, 500, :J)"_s,
                  {{u"J"_s, zgrz}});
        Konfiguracja(Zewn->Nazwa());
        Okna = std::make_shared<OknaZewnBazyTestowe>();
        TUslugiKartyTowaru::Biezace().OknaPomocnicze = Okna;
    }
    void TearDown() override
    {
        Ustawienia::Instalacji()->remove(u"ZewnBazaTowarow"_s);
        Zewn.reset();
        KartaTowaruTest::TearDown();
    }
    static void Konfiguracja(const QString& baza)
    {
        auto u = Ustawienia::Instalacji();
        u->setValue(u"ZewnBazaTowarow/Baza"_s, baza);
        u->setValue(u"ZewnBazaTowarow/Uzytkownik"_s, TestDatabase::Uzytkownik());
        u->setValue(u"ZewnBazaTowarow/Haslo"_s, TestDatabase::Haslo());
    }
    std::unique_ptr<TestDatabase> Zewn;
    std::shared_ptr<OknaZewnBazyTestowe> Okna;
};

TRELVO_NA_OBU_SILNIKACH(FormularzTowaruZewnBazaTest);

TEST_P(FormularzTowaruZewnBazaTest, OdczytPoKodzieDodatkowymZJednostkaBezWzgleduNaWielkoscLiter)
{
    T().Nowy();
    auto k = Karta();
    ASSERT_TRUE(k->CzyMoznaOdczytacZewnTowar());
    EXPECT_TRUE(K(*k, "SbOdczytZewnBDTow")->isEnabled());
    Okna->Kod = u"2000000000015"_s;
    K<QAbstractButton>(*k, "SbOdczytZewnBDTow")->click();
    EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(T().PodajNazwe(), u"Sok jabłkowy"_s);
    EXPECT_EQ(T().PodajKod(), u"2000000000015"_s);
    EXPECT_EQ(T().PodajCeneDet(), Kwota("3.5"));
    EXPECT_EQ(T().PodajCeneEw(), Kwota("2"));
    EXPECT_EQ(T().PodajStawke(), 2300);
    EXPECT_EQ(T().PodajJMId(), JMId);
}

TEST_P(FormularzTowaruZewnBazaTest, OdrzuconaJednostkaBlokujeZapis)
{
    T().Nowy();
    auto k = Karta();
    Okna->Kod = u"5900000000028"_s;
    k->SbOdczytZewnBDTowClick();
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Komunikaty[0],
              u"Brak JM: JM: zgrz nie występuje na liście.\nCzy nowa jednostka ma zostać dodana do listy?"_s);
    EXPECT_EQ(T().PodajJMId(), 0);
    T().UstawSkrot(u"Woda"_s);
    EXPECT_EQ(KodBledu([&] { T().Zapisz(); }), 2814);

    // Yes adds the unit with its precision and gives it to the goods, for an operator without the
    // dictionaries' right 1 as well: the question goes to whoever reads the goods in.
    BezPraw({1});
    T().Nowy();
    auto k1 = Karta();
    Komunikaty.clear();
    Odpowiedzi = {Tak};
    k1->SbOdczytZewnBDTowClick();
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Brak JM: JM: zgrz"_s)) << Komunikaty[0].toStdString();
    EXPECT_EQ(Liczba(u"select Precyzja from JM where Nazwa = 'zgrz'"_s), 2);
    EXPECT_EQ(T().PodajJMId(), Liczba(u"select JMId from JM where Nazwa = 'zgrz'"_s));
}

TEST_P(FormularzTowaruZewnBazaTest, BrakTowaruLubPolaczeniaNicNieZmienia)
{
    T().Nowy();
    T().UstawNazwe(u"Mój"_s);
    auto k = Karta();
    Okna->Kod = u"123"_s;
    k->SbOdczytZewnBDTowClick();
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Komunikaty[0], u"Brak odczytania towaru: Dane towaru o kodzie 123 nie zostały pobrane."_s);
    EXPECT_EQ(T().PodajNazwe(), u"Mój"_s);

    // A wrong password leaves the connection inactive: no read, the goods as it was.
    Ustawienia::Instalacji()->setValue(u"ZewnBazaTowarow/Haslo"_s, u"zle"_s);
    auto k2 = Karta();
    Komunikaty.clear();
    Okna->Kod = u"5900000000011"_s;
    k2->SbOdczytZewnBDTowClick();
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Brak połączenia: Brak połączenia z bazą "_s))
        << Komunikaty[0].toStdString();
    EXPECT_EQ(T().PodajNazwe(), u"Mój"_s);

    // A saved goods, or a user without right 137, reads nothing.
    const int id = Zapisany(u"5901234123457"_s);
    T().Wczytaj(id);
    EXPECT_FALSE(Karta()->CzyMoznaOdczytacZewnTowar());
    EXPECT_FALSE(K(*Karta(), "SbOdczytZewnBDTow")->isEnabled());
    BezPraw({137});
    T().Nowy();
    EXPECT_FALSE(Karta()->CzyMoznaOdczytacZewnTowar());
}

// A password put in as plain text is read and kept enciphered from then on where no other account reads the
// file (as the program makes it, or its owner's alone); the card connects through the enciphered one, and
// under another database or user it does not decipher. In the machine's file that every clerk reads, one run
// (as root, say) enciphering it under its own key would leave every other account an empty password: where
// others may read the file the password stays as the administrator wrote it, and the card connects through
// it.
TEST_P(FormularzTowaruZewnBazaTest, HasloPrzechowywaneZaszyfrowane)
{
    const QString plik = Ustawienia::Instalacji()->fileName();
    constexpr auto wlasciciel = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const struct {
        std::optional<QFileDevice::Permissions> Prawa;
        bool Szyfrowane;
    } przypadki[] = {
        {std::nullopt, true},
        {wlasciciel | QFileDevice::ReadGroup | QFileDevice::ReadOther, false},
        {wlasciciel | QFileDevice::ReadOther, false},
        {wlasciciel, true},
    };
    QString zapis;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Prawa ? QString::number(int(*p.Prawa), 16).toStdString() : "as made");
        Konfiguracja(Zewn->Nazwa());
        if (p.Prawa)
            ASSERT_TRUE(QFile::setPermissions(plik, *p.Prawa));
        EXPECT_EQ(OdczytajKonfPolaczeniaZewnBazyTowarow().Haslo, TestDatabase::Haslo());
        zapis = Ustawienia::Instalacji()->value(u"ZewnBazaTowarow/Haslo"_s).toString();
        EXPECT_EQ(zapis.startsWith(u"A1:"_s), p.Szyfrowane) << zapis.toStdString();
        EXPECT_EQ(zapis.contains(TestDatabase::Haslo()), !p.Szyfrowane);
        EXPECT_EQ(OdczytajKonfPolaczeniaZewnBazyTowarow().Haslo, TestDatabase::Haslo());

        T().Nowy();
        auto k = Karta();
        Okna->Kod = u"5900000000011"_s;
        k->SbOdczytZewnBDTowClick();
        EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u'\n').toStdString();
        EXPECT_EQ(T().PodajNazwe(), u"Sok jabłkowy"_s);
    }

    Ustawienia::Instalacji()->setValue(u"ZewnBazaTowarow/Uzytkownik"_s, u"INNY"_s);
    EXPECT_TRUE(OdczytajKonfPolaczeniaZewnBazyTowarow().Haslo.isEmpty());
    EXPECT_EQ(Ustawienia::Instalacji()->value(u"ZewnBazaTowarow/Haslo"_s).toString(), zapis);
}

} // namespace
