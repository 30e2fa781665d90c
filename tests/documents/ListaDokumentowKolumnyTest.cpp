/*
 * Tests what a document list shows, in two kinds: over the company's own documents and over copies
 * received from shops. A test writes rows to the database, sets options, captions and document
 * types on a list, loads it, and then reads single cells of a chosen row as text or collects the
 * row order. The options go in before the load, because they decide which columns exist and how
 * rows are picked and sorted; a few flags are also switched afterwards, to test answers worked out
 * on demand. Helpers in the fixture class turn a missing row, a missing column and a null value
 * into three different texts, so that a failed comparison tells which one occurred. The later
 * tests cover display texts, rewriting a row after an edit, and finding the documents or
 * contractors behind a cell.
 */
#include "tests/documents/ListaDokumentowBaseTest.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QLocale>
#include <QMap>
#include <functional>

namespace
{

// Stands for a null value in expected results. It differs from an empty string, so a test can tell
// a column that holds null from one that holds blank text.
const QString Null = QStringLiteral("<null>");

// Keeps two cases apart that a plain read would mix up: a column that is not in the query gives
// "<brak pola>", and a column that is there but null gives Null. Tests of hidden columns depend on
// the difference.
QString NaTekst(const TMField* pole)
{
    if (pole == nullptr)
        return QStringLiteral("<brak pola>");
    // Untrimmed: a text padded by the server shows as such.
    return pole->GetIsNull() ? Null : pole->GetAsString();
}

} // namespace

class ListaDokumentowKolumny : public ListaDokumentowBase
{
protected:
    // The row of a document (own: DokId; replica: shop * 1000 + SklepDokId) made current.
    bool NaWierszu(TListaTestowa& l, int id)
    {
        // Stops on the first match and leaves the list there, so callers can go on to read fields
        // or call methods that work on the current row. If nothing matches, the test is marked as
        // failed and the position is left on the last row visited.
        for (int i = 0; i < l.PodajIlosc(); ++i) {
            l.UstawPozycje(i);
            // Shop document numbers repeat between shops, so the shop is part of the key: shop 1
            // with document 101 gives 1101, and shop 900 with document 101 gives 900101. The key
            // is unambiguous as long as shop document ids stay below 1000.
            const int klucz = l.Sklepowe ? l.PodajSklepId() * 1000 + l.PodajId() : l.PodajId();
            if (klucz == id)
                return true;
        }
        ADD_FAILURE() << "no row " << id;
        return false;
    }
    // Moves the current row as a side effect, so a later read straight from the query sees the row
    // named here. For an absent row the text is "<brak>", next to the failure that NaWierszu has
    // already recorded, and the test carries on with its other checks.
    QString Pole(TListaTestowa& l, int id, const char* pole)
    {
        return NaWierszu(l, id) ? NaTekst(l.Query->FindField(QLatin1String(pole))) : QStringLiteral("<brak>");
    }
    // Loads the list before walking it, so a change of sort field or direction made just before
    // the call takes effect. The result holds bare document ids without the shop, and the list
    // ends up on its last row.
    QList<int> Kolejnosc(TListaTestowa& l)
    {
        l.Wczytaj();
        QList<int> idy;
        for (int i = 0; i < l.PodajIlosc(); ++i) {
            l.UstawPozycje(i);
            idy.append(l.PodajId());
        }
        return idy;
    }
    // A list that selects and shows every column the base knows.
    void PokazWszystko(TListaTestowa& l)
    {
        // A caption under a field's name is what makes the list select that column, so the caption
        // text itself does not matter and repeats the name. Set Sklepowe before calling this
        // helper: the extra amount below is written with the table alias of the kind that is set
        // at that moment.
        for (const char* n : {"DoZaplaty",
                              "Zaplacono",
                              "DoZaplatyPodatek",
                              "ZaplaconoPodatek",
                              "PrzychBrutto",
                              "RozchBrutto",
                              "Netto",
                              "Brutto",
                              "NettoDet",
                              "BruttoDet",
                              "Vat",
                              "NettoMag",
                              "BruttoMag",
                              "RabatProc",
                              "RabatCalosciowy",
                              "MarzaProc",
                              "MarzaKwot",
                              "Razem",
                              "DataDod",
                              "DataPom",
                              "TerminPlat",
                              "DniDoZakRekl",
                              "WIleDniZakRekl",
                              "Tekst12",
                              "Opcja1",
                              "Opcja8"})
            l.Naglowki[QLatin1String(n)] = QLatin1String(n);
        l.Godziny[0] = 2;
        l.Godziny[1] = 3;
        l.Godziny[2] = 4;
        l.TypAutora = 64;
        l.Blokady = true;
        l.KolumnyPlatnika = true;
        // The expression goes into the query as it stands, so its alias has to match the kind of
        // list: SD for shop copies, D for own documents. With the wrong alias the query would name
        // a table it does not contain.
        l.KwotyDod = {{l.Sklepowe ? QStringLiteral("SD.Kwota5 as KwotaKarta")
                                  : QStringLiteral("D.Kwota5 as KwotaKarta"),
                       QStringLiteral("KwotaKarta"), 40}};
        // Describes a related-document column. It appears under the field name in Pole, and
        // Kolumna is the number by which it is selected. Kierunek keeps its default here; the
        // correction test sets it to true to look from a correction towards its predecessor.
        TListaTestowa::TPowiazana powiazana;
        powiazana.Opis.Dostepna = true;
        powiazana.Opis.Pole = QStringLiteral("DokPow1");
        powiazana.Opis.Kolumna = 49;
        powiazana.Opis.Tabela = QStringLiteral("Zaleznosc");
        powiazana.Opis.Prefiks = QStringLiteral("Poprzedni");
        l.Powiazane = {powiazana};
        l.NazwaSklepow = QStringLiteral("Sklepy");
    }
    // Gives the two contractors of the base data a short name, bank and account, and adds a third
    // one with Osoba = -1, which the tests treat as neither firm nor person. Tests that compare
    // these texts must call this first, as must tests that use K3.
    void Kontrahenci()
    {
        Baza().ExecSQL(
            QStringLiteral(
                "update Kontrahent set Skrot = 'FA', Bank = 'BankA', Konto = 'KA' where KontrId = :K"),
            {{QStringLiteral("K"), K1}});
        Baza().ExecSQL(
            QStringLiteral(
                "update Kontrahent set Skrot = 'JK', Bank = 'BankJ', Konto = 'KJ' where KontrId = :K"),
            {{QStringLiteral("K"), K2}});
        Baza().ExecSQL(QStringLiteral("insert into Kontrahent (Nazwa, NIP, Osoba, Skrot, Bank, Konto) "
                                      "values ('Ktoś', '333', -1, 'KT', 'BankK', 'KK')"));
        // Read directly after the insert, so that it is the id of the row just added.
        K3 = Baza().PobierzAutoId();
    }
    // Stays -1 until Kontrahenci has run.
    int K3 = -1;
};

TRELVO_NA_OBU_SILNIKACH(ListaDokumentowKolumny);

