#include "app/engine/KodowanieTekstu.h"
#include "goods/DmQORAsortyment.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/PorownanieImportow.h"
#include "tests/app/SilnikBazy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class AsortymentySilnika : public SilnikBazy
{
protected:
    int Dodaj(const QString& nazwa, int rodzic = -1)
    {
        auto a = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &Wykazy());
        a->UstawNazwe(nazwa);
        a->UstawRodzica(rodzic);
        return a->Zapisz();
    }
    // Names of the assortments other than those the database starts with.
    QStringList Drzewo()
    {
        QStringList linie;
        auto q = Otworz(u"select A.Nazwa, P.Nazwa as Rodzic from Asort A "
                        "left join Zasob Z on Z.Tabela = 1052 and Z.Id = A.AsId and Z.Typ = 'TREE_PARENT' "
                        "left join Asort P on Z.Sciezka = "_s +
                        (Db().Silnik() == TSilnikBazy::SQLite ? u"P.AsId"_s : u"cast(P.AsId as varchar)"_s) +
                        u" order by A.Nazwa"_s);
        for (q->First(); !q->GetEof(); q->Next()) {
            const QString nazwa = q->FieldByName(u"Nazwa"_s).GetAsString();
            if (!FPoczatkowe.contains(nazwa))
                linie << q->FieldByName(u"Rodzic"_s).GetAsString() + u">"_s + nazwa;
        }
        linie.sort();
        return linie;
    }
    void SetUp() override
    {
        SilnikBazy::SetUp();
        if (IsSkipped())
            return;
        auto q = Otworz(u"select Nazwa from Asort"_s);
        for (q->First(); !q->GetEof(); q->Next())
            FPoczatkowe << q->FieldByName(u"Nazwa"_s).GetAsString();
    }
    QByteArray Eksportuj()
    {
        const QString plik = katalog.filePath(u"asortymenty"_s);
        obsluga.Pliki << plik;
        TQorAktual praca(&Baza(), &Wykazy(), obsluga, opcje);
        EXPECT_TRUE(praca.OtworzPlikEksportuAsortymentow());
        praca.UruchomEksportAsortymentow();
        EXPECT_EQ(praca.PodajBladPracy(), QString());
        return CzytajBajty(plik + u".txt"_s);
    }
    TQorAktual::TLiczniki Importuj(const QByteArray& tresc)
    {
        return Importuj(tresc, Baza(), Wykazy(), obsluga);
    }
    TQorAktual::TLiczniki Importuj(const QByteArray& tresc, TQORBazaDanych& baza, TDmQORWDWykazy& wykazy,
                                   TObslugaTestowa& obslugaPracy)
    {
        const QString plik = katalog.filePath(u"wejscie.txt"_s);
        ZapiszBajty(plik, tresc);
        obslugaPracy.Pliki << plik;
        TQorAktual praca(&baza, &wykazy, obslugaPracy, opcje);
        EXPECT_TRUE(praca.OtworzPlikImportuAsortymentow());
        praca.UruchomImportAsortymentow();
        EXPECT_EQ(praca.PodajBladPracy(), QString());
        return praca.PodajLiczniki();
    }
    QStringList FPoczatkowe;
};

TEST_P(AsortymentySilnika, TheTreeIsExportedDepthFirstAndImportedBackUnchanged)
{
    const int a = Dodaj(u"A"_s);
    const int b = Dodaj(u"B"_s, a);
    Dodaj(u"C"_s, b);
    Dodaj(u"D"_s);
    const QByteArray plik = Eksportuj();
    EXPECT_TRUE(plik.contains("A\r\nA -> B\r\nB -> C\r\nD\r\n")) << plik.constData();
    EXPECT_TRUE(QFile(katalog.filePath(u"asortymenty.txt"_s)).permissions().testFlag(QFileDevice::ReadOwner));
    EXPECT_FALSE(
        QFile(katalog.filePath(u"asortymenty.txt"_s)).permissions().testFlag(QFileDevice::ReadOther));
    EXPECT_EQ(obsluga.Linie().filter(u"Ok"_s).size(), 2);

    const QStringList drzewo = Drzewo();
    const TQorAktual::TLiczniki l = Importuj(plik);
    EXPECT_EQ(l.DodaneAsortymenty, 0);
    EXPECT_EQ(l.PoprawioneAsortymenty, 0);
    EXPECT_EQ(Drzewo(), drzewo);
}

