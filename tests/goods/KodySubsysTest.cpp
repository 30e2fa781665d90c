#include "tests/goods/TowarTest.h"

#include "goods/QORSubsys.h"

#include <vector>

namespace
{
TListaSubsys Lista(std::initializer_list<const char*> kody, int domyslny = 0)
{
    TListaSubsys lista;
    for (const char* k : kody)
        DodajSubsys(lista, QString::fromUtf8(k));
    UstawDomyslnySubsys(lista, domyslny);
    return lista;
}
} // namespace

// The rules of a goods item's list of outside codes, their text on document lines, and their saving under
// the chain roles and programs.
class KodySubsysTest : public TowarTest
{
protected:
    // "code:goods:default:document" of every row, in code order.
    QStringList Wiersze()
    {
        QStringList wynik;
        auto q = Otworz(u"select KodSubsys, TowId, Domyslny, NrDok from Subsys order by KodSubsys"_s);
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1:%2:%3:%4"_s.arg(q->FieldByName(u"KodSubsys"_s).GetAsString())
                         .arg(q->FieldByName(u"TowId"_s).GetIsNull()
                                  ? -1
                                  : q->FieldByName(u"TowId"_s).GetAsInteger())
                         .arg(q->FieldByName(u"Domyslny"_s).GetAsInteger())
                         .arg(q->FieldByName(u"NrDok"_s).GetAsString());
        return wynik;
    }
    // Saves through a connection of the program given, as the configuration module of that connection.
    void ZapiszJakoProgram(int program, const TListaSubsys& lista, int towId)
    {
        auto baza = Db().NowePolaczenie(program);
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        wykazy->WczytajWszystkieGrupy();
        ZapiszSubsys(wykazy.get(), lista, towId);
    }
};

TRELVO_NA_OBU_SILNIKACH(KodySubsysTest);

TEST(KodySubsys, RegulyListy)
{
    TListaSubsys lista;
    EXPECT_EQ(DodajSubsys(lista, u"b"_s), 0);
    EXPECT_EQ(DodajSubsys(lista, u"A"_s), 0);
    EXPECT_EQ(DodajSubsys(lista, u"a"_s), -1);
    EXPECT_EQ(DodajSubsys(lista, u"  "_s), -1);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0]->KodSubsys, u"A"_s);
    // The first code added stays the default wherever later codes sort.
    EXPECT_EQ(PodajIndeksDomyslnegoSubsys(lista), 1);
    UstawDomyslnySubsys(lista, 0);
    EXPECT_EQ(PodajIndeksDomyslnegoSubsys(lista), 0);

    // Polish letters follow their base letters, as the goods lists sort them.
    TListaSubsys polskie = Lista({"Z", "Ś", "S", "ą", "B"});
    QStringList kolejnosc;
    for (const auto& s : polskie)
        kolejnosc << s->KodSubsys;
    EXPECT_EQ(kolejnosc, (QStringList{u"ą"_s, u"B"_s, u"S"_s, u"Ś"_s, u"Z"_s}));

    // A removed default passes to the code taking its place, or to the last.
    TListaSubsys trzy = Lista({"K1", "K2", "K3"}, 1);
    UsunSubsys(trzy, 1);
    EXPECT_EQ(trzy[PodajIndeksDomyslnegoSubsys(trzy)]->KodSubsys, u"K3"_s);
    UsunSubsys(trzy, 1);
    EXPECT_EQ(trzy[PodajIndeksDomyslnegoSubsys(trzy)]->KodSubsys, u"K1"_s);

    struct {
        double a, b;
        bool rowne;
    } const ilosci[] = {{2.0004, 2, true}, {2.001, 2, false}, {0, 1, true}};
    for (const auto& c : ilosci) {
        TQORSubsys a, b;
        UstawZgrzewke(a, u"590"_s, c.a);
        UstawZgrzewke(b, u"590"_s, c.b);
        EXPECT_EQ(CzySubsysRowne(a, b), c.rowne) << c.a << " " << c.b;
    }
    TQORSubsys a, b;
    a.KodSubsys = u"kod"_s;
    b.KodSubsys = u" KOD "_s;
    a.NrDok = u"fv/1"_s;
    b.NrDok = u"FV/1"_s;
    EXPECT_TRUE(CzySubsysRowne(a, b));
    // Document dates count by the day: the hour a document came does not change the code.
    a.DataDok = TDateTime(46000.25);
    b.DataDok = TDateTime(46000.75);
    EXPECT_TRUE(CzySubsysRowne(a, b));
    b.DataDok = TDateTime(46001.25);
    EXPECT_FALSE(CzySubsysRowne(a, b));
    b.DataDok = a.DataDok;
    b.Domyslny = true;
    EXPECT_FALSE(CzySubsysRowne(a, b));
    // A pack barcode of blanks is none.
    UstawZgrzewke(a, u"   "_s, 6);
    EXPECT_EQ(PodajKodZgrzewki(a), QString());
    EXPECT_EQ(PodajIleWZgrzewce(a), 1);
}

