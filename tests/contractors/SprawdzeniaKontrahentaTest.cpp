/*
 * Tests what a contractor record leaves behind after outside checks and exports, and two yes-or-no
 * questions answered from its stored descriptions. Each test saves records through the fixture's
 * base, runs the operation and then looks at the database or at the returned values. Check notes
 * are read from the change table, while personal data exports are counted in a table of their own.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/SprawdzeniaKontrahenta.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{

class SprawdzeniaKontrahentaTest : public KontrahentBazaTest
{
protected:
    // Action, text and second text of the contractor's check notes, in order.
    QStringList Notatki(int id)
    {
        QStringList wynik;
        // Table 4 and the three actions narrow the change log to check notes; ordering by ZmId
        // gives the order in which they were written.
        auto q = Otworz(u"select Akcja, Tekst, Tekst2 from Zmiana where Tabela = 4 and TabId = :Id "
                        "and Akcja in (317, 318, 319) order by ZmId"_s,
                        {{u"Id"_s, id}});
        // An empty second text still leaves the blank before it, which is why expected notes
        // without an error end in a blank.
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1 %2 %3"_s.arg(q->FieldByName(u"Akcja"_s).GetAsString(),
                                        q->FieldByName(u"Tekst"_s).GetAsString(),
                                        q->FieldByName(u"Tekst2"_s).GetAsString());
        return wynik;
    }
};

TRELVO_NA_OBU_SILNIKACH(SprawdzeniaKontrahentaTest);

TEST_P(SprawdzeniaKontrahentaTest, SaveRegistersEachCheckWithDateResultAndNip)
{
    // Action 317 takes its result from description 130 ("0" NIE, "1" TAK, "2" ZWOLNIONY), 318 from
    // description 127 and 319 from the import result (0 NIE, 1 TAK, 2 BŁĄD). In the last case the
    // import result is 1, yet the error text turns the note into "BŁĄD" followed by that text.
    struct {
        QString status130, czynnyUE127;
        QString bladVat, bladUE, bladImportu;
        int wynikImportu;
        QStringList oczekiwane;
    } przypadki[] = {
        {u"0"_s, u"0"_s, {}, {}, {}, 1,
         {u"317 20240105/NIE/5260001246 "_s, u"318 20240106/NIE/5260001246 "_s,
          u"319 20240105/TAK/5260001246 "_s}},
        // No status stored reads as an active taxpayer; an error text always wins.
        {QString(), QString(), {}, u"timeout"_s, {}, 0,
         {u"317 20240105/TAK/5260001246 "_s, u"318 20240106/BŁĄD/5260001246 timeout"_s,
          u"319 20240105/NIE/5260001246 "_s}},
        {u"1"_s, u"1"_s, u"brak usługi"_s, {}, {}, 2,
         {u"317 20240105/BŁĄD/5260001246 brak usługi"_s, u"318 20240106/TAK/5260001246 "_s,
          u"319 20240105/BŁĄD/5260001246 "_s}},
        {u"2"_s, u"1"_s, {}, {}, u"błąd"_s, 1,
         {u"317 20240105/ZWOLNIONY/5260001246 "_s, u"318 20240106/TAK/5260001246 "_s,
          u"319 20240105/BŁĄD/5260001246 błąd"_s}},
    };
    for (const auto& p : przypadki) {
        auto k = Nowy();
        k->UstawNazwa(u"Firma"_s);
        k->UstawNIP(u"5260001246"_s);
        k->UstawOpis(130, p.status130);
        k->UstawOpis(127, p.czynnyUE127);
        // Description 133 dates notes 317 and 319, and 134 dates note 318; the two days differ so
        // that a mix-up would show.
        k->UstawOpis(133, u"20240105"_s);
        k->UstawOpis(134, u"20240106"_s);
        // These flags ask the save to write the notes; the record without them at the end of the
        // test gets none.
        k->RejestrujStatusVat = k->RejestrujStatusVatUE = k->RejestrujImportZRejestrow = true;
        k->BladStatusuVat = p.bladVat;
        k->BladStatusuVatUE = p.bladUE;
        k->BladImportuZRejestrow = p.bladImportu;
        k->WynikImportuZRejestrow = p.wynikImportu;
        const int id = k->Zapisz();
        // Comparing the whole list also catches an extra note or a wrong order. The status is
        // printed to tell which case failed.
        EXPECT_EQ(Notatki(id), p.oczekiwane) << p.status130.toStdString();
    }

    auto bez = Nowy();
    bez->UstawNazwa(u"Bez sprawdzeń"_s);
    EXPECT_TRUE(Notatki(bez->Zapisz()).isEmpty());
}

TEST_P(SprawdzeniaKontrahentaTest, PersonalDataExportGoesThroughTheInstalledExportAndIsRecorded)
{
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('CZ', 'Czechy')"_s);
    const int kraj = Baza().PobierzAutoId();
    auto k = Nowy();
    k->UstawNazwa(u"Jan Kowalski"_s);
    k->UstawOsoba(true);
    k->UstawKontrKrajId(kraj);
    const int id = k->Zapisz();
    const auto zdarzenia = [&] {
        return Liczba(u"select count(*) from ZdarzOs where KontrId = :K and Akcja = 120"_s, {{u"K"_s, id}});
    };
    // No export has been installed by this test yet, so the call passes without an error and
    // without an event.
    k->EksportujDaneOsobowe();
    EXPECT_EQ(zdarzenia(), 0);

    QString widziany;
    // The hook sits in shared services and holds a reference to a local variable, so it must not
    // be called once the test has ended. What it sees shows that the country code and name are
    // filled in before the export runs.
    TUslugiKontrahenta::Biezace().EksportDanychOsobowych = [&](TDmQORKontrahent& kontrahent) {
        widziany = kontrahent.KodKrajuZapamietany + u" "_s + kontrahent.NazwaKraju;
    };
    k->EksportujDaneOsobowe();
    EXPECT_EQ(widziany, u"CZ Czechy"_s);
    EXPECT_EQ(zdarzenia(), 1);

    // A failed export records nothing.
    TUslugiKontrahenta::Biezace().EksportDanychOsobowych = [](TDmQORKontrahent&) {
        throw std::runtime_error("eksport");
    };
    // The exception reaches the caller, and the count stays at the one event from the successful
    // export.
    EXPECT_THROW(k->EksportujDaneOsobowe(), std::runtime_error);
    EXPECT_EQ(zdarzenia(), 1);
}

TEST_P(SprawdzeniaKontrahentaTest, RelatedPartyOnlyForDescriptionOne)
{
    QList<int> ids;
    // "11" guards against matching only the first character, and the empty text stands for a
    // contractor with no description row at all.
    for (const QString& tekst : {u"1"_s, u"0"_s, u"11"_s, QString()}) {
        auto k = Nowy();
        k->UstawNazwa(u"K"_s);
        ids << k->Zapisz();
        if (!tekst.isEmpty())
            Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:Id, 145, :Tekst)"_s,
                           {{u"Id"_s, ids.back()}, {u"Tekst"_s, tekst}});
    }
    EXPECT_TRUE(CzyKontrahentPodmiotemPowiazanym(Wykazy(), ids[0]));
    EXPECT_FALSE(CzyKontrahentPodmiotemPowiazanym(Wykazy(), ids[1]));
    EXPECT_FALSE(CzyKontrahentPodmiotemPowiazanym(Wykazy(), ids[2]));
    EXPECT_FALSE(CzyKontrahentPodmiotemPowiazanym(Wykazy(), ids[3]));
}

TEST_P(SprawdzeniaKontrahentaTest, ReadyForFtpSendingNeedsUsableDefinitionAndBothDirectories)
{
    // The two definitions differ only in the fifth argument, so the last case fails for that
    // reason alone.
    const QString linia = ZapiszDefinicjePolaczeniaFtp(u"ftp.example"_s, 21, true, 5000, u"h"_s, u"jan"_s);
    const QString bezHasla = ZapiszDefinicjePolaczeniaFtp(u"ftp.example"_s, 21, true, 5000, QString(), u"jan"_s);
    struct {
        QString definicja, lokalny, zdalny;
        bool gotowy;
    } przypadki[] = {
        {linia, u" wy "_s, u"we"_s, true},
        {linia, QString(), u"we"_s, false},
        {linia, u"wy"_s, QString(), false},
        {bezHasla, u"wy"_s, u"we"_s, false},
    };
    for (const auto& p : przypadki) {
        auto k = Nowy();
        k->UstawNazwa(u"Dostawca"_s);
        k->UstawOpis(106, p.definicja);
        k->UstawOpis(107, p.lokalny);
        k->UstawOpis(108, p.zdalny);
        k->UstawOpis(109, u"EDI1"_s);
        const int id = k->Zapisz();
        QString sterownik, zdalny, lokalny, definicja;
        // The settings are handed back even when the answer is false, so the checks below hold for
        // every case. Directories come back trimmed, " wy " as "wy", while the definition is
        // returned exactly as stored.
        EXPECT_EQ(WczytajUstawieniaEksportuFtp(Wykazy(), id, sterownik, zdalny, lokalny, definicja), p.gotowy);
        EXPECT_EQ(sterownik, u"EDI1"_s);
        EXPECT_EQ(lokalny, p.lokalny.trimmed());
        EXPECT_EQ(definicja, p.definicja);
    }
    QString a, b, c, d;
    // Id 0 belongs to no contractor and must give false rather than an error.
    EXPECT_FALSE(WczytajUstawieniaEksportuFtp(Wykazy(), 0, a, b, c, d));
}

} // namespace