// The export writes Windows-1250 and the import reads it so, whatever page the goods file is read in.
TEST_P(AsortymentySilnika, AFileTheProgramWroteReadsBackAsWrittenUnderAnyGoodsCodePage)
{
    Dodaj(u"Żółte ćmy"_s, Dodaj(u"Domyślny zbiór"_s));
    const QStringList drzewo = Drzewo();
    for (int strona : {2, 7}) {
        SCOPED_TRACE(strona);
        opcje.BiezacyPlType = strona;
        const TQorAktual::TLiczniki l = Importuj(Eksportuj());
        EXPECT_EQ(l.DodaneAsortymenty, 0);
        EXPECT_EQ(l.PoprawioneAsortymenty, 0);
        EXPECT_EQ(Drzewo(), drzewo);
    }
}

TEST_P(AsortymentySilnika, AnImportBuildsTheTreeAddingMissingParentsFirst)
{
    const TQorAktual::TLiczniki l = Importuj("#1\r\n  b -> C  \r\na -> B\r\nD\r\n\r\nD -> e -> f\r\n");
    QStringList oczekiwane{u">#1"_s, u">a"_s, u"a>b"_s, u"b>C"_s, u">D"_s, u"D>e -> f"_s};
    oczekiwane.sort();
    EXPECT_EQ(Drzewo(), oczekiwane);
    // b was added at the top and then moved under a; the report names it as the line does.
    EXPECT_EQ(l.DodaneAsortymenty, 6);
    EXPECT_EQ(l.PoprawioneAsortymenty, 1);
    EXPECT_EQ(Dziennik(u"Zmiana rodzica asortymentu \"B\" z \"\" na \"a\""_s).size(), 1);
}

TEST_P(AsortymentySilnika, AnAssortmentIsNeverPutUnderItsOwnDescendant)
{
    const int a = Dodaj(u"A"_s);
    const int b = Dodaj(u"B"_s, a);
    Dodaj(u"C"_s, b);
    const QStringList drzewo = Drzewo();
    const TQorAktual::TLiczniki l = Importuj("C -> A\r\na -> a\r\n");
    EXPECT_EQ(l.PoprawioneAsortymenty, 0);
    EXPECT_EQ(Drzewo(), drzewo);
    EXPECT_EQ(Dziennik(u"Asortyment \"C\" nie może być rodzicem asortymentu \"A\""_s).size(), 1);
    EXPECT_EQ(Dziennik(u"Asortyment \"a\" nie może być rodzicem asortymentu \"a\""_s).size(), 1);
}

// A name longer than the column is kept cut, with a note, on either engine; a line that names it quotes it
// as long as a name may be, not whole.
TEST_P(AsortymentySilnika, ALongNameIsCutToItsColumnAndQuotedShort)
{
    const int dlugosc = Baza().PodajDlugoscKolumny(u"Asort"_s, u"Nazwa"_s);
    ASSERT_GT(dlugosc, 0);
    const QString dluga = u"Dlugi"_s + QString(100000, u'x');
    Dodaj(u"A"_s);
    // The second line would put A under its own child: refused, naming both.
    const TQorAktual::TLiczniki l = Importuj((u"A -> "_s + dluga + u"\r\n"_s + dluga + u" -> A\r\n"_s).toUtf8());
    EXPECT_EQ(l.DodaneAsortymenty, 1);
    EXPECT_EQ(Drzewo(), (QStringList{u">A"_s, u"A>"_s + dluga.left(dlugosc)}));
    EXPECT_EQ(Dziennik(u"skrócono do %1 znaków"_s.arg(dlugosc)).size(), 2);
    ASSERT_EQ(Dziennik(u"nie może być rodzicem asortymentu \"A\""_s).size(), 1);
    for (const QString& linia : obsluga.Linie())
        EXPECT_LT(linia.size(), 1000) << linia.left(200).toStdString();
}

