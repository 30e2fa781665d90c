/*
 * Checks how the excise items and subsystem codes of a goods item behave, first as plain objects
 * and lists in memory, then as rows saved together with the goods. The plain TEST cases touch no
 * database, while the TEST_P cases use the fixture and run on both engines. A database case saves
 * goods through Zapisany, edits them through the card T() and compares the tables, which the
 * fixture turns into text lines. Steps within such a case build on the rows left by the step
 * before, so their order matters.
 */
#include "tests/goods/TowarTest.h"

#include "goods/QORSubsys.h"
#include "goods/QORTowAkcyza.h"
#include "platform/korvel/MSqlPolaczenie.h"

// Excise items and code subsystems of a goods item.
class AkcyzyISubsysTest : public TowarTest
{
protected:
    // The goods' excise rows as "position:group:CN", in order.
    QStringList Akcyzy(int id)
    {
        QStringList wynik;
        auto q = Otworz(u"select Kolejnosc, GrAkcId, KodCN from TowAkcyza where TowId = :T order by Kolejnosc"_s,
                        {{u"T"_s, id}});
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1:%2:%3"_s.arg(q->FieldByName(u"Kolejnosc"_s).GetAsInteger())
                         .arg(q->FieldByName(u"GrAkcId"_s).GetAsInteger())
                         .arg(q->FieldByName(u"KodCN"_s).GetAsString());
        return wynik;
    }
    // The code rows as "code:goods:default:pack:quantity", in code order.
    QStringList Kody()
    {
        // An ownerless code shows -1 as its goods and a missing pack quantity shows as empty text,
        // so a null can be told from a stored zero.
        QStringList wynik;
        // Sorting by lower() puts sys1 before SYS2 on both engines; plain byte order would put the
        // capitals first.
        auto q = Otworz(u"select KodSubsys, TowId, Domyslny, KodZgrzewki, IleWZgrzewce from Subsys order by lower(KodSubsys)"_s);
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1:%2:%3:%4:%5"_s.arg(q->FieldByName(u"KodSubsys"_s).GetAsString())
                         .arg(q->FieldByName(u"TowId"_s).GetIsNull() ? -1 : q->FieldByName(u"TowId"_s).GetAsInteger())
                         .arg(q->FieldByName(u"Domyslny"_s).GetAsInteger())
                         .arg(q->FieldByName(u"KodZgrzewki"_s).GetAsString())
                         .arg(q->FieldByName(u"IleWZgrzewce"_s).GetIsNull()
                                  ? QString()
                                  : q->FieldByName(u"IleWZgrzewce"_s).GetAsCurrency().ToString(0));
        return wynik;
    }
    // A running total of statements on the connection, so only the difference between two readings
    // means anything.
    qint64 Polecenia() { return Wykazy().Baza->GetPolaczenie().GetLiczbaPolecen(); }
};

TRELVO_NA_OBU_SILNIKACH(AkcyzyISubsysTest);

TEST(TowAkcyza, LiczbyIKodCNZmieniajaSieTylkoNaprawde)
{
    int powiadomienia = 0;
    TQORTowAkcyza a(5, [&] { ++powiadomienia; });
    EXPECT_EQ(a.PodajKodCN(), QString());
    EXPECT_EQ(a.IleAkcJM(), 1);
    EXPECT_EQ(a.Sklad(), 1);
    EXPECT_EQ(a.CenaMax(), 0.01);
    // Zero is raised to the lower limit 0.0001, which is one change. The following 0.00001 ends at
    // the same 0.0001, so no second callback comes.
    a.UstawIleAkcJM(0);
    EXPECT_EQ(a.IleAkcJM(), 0.0001);
    a.UstawIleAkcJM(0.00001);
    EXPECT_EQ(powiadomienia, 1);
    // Both values come to 2.0000 at four decimals, so the pair adds a single callback and the
    // counter reaches 2.
    a.UstawSklad(2.00001);
    a.UstawSklad(2.00004);
    EXPECT_EQ(powiadomienia, 2);
    // Spaces and dashes are dropped before the comparison. The bare digits that follow, and the
    // group 5 already given to the constructor, are therefore no change, and the counter stops at
    // 3.
    a.UstawKodCN(u"2203 10-09"_s);
    EXPECT_EQ(a.PodajKodCN(), u"22031009"_s);
    a.UstawKodCN(u"22031009"_s);
    a.UstawGrAkcId(5);
    EXPECT_EQ(powiadomienia, 3);
}

