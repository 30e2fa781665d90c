/*
 * Runs the forgetting of a person's data against a test database and reads the tables back to see
 * what was erased, what was kept in documents and which events were recorded. The fixture adds
 * documents and extra personal data with plain SQL, so the tested class meets rows it did not
 * write. SetUp has to finish before a document is added, because each document carries the id of
 * the warehouse inserted there. The last test replaces the message box handler and compares the
 * warning's text, flags and answer.
 */
#include "customers/QORKonfiguracjaCzyszczeniaDanychOsobowych.h"
#include "platform/korvel/xTools.h"
#include "tests/customers/ZgodyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class ZapominanieOsobyTest : public ZgodyBazaTest
{
protected:
    int DodajOsobeZDanymi()
    {
        const int id = DodajOsobe(u"Jan Kowalski"_s);
        Baza().ExecSQL(u"update Kontrahent set Telefon = '600100200' where KontrId = :K"_s, {{u"K"_s, id}});
        Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 119, '1980-01-01')"_s,
                       {{u"K"_s, id}});
        return id;
    }
    // The column name is joined into the SQL text because a bound parameter can stand only for a
    // value. A null comes back as an empty string, so callers cannot tell it from an empty text.
    QString Pole(int id, const QString& kolumna)
    {
        return Wartosc(u"select "_s + kolumna + u" from Kontrahent where KontrId = :K"_s, {{u"K"_s, id}})
            .toString();
    }
    // With platnik the contractor is linked through DokDodKth under Znaczenie 1, otherwise through
    // DokKontr. The id is fetched before the link row is written, since that row refers to it.
    int DodajDokument(int typ, const QDateTime& data, int kontrId, bool platnik = false)
    {
        Baza().ExecSQL(u"insert into Dok (TypDok, MagId, Data) values (:T, :M, :D)"_s,
                       {{u"T"_s, typ}, {u"M"_s, Magazyn}, {u"D"_s, data}});
        const int dok = Baza().PobierzAutoId();
        if (platnik)
            Baza().ExecSQL(u"insert into DokDodKth (DokId, Znaczenie, KontrId) values (:D, 1, :K)"_s,
                           {{u"D"_s, dok}, {u"K"_s, kontrId}});
        else
            Baza().ExecSQL(u"insert into DokKontr (DokId, KontrId) values (:D, :K)"_s,
                           {{u"D"_s, dok}, {u"K"_s, kontrId}});
        return dok;
    }
    QStringList Znaczenia(int dok)
    {
        return Kolumna(u"select Znaczenie from TekstDok where DokId = :D order by Znaczenie"_s,
                       {{u"D"_s, dok}});
    }
    // Both ends of a range are included: {88, 95}, {145, 154}, {212, 212} and {251, 251} give 8 +
    // 10 + 1 + 1 = 20 texts. Ranges must be listed in ascending order to match Znaczenia, which
    // sorts by code.
    static QStringList Zakres(std::initializer_list<std::pair<int, int>> zakresy)
    {
        QStringList l;
        for (auto [od, doo] : zakresy)
            for (int i = od; i <= doo; ++i)
                l << QString::number(i);
        return l;
    }
    void SetUp() override
    {
        ZgodyBazaTest::SetUp();
        // A skip inside the base SetUp only returns from that function, so it is tested again
        // here; otherwise the insert would run in a fixture the base did not prepare.
        if (IsSkipped())
            return;
        Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('M')"_s);
        Magazyn = Baza().PobierzAutoId();
    }
    int Magazyn = -1;
};

TRELVO_NA_OBU_SILNIKACH(ZapominanieOsobyTest);

