#include "tests/goods/TowarTest.h"

#include "goods/QORTowStareCeny.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/dtTools.h"

#include <algorithm>
#include <functional>

// Goods attributes kept in numbered notes rows.
class TowarNotatkiTest : public TowarTest
{
protected:
    void Wiersz(int id, int kolejnosc, const QString& tekst)
    {
        Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, :K, :X, 0)"_s,
                       {{u"T"_s, id}, {u"K"_s, kolejnosc}, {u"X"_s, tekst}});
    }
    // The goods' notes rows as "row=text", in row order.
    QStringList Wiersze(int id)
    {
        auto q = Otworz(u"select Kolejnosc, Tekst from Notatki where TowId = :T order by Kolejnosc"_s, {{u"T"_s, id}});
        QStringList wynik;
        for (q->First(); !q->GetEof(); q->Next())
            wynik << QString::number(q->FieldByName(u"Kolejnosc"_s).GetAsInteger()) + u"="_s +
                         q->FieldByName(u"Tekst"_s).GetAsString();
        return wynik;
    }
};

TRELVO_NA_OBU_SILNIKACH(TowarNotatkiTest);

TEST_P(TowarNotatkiTest, NowyTowarZapisujeTylkoDomyslneWiersze)
{
    const int zwykly = Zapisany(u"901"_s);
    EXPECT_EQ(Wiersze(zwykly), QStringList{u"136=0"_s});
    const int wSklepie = Zapisany(u"902"_s, [](TDmQORTowar& t) { t.UstawWysylacNaSklepInternetowy(true); });
    EXPECT_EQ(Wiersze(wSklepie), (QStringList{u"136=0"_s, u"138=1"_s}));
}

TEST_P(TowarNotatkiTest, OdczytWierszy)
{
    struct Przypadek {
        int kolejnosc;
        QString tekst;
        std::function<QString(TDmQORTowar&)> odczyt;
        QString wynik;
    };
    const auto weryfikacja = [](TDmQORTowar& t) { return QString::number(t.PodajStanWeryfikacji()); };
    const auto stalaCena = [](TDmQORTowar& t) { return QString::number(t.CzyStalaCenaZestawu()); };
    const Przypadek przypadki[] = {
        {143, u"1"_s, weryfikacja, u"1"_s},
        {143, u"20240131130509"_s, weryfikacja, u"2"_s},
        {143, u"2024"_s, weryfikacja, u"0"_s},
        {143, u"1a"_s, weryfikacja, u"0"_s},
        {131, u"1;1"_s, stalaCena, u"1"_s},
        {131, u"1;0"_s, stalaCena, u"0"_s},
        {131, u"0;1"_s, stalaCena, u"0"_s},
        {131, u"1"_s, stalaCena, u"0"_s},
        {130, u" 1 "_s, [](TDmQORTowar& t) { return QString::number(t.CzyDanieNaWage()); }, u"1"_s},
        {140, u"x"_s, [](TDmQORTowar& t) { return QString::number(t.CzyPodlegaMPP()); }, u"0"_s},
        {28, u"150"_s, [](TDmQORTowar& t) { return QString::number(t.PodajSerwisGastro()); }, u"150"_s},
        {25, u"1.5"_s, [](TDmQORTowar& t) { return t.PodajKosztPrzechowywania().ToString(4); }, u"1.5000"_s},
        {1, u"  pod rampą  "_s, [](TDmQORTowar& t) { return t.PodajUwagiDoDostaw(); }, u"pod rampą"_s},
        {137, u"20250301"_s,
         [](TDmQORTowar& t) { return TdtTools::ToString(t.PodajWyprzedazDo(), TdtTools::dtfCompact); },
         u"20250301000000"_s},
    };
    const int id = Zapisany(u"903"_s);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE((QString::number(p.kolejnosc) + u" "_s + p.tekst).toStdString());
        Baza().ExecSQL(u"delete from Notatki where TowId = :T"_s, {{u"T"_s, id}});
        Wiersz(id, p.kolejnosc, p.tekst);
        T().Wczytaj(id);
        EXPECT_EQ(p.odczyt(T()), p.wynik);
    }
}