TEST_P(AkcyzyISubsysTest, AkcyzyZapisywaneWgLiczbyIKoduCN)
{
    // Five groups are added but the excise count is 3, so the save keeps positions 0 to 2. The CN
    // code of the goods lands on the first item only.
    const int id = Zapisany(u"901"_s, [](TDmQORTowar& t) {
        t.UstawKodCN(u"2203 00"_s);
        t.UstawAkcyzowy(3);
        for (int grupa = 1; grupa <= 5; ++grupa)
            t.DodajAkcyze(grupa);
    });
    EXPECT_EQ(Akcyzy(id), (QStringList{u"0:1:220300"_s, u"1:2:"_s, u"2:3:"_s}));

    // A list read and left as it is writes nothing.
    T().Wczytaj(id);
    // The first save runs without the list having been read and so has to read it itself. The
    // second follows PodajLiczbeAkcyz, which has already loaded it, and needs one statement fewer.
    // The counter is read after that loading, so the loading is not counted.
    const qint64 przed = Polecenia();
    T().Zapisz();
    const qint64 bezOdczytu = Polecenia() - przed;
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajLiczbeAkcyz(), 3);
    EXPECT_EQ(T().PodajAkcyze(0)->PodajKodCN(), u"220300"_s);
    EXPECT_EQ(T().PodajAkcyze(3), nullptr);
    const qint64 poOdczycie = Polecenia();
    T().Zapisz();
    // The save of goods subject to excise reads a list never read; nothing else differs.
    EXPECT_EQ(Polecenia() - poOdczycie, bezOdczytu - 1);

    // A new CN code of the goods goes to the first item.
    T().Wczytaj(id);
    T().UstawKodCN(u"2204"_s);
    T().Zapisz();
    EXPECT_EQ(Akcyzy(id).first(), u"0:1:2204"_s);

    // Lowering the count to 2 drops the third row. A group of -1 in second place is still stored
    // as a row.
    T().Wczytaj(id);
    T().UstawAkcyzowy(2);
    T().PodajAkcyze(1)->UstawGrAkcId(-1);
    T().Zapisz();
    EXPECT_EQ(Akcyzy(id), (QStringList{u"0:1:2204"_s, u"1:-1:"_s}));

    // With the count at 1 and the group of that one item set to -1, no row is left at all.
    T().Wczytaj(id);
    T().UstawAkcyzowy(1);
    T().PodajAkcyze(0)->UstawGrAkcId(-1);
    T().Zapisz();
    EXPECT_EQ(Akcyzy(id), QStringList());

    // Not subject to excise and never read: the stored rows stay.
    Baza().ExecSQL(u"insert into TowAkcyza (TowId, Kolejnosc, GrAkcId) values (:T, 0, 7)"_s, {{u"T"_s, id}});
    T().Wczytaj(id);
    T().UstawAkcyzowy(0);
    T().Zapisz();
    EXPECT_EQ(Akcyzy(id), QStringList{u"0:7:"_s});
}

TEST(Subsys, ListaWKolejnosciKodowZJednymDomyslnym)
{
    TListaSubsys lista;
    // DodajSubsys returns the index at which the code lands in the sorted list, or -1 for a code
    // already there in any letter case. The first code added becomes the default.
    EXPECT_EQ(DodajSubsys(lista, u"ABC"_s), 0);
    EXPECT_TRUE(lista[0]->Domyslny);
    EXPECT_EQ(DodajSubsys(lista, u"abc"_s), -1);
    EXPECT_EQ(DodajSubsys(lista, u" X1 "_s), 1);
    EXPECT_EQ(lista[1]->KodSubsys, u"X1"_s);
    EXPECT_EQ(DodajSubsys(lista, u"B"_s), 1);
    EXPECT_EQ(DodajSubsys(lista, u"C"_s), 2);
    EXPECT_FALSE(lista[2]->Domyslny);
    // The list is now ABC, B, C, X1. Removing the default C at index 2 passes the mark to X1,
    // which moves into its place; removing X1, the last one, passes it back to B at index 1.
    UstawDomyslnySubsys(lista, 2);
    UsunSubsys(lista, 2);
    EXPECT_EQ(PodajIndeksDomyslnegoSubsys(lista), 2);
    EXPECT_EQ(lista[2]->KodSubsys, u"X1"_s);
    UsunSubsys(lista, 2);
    EXPECT_EQ(PodajIndeksDomyslnegoSubsys(lista), 1);
    // An index past the end is ignored.
    UsunSubsys(lista, 5);
    EXPECT_EQ(lista.size(), 2u);

    TListaSubsys kopia;
    KopiujListeSubsys(&kopia, &lista);
    EXPECT_TRUE(CzyListySubsysRowne(&lista, &kopia));
    // The quantity 1.0004 later compares equal to 1, and the pack code is trimmed, so giving the
    // other list " 123 " and 1 makes the two equal again.
    UstawZgrzewke(*kopia[0], u"123"_s, 1.0004);
    EXPECT_FALSE(CzyListySubsysRowne(&lista, &kopia));
    UstawZgrzewke(*lista[0], u" 123 "_s, 1);
    EXPECT_TRUE(CzyListySubsysRowne(&lista, &kopia));
    // Without a pack code the given quantity 5 is not kept, and the quantity reads as 1.
    UstawZgrzewke(*lista[0], QString(), 5);
    EXPECT_EQ(PodajIleWZgrzewce(*lista[0]), 1);
}