// Switches on the full set of columns for both kinds of list, so that the widest query is run at
// least once, and then loads both kinds with the columns cleared. Cell checks in between pick out
// columns whose value comes from a joined or counted table.
TEST_P(ListaDokumentowKolumny, ListaZKazdaKolumnaIBezKolumnOtwieraSieNaObuRodzajach)
{
    Baza().ExecSQL(
        QStringLiteral("insert into Uzytkownik (Identyfikator, Nazwisko) values ('kasjer', 'Nowak')"));
    const int kasjer = Baza().PobierzAutoId();
    // The user is set on document 7 but looked for in row 6: the Kasjer column takes its name from
    // the document that follows, not from the row's own user.
    Baza().ExecSQL(QStringLiteral("update Dok set UzId = :U where DokId = 7"),
                   {{QStringLiteral("U"), kasjer}});
    Wstaw(QStringLiteral("DokDodKth"), {{"DokId", 1}, {"Znaczenie", 1000}, {"KontrId", K1}});
    Wstaw(QStringLiteral("DokDodKth"), {{"DokId", 1}, {"Znaczenie", 1001}, {"KontrId", K2}});
    // Znaczenie 5 lies outside the range that counts as shops, so document 1 is expected to show
    // "Sklepów: 2" for its three rows, from the values 1000 and 1001.
    Wstaw(QStringLiteral("DokDodKth"), {{"DokId", 1}, {"Znaczenie", 5}, {"KontrId", K2}});
    // Several followers make the related column switch from a document number to a count. Document
    // 6 is expected to show "Dokumentów: 4", one more than the three linked here, while document 1
    // has a single one and shows its number "KOR/1".
    for (int nastepny : {2, 4, 5})
        Powiaz(nastepny, 6);

    // With 207 at 0 the purchase value is given as net, which is why NettoRabMP is expected below.
    // The parameter has to be set before the load, as it decides which of the columns is created.
    Wykazy()->PodajParametr(207)->SetValue(QStringLiteral("0"));
    auto lista = Lista();
    PokazWszystko(*lista);
    lista->Typy = Typy({2, 6, 11, 12, 31, 33, 34, 63, 64});
    lista->FiltrAktywnych = 2;
    lista->Wczytaj();
    ASSERT_EQ(lista->PodajIlosc(), 11);
    // The other warehouse of a transfer, the cashier of the following document, the payer falling back
    // to the contractor, the count texts without padding.
    EXPECT_EQ(Pole(*lista, 10, "NazwaMagazynPoczKon"), QStringLiteral("Trzeci"));
    EXPECT_EQ(Pole(*lista, 11, "NazwaMagazynPoczKon"), QStringLiteral("Główny"));
    EXPECT_EQ(Pole(*lista, 1, "NazwaMagazynPoczKon"), Null);
    EXPECT_EQ(Pole(*lista, 6, "Kasjer"), QStringLiteral("Nowak"));
    EXPECT_EQ(Pole(*lista, 1, "PlatnikId"), QString::number(K1));
    EXPECT_EQ(Pole(*lista, 3, "PlatnikId"), QString::number(K1));
    EXPECT_EQ(Pole(*lista, 2, "PlatnikId"), Null);
    EXPECT_EQ(Pole(*lista, 1, "NazwaPlatnika"), QStringLiteral("Firma Alfa"));
    EXPECT_EQ(Pole(*lista, 1, "NazwaKasy"), QStringLiteral("Kasa 1"));
    EXPECT_EQ(Pole(*lista, 1, "NazwaKontaBankowego"), QStringLiteral("Główne"));
    EXPECT_EQ(Pole(*lista, 1, "Tekst12"), QStringLiteral("uwaga"));
    EXPECT_EQ(Pole(*lista, 1, "Sklepy"), QStringLiteral("Sklepów: 2"));
    EXPECT_EQ(Pole(*lista, 6, "DokPow1"), QStringLiteral("Dokumentów: 4"));
    EXPECT_EQ(Pole(*lista, 1, "DokPow1"), QStringLiteral("KOR/1"));
    EXPECT_EQ(Pole(*lista, 2, "DokPow1"), Null);
    // The head-office transfer with its type-64 follower.
    EXPECT_EQ(lista->Query->FindField(QStringLiteral("Netto")) != nullptr, true);
    EXPECT_EQ(Pole(*lista, 6, "Netto").toDouble(), 15.0);
    EXPECT_NE(lista->Query->FindField(QStringLiteral("NettoRabMP")), nullptr);
    EXPECT_NE(lista->Query->FindField(QStringLiteral("KwotaKarta")), nullptr);

    // Fields made at run time are made once and stay.
    TMField* tekst = lista->Query->FindField(QStringLiteral("Tekst12"));
    lista->Wczytaj();
    EXPECT_EQ(lista->Query->FindField(QStringLiteral("Tekst12")), tekst);

    auto sklepy = Lista();
    // Has to come before PokazWszystko, which picks the table alias of the extra amount by this
    // flag.
    sklepy->Sklepowe = true;
    PokazWszystko(*sklepy);
    sklepy->NazwaSklepow.clear();
    sklepy->Typy = Typy({31, 33});
    Wstaw(QStringLiteral("SklepDokDodKth"),
          {{"SklepId", 1}, {"SklepDokId", 101}, {"Znaczenie", 2000}, {"KontrId", K1}});
    sklepy->NazwaSklepow = QStringLiteral("Sklepy");
    sklepy->Wczytaj();
    EXPECT_EQ(sklepy->PodajIlosc(), 3);
    EXPECT_EQ(Pole(*sklepy, 1101, "NazwaKontrahenta"), QStringLiteral("Firma Alfa"));
    EXPECT_EQ(Pole(*sklepy, 1101, "NrSklepu"), QStringLiteral("1"));
    EXPECT_EQ(Pole(*sklepy, 1101, "Sklepy"), QStringLiteral("Sklepów: 1"));
    // The key 900101 is document 101 of shop 900. It shares its number with row 1101, so this also
    // shows that the copies of different shops are separate rows.
    EXPECT_EQ(Pole(*sklepy, 900101, "DokPow1"), Null);

    // Neither kind shows a column it was not asked for.
    for (bool sklepowe : {false, true}) {
        auto pusta = Lista();
        pusta->Sklepowe = sklepowe;
        pusta->Typy = Typy({31, 33});
        pusta->WyczyscKolumny();
        pusta->Wczytaj();
        EXPECT_GT(pusta->PodajIlosc(), 0) << sklepowe;
        // A column that was not asked for may be absent or present with null, and both are
        // accepted, since NaTekst gives a different text for an absent field. Netto is held to the
        // stricter rule after the loop: it must not be in the query at all.
        for (const char* pole : {"Netto", "DoZaplaty", "NazwaMagazynu", "Tekst12", "PlatnikId"})
            EXPECT_TRUE(NaTekst(pusta->Query->FindField(QLatin1String(pole))) == Null ||
                        pusta->Query->FindField(QLatin1String(pole)) == nullptr)
                << sklepowe << pole;
        EXPECT_EQ(pusta->Query->FindField(QStringLiteral("Netto")), nullptr);
    }
}