TEST(KodySubsys, TekstNaPozycjiDokumentu)
{
    const QString tekst = TekstKoduSubsys(u" X1 "_s, u"590"_s, 1.5, 12.34);
    EXPECT_EQ(tekst, u"X1;590;1500;1234"_s);
    QString kod, kod2;
    double ilosc = 0, wartosc = 0;
    EXPECT_TRUE(OdczytajTekstKoduSubsys(tekst, kod, kod2, ilosc, wartosc));
    EXPECT_EQ(kod, u"X1"_s);
    EXPECT_EQ(kod2, u"590"_s);
    EXPECT_DOUBLE_EQ(ilosc, 1.5);
    EXPECT_DOUBLE_EQ(wartosc, 12.34);

    EXPECT_EQ(TekstKoduSubsys(u"  "_s, u"590"_s, 1, 1), QString());
    EXPECT_FALSE(OdczytajTekstKoduSubsys(u"   "_s, kod, kod2, ilosc, wartosc));
    EXPECT_EQ(ilosc, 1);
    EXPECT_EQ(wartosc, 0);
    // Fields that are missing keep their presets.
    EXPECT_TRUE(OdczytajTekstKoduSubsys(u"K7"_s, kod, kod2, ilosc, wartosc));
    EXPECT_EQ(kod, u"K7"_s);
    EXPECT_EQ(kod2, QString());
    EXPECT_EQ(ilosc, 1);
}

TEST_P(KodySubsysTest, OdlaczonyKodPrzejmowanyBezDokumentu)
{
    const int pierwszy = Zapisany(u"801"_s);
    const int drugi = Zapisany(u"802"_s);
    Baza().ExecSQL(u"insert into Subsys (KodSubsys, TowId, Domyslny, DataDok, NrDok) "
                   "values ('E1', :T, 1, '2026-03-01 00:00:00', 'WZ/7')"_s,
                   {{u"T"_s, pierwszy}});
    // Removed from the first goods, the code keeps its row, detached, with its document.
    ZapiszSubsys(&Wykazy(), TListaSubsys(), pierwszy);
    EXPECT_EQ(Wiersze(), QStringList{u"E1:-1:0:WZ/7"_s});
    // Taken over by the second goods it comes without that document.
    ZapiszSubsys(&Wykazy(), Lista({"E1"}), drugi);
    EXPECT_EQ(Wiersze(), QStringList{u"E1:"_s + QString::number(drugi) + u":1:"_s});
    EXPECT_TRUE(Otworz(u"select DataDok from Subsys"_s)->FieldByName(u"DataDok"_s).GetIsNull());

    TTowarSubsys znaleziony;
    EXPECT_TRUE(ZnajdzTowarPoKodzieSubsys(&Wykazy(), u" E1 "_s, znaleziony));
    EXPECT_EQ(znaleziony.TowId, drugi);
    EXPECT_TRUE(znaleziony.Aktywny);
    EXPECT_FALSE(ZnajdzTowarPoKodzieSubsys(&Wykazy(), u"E2"_s, znaleziony));
    EXPECT_EQ(znaleziony.TowId, -1);
}

TEST_P(KodySubsysTest, ZajetyKodNiczegoNieZostawia)
{
    const int inny = Zapisany(u"811"_s);
    const int id = Zapisany(u"812"_s);
    ZapiszSubsys(&Wykazy(), Lista({"INNY"}), inny);
    QString tekst;
    EXPECT_EQ(KodBledu([&] { ZapiszSubsys(&Wykazy(), Lista({"NOWY", "INNY"}), id); }, &tekst), 2957);
    EXPECT_EQ(tekst, QString::number(inny));
    EXPECT_EQ(Wiersze(), QStringList{u"INNY:"_s + QString::number(inny) + u":1:"_s});

    // Program 25 gathers codes from other goods all the same.
    ZapiszJakoProgram(25, Lista({"NOWY", "INNY"}), id);
    const QString t = QString::number(id);
    EXPECT_EQ(Wiersze(), (QStringList{u"INNY:"_s + t + u":1:"_s, u"NOWY:"_s + t + u":0:"_s}));
}

TEST_P(KodySubsysTest, SklepProgramu6PiszeKodyBezDomyslnych)
{
    const int inny = Zapisany(u"821"_s);
    const int id = Zapisany(u"822"_s);
    ZapiszSubsys(&Wykazy(), Lista({"A1", "A2"}), id);
    ZapiszSubsys(&Wykazy(), Lista({"OBCY"}), inny);
    UstawNumerSklepu(4);
    const QString t = QString::number(id);

    // An ordinary shop program changes only the default.
    ZapiszSubsys(&Wykazy(), Lista({"A2", "B1"}), id);
    EXPECT_EQ(Wiersze(), (QStringList{u"A1:"_s + t + u":0:"_s, u"A2:"_s + t + u":1:"_s,
                                      u"OBCY:"_s + QString::number(inny) + u":1:"_s}));

    // Program 6 in a shop adds codes, even another's, keeps the stored default and detaches nothing.
    ZapiszJakoProgram(6, Lista({"B1", "OBCY"}), id);
    EXPECT_EQ(Wiersze(), (QStringList{u"A1:"_s + t + u":0:"_s, u"A2:"_s + t + u":1:"_s,
                                      u"B1:"_s + t + u":0:"_s, u"OBCY:"_s + t + u":1:"_s}));
}