TEST_P(ZapominanieOsobyTest, ForgettingErasesTheDataWithdrawsConsentsAndDeactivatesTheCardOnce)
{
    const int z1 = DodajZgode(u"Z1"_s), z2 = DodajZgode(u"Z2"_s);
    const int id = DodajOsobeZDanymi();
    UstawStan(id, z1, true);
    UstawStan(id, z2, true);
    const int konto = DodajKonto(id);
    const int karta = DodajKarte(konto, u"123"_s);
    TQORKonfiguracjaCzyszczeniaDanychOsobowych czyszczenie(Wykazy());
    ASSERT_TRUE(czyszczenie.ZapomnijOsobe(id));

    const QString nazwa = Pole(id, u"Nazwa"_s);
    EXPECT_TRUE(nazwa.startsWith(u"<Osoba "_s) && nazwa.endsWith(u">"_s)) << nazwa.toStdString();
    EXPECT_EQ(nazwa.size(), 7 + 30 + 1);
    // After the 7-character prefix and the 14 digits of the time come two zeros, four digits of
    // the shop, here zero, and the id padded to ten: id 5 would give 0000000000000005.
    EXPECT_EQ(nazwa.mid(7 + 14, 16), u"00"_s + u"0000"_s + u"%1"_s.arg(id, 10, 10, QLatin1Char('0')));
    EXPECT_TRUE(czyszczenie.CzyNazwaZapomnianej(nazwa));
    EXPECT_EQ(Pole(id, u"Telefon"_s), QString());
    EXPECT_EQ(Pole(id, u"Osoba"_s), u"-1"_s);
    EXPECT_EQ(Pole(id, u"Aktywny"_s), u"0"_s);
    EXPECT_EQ(Wartosc(u"select count(*) from KontrOpis where KontrId = :K"_s, {{u"K"_s, id}}).toInt(), 0);
    EXPECT_FALSE(
        Wartosc(u"select Uniewazniono from KartaLoj where KartaId = :K"_s, {{u"K"_s, karta}}).isNull());
    // mid(1) leaves out the first event on the list. What remains is 111, one 112 with the new
    // state 0 for each of the two granted consents, and 113 at the end; five in all with the
    // first.
    EXPECT_EQ(Zdarzenia(id).mid(1),
              (QStringList{u"111"_s, u"112:%1:0"_s.arg(z1), u"112:%1:0"_s.arg(z2), u"113"_s}));

    // Saved again: the placeholder stays, no second 113, and 111 only for data typed in.
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    k->Wczytaj(id);
    k->Zapisz();
    EXPECT_EQ(Zdarzenia(id).size(), 5);
    k->Wczytaj(id);
    k->UstawNazwa(u"Jan Kowalski"_s);
    k->UstawEMail(u"jan@example.com"_s);
    k->Zapisz();
    // The typed name is dropped on saving, and the card keeps the very same placeholder, not one
    // with a newer time.
    EXPECT_EQ(Pole(id, u"Nazwa"_s), nazwa);
    EXPECT_EQ(Pole(id, u"EMail"_s), QString());
    EXPECT_EQ(Zdarzenia(id).mid(5), QStringList{u"111"_s});

    EXPECT_FALSE(czyszczenie.ZapomnijOsobe(id + 1000));
}

TEST_P(ZapominanieOsobyTest, OnlyAWholePlaceholderCountsAsAForgottenName)
{
    TQORKonfiguracjaCzyszczeniaDanychOsobowych c(Wykazy());
    // Expected digits: 20260102030405 for the time, 00, 0007 for the shop and 0000012345 for the
    // id.
    const QString wzor = c.PodajNazweZapomnianej(
        7, 12345, TDateTime::FromQDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))));
    EXPECT_EQ(wzor, u"<Osoba 20260102030405000007000001234"
                    "5>"_s);
    // A blank name counts as forgotten too. The last row turns the character at index 10, one of
    // the time's digits, into a letter while prefix, length and closing bracket stay right, so the
    // digits themselves must be checked.
    struct {
        QString Nazwa;
        bool Zapomniana;
    } przypadki[] = {{wzor, true},
                     {u"  "_s, true},
                     {u"<Osoba Jan Kowalski"_s, false},
                     {u"<Osoba 123>"_s, false},
                     {wzor + u"x"_s, false},
                     {wzor.left(10) + u"a"_s + wzor.mid(11), false}};
    for (const auto& p : przypadki)
        EXPECT_EQ(c.CzyNazwaZapomnianej(p.Nazwa), p.Zapomniana) << p.Nazwa.toStdString();

    // A real name that begins with the prefix is erased too.
    const int id = DodajOsobe(u"<Osoba Nowak"_s);
    // The result tells whether anything was erased: 1 for the real name, then 0, as the second
    // call recognises the placeholder written by the first.
    EXPECT_EQ(c.WyczyscDaneOsobowe(id), 1);
    EXPECT_TRUE(c.CzyNazwaZapomnianej(Pole(id, u"Nazwa"_s)));
    EXPECT_EQ(c.WyczyscDaneOsobowe(id), 0);

    // The number is set after c was constructed and still reaches the placeholder, so c must not
    // hold on to the shop it started with.
    UstawSklep(7);
    const int sklepowa = DodajOsobe(u"Ewa"_s);
    c.WyczyscDaneOsobowe(sklepowa);
    EXPECT_EQ(Pole(sklepowa, u"Nazwa"_s).mid(7 + 14, 6), u"000007"_s);

    // The personal fields are not one continuous range: 0, 35 and 63 belong to them while 10 and
    // 34 do not.
    for (auto [opcja, wynik] : {std::pair{34, false}, {35, true}, {10, false}, {0, true}, {63, true}})
        EXPECT_EQ(CzyPoleDanychOsobowych(opcja), wynik) << opcja;
}