// Checks how the right to see personal data and the kind of contractor together decide name, tax
// number, short name, bank and account. The cases combine three kinds of contractor with and
// without texts stored on the document, and are run with the right and without it, first for own
// documents and then for shop copies.
TEST_P(ListaDokumentowKolumny, DaneOsobWgPrawaIRodzajuKontrahenta)
{
    Kontrahenci();
    // 201..203 firm, person, undetermined without texts; 204..206 the same with the document's texts;
    // 207 without contractor.
    const int kontrahenci[] = {K1, K2, K3, K1, K2, K3};
    // The index fixes the case: 0 to 2 are firm, person and undetermined, 3 to 5 repeat them with
    // texts, and 6 has no contractor, so it must not reach into the six-element array. Document
    // 205, for example, has i = 4, the person K2 and its own texts.
    for (int i = 0; i < 7; ++i) {
        const int id = 201 + i;
        Dok(id, 33, "O", Chwila(10), Magazyn());
        if (i < 6)
            Wstaw(QStringLiteral("DokKontr"), {{"DokId", id}, {"KontrId", kontrahenci[i]}});
        if (i >= 3 && i < 6)
            for (const auto& [znaczenie, tekst] :
                 {std::pair{88, "Nazwa z dok"}, std::pair{93, "NIP z dok"}, std::pair{147, "Bank z dok"},
                  std::pair{148, "Konto z dok"}})
                Wstaw(QStringLiteral("TekstDok"),
                      {{"DokId", id}, {"Znaczenie", znaczenie}, {"Tekst", QString::fromUtf8(tekst)}});
    }
    // A natural-person payer and an undetermined one on firm documents.
    Dok(208, 33, "P", Chwila(10), Magazyn());
    Wstaw(QStringLiteral("DokKontr"), {{"DokId", 208}, {"KontrId", K1}});
    // Znaczenie 1 marks the payer. Both documents have the firm K1 as contractor, so a payer's
    // name that differs from "Firma Alfa" must come from this row or from the mask.
    Wstaw(QStringLiteral("DokDodKth"), {{"DokId", 208}, {"Znaczenie", 1}, {"KontrId", K2}});
    Dok(209, 33, "P", Chwila(10), Magazyn());
    Wstaw(QStringLiteral("DokKontr"), {{"DokId", 209}, {"KontrId", K1}});
    Wstaw(QStringLiteral("DokDodKth"), {{"DokId", 209}, {"Znaczenie", 1}, {"KontrId", K3}});

    const QString os = QStringLiteral("<osoba fizyczna>");
    const QString nip = QStringLiteral("<NIP osoba fizyczna>");
    const QString tn = QStringLiteral("Nazwa z dok"), tnip = QStringLiteral("NIP z dok"),
                  tb = QStringLiteral("Bank z dok"), tk = QStringLiteral("Konto z dok");
    // Prawo is the value of WidziDaneOsob for which the row holds. A document therefore has two
    // rows, and a run skips those for the other value.
    struct TPrzypadek {
        int Id;
        bool Prawo;
        QStringList Oczekiwane; // name, NIP, short name, bank, account, payer's name
    };
    // A firm looks the same with and without the right. A person without it shows masks for name
    // and tax number and null for the rest, even if the document has texts of its own (202, 205).
    // An undetermined contractor is masked even with the right, except for its short name "KT"
    // (203), but texts on the document lift the mask (206). For the payer, 209 shows that an
    // undetermined one falls back to the contractor's name with the right and is masked without
    // it.
    const TPrzypadek przypadki[] = {
        {201, true, {"Firma Alfa", "111", "FA", "BankA", "KA", "Firma Alfa"}},
        {201, false, {"Firma Alfa", "111", "FA", "BankA", "KA", "Firma Alfa"}},
        {202, true, {"Jan Kowalski", "222", "JK", "BankJ", "KJ", "Jan Kowalski"}},
        {202, false, {os, nip, Null, Null, Null, os}},
        {203, true, {os, nip, "KT", Null, Null, os}},
        {203, false, {os, nip, Null, Null, Null, os}},
        {204, true, {tn, tnip, "FA", tb, tk, tn}},
        {204, false, {tn, tnip, "FA", tb, tk, tn}},
        {205, true, {tn, tnip, "JK", tb, tk, tn}},
        {205, false, {os, nip, Null, Null, Null, os}},
        {206, true, {tn, tnip, "KT", tb, tk, tn}},
        {206, false, {os, nip, Null, Null, Null, os}},
        {207, true, {Null, Null, Null, Null, Null, Null}},
        {207, false, {Null, Null, Null, Null, Null, Null}},
        {208, true, {"Firma Alfa", "111", "FA", "BankA", "KA", "Jan Kowalski"}},
        {208, false, {"Firma Alfa", "111", "FA", "BankA", "KA", os}},
        {209, true, {"Firma Alfa", "111", "FA", "BankA", "KA", "Firma Alfa"}},
        {209, false, {"Firma Alfa", "111", "FA", "BankA", "KA", os}},
    };
    for (bool prawo : {true, false}) {
        auto lista = Lista();
        lista->WidziDaneOsob = prawo;
        lista->Typy = Typy({33});
        lista->Wczytaj();
        for (const TPrzypadek& p : przypadki) {
            if (p.Prawo != prawo)
                continue;
            // The six values are compared as one list, so a failure prints the whole row and shows
            // whether one column or the entire masking went wrong. The order must match that of
            // Oczekiwane.
            QStringList jest;
            for (const char* pole : {"NazwaKontrahenta", "NIPKontrahenta", "SkrotKontrahenta",
                                     "BankKontrahenta", "KontoKontrahenta", "NazwaPlatnika"})
                jest << Pole(*lista, p.Id, pole);
            EXPECT_EQ(jest, p.Oczekiwane) << p.Id << " prawo " << prawo;
        }
        // The payer's id is not masked: it is K2 in both runs, although without the right the name
        // in the same row is.
        EXPECT_EQ(Pole(*lista, 208, "PlatnikId"), QString::number(K2));
        EXPECT_EQ(Pole(*lista, 207, "PlatnikId"), Null);
    }

    // Shop replicas map their contractors through SklepKontr.
    for (int i = 0; i < 6; ++i) {
        // The copies reuse the numbers of the own documents above. They live in the shop tables
        // and are looked up as 1201 to 1207, so the two sets do not mix.
        const int id = 201 + i;
        // A shop has its own contractor numbers, and SklepKontr translates them. Document 202
        // carries 51, which maps to K2; without the mapping row the list could not reach the
        // contractor's data.
        Kopia(1, id, 33, "S", {{"SklepKontrId", 50 + i}});
        Wstaw(QStringLiteral("SklepKontr"),
              {{"SklepId", 1}, {"SklepKontrId", 50 + i}, {"KontrId", kontrahenci[i]}});
        if (i >= 3)
            for (const auto& [znaczenie, tekst] :
                 {std::pair{88, "Nazwa z dok"}, std::pair{147, "Bank z dok"}})
                Wstaw(QStringLiteral("SklepTekstDok"), {{"SklepId", 1},
                                                        {"SklepDokId", id},
                                                        {"Znaczenie", znaczenie},
                                                        {"Tekst", QString::fromUtf8(tekst)}});
    }
    Kopia(1, 207, 33, "S");
    const struct {
        int Id;
        bool Prawo;
        QStringList Oczekiwane; // name, short name, bank
    } sklepowe[] = {
        {201, true, {"Firma Alfa", "FA", "BankA"}},
        {201, false, {"Firma Alfa", "FA", "BankA"}},
        {202, true, {"Jan Kowalski", "JK", "BankJ"}},
        {202, false, {os, Null, Null}},
        {203, true, {os, "KT", Null}},
        {203, false, {os, Null, Null}},
        {205, true, {tn, "JK", tb}},
        {205, false, {os, Null, Null}},
        {206, true, {tn, "KT", tb}},
        {206, false, {os, Null, Null}},
        {207, true, {Null, Null, Null}},
        {207, false, {Null, Null, Null}},
    };
    for (bool prawo : {true, false}) {
        auto lista = Lista();
        lista->Sklepowe = true;
        lista->WidziDaneOsob = prawo;
        lista->Typy = Typy({33});
        lista->Wczytaj();
        for (const auto& p : sklepowe) {
            if (p.Prawo != prawo)
                continue;
            QStringList jest;
            for (const char* pole : {"NazwaKontrahenta", "SkrotKontrahenta", "BankKontrahenta"})
                jest << Pole(*lista, 1000 + p.Id, pole);
            EXPECT_EQ(jest, p.Oczekiwane) << "sklep " << p.Id << " prawo " << prawo;
        }
    }
}