TEST_P(TowarNotatkiTest, ZapisTylkoOdczytanychIUstawionych)
{
    const int id = Zapisany(u"904"_s);
    Baza().ExecSQL(u"delete from Notatki where TowId = :T"_s, {{u"T"_s, id}});
    Wiersz(id, 135, u"Nazwa w sklepie"_s);
    Wiersz(id, 138, u"1"_s);
    Wiersz(id, 28, u"150"_s);
    Wiersz(id, 137, u"20250301"_s);

    // Untouched groups keep their rows; an unchanged read writes them back as they were.
    T().Wczytaj(id);
    T().UstawNazwe(u"Inna"_s);
    T().Zapisz();
    EXPECT_EQ(Wiersze(id), (QStringList{u"28=150"_s, u"135=Nazwa w sklepie"_s, u"137=20250301"_s, u"138=1"_s}));
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajSerwisGastro(), 150);
    T().Zapisz();
    EXPECT_EQ(Wiersze(id).first(), u"28=150"_s);

    T().Wczytaj(id);
    T().UstawKosztTransportu(Kwota("0.0001"));
    T().UstawKosztPrzechowywania(Kwota("-0.0001"));
    T().UstawUwagiDoDostaw(QString(250, u'a') + u"      "_s + QString(50, u'b'));
    T().PodajSerwisGastro();
    T().UstawSerwisGastro(-5); // read first: 0 deletes the row
    T().UstawKolejnoscWydruku(7); // set without reading: not written
    T().UstawWyprzedazDo(TDateTime::EncodeDate(2025, 4, 1)); // order status is not clearance
    T().UstawNazweSklepInter(u"Nowa"_s);  // not sent to the web shop: the stored name stays
    T().UstawAktywnyWSklepieInt(true);    // deleted and not written back
    T().UstawDanieNaWage(true);
    T().Zapisz();
    EXPECT_EQ(Wiersze(id), (QStringList{u"1="_s + QString(250, u'a'), u"24=0.0001"_s, u"25=-0.0001"_s,
                                        u"130=1"_s, u"135=Nazwa w sklepie"_s}));
}

// Rows a save would write back exactly as they are stored are left alone; any difference, an end-of-line
// mark or a second row of the same number rewrites the group.
TEST_P(TowarNotatkiTest, WierszeBezZmianZostajaJakSa)
{
    const int id = Zapisany(u"909"_s);
    Baza().ExecSQL(u"delete from Notatki where TowId = :T"_s, {{u"T"_s, id}});
    Wiersz(id, 0, u"Notatka"_s);
    Wiersz(id, 1, u"pod rampą"_s);
    Wiersz(id, 12, u"Gastro"_s);
    Wiersz(id, 24, u"1.5"_s);
    Wiersz(id, 33, u"0;250;0;-1;0;0;1"_s);
    const auto polecenia = [&] { return Baza().GetPolaczenie().GetLiczbaPolecen(); };
    // Every group read, as an import reads them to compare, then set as read; the statements of the save.
    const auto zapisz = [&](const std::function<void()>& zmiana) {
        T().Wczytaj(id);
        T().UstawNotatki(T().PodajNotatki());
        T().UstawUwagiDoDostaw(T().PodajUwagiDoDostaw());
        T().UstawAtrybutyGastro(T().PodajAtrybutyGastro());
        T().UstawKosztTransportu(T().PodajKosztTransportu());
        T().UstawGramature(T().PodajGramature());
        zmiana();
        const qint64 przed = polecenia();
        T().Zapisz();
        return polecenia() - przed;
    };
    T().Wczytaj(id);
    qint64 przed = polecenia();
    T().Zapisz();
    const qint64 bezOdczytu = polecenia() - przed;

    EXPECT_EQ(zapisz([] {}), bezOdczytu);
    const QStringList wiersze{u"0=Notatka"_s, u"1=pod rampą"_s, u"12=Gastro"_s, u"24=1.5"_s,
                              u"33=0;250;0;-1;0;0;1"_s};
    EXPECT_EQ(Wiersze(id), wiersze);

    EXPECT_EQ(zapisz([&] { T().UstawUwagiDoDostaw(u"z tyłu"_s); }), bezOdczytu + 2);
    EXPECT_EQ(Wiersze(id)[1], u"1=z tyłu"_s);

    Baza().ExecSQL(u"update Notatki set KoniecLinii = 1 where TowId = :T and Kolejnosc = 12"_s, {{u"T"_s, id}});
    Wiersz(id, 24, u"1.5"_s);
    EXPECT_EQ(zapisz([] {}), bezOdczytu + 4);
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where TowId = :T and Kolejnosc in (12, 24) and KoniecLinii = 0"_s,
                     {{u"T"_s, id}}),
              2);

    // After a save the rows are read again: a second save of the same record compares with what it wrote.
    T().Wczytaj(id);
    T().UstawKosztTransportu(Kwota("2"));
    T().Zapisz();
    T().PodajSerwisGastro();
    przed = polecenia();
    T().Zapisz();
    EXPECT_EQ(polecenia() - przed, bezOdczytu);
    EXPECT_EQ(Wiersze(id)[3], u"24=2"_s);
}