TEST_P(ZapominanieOsobyTest, DocumentsSinceTheLastOpeningBalanceKeepTheDataOnce)
{
    const int id = DodajOsobeZDanymi();
    // This opening balance belongs to another contractor and still sets the limit, so the date
    // bound is not looked up per person. The document dated 2024-12-31, one day earlier, gets no
    // texts.
    DodajDokument(14, QDateTime(QDate(2025, 1, 1), QTime()), id + 1000);
    const int faktura = DodajDokument(33, QDateTime(QDate(2025, 3, 1), QTime()), id);
    const int stara = DodajDokument(33, QDateTime(QDate(2024, 12, 31), QTime()), id);
    const int zKopia = DodajDokument(33, QDateTime(QDate(2025, 3, 1), QTime()), id);
    // A non-empty text already in place means the document has its copy: nothing is added, and its
    // single 88 stays alone.
    Baza().ExecSQL(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (:D, 88, 'Stara nazwa')"_s,
                   {{u"D"_s, zKopia}});
    // A payer gets other codes than the contractor: 157 to 174, 213 and 252, again 20 in all.
    const int platnika = DodajDokument(5, QDateTime(QDate(2025, 3, 1), QTime()), id, true);
    const int wplata = DodajDokument(121, QDateTime(QDate(2025, 3, 1), QTime()), id);
    const int pustaKopia = DodajDokument(33, QDateTime(QDate(2025, 3, 1), QTime()), id);
    Baza().ExecSQL(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (:D, 89, '')"_s,
                   {{u"D"_s, pustaKopia}});

    TQORKonfiguracjaCzyszczeniaDanychOsobowych c(Wykazy());
    ASSERT_TRUE(c.ZachowajDaneWDokumentach(id));
    const QStringList kontrahenta = Zakres({{88, 95}, {145, 154}, {212, 212}, {251, 251}});
    EXPECT_EQ(Znaczenia(faktura), kontrahenta);
    EXPECT_EQ(
        Wartosc(u"select Tekst from TekstDok where DokId = :D and Znaczenie = 88"_s, {{u"D"_s, faktura}}),
        u"Jan Kowalski"_s);
    EXPECT_FALSE(Wartosc(u"select Zmiana from Dok where DokId = :D"_s, {{u"D"_s, faktura}}).isNull());
    EXPECT_EQ(Znaczenia(stara), QStringList());
    EXPECT_EQ(Znaczenia(zKopia), QStringList{u"88"_s});
    EXPECT_EQ(Znaczenia(platnika), Zakres({{157, 174}, {213, 213}, {252, 252}}));
    EXPECT_EQ(Znaczenia(wplata), Zakres({{1, 2}, {4, 4}, {88, 95}, {145, 154}, {212, 212}, {251, 251}}));
    EXPECT_EQ(Znaczenia(pustaKopia), kontrahenta) << "an empty copy is replaced, not kept beside";

    // A payment whose copied texts are all empty is found again; its rows are replaced, not doubled.
    const int wierszy = Wartosc(u"select count(*) from TekstDok"_s).toInt();
    EXPECT_TRUE(c.ZachowajDaneWDokumentach(id));
    EXPECT_EQ(Wartosc(u"select count(*) from TekstDok"_s).toInt(), wierszy);
    EXPECT_FALSE(c.ZachowajDaneWDokumentach(DodajOsobe(u"Bez dokumentów"_s)));
}

// Without an opening balance no date bounds the documents; a card already forgotten has no data left to keep,
// so its documents get nothing.
TEST_P(ZapominanieOsobyTest, WithoutAnOpeningBalanceEveryDateCountsAndAForgottenCardKeepsNothing)
{
    const int id = DodajOsobeZDanymi();
    const int dawna = DodajDokument(33, QDateTime(QDate(2001, 5, 2), QTime()), id);
    const int innegoTypu = DodajDokument(8, QDateTime(QDate(2025, 3, 1), QTime()), id);
    TQORKonfiguracjaCzyszczeniaDanychOsobowych c(Wykazy());
    ASSERT_TRUE(c.ZachowajDaneWDokumentach(id));
    EXPECT_EQ(Znaczenia(dawna).size(), 20);
    EXPECT_EQ(Znaczenia(innegoTypu), QStringList());

    const int zapomniana = DodajOsobeZDanymi();
    const int dokument = DodajDokument(33, QDateTime(QDate(2025, 3, 1), QTime()), zapomniana);
    // Only the flag is changed while the name and phone stay filled, so it is the flag, not empty
    // data, that stops the copying.
    Baza().ExecSQL(u"update Kontrahent set Osoba = -1 where KontrId = :K"_s, {{u"K"_s, zapomniana}});
    EXPECT_FALSE(c.ZachowajDaneWDokumentach(zapomniana));
    EXPECT_EQ(Znaczenia(dokument), QStringList());
    EXPECT_TRUE(Wartosc(u"select Zmiana from Dok where DokId = :D"_s, {{u"D"_s, dokument}}).isNull());
}