// A replica's payer: with right 268 the payer's own data, else the contractor's; without it only a firm's,
// and the document's texts of the contractor only when the payer is the contractor.
TEST_P(ListaDokumentowKolumny, PlatnikReplikiWgPrawa)
{
    // Sets the short names, banks and accounts that the expected rows contain, so it has to run
    // before the lists are loaded.
    Kontrahenci();
    for (const auto& [sklepKontrId, kontrId] : {std::pair{60, K1}, std::pair{61, K2}})
        Wstaw(QStringLiteral("SklepKontr"),
              {{"SklepId", 1}, {"SklepKontrId", sklepKontrId}, {"KontrId", kontrId}});
    // 301 no payer; 302 a natural person pays; 303 the contractor pays itself, with its texts on the
    // document.
    Kopia(1, 301, 33, "S", {{"SklepKontrId", 60}});
    Kopia(1, 302, 33, "S", {{"SklepKontrId", 60}, {"SklepPlatnikId", 61}});
    Kopia(1, 303, 33, "S", {{"SklepKontrId", 60}, {"SklepPlatnikId", 60}});
    for (const auto& [znaczenie, tekst] : {std::pair{88, "Nazwa z dok"}, std::pair{147, "Bank z dok"}})
        Wstaw(QStringLiteral("SklepTekstDok"), {{"SklepId", 1},
                                                {"SklepDokId", 303},
                                                {"Znaczenie", znaczenie},
                                                {"Tekst", QString::fromUtf8(tekst)}});
    const QString os = QStringLiteral("<osoba fizyczna>");
    const struct {
        int Id;
        bool Prawo;
        QStringList Oczekiwane; // payer's name, NIP, short name, bank, id
    } przypadki[] = {
        {301, true, {"Firma Alfa", "111", Null, Null, Null}},
        {301, false, {Null, Null, Null, Null, Null}},
        {302, true, {"Jan Kowalski", "222", "JK", "BankJ", QString::number(K2)}},
        {302, false, {os, QStringLiteral("<NIP osoba fizyczna>"), Null, Null, QString::number(K2)}},
        {303, true, {"Firma Alfa", "111", "FA", "Bank z dok", QString::number(K1)}},
        {303, false, {"Nazwa z dok", "111", "FA", "Bank z dok", QString::number(K1)}},
    };
    for (bool prawo : {true, false}) {
        auto lista = Lista();
        lista->Sklepowe = true;
        lista->WidziDaneOsob = prawo;
        lista->Typy = Typy({33});
        lista->Wczytaj();
        for (const auto& p : przypadki) {
            if (p.Prawo != prawo)
                continue;
            QStringList jest;
            for (const char* pole :
                 {"NazwaPlatnika", "NIPPlatnika", "SkrotPlatnika", "BankPlatnika", "PlatnikId"})
                jest << Pole(*lista, 1000 + p.Id, pole).trimmed();
            EXPECT_EQ(jest, p.Oczekiwane) << p.Id << " prawo " << prawo;
        }
    }
}

// Covers two columns whose values depend on the state of the row: the days left or taken for type
// 36, and the document behind a correction, which changes with parameter 289.
TEST_P(ListaDokumentowKolumny, DniZakonczeniaIPochodzenieKorekty)
{
    // Taken once, so that the dates of both documents are measured from the same moment.
    const QDateTime teraz = QDateTime::currentDateTime();
    Dok(301, 36, "R/1", teraz.addSecs(-60), Magazyn(), 1, {{"DataDod", teraz.addDays(5)}, {"Opcja1", 1}});
    // Document 301 is open and has days left but no duration; 302 has it the other way round. The
    // two differ in Opcja1 as well as in DataPom, so this test does not tell which of them
    // decides. The document is dated a minute before the four days begin, and 4.0 is still
    // expected, so the extra minute must not show as a fraction.
    Dok(302, 36, "R/2", teraz.addSecs(-60), Magazyn(), 1,
        {{"DataDod", teraz.addDays(5)}, {"Opcja1", 3}, {"DataPom", teraz.addDays(4)}});
    auto lista = Lista();
    lista->Naglowki[QStringLiteral("DniDoZakRekl")] = QStringLiteral("Dni");
    lista->Naglowki[QStringLiteral("WIleDniZakRekl")] = QStringLiteral("W ile");
    lista->Typy = Typy({36});
    lista->Wczytaj();
    EXPECT_EQ(Pole(*lista, 301, "DniDoZakRekl").toDouble(), 5.0);
    EXPECT_EQ(Pole(*lista, 302, "DniDoZakRekl"), Null);
    EXPECT_EQ(Pole(*lista, 301, "WIleDniZakRekl"), Null);
    EXPECT_EQ(Pole(*lista, 302, "WIleDniZakRekl").toDouble(), 4.0);

    // Column 49 names the invoice a correction corrects through the database function while parameter 289
    // is on, and is an ordinary related-document column otherwise.
    TListaTestowa::TPowiazana kolumna;
    kolumna.Opis.Dostepna = true;
    kolumna.Opis.Pole = QStringLiteral("DokPow1");
    kolumna.Opis.Kolumna = 49;
    kolumna.Opis.Tabela = QStringLiteral("Zaleznosc");
    kolumna.Opis.Prefiks = QStringLiteral("Poprzedni");
    // Makes the column look back to the document that comes before. Row 4 then finds its direct
    // predecessor "KOR/1" instead of a follower.
    kolumna.Opis.Kierunek = true;
    // Corrections form a chain, 4 to 3 to 1. With 0 row 4 names its direct predecessor, "KOR/1";
    // with 1 the invoice at the start, "FV/1"; with 2 both, the invoice first and a semicolon
    // between.
    for (const auto& [parametr, oczekiwane] :
         {std::pair{0, "KOR/1"}, std::pair{1, "FV/1"}, std::pair{2, "FV/1;KOR/1"}}) {
        // Set before the list is created and loaded, since the value at load time chooses how the
        // column is filled.
        Wykazy()->PodajParametr(289)->SetValue(QString::number(parametr));
        auto korekty = Lista();
        korekty->Typy = Typy({34});
        korekty->TypyPowiazane = {33, 34};
        korekty->Powiazane = {kolumna};
        korekty->Wczytaj();
        EXPECT_EQ(Pole(*korekty, 4, "DokPow1"), QString::fromUtf8(oczekiwane)) << parametr;
    }
}