TEST_P(TowarNotatkiTest, WeryfikacjaStemplemCzasu)
{
    const int id = Zapisany(u"905"_s);
    Wiersz(id, 143, u"1"_s);
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajStanWeryfikacji(), 1);
    T().OznaczZweryfikowany();
    T().Zapisz();
    EXPECT_EQ(T().PodajStanWeryfikacji(), 1);
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 143"_s, {{u"T"_s, id}}).size(), 14);
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajStanWeryfikacji(), 2);
}

TEST_P(TowarNotatkiTest, KosztyWCenieZakupu)
{
    Parametr(u"RachunekMarzy"_s, u"0"_s);
    T().UstawStawke(0);
    T().UstawCeneEw(Kwota("7"));
    T().UstawKosztTransportu(Kwota("0.5"));
    T().UstawKosztyInne(Kwota("0.5"));
    T().UstawMarze(Kwota("0.2"));
    EXPECT_EQ(T().PodajCeneZakZKosztami(), Kwota("8"));
    EXPECT_EQ(T().WyliczCeneDetWgMarzy(), Kwota("10"));
}

TEST_P(TowarNotatkiTest, NotatkiWCzesciachPo255Znakow)
{
    struct Przypadek {
        int dlugosc;
        int wierszy;
        int ostatni;
    };
    const Przypadek przypadki[] = {{255, 1, 0}, {256, 2, 22}, {1021, 5, 34}, {25500, 100, 129}, {30000, 100, 129}};
    const int id = Zapisany(u"906"_s);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.dlugosc);
        T().Wczytaj(id);
        T().UstawNotatki(u"  "_s + QString(p.dlugosc, u'x') + u"  "_s);
        T().ZapiszSameNotatki();
        EXPECT_EQ(Liczba(u"select count(*) from Notatki where TowId = :T and Kolejnosc <> 136"_s, {{u"T"_s, id}}),
                  p.wierszy);
        EXPECT_EQ(Liczba(u"select max(Kolejnosc) from Notatki where TowId = :T and Kolejnosc <> 136"_s, {{u"T"_s, id}}),
                  p.ostatni);
        EXPECT_EQ(WczytajNotatkiTowaru(&Wykazy(), id).size(), std::min(p.dlugosc, 25500));
    }
    // Chunks join as stored: a blank at the end of one stays between them.
    Baza().ExecSQL(u"delete from Notatki where TowId = :T"_s, {{u"T"_s, id}});
    Wiersz(id, 22, u"dalej "_s);
    Wiersz(id, 0, u" Początek "_s);
    Wiersz(id, 24, u"1.5"_s);
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajNotatki(), u"Początek dalej"_s);
    T().UstawNotatki(QString());
    T().Zapisz();
    EXPECT_EQ(Wiersze(id), QStringList{u"24=1.5"_s});
    EXPECT_EQ(Zmiany(id).count(u"206"_s), 5);
}