TEST_P(AsortymentySilnika, AStoredCycleEndsTheExport)
{
    const int a = Dodaj(u"A"_s);
    const int b = Dodaj(u"B"_s, a);
    const int c = Dodaj(u"C"_s, b);
    Dodaj(u"D"_s);
    // B and C point at each other, as a damaged database may hold them.
    Baza().ExecSQL(u"update Zasob set Sciezka = :C where Tabela = 1052 and Id = :B"_s,
                   {{u"C"_s, QString::number(c)}, {u"B"_s, b}});
    const QByteArray plik = Eksportuj();
    EXPECT_TRUE(plik.contains("A\r\n")) << plik.constData();
    EXPECT_TRUE(plik.contains("D\r\n"));
}

// A file that adds assortment after assortment finds each one in the lines after it, in any letter case, as
// parent and as child, without the list read again for each added: the run reads it once, however many it
// adds. The same rows, counters and reports as a run that commits every line and reads the list again for
// each.
TEST_P(AsortymentySilnika, AssortmentsAddedServeTheLinesAfterWithoutTheListReadAgain)
{
    QString tekst;
    const int grup = 30;
    for (int i = 0; i < grup; ++i)
        tekst += u"Grupa %1 -> Żółta %1\r\nGRUPA %1\r\nżÓŁTA %1 -> Liść %1\r\n"_s.arg(i);
    // A move, a refusal (a parent under its own descendant) and a name that is new in another case.
    tekst += u"grupa 1 -> liść 0\r\nLIŚĆ 2 -> grupa 2\r\nŻÓŁW\r\nżółw -> Grupa 3\r\n"_s;
    const QByteArray plik = TKodowanieTekstu::Koduj(tekst, TKodowanieTekstu::StronaWindows);
    TPrzywrocPartie przywroc;

    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    polaczenie.SetSpisOczekiwan(true);
    const TQorAktual::TLiczniki partiami = Importuj(plik);
    const QHash<QString, qint64> spis = polaczenie.GetSpisOczekiwan();
    polaczenie.SetSpisOczekiwan(false);
    EXPECT_EQ(partiami.DodaneAsortymenty, 3 * grup + 1);
    EXPECT_EQ(partiami.PoprawioneAsortymenty, 2);
    EXPECT_EQ(Dziennik(u"Zmiana rodzica asortymentu \"liść 0\" z \"Żółta 0\" na \"grupa 1\""_s).size(), 1);
    EXPECT_EQ(Dziennik(u"Asortyment \"LIŚĆ 2\" nie może być rodzicem asortymentu \"grupa 2\""_s).size(), 1);
    qint64 odczytyListy = 0;
    for (auto i = spis.cbegin(); i != spis.cend(); ++i)
        if (i.key().contains(u"/* Drzewko asortymentow */"_s))
            odczytyListy += i.value();
    // As the run starts and in the batch's own transaction, none for the 91 added.
    EXPECT_EQ(odczytyListy, 2);

    TestDatabase druga(GetParam());
    const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    TObslugaTestowa obslugaDrugiej;
    TPartiaZapisow::RekordyWPartii = 1;
    TPartiaZapisow::BuforOdczytow = false;
    const TQorAktual::TLiczniki pojedynczo = Importuj(plik, druga.Baza(), *wykazy, obslugaDrugiej);
    EXPECT_EQ(pojedynczo.DodaneAsortymenty, partiami.DodaneAsortymenty);
    EXPECT_EQ(pojedynczo.PoprawioneAsortymenty, partiami.PoprawioneAsortymenty);
    EXPECT_EQ(obslugaDrugiej.Linie().filter(u"sortyment"_s), obsluga.Linie().filter(u"sortyment"_s));
    for (const QString& tabela : {u"Asort"_s, u"Zasob"_s, u"Zmiana"_s})
        EXPECT_EQ(WierszeTabeli(druga.Baza(), tabela), WierszeTabeli(Baza(), tabela)) << tabela.toStdString();
}

TRELVO_NA_OBU_SILNIKACH(AsortymentySilnika);

} // namespace