// Runs the same amounts through own documents and shop copies and expects equal results, so a
// change to the formulas of one kind has to be made in the other too. The expected values follow
// from the one set of amounts defined in kwoty.
TEST_P(ListaDokumentowKolumny, KolumnyKwotWgTypuOpcjiIParametrow)
{
    Wykazy()->PodajParametr(207)->SetValue(QStringLiteral("0"));
    // 401 a shop's sale with option 1 (no discount, margins on the sales value), 402 the same type without.
    auto kwoty = [](int opcja) {
        return QVariantMap{{"Opcja1", opcja},  {"Netto", 100},   {"Podatek", 23},    {"NettoDet", 150},
                           {"PodatekDet", 30}, {"NettoMag", 80}, {"PodatekMag", 10}, {"RabatProc", 0.1}};
    };
    for (const auto& [id, opcja] : {std::pair{401, 1}, std::pair{402, 0}})
        Dok(id, 6, "MW", Chwila(10), Magazyn(), 1, kwoty(opcja));
    // Loads a list of type 6 with a fixed set of captions. The callback runs after these defaults
    // and before the load, so it can replace them, as the case with type 33 does, and still affect
    // the query.
    auto wczytaj = [&](bool sklepowe, std::function<void(TListaTestowa&)> ustaw) {
        auto l = Lista();
        l->Sklepowe = sklepowe;
        l->Typy = Typy({6});
        for (const char* n : {"RabatProc", "RabatCalosciowy", "MarzaProc", "MarzaKwot", "Netto", "Brutto",
                              "Vat", "NettoDet", "Razem", "DoZaplaty"})
            l->Naglowki[QLatin1String(n)] = QLatin1String(n);
        ustaw(*l);
        l->Wczytaj();
        return l;
    };
    // The own documents come first, then the copies under the same ids. Parameter 207 has to be
    // back at 0 when the second pass starts, because its first checks expect the net columns.
    for (int sklep = 0; sklep < 2; ++sklep) {
        if (sklep == 1)
            for (const auto& [id, opcja] : {std::pair{401, 1}, std::pair{402, 0}})
                Kopia(1, id, 6, "MW", kwoty(opcja));
        const bool sklepowe = sklep == 1;
        const int a = sklepowe ? 1401 : 401, b = sklepowe ? 1402 : 402;
        auto l = wczytaj(sklepowe, [](TListaTestowa&) {});
        // The document does hold a discount of 0.1; option 1 is what makes both discount columns
        // null.
        EXPECT_EQ(Pole(*l, a, "RabatProc"), Null);
        EXPECT_EQ(Pole(*l, a, "RabatCalosciowy"), Null);
        EXPECT_EQ(Pole(*l, b, "RabatProc").toDouble(), 0.1);
        // The discount is the retail value less the sale value, here gross: 180 - 123 = 57. With
        // RabatOdNetto it becomes 150 - 100 = 50.
        EXPECT_EQ(Pole(*l, b, "RabatCalosciowy").toDouble(), 57.0) << "gross by default";
        // With option 1 the margin starts from the retail value, 150 - 80 = 70; without it from
        // the sale value, 100 - 80 = 20.
        EXPECT_EQ(Pole(*l, a, "MarzaKwot").toDouble(), 70.0);
        EXPECT_EQ(Pole(*l, b, "MarzaKwot").toDouble(), 20.0);
        EXPECT_EQ(Pole(*l, a, "NettoRabMP").toDouble(), 150.0);
        EXPECT_EQ(Pole(*l, b, "NettoMP").toDouble(), 80.0);
        EXPECT_EQ(l->Query->FindField(QStringLiteral("BruttoMP")), nullptr);
        EXPECT_EQ(Pole(*l, b, "Brutto").toDouble(), 123.0);
        // Remaining needs both settlement captions.
        EXPECT_EQ(l->Query->FindField(QStringLiteral("Pozostalo")), nullptr);

        auto netto = wczytaj(sklepowe, [](TListaTestowa& x) { x.RabatOdNetto = true; });
        EXPECT_EQ(Pole(*netto, b, "RabatCalosciowy").toDouble(), 50.0);

        // Switched on just around the load and put back at once. The checks that follow read the
        // loaded rows, so the reset does not touch them, while lists loaded later get the net
        // variant again.
        Wykazy()->PodajParametr(207)->SetValue(QStringLiteral("1"));
        auto brutto = wczytaj(sklepowe, [](TListaTestowa&) {});
        Wykazy()->PodajParametr(207)->SetValue(QStringLiteral("0"));
        // The gross margin for option 1 is 180 - 90 = 90. The purchase columns change name
        // together with the basis, so BruttoMP appears and NettoMP must be gone.
        EXPECT_EQ(Pole(*brutto, a, "MarzaKwot").toDouble(), 90.0);
        EXPECT_EQ(Pole(*brutto, a, "BruttoRabMP").toDouble(), 180.0);
        EXPECT_EQ(Pole(*brutto, b, "BruttoMP").toDouble(), 90.0);
        EXPECT_EQ(brutto->Query->FindField(QStringLiteral("NettoMP")), nullptr);
        EXPECT_EQ(Pole(*brutto, b, "RabatCalosciowy").toDouble(), 57.0)
            << "parameter 207 leaves the discount";

        // Difference amounts give only net, gross and VAT.
        auto roznice = wczytaj(sklepowe, [](TListaTestowa& x) { x.Roznicowe = true; });
        // The difference is sale less retail: 100 - 150 = -50 net and 23 - 30 = -7 VAT. The other
        // captions set by wczytaj are ignored in this mode, hence the two absent columns.
        EXPECT_EQ(Pole(*roznice, b, "Netto").toDouble(), -50.0);
        EXPECT_EQ(Pole(*roznice, b, "Vat").toDouble(), -7.0);
        EXPECT_EQ(roznice->Query->FindField(QStringLiteral("NettoDet")), nullptr);
        EXPECT_EQ(roznice->Query->FindField(QStringLiteral("Razem")), nullptr);

        // Less the following invoice to a receipt (type 35).
        if (sklepowe) {
            Kopia(1, 403, 33, "F", {{"Netto", 100}, {"Razem", 100}});
            Kopia(1, 404, 35, "F", {{"Netto", 30}, {"Razem", 40}});
            Wstaw(
                QStringLiteral("SklepZaleznosc"),
                {{"SklepId", 1}, {"SklepDokId", 404}, {"PoprzedniSklepId", 1}, {"PoprzedniSklepDokId", 403}});
        } else {
            Dok(403, 33, "F", Chwila(10), Magazyn(), 1, {{"Netto", 100}, {"Razem", 100}});
            Dok(404, 35, "F", Chwila(10), Magazyn(), 1, {{"Netto", 30}, {"Razem", 40}});
            Powiaz(404, 403);
        }
        // The amounts of the following type 35 document are taken off: 100 - 30 = 70 net and 100 -
        // 40 = 60 in total. A count of 1 means that invoices without such a follower, like
        // document 1 among the own ones, drop out of the list.
        auto nastepny = wczytaj(sklepowe, [](TListaTestowa& x) {
            x.Typy = Typy({33});
            x.OdliczNastepny = true;
        });
        EXPECT_EQ(Pole(*nastepny, sklepowe ? 1403 : 403, "Netto").toDouble(), 70.0);
        EXPECT_EQ(Pole(*nastepny, sklepowe ? 1403 : 403, "Razem").toDouble(), 60.0);
        EXPECT_EQ(nastepny->PodajIlosc(), 1);

        auto obie = wczytaj(sklepowe, [](TListaTestowa& x) {
            // The caption for DoZaplaty is already set in wczytaj, so this one completes the pair
            // and makes the Pozostalo column appear.
            x.Naglowki[QStringLiteral("Zaplacono")] = QStringLiteral("Z");
        });
        EXPECT_NE(obie->Query->FindField(QStringLiteral("Pozostalo")), nullptr);
    }
}