TEST_P(ZapominanieOsobyTest, ManyDocumentsAreCopiedInBlocks)
{
    const int id = DodajOsobeZDanymi();
    for (int i = 0; i < 600; ++i)
        DodajDokument(33, QDateTime(QDate(2025, 3, 1), QTime()), id);
    TQORKonfiguracjaCzyszczeniaDanychOsobowych c(Wykazy());
    ASSERT_TRUE(c.ZachowajDaneWDokumentach(id));
    EXPECT_EQ(Wartosc(u"select count(*) from TekstDok where Znaczenie = 88"_s).toInt(), 600);
    // Each of the 600 documents gets 20 texts, 12000 rows. The exact count would show a document
    // lost or copied twice where one block ends and the next begins.
    EXPECT_EQ(Wartosc(u"select count(*) from TekstDok"_s).toInt(), 600 * 20);
}

TEST_P(ZapominanieOsobyTest, TheWarningAsksYesNoForALaterSaveAndOKCancelForForgettingNow)
{
    // PrzyZapisie and Teraz choose the wording: true with false asks about a later save with Yes
    // and No, while the other two pairs announce an immediate run with OK and Cancel. In all three
    // the second button, the refusal, is the default.
    struct {
        const char* Opis;
        bool PrzyZapisie, Teraz;
        int Flagi;
        QString Druga, Koniec;
        int Odpowiedz;
        bool Wynik;
    } przypadki[] = {
        {"at the next save", true, false, TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2,
         u"Przy zapisywaniu kartoteki zostanie uruchomiona procedura zapominania osoby fizycznej."_s,
         u"Czy na pewno należy zapomnieć dane osobowe?\r\n[Tak] - po zapisaniu kartoteki osoba zostanie "
         "\"zapomniana\"\r\n[Nie] - rezygnacja z \"zapominania\"\r\n"_s,
         TxTools::idYes, true},
        {"the card being saved", true, true, TxTools::mbOKCancel | TxTools::mbIconWarning | TxTools::mbDefButton2,
         u"Zostanie teraz uruchomiona procedura zapominania osoby fizycznej."_s,
         u"Czy na pewno należy zapomnieć dane osobowe?\r\n\r\nUWAGA: Operacja jest nieodwracalna!\r\n"
         "[OK] - rozpocznij teraz procedurę \"zapominania\"\r\n[Anuluj] - rezygnacja z \"zapominania\"\r\n"_s,
         TxTools::idCancel, false},
        {"from the list", false, false, TxTools::mbOKCancel | TxTools::mbIconWarning | TxTools::mbDefButton2,
         u"Zostanie teraz uruchomiona procedura zapominania osoby fizycznej."_s, QString(), TxTools::idOK, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        QString tekst, tytul;
        int flagi = -1;
        TxTools::UstawObslugeMsgBox([&](const QString& t, const QString& c, int f) {
            tekst = t;
            tytul = c;
            flagi = f;
            return p.Odpowiedz;
        });
        const bool wynik =
            TQORKonfiguracjaCzyszczeniaDanychOsobowych::PokazKomunikatZapominania(Wykazy(), p.PrzyZapisie, p.Teraz);
        // The handler holds references to locals of this pass, so it is removed at once, before an
        // ASSERT can leave the function with it still installed.
        TxTools::UstawObslugeMsgBox({});
        EXPECT_EQ(wynik, p.Wynik);
        EXPECT_EQ(tytul, u"Zapominanie danych osobowych"_s);
        EXPECT_EQ(flagi, p.Flagi);
        const QStringList linie = tekst.split(u"\r\n"_s);
        ASSERT_GE(linie.size(), 7);
        EXPECT_EQ(linie[0], u"Zapominanie danych osobowych tej osoby fizycznej."_s);
        EXPECT_EQ(linie[1], p.Druga);
        EXPECT_EQ(linie[3], u"a kartoteka kontrahenta zostanie oznaczona jako \"usunięta\"."_s);
        if (!p.Koniec.isEmpty()) {
            EXPECT_TRUE(tekst.endsWith(p.Koniec)) << tekst.toStdString();
        }
    }
}

} // namespace