TEST_P(TowarNotatkiTest, AtrybutyGastroWWierszach12Do21)
{
    const int id = Zapisany(u"907"_s, [](TDmQORTowar& t) { t.UstawNotatki(u"Notatka nowego"_s); });
    EXPECT_EQ(Wiersze(id), (QStringList{u"0=Notatka nowego"_s, u"136=0"_s}));
    T().Wczytaj(id);
    T().UstawAtrybutyGastro(u" ostre "_s);
    T().Zapisz();
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 12"_s, {{u"T"_s, id}}), u" ostre "_s);

    T().Wczytaj(id);
    T().UstawAtrybutyGastro(QString(2549, u'g') + u"   "_s + QString(48, u'h'));
    EXPECT_EQ(T().PodajAtrybutyGastro(), QString(2549, u'g'));

    // Stored rows longer than a chunk (a file only SQLite lets through) never spill over the rows of other
    // attributes.
    if (GetParam() != TSilnikBazy::SQLite)
        return;
    Baza().ExecSQL(u"delete from Notatki where TowId = :T"_s, {{u"T"_s, id}});
    for (int wiersz = 12; wiersz <= 21; ++wiersz)
        Wiersz(id, wiersz, QString(300, u'z'));
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajAtrybutyGastro().size(), 2550);
    T().Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where TowId = :T"_s, {{u"T"_s, id}}), 10);
    EXPECT_EQ(Liczba(u"select max(Kolejnosc) from Notatki where TowId = :T"_s, {{u"T"_s, id}}), 21);
}