// First compares the generated SQL pieces as text, then checks by loaded rows that a sort field,
// the direction and the settlement flag work together as intended.
TEST_P(ListaDokumentowKolumny, KolejnoscWierszyWgPolaSortowania)
{
    // The direction given applies to the chosen field, while the date and the number within the
    // day that break ties run downwards even when the field runs upwards.
    EXPECT_EQ(PodajKolejnoscSortowania(QStringLiteral("D."), QStringLiteral("NrDok"), true, false,
                                       QStringLiteral("D."), -1),
              QStringLiteral("D.NrDok asc, D.Data desc, D.KolejnyWDniu desc"));
    // A field name made of blanks counts as no field, and the number 3 then selects Param3. With
    // an empty prefix for the dates no tie-breakers are added.
    EXPECT_EQ(PodajKolejnoscSortowania(QStringLiteral("D."), QStringLiteral("  "), false, false, {}, 3),
              QStringLiteral("D.Param3 desc"));
    TMacSetOfIntegers typy(100);
    typy.Add(33);
    typy.Add(34);
    // The comparison is exact down to the double blanks, so a change in spacing alone makes it
    // fail although the SQL would mean the same.
    EXPECT_EQ(
        PodajZrodloPowiazanych(false, typy, QStringLiteral("Rozlicza"), QStringLiteral("Rozliczany"), false,
                               false),
        QStringLiteral("Rozlicza R, Dok RD where  R.RozliczanyDokid = D.DokId and R.DokId = RD.DokId  and "
                       "RD.TypDok in (33, 34) "));

    auto lista = Lista();
    lista->Typy = Typy({33, 34});
    lista->PoleSortowania = QStringLiteral("NrDok");
    EXPECT_EQ(Kolejnosc(*lista), (QList<int>{1, 3, 4}));
    lista->UstawKierunekSortowania(false);
    EXPECT_EQ(Kolejnosc(*lista), (QList<int>{4, 3, 1}));

    // Settlement amounts turn with the list's settlement direction.
    for (const auto& [id, kwota] : {std::pair{501, 10}, std::pair{502, 30}, std::pair{503, 20}})
        Dok(id, 37, "Z", Chwila(10, 8), Magazyn(), 1, {{"DoZaplaty", kwota}, {"Param2", 600 - kwota}});
    auto rozl = Lista();
    rozl->Typy = Typy({37});
    rozl->Naglowki[QStringLiteral("DoZaplaty")] = QStringLiteral("Do zapłaty");
    rozl->PoleSortowania = QStringLiteral("DoZaplaty");
    EXPECT_EQ(Kolejnosc(*rozl), (QList<int>{501, 503, 502}));
    // Reversed amounts are sorted as if negated, so the direction stays ascending and the largest
    // amount, that of 502, comes first.
    rozl->OdwrocRozliczenia = true;
    EXPECT_EQ(Kolejnosc(*rozl), (QList<int>{502, 503, 501}));

    // Data with a time-of-day column sorts against the list's direction on that column, without
    // tie-breakers.
    auto godziny = Lista();
    godziny->Typy = Typy({37});
    // Makes Param2 the time of day that belongs to Data. On an ascending list the latest time
    // comes first, 590, 580, 570, which gives 501, 503, 502.
    godziny->Godziny[0] = 2;
    godziny->PoleSortowania = QStringLiteral("Data");
    EXPECT_EQ(Kolejnosc(*godziny), (QList<int>{501, 503, 502}));
    godziny->UstawKierunekSortowania(false);
    EXPECT_EQ(Kolejnosc(*godziny), (QList<int>{502, 503, 501}));

    // A hidden field falls back to the date tie-breakers: newest first on an ascending list.
    auto ukryte = Lista();
    ukryte->Typy = Typy({33, 34});
    // There is no caption for Netto, so the column is not part of the query and cannot be sorted
    // by. The same holds for Kasjer below, which gives the same fallback order.
    ukryte->PoleSortowania = QStringLiteral("Netto");
    EXPECT_EQ(Kolejnosc(*ukryte), (QList<int>{4, 3, 1}));
    ukryte->PoleSortowania = QStringLiteral("Kasjer");
    EXPECT_EQ(Kolejnosc(*ukryte), (QList<int>{4, 3, 1}));
}