TEST_P(AkcyzyISubsysTest, KodySubsysZapisywaneZTowarem)
{
    const int inny = Zapisany(u"910"_s);
    // One code is held by other goods, with a document number, and one has no owner; the saves
    // below must refuse the first and may take over the second.
    Baza().ExecSQL(u"insert into Subsys (KodSubsys, TowId, Domyslny, NrDok) values ('ZAJETY', :T, 1, 'D/1')"_s,
                   {{u"T"_s, inny}});
    Baza().ExecSQL(u"insert into Subsys (KodSubsys, TowId, Domyslny) values ('WOLNY', NULL, 0)"_s);

    const int id = Zapisany(u"911"_s, [](TDmQORTowar& t) {
        t.DodajKodDod(u"912"_s, QString());
        t.UstawIleWKodzie(0, false, Kwota("6"));
        t.DodajSubsys(u"sys1"_s);
        t.DodajSubsys(u"SYS2"_s);
        t.DodajSubsys(u"WOLNY"_s);
        t.UstawSubsysKoduGlownego(u"SYS1"_s);
        t.UstawSubsysKoduDod(0, u"SYS2"_s);
        // Indexes follow code order: 1 is SYS2 and 2 is WOLNY. 912 is an additional code of these
        // goods, so its quantity 6 is stored with it, while 999 is none of their codes and is left
        // out.
        t.UstawKodZgrzewkiSubsys(1, u"912"_s);
        t.UstawKodZgrzewkiSubsys(2, u"999"_s);
    });
    const QString t = QString::number(id);
    EXPECT_EQ(Kody(), (QStringList{u"sys1:"_s + t + u":1::"_s, u"SYS2:"_s + t + u":0:912:6"_s,
                                   u"WOLNY:"_s + t + u":0::"_s, u"ZAJETY:"_s + QString::number(inny) + u":1::"_s}));
    // Marks compare exactly with the codes: sys1 is not SYS1.
    EXPECT_EQ(Tekst(u"select coalesce(SubsysKoduGlownego, '<null>') from Towar where TowId = :T"_s, {{u"T"_s, id}}),
              u"<null>"_s);
    EXPECT_EQ(Tekst(u"select SubsysKoduDod from KodDod where TowId = :T"_s, {{u"T"_s, id}}), u"SYS2"_s);

    // A code held by another active goods is refused; the goods keeps its codes.
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajLiczbeSubsys(), 3);
    T().UsunSubsys(T().ZnajdzSubsys(u"wolny"_s));
    T().DodajSubsys(u"ZAJETY"_s);
    QString tekst;
    EXPECT_EQ(KodBledu([&] { T().Zapisz(); }, &tekst), 2957);
    EXPECT_EQ(tekst, QString::number(inny));
    EXPECT_EQ(Liczba(u"select count(*) from Subsys where TowId = :T"_s, {{u"T"_s, id}}), 3);

    // Once that goods is deleted the code passes over without its document.
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :T"_s, {{u"T"_s, inny}});
    // The same card is saved again with its edits still pending, so the refused save must not have
    // lost them. The removed WOLNY stays in the table without an owner instead of being deleted.
    T().Zapisz();
    EXPECT_EQ(Kody(), (QStringList{u"sys1:"_s + t + u":1::"_s, u"SYS2:"_s + t + u":0:912:6"_s,
                                   u"WOLNY:-1:0::"_s, u"ZAJETY:"_s + t + u":0::"_s}));
    EXPECT_EQ(Tekst(u"select coalesce(NrDok, '<null>') from Subsys where KodSubsys = 'ZAJETY'"_s), u"<null>"_s);

    // A shop writes only which code is the default.
    UstawNumerSklepu(3);
    T().Wczytaj(id);
    T().UstawDomyslnySubsys(T().ZnajdzSubsys(u"SYS2"_s));
    // The removal is made on the card but does not reach the table, where ZAJETY keeps its owner.
    T().UsunSubsys(T().ZnajdzSubsys(u"ZAJETY"_s));
    T().Zapisz();
    EXPECT_EQ(Kody(), (QStringList{u"sys1:"_s + t + u":0::"_s, u"SYS2:"_s + t + u":1:912:6"_s,
                                   u"WOLNY:-1:0::"_s, u"ZAJETY:"_s + t + u":0::"_s}));
}