TEST_P(TowarNotatkiTest, DaneProdukcjiWWierszu33)
{
    const int id = Zapisany(u"908"_s, [](TDmQORTowar& t) { t.UstawGramature(250); });
    EXPECT_EQ(Wiersze(id),
              (QStringList{u"33=0;250;0;-1;0;0;1"_s, u"136=0"_s}));

    T().Wczytaj(id);
    EXPECT_EQ(T().PodajGramature(), 250);
    EXPECT_EQ(T().PodajMagazynSkladnikaProdukcji(), -1);
    EXPECT_EQ(T().PodajIloscNarzutKosztowProd(), 1);
    T().UstawGramature(0);
    T().UstawIloscNarzutKosztowProd(1.00005);
    T().Zapisz();
    EXPECT_EQ(Wiersze(id), QStringList{u"136=0"_s});

    T().Wczytaj(id);
    T().UstawGlownySkladnikKalkulacji(true);
    T().Zapisz();
    EXPECT_EQ(Wiersze(id).first(), u"33=1;0;0;-1;0;0;1"_s);

    struct Przypadek {
        const char* tekst;
        bool glowny;
        int magazyn;
        double ilosc;
        double narzut;
    };
    const Przypadek przypadki[] = {
        {"1", true, -1, 1, 0},
        {"0;1;2;x;3.5;4;abc", false, -1, 1, 3.5},
        {"0;;;7;;;2.5", false, 7, 2.5, 0},
        {"1;2;3;4;5;6;7;8", true, 4, 7, 5},
        {"", false, -1, 1, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const TDaneProdukcji d = RozbierzDaneProdukcji(QString::fromLatin1(p.tekst));
        EXPECT_EQ(d.GlownySkladnikKalkulacji, p.glowny);
        EXPECT_EQ(d.MagazynSkladnikaProdukcji, p.magazyn);
        EXPECT_EQ(d.IloscNarzutKosztowProd, p.ilosc);
        EXPECT_EQ(d.NarzutKosztowProd, p.narzut);
    }

    // Each set of values gives its own text however the sets follow one another, a repeated one included.
    TDaneProdukcji gramy;
    gramy.Gramatura = 250;
    TDaneProdukcji glowny;
    glowny.GlownySkladnikKalkulacji = true;
    TDaneProdukcji magazyn = gramy;
    magazyn.MagazynSkladnikaProdukcji = 3;
    const std::pair<TDaneProdukcji, QString> kolejne[] = {
        {gramy, u"0;250;0;-1;0;0;1"_s},  {gramy, u"0;250;0;-1;0;0;1"_s}, {glowny, u"1;0;0;-1;0;0;1"_s},
        {magazyn, u"0;250;0;3;0;0;1"_s}, {TDaneProdukcji(), QString()},  {gramy, u"0;250;0;-1;0;0;1"_s},
    };
    for (const auto& [dane, tekst] : kolejne) {
        EXPECT_EQ(FormatujDaneProdukcji(dane), tekst);
        EXPECT_EQ(RozbierzDaneProdukcji(tekst).Gramatura, dane.Gramatura);
        EXPECT_EQ(RozbierzDaneProdukcji(tekst).MagazynSkladnikaProdukcji, dane.MagazynSkladnikaProdukcji);
    }
}

TEST(StareCenyTowaru, TekstyRekordow)
{
    struct Przypadek {
        const char* tekst;
        bool wynik;
        int harmId;
        bool znacznikC;
        const char *det, *hurt, *dod, *noc;
    };
    const Przypadek przypadki[] = {
        {"12;c;1.5;2;;x", true, 12, true, "1.5", "2", "0", "0"},
        {"abc;C;1", false, -1, false, "0", "0", "0", "0"},
        {"-5;C;3", false, -5, false, "0", "0", "0", "0"},
        {"  7  ", true, 7, false, "0", "0", "0", "0"},
        {"7;S;10", true, 7, false, "10", "0", "0", "0"},
        {"8;S;-3;4", true, 8, false, "0", "4", "0", "0"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        TQORTowStareCeny c;
        EXPECT_EQ(c.WczytajZTekstu(QString::fromLatin1(p.tekst)), p.wynik);
        EXPECT_EQ(c.HarmId, p.harmId);
        EXPECT_EQ(c.ZnacznikC, p.znacznikC);
        EXPECT_EQ(c.CenaDet, Kwota(p.det));
        EXPECT_EQ(c.CenaHurt, Kwota(p.hurt));
        EXPECT_EQ(c.CenaDod, Kwota(p.dod));
        EXPECT_EQ(c.CenaNoc, Kwota(p.noc));
    }
    TQORCenyNaMod m;
    EXPECT_TRUE(m.WczytajZTekstu(u"9;;2.5;-1;4"_s));
    EXPECT_TRUE(m.BrakCenyDet);
    EXPECT_EQ(m.CenaHurt, Kwota("2.5"));
    EXPECT_FALSE(m.BrakCenyDod);
    EXPECT_EQ(m.CenaDod, Currency());
    EXPECT_EQ(m.CenaNoc, Kwota("4"));

    TQORTowStareCeny c;
    QString tekst;
    EXPECT_FALSE(c.PodajTekst(tekst));
    c.WczytajZTekstu(u"12;c;1.5;2;;x"_s);
    EXPECT_TRUE(c.PodajTekst(tekst));
    TQORTowStareCeny z;
    EXPECT_TRUE(z.WczytajZTekstu(tekst));
    EXPECT_EQ(z.CenaHurt, Kwota("2"));
    EXPECT_TRUE(z.ZnacznikC);
}

TEST_P(TowarNotatkiTest, StareCenyWWierszachTowaru)
{
    UstawCentrale(true);
    const int id = Zapisany(u"908"_s);
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (1, :T)"_s, {{u"T"_s, id}});
    Wiersz(id, 4, u"3;S;2.5"_s);
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajStaraCeneZak().CenaEw, Kwota("2.5"));
    EXPECT_FALSE(T().PodajStareCeny().CzyPoprawne());

    TQORTowStareCeny ceny;
    ceny.WczytajZTekstu(u"5;C;10;9;8;7"_s);
    ceny.Zapisz(&Wykazy(), id, true);
    EXPECT_NE(Tekst(u"select ZmianaTylkoCen from SklepFlagi where TowId = :T"_s, {{u"T"_s, id}}), QString());
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajStareCeny().CenaNoc, Kwota("7"));

    // An empty record only deletes the row; a goods id below 0 writes nothing.
    TQORTowStaraCenaZak().Zapisz(&Wykazy(), id, false);
    TQORTowStareCeny().Zapisz(&Wykazy(), -1, false);
    EXPECT_EQ(Wiersze(id).filter(u"="_s).count(), 2);
    EXPECT_FALSE(TQORTowStaraCenaZak().Wczytaj(&Wykazy(), id));
}