// Checks the text a cell displays as opposed to the value it stores. The list is opened without
// data and a row is filled in by hand, so the cases need no documents in the database.
TEST_P(ListaDokumentowKolumny, TekstyPolWiersza)
{
    // Kept in scope to the end of the test, because the expected amounts and percentages are
    // written with a decimal comma.
    const TSeparatorDziesietny separator(TSeparatorDziesietny::Przecinek());
    auto lista = Lista();
    // Fields beyond the list's basic ones are added before the list is opened. Data, TypDok and
    // CharakterKontrahenta are used below without being added, so they belong to the basic set.
    for (const char* pole : {"Netto", "DoZaplatyPodatek", "ZaplaconoPodatek", "DoZaplaty", "Pozostalo",
                             "PozostaloPodatek", "PozostaloMinVATMPP", "Kwota6", "RabatProc"})
        lista->Query->GetFields().Add(QLatin1String(pole), ftCurrency);
    for (const char* pole : {"Param2", "FormaPlat"})
        lista->Query->GetFields().Add(QLatin1String(pole), ftInteger);
    for (const char* pole : {"NrFaktury", "FakturaWCentrali", "NrFakturyWCentrali", "Tekst300"})
        lista->Query->GetFields().Add(QLatin1String(pole), ftString);
    // Ties Param2 to Data as its time of day, which the two cases with a time below depend on.
    lista->Godziny[0] = 2;
    lista->OtworzPusta();
    // The field was added by hand, so its text handler is attached by hand as well. The lambda
    // refers to the list, which has to outlive the query's use of it.
    lista->Query->FieldByName(QStringLiteral("Tekst300")).SetOnGetText([&](TMField& f, QString& t, bool w) {
        lista->QueryFieldsTekstGetText(f, t, w);
    });
    // Puts the query into a new row whose fields can be set; the test does not post it.
    lista->Query->Append();
    // An invalid QVariant means null, which is how a case asks for an empty field without a
    // separate flag.
    auto ustaw = [&](const char* pole, const QVariant& v) {
        TMField& f = lista->Query->FieldByName(QLatin1String(pole));
        if (v.isValid())
            f.SetValue(v);
        else
            f.SetNull();
    };
    const QString data = TdtTools::ToString(Dzien(10), TdtTools::dtfDate);
    // Blanks are put around the semicolon and after the number on purpose: the expected "FV 12 *"
    // shows that they are stripped before the star is added.
    const QString faktura = TdtTools::ToString(Dzien(9), TdtTools::dtfCompact) + QStringLiteral(" ;  FV 12 ");
    struct TPrzypadek {
        const char* Nazwa;
        QList<std::pair<const char*, QVariant>> Wartosci;
        const char* Pole;
        QString Oczekiwany;
    };
    // Param2 counts minutes: 615 is 10:15, and 1440 is already the next day, so the date stands
    // alone. The remaining VAT is limited by the remaining amount if the signs agree, 23 becoming
    // 10 and -23 becoming -10; with mixed signs 23 stays. The minimum VAT does not cross zero: 5 -
    // 7 and -5 + 7 both give 0,00. A head-office invoice number is taken from the text after the
    // semicolon only if a readable date stands before it, otherwise from NrFakturyWCentrali.
    const QList<TPrzypadek> przypadki = {
        {"kwota", {{"Netto", QStringLiteral("1234567.891")}}, "Netto", QStringLiteral("1 234 567,89")},
        {"kwota bliska zera", {{"Netto", QStringLiteral("-0.004")}}, "Netto", QStringLiteral("0,00")},
        {"kwota pusta", {{"Netto", QVariant()}}, "Netto", QString()},
        {"data z godziną",
         {{"Data", QDateTime(QDate(2026, 3, 10), QTime())}, {"Param2", 615}},
         "Data",
         data + u' ' + TdtTools::ToString(TDateTime::EncodeTime(10, 15, 0), TdtTools::dtfTime)},
        {"godzina poza dobą", {{"Param2", 1440}}, "Data", data},
        {"typ 0", {{"TypDok", 0}}, "TypDok", QString()},
        {"typ 1000", {{"TypDok", 1000}}, "TypDok", QString()},
        {"typ 33", {{"TypDok", 33}}, "TypDok", QStringLiteral("FAKT_ODB")},
        {"forma ujemna", {{"FormaPlat", -3}}, "FormaPlat", QStringLiteral("gotówka")},
        {"vat pozostały",
         {{"DoZaplatyPodatek", 23}, {"ZaplaconoPodatek", 0}, {"DoZaplaty", 123}, {"Pozostalo", 10}},
         "PozostaloPodatek",
         QStringLiteral("10,00")},
        {"vat pozostały ujemny",
         {{"DoZaplatyPodatek", -23}, {"ZaplaconoPodatek", 0}, {"DoZaplaty", -123}, {"Pozostalo", -10}},
         "PozostaloPodatek",
         QStringLiteral("-10,00")},
        {"vat pozostały znaki mieszane",
         {{"DoZaplatyPodatek", 23}, {"ZaplaconoPodatek", 0}, {"DoZaplaty", -123}, {"Pozostalo", -10}},
         "PozostaloPodatek",
         QStringLiteral("23,00")},
        {"minimum vat",
         {{"Kwota6", 5}, {"ZaplaconoPodatek", 7}},
         "PozostaloMinVATMPP",
         QStringLiteral("0,00")},
        {"minimum vat ujemne",
         {{"Kwota6", -5}, {"ZaplaconoPodatek", -7}},
         "PozostaloMinVATMPP",
         QStringLiteral("0,00")},
        {"minimum vat puste", {{"Kwota6", QVariant()}}, "PozostaloMinVATMPP", QStringLiteral("-")},
        {"faktura centrali",
         {{"NrFaktury", QString()},
          {"FakturaWCentrali", faktura},
          {"NrFakturyWCentrali", QStringLiteral("NC/5")}},
         "NrFaktury",
         QStringLiteral("FV 12 *")},
        {"faktura centrali bez średnika",
         {{"FakturaWCentrali", QStringLiteral("FV 12")}},
         "NrFaktury",
         QStringLiteral("NC/5 *")},
        {"faktura centrali z nieczytelną datą",
         {{"FakturaWCentrali", QStringLiteral("jutro;FV 12")}},
         "NrFaktury",
         QStringLiteral("NC/5 *")},
        {"faktura własna", {{"NrFaktury", QStringLiteral(" F/1 ")}}, "NrFaktury", QStringLiteral("F/1")},
        {"rabat", {{"RabatProc", QStringLiteral("0.125")}}, "RabatProc", QStringLiteral("12,5 %")},
        {"rabat okrągły", {{"RabatProc", QStringLiteral("0.1")}}, "RabatProc", QStringLiteral("10 %")},
        {"charakter", {{"CharakterKontrahenta", 1}}, "CharakterKontrahenta", QStringLiteral("stały")},
        {"charakter nieznany", {{"CharakterKontrahenta", 5}}, "CharakterKontrahenta", QString()},
        {"tekst spoza znaczeń", {{"Tekst300", QStringLiteral("  abc ")}}, "Tekst300", QStringLiteral("abc")},
    };
    // The cases share one row and set just the fields they name, so values carry over and the
    // order matters. The case without a semicolon, for instance, needs the empty NrFaktury and the
    // "NC/5" left by the case before it; moving or removing a case can break later ones.
    for (const TPrzypadek& p : przypadki) {
        for (const auto& [pole, wartosc] : p.Wartosci)
            ustaw(pole, wartosc);
        EXPECT_EQ(lista->Query->FieldByName(QLatin1String(p.Pole)).GetDisplayText(), p.Oczekiwany) << p.Nazwa;
    }
    // The list's answers hide or negate amounts.
    ustaw("Netto", QStringLiteral("12.5"));
    // The flags are read when the text is asked for, so they work on the open row without a new
    // load. Hiding wins over negating: once Netto is in Ukryte, its text is empty although
    // KwotyUjemne is still on.
    lista->KwotyUjemne = true;
    EXPECT_EQ(lista->Query->FieldByName(QStringLiteral("Netto")).GetDisplayText(), QStringLiteral("-12,50"));
    lista->Ukryte = {QStringLiteral("Netto")};
    EXPECT_EQ(lista->Query->FieldByName(QStringLiteral("Netto")).GetDisplayText(), QString());
    ustaw("DoZaplaty", 7);
    // KwotyUjemne is still on at this point, and 7 is shown as -7,00, so the two flags together
    // must not cancel each other out.
    lista->OdwrocRozliczenia = true;
    EXPECT_EQ(lista->Query->FieldByName(QStringLiteral("DoZaplaty")).GetDisplayText(),
              QStringLiteral("-7,00"));

    // Without its input the remaining minimum VAT is unknown.
    auto bez = Lista();
    bez->Query->GetFields().Add(QStringLiteral("PozostaloMinVATMPP"), ftCurrency);
    bez->OtworzPusta();
    bez->Query->Append();
    EXPECT_EQ(bez->Query->FieldByName(QStringLiteral("PozostaloMinVATMPP")).GetDisplayText(),
              QStringLiteral("?"));
}

// Checks that rewriting one row of a loaded list from an edited document follows the same masking
// rules as a load, and then which extra contractors are reported for the shops column.
TEST_P(ListaDokumentowKolumny, WierszPoEdycjiIKontrahenciDodatkowi)
{
    Kontrahenci();
    auto lista = Lista();
    lista->Typy = Typy({2, 33});
    lista->Naglowki[QStringLiteral("DoZaplaty")] = QStringLiteral("Do zapłaty");
    lista->Wczytaj();
    auto dok = Nowy();
    // Loaded while the till and the contractor still exist, so the object holds their ids when the
    // rows are deleted below. PrzepiszElement then has ids whose names can no longer be looked up.
    dok->Wczytaj(1);
    // The till and the contractor went away meanwhile: their ids stay, their names do not.
    Baza().ExecSQL(QStringLiteral("delete from Kasa where KasaId = :K"), {{QStringLiteral("K"), Kasa}});
    Baza().ExecSQL(QStringLiteral("delete from Kontrahent where KontrId = :K"), {{QStringLiteral("K"), K1}});
    ASSERT_TRUE(NaWierszu(*lista, 1));
    // Writes into the list's current row, so the row has to be selected first; otherwise another
    // document's row would be overwritten.
    lista->PrzepiszElement(*dok);
    EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("KasaId"))), QString::number(Kasa));
    EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("NazwaKasy"))), Null);
    EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("KontrId"))), QString::number(K1));
    EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("NazwaKontrahenta"))), Null);
    EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("UzId"))), QStringLiteral("-1"));
    EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("Autor"))), Null);
    EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("NrDok"))), QStringLiteral("FV/1"));
    // The update fills the columns the list has and must not add others: DoZaplaty has a caption
    // here and ZaplaconoPodatek does not.
    EXPECT_EQ(lista->Query->FindField(QStringLiteral("ZaplaconoPodatek")), nullptr);
    EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("DoZaplaty"))).toDouble(), 0.0);

    // A natural person's data stays hidden after an edit from a user without the right. The looked-up texts
    // lose their leading blanks only, as the list's own columns keep what trails.
    Baza().ExecSQL(QStringLiteral("update Kontrahent set Konto = '  KJ  ' where KontrId = :K"),
                   {{QStringLiteral("K"), K2}});
    for (bool prawo : {true, false}) {
        auto d8 = Nowy();
        d8->Wczytaj(8);
        // The list is not loaded again between the passes, so the new texts come from
        // PrzepiszElement, which goes by the flag as it is at the time of the call.
        lista->WidziDaneOsob = prawo;
        ASSERT_TRUE(NaWierszu(*lista, 8));
        lista->PrzepiszElement(*d8);
        EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("NazwaKontrahenta"))),
                  prawo ? QStringLiteral("Jan Kowalski") : QStringLiteral("<osoba fizyczna>"));
        EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("SkrotKontrahenta"))),
                  prawo ? QStringLiteral("JK") : Null);
        EXPECT_EQ(NaTekst(lista->Query->FindField(QStringLiteral("KontoKontrahenta"))),
                  prawo ? QStringLiteral("KJ  ") : Null);
    }

    // Tests both ends of the range that counts as shops, 1000 to 9999. The rows with 999 and 10000
    // point to K2, so K2 in the result would reveal an end that is off by one.
    for (const auto& [znaczenie, kontrahent] :
         {std::pair{999, K2}, std::pair{1000, K1}, std::pair{9999, K3}, std::pair{10000, K2}})
        Wstaw(QStringLiteral("DokDodKth"), {{"DokId", 1}, {"Znaczenie", znaczenie}, {"KontrId", kontrahent}});
    TMacSetOfIntegers kontrahenci(100);
    // A value that no document supplies. It has to survive the refused calls, where the count
    // stays 1, and be gone after the successful one, where the count is 2 and not 3.
    kontrahenci.Add(-7);
    ASSERT_TRUE(NaWierszu(*lista, 1));
    EXPECT_FALSE(lista->PodajKontrahentowDodatkowych(QStringLiteral("Sklepy"), kontrahenci))
        << "no shops column";
    lista->NazwaSklepow = QStringLiteral("Sklepy");
    EXPECT_FALSE(lista->PodajKontrahentowDodatkowych(QStringLiteral("NrDok"), kontrahenci));
    EXPECT_EQ(kontrahenci.GetCount(), 1);
    ASSERT_TRUE(lista->PodajKontrahentowDodatkowych(QStringLiteral("Sklepy"), kontrahenci));
    EXPECT_EQ(kontrahenci.GetCount(), 2);
    // K1 was deleted from Kontrahent earlier in this test and is still reported: the ids come from
    // the link table and do not need the contractor's row.
    EXPECT_TRUE(kontrahenci.Contains(K1));
    EXPECT_TRUE(kontrahenci.Contains(K3));
}

// Checks which documents are reported for a cell that shows a related document, for own documents
// and shop copies. The map passed in is reused between calls, so the checks also show that a call
// replaces its contents.
TEST_P(ListaDokumentowKolumny, DokumentyZaKomorkaPowiazana)
{
    // Doc 8 is settled twice by invoice 9, and once by a type-120 document standing for itself.
    Wstaw(QStringLiteral("Rozlicza"),
          {{"DokId", 9}, {"Kolejnosc", 2}, {"RozliczanyDokId", 8}, {"Rozliczenie", 1}});
    Dok(13, 120, "X", Chwila(10), Magazyn());
    auto lista = Lista();
    lista->Typy = Typy({2, 33, 34});
    lista->FiltrAktywnych = 2;
    lista->WyczyscKolumny();
    lista->Wczytaj();
    QMap<int, TQORDokIdTypDokOpcja> dokumenty;
    // An entry left from before, which the call has to remove: the expected keys hold 9 alone.
    // Settling twice still gives a single key, as the map is keyed by document id.
    dokumenty.insert(77, {});
    ASSERT_TRUE(NaWierszu(*lista, 8));
    ASSERT_TRUE(lista->PodajDokumentyPowiazane(QStringLiteral("NrFaktury"), dokumenty));
    EXPECT_EQ(dokumenty.keys(), (QList<int>{9}));
    EXPECT_EQ(dokumenty[9].TypDok, 31);
    ASSERT_TRUE(NaWierszu(*lista, 2));
    // A refused call empties the map here, unlike PodajKontrahentowDodatkowych, which leaves its
    // set as it was. Callers must not count on old contents after false.
    EXPECT_FALSE(lista->PodajDokumentyPowiazane(QStringLiteral("NrFaktury"), dokumenty));
    EXPECT_TRUE(dokumenty.isEmpty());

    // A shop's copy reaches its shop's settling invoice and its own extra contractors.
    Wstaw(QStringLiteral("SklepDokDodKth"),
          {{"SklepId", 900}, {"SklepDokId", 101}, {"Znaczenie", 1000}, {"KontrId", K2}});
    Wstaw(QStringLiteral("SklepDokDodKth"),
          {{"SklepId", 1}, {"SklepDokId", 101}, {"Znaczenie", 1000}, {"KontrId", K1}});
    auto sklepy = Lista();
    sklepy->Sklepowe = true;
    sklepy->Typy = Typy({31, 33});
    sklepy->NazwaSklepow = QStringLiteral("Sklepy");
    sklepy->Wczytaj();
    ASSERT_TRUE(NaWierszu(*sklepy, 900101));
    ASSERT_TRUE(sklepy->PodajDokumentyPowiazane(QStringLiteral("NrFaktury"), dokumenty));
    // The key is the shop's own document id, without the shop, so 103 has to be read together with
    // the shop of the current row.
    EXPECT_EQ(dokumenty.keys(), (QList<int>{103}));
    TMacSetOfIntegers kontrahenci(100);
    ASSERT_TRUE(sklepy->PodajKontrahentowDodatkowych(QStringLiteral("Sklepy"), kontrahenci));
    EXPECT_EQ(kontrahenci.GetCount(), 1);
    EXPECT_TRUE(kontrahenci.Contains(K2));

    // The correction chain 4 -> 3 -> 1 by parameter 289.
    TListaTestowa::TPowiazana kolumna;
    kolumna.Opis.Dostepna = true;
    kolumna.Opis.Pole = QStringLiteral("DokPow1");
    kolumna.Opis.Kolumna = 49;
    kolumna.Opis.Tabela = QStringLiteral("Zaleznosc");
    kolumna.Opis.Prefiks = QStringLiteral("Poprzedni");
    lista->Powiazane = {kolumna};
    lista->TypyPowiazane = {33, 34};
    // A related column is followed only if its number is among the list's columns. They were
    // cleared before the load, so 49 is added here by hand.
    lista->DodajKolumne(49);
    // Same chain as in the column test, now as ids: the direct predecessor 3, the first invoice 1,
    // or both. The list is not reloaded in the loop, so the parameter is read when the documents
    // are asked for.
    for (const auto& [parametr, oczekiwane] :
         {std::pair{0, QList<int>{3}}, std::pair{1, QList<int>{1}}, std::pair{2, QList<int>{1, 3}}}) {
        Wykazy()->PodajParametr(289)->SetValue(QString::number(parametr));
        ASSERT_TRUE(NaWierszu(*lista, 4));
        lista->PodajDokumentyPowiazane(QStringLiteral("DokPow1"), dokumenty);
        EXPECT_EQ(dokumenty.keys(), oczekiwane) << parametr;
    }
    Wykazy()->PodajParametr(289)->SetValue(QStringLiteral("0"));
    // An unselected column is not followed.
    lista->Powiazane[0].Opis.Kolumna = 50;
    ASSERT_TRUE(NaWierszu(*lista, 4));
    EXPECT_FALSE(lista->PodajDokumentyPowiazane(QStringLiteral("DokPow1"), dokumenty));
    lista->DodajKolumne(50);
    lista->Powiazane[0].Opis.Kierunek = true;
    // Lifts the limit to types 33 and 34, so that the type 120 document linked next is not ruled
    // out by its type.
    lista->TypyPowiazane.clear();
    // Type 120 maps to the current row itself.
    Powiaz(4, 13);
    EXPECT_TRUE(lista->PodajDokumentyPowiazane(QStringLiteral("DokPow1"), dokumenty));
    // The current row is still 4. Document 3 is its ordinary predecessor, while 13 is replaced by
    // the row's own id, so 4 appears with its own type 34 and neither 13 nor 120 shows up.
    EXPECT_EQ(dokumenty.keys(), (QList<int>{3, 4}));
    EXPECT_EQ(dokumenty[4].TypDok, 34);
}
