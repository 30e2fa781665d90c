/*
 * Imports receipt rows into documents of several types through TQORImportParagonu and checks what
 * arrives, on both database engines. The rows are built in memory by Wiersz and set as DSPozycje,
 * so no receipt has to be stored first. WciagnijPozycje then moves the chosen ones to the document
 * made by Cel, and the tests look at its positions, header texts, till payment and the recorded
 * message boxes. Linie reads from the database, so it needs a document that has been through
 * Zapisz.
 */
#include "tests/exchange/ImportParagonuTest.h"

using namespace Qt::StringLiterals;

namespace
{
class WciaganieParagonuTest : public ImportParagonuTest
{
protected:
    // The available quantity and gross value equal the full ones, so the row stands for a receipt
    // line of which nothing has been taken yet. Tests set comments, goods kind and till payment
    // afterwards when they need them.
    TPozycjaImportuParagonu Wiersz(int towId, const char* ilosc, const char* brutto, int stawka,
                                   const QString& dane)
    {
        TPozycjaImportuParagonu w;
        w.TowId = towId;
        w.Ilosc = K(ilosc);
        w.IloscDostepna = K(ilosc);
        w.Brutto = K(brutto);
        w.BruttoDostepne = K(brutto);
        w.Stawka = stawka;
        w.DaneParagonu = dane;
        w.Wybrana = 1;
        return w;
    }
    struct TLinia {
        int TypPoz;
        Currency IloscPlus, IloscMinus, Wartosc, CenaPrzedRab;
        QString Tekst11, Tekst0, Tekst13;
        bool operator==(const TLinia&) const = default;
    };
    std::vector<TLinia> Linie(int dokId)
    {
        std::vector<TLinia> linie;
        auto q = Otworz(u"select Kolejnosc, TypPoz, IloscPlus, IloscMinus, Wartosc, CenaPrzedRab from PozDok "
                        "where DokId = :D order by Kolejnosc"_s,
                        {{u"D"_s, dokId}});
        for (q->First(); !q->GetEof(); q->Next()) {
            const QVariantMap p{{u"D"_s, dokId}, {u"K"_s, q->FieldByName(u"Kolejnosc"_s).GetAsInteger()}};
            auto tekst = [&](int z) {
                QVariantMap pz = p;
                pz[u"Z"_s] = z;
                return Tekst(
                    u"select Tekst from TekstPoz where DokId = :D and Kolejnosc = :K and Znaczenie = :Z"_s,
                    pz);
            };
            linie.push_back(
                {q->FieldByName(u"TypPoz"_s).GetAsInteger(), q->FieldByName(u"IloscPlus"_s).GetAsCurrency(),
                 q->FieldByName(u"IloscMinus"_s).GetAsCurrency(),
                 q->FieldByName(u"Wartosc"_s).GetAsCurrency(),
                 q->FieldByName(u"CenaPrzedRab"_s).GetAsCurrency(), tekst(11), tekst(0), tekst(13)});
        }
        return linie;
    }
};
TRELVO_NA_OBU_SILNIKACH(WciaganieParagonuTest);

TEST_P(WciaganieParagonuTest, ChosenRowsAreSavedAndASecondImportSkipsThem)
{
    const int tow = Towar();
    for (const auto& [typ, typPoz] : {std::pair{36, 0}, {24, 0}, {8, 1}}) {
        SCOPED_TRACE(typ);
        // Boxes pile up in the fixture across the loop. Without this the two boxes of one type's
        // repeated import would break the next type's check for none.
        Komunikaty.clear();
        auto cel = Cel(typ);
        TQORImportParagonu import(cel.get(), nullptr);
        import.NumeryParagonow = u"PAR 1"_s;
        import.ParagonZDrukarki = true;
        import.RabatProc = K("0.05");
        import.Karta = {u"K9"_s, u"Jan"_s, 1, {}};
        // Rate 2300 is 23.00 %, so the gross 12.30 should arrive as 12.30 / 1.23 = 10 net.
        TPozycjaImportuParagonu a = Wiersz(tow, "1", "12.30", 2300, u"D;1;1;PAR 1;20240320000000;1;0"_s);
        a.Komentarz1 = u"uwaga"_s;
        a.Komentarz2 = u"druga"_s;
        a.ZaplaconoWKasieDostepne = K("12.30");
        TPozycjaImportuParagonu c = Wiersz(tow, "1", "1", 0, u"D;1;3;PAR 1;20240320000000;1;0"_s);
        c.Wybrana = 0;
        import.DSPozycje = {a, c};
        ASSERT_TRUE(import.WciagnijPozycje());
        EXPECT_TRUE(Komunikaty.empty());
        const int id = cel->Zapisz();

        const std::vector<TLinia> oczekiwane{
            {typPoz, K("1"), K("0"), K("10"), K("10"), a.DaneParagonu, u"uwaga"_s, u"druga"_s}};
        EXPECT_EQ(Linie(id), oczekiwane);
        auto zapisany = Wczytany(id);
        // What goes into the header depends on the type: 24 takes no receipt numbers or card, 8
        // takes no discount, and of the three only 36 takes the till payment.
        EXPECT_EQ(zapisany->PodajTekst(29), typ == 24 ? QString() : u"PAR 1"_s);
        EXPECT_EQ(zapisany->PodajTekst(33), typ == 24 ? QString() : u"K9;Jan;1;"_s);
        EXPECT_EQ(zapisany->PodajRabatProc(), typ == 8 ? Currency() : K("0.05"));
        EXPECT_EQ(zapisany->PodajZaplaconoWKasie(), typ == 36 ? K("12.30") : Currency());

        // The same receipt again: nothing goes over and the till payment is not counted twice.
        TQORImportParagonu ponownie(zapisany.get(), nullptr);
        ponownie.NumeryParagonow = u"PAR 1"_s;
        ponownie.DSPozycje = {a};
        // The document was read back from the database, so the mark of an already imported row has
        // to survive saving. With nothing left to move the import returns false and shows two
        // boxes, the count first.
        EXPECT_FALSE(ponownie.WciagnijPozycje());
        ASSERT_EQ(Komunikaty.size(), 2u);
        EXPECT_EQ(Komunikaty[0].Tekst,
                  u"Pominiętych pozycji: 1.\nPozycje te są już wciągnięte na dokument."_s);
        EXPECT_EQ(Komunikaty[1].Tekst,
                  u"Nie ma ani jednej pozycji paragonu, którą możnaby wciągnąć na dokument!"_s);
        EXPECT_EQ(zapisany->PodajZaplaconoWKasie(), typ == 36 ? K("12.30") : Currency());
        EXPECT_EQ(zapisany->PodajPozycje()->PodajLiczbePozycji(), 1);
    }
}

TEST_P(WciaganieParagonuTest, ReceiptNumbersCardAndPaymentOfAPartlyRepeatedImport)
{
    const int tow = Towar();
    auto cel = Cel(36);
    cel->UstawTekst(29, u"PAR 0"_s);
    cel->UstawTekst(33, u"stara;karta;0;"_s);
    TQORImportParagonu import(cel.get(), nullptr);
    import.NumeryParagonow = u"PAR 1"_s;
    TPozycjaImportuParagonu a = Wiersz(tow, "1", "10", 0, u"D;1;1;x;20240320000000;1;0"_s);
    a.ZaplaconoWKasieDostepne = K("10");
    import.DSPozycje = {a};
    ASSERT_TRUE(import.WciagnijPozycje());
    EXPECT_EQ(cel->PodajTekst(29), u"PAR 0, PAR 1"_s);
    // No card on the receipts removes the old one.
    EXPECT_EQ(cel->PodajTekst(33), QString());

    TPozycjaImportuParagonu b = Wiersz(tow, "1", "7", 0, u"D;1;2;x;20240320000000;1;0"_s);
    b.ZaplaconoWKasieDostepne = K("7");
    import.DSPozycje = {a, b};
    // Row a is already there and only b is new, so the payment grows from 10 to 17, not 27, and
    // PAR 1 is not listed twice.
    ASSERT_TRUE(import.WciagnijPozycje());
    EXPECT_EQ(cel->PodajTekst(29), u"PAR 0, PAR 1"_s);
    EXPECT_EQ(cel->PodajZaplaconoWKasie(), K("17"));
    EXPECT_EQ(Tytuly(), std::vector<QString>{u"Pozycje już na dokumencie"_s});

    // A list past 255 characters is cut to 252 and marked.
    cel->UstawTekst(29, QString(250, u'x'));
    import.NumeryParagonow = u"PAR 2"_s;
    import.DSPozycje = {Wiersz(tow, "1", "1", 0, u"D;2;1;x;20240320000000;1;0"_s)};
    // 250 characters and the added ", PAR 2" make 257, over the limit. The expected text keeps the
    // 250 characters and the comma, then three dots, 254 in all.
    ASSERT_TRUE(import.WciagnijPozycje());
    EXPECT_EQ(cel->PodajTekst(29), QString(250, u'x') + u",..."_s);
}

TEST_P(WciaganieParagonuTest, ExemptPackagingGoesToThePackagingDocumentOnlyWhenAsked)
{
    const int tow = Towar();
    for (const auto& [opcja4, zOpakowaniami, naOpakowania] :
         {std::tuple{true, true, true}, {false, true, false}, {true, false, false}}) {
        auto cel = Cel(36);
        cel->UstawOpcja4Flaga(opcja4);
        auto opak = Cel(37);
        // A null packaging document means there is nowhere to put packaging, which is the third
        // case.
        TQORImportParagonu import(cel.get(), zOpakowaniami ? opak.get() : nullptr);
        TPozycjaImportuParagonu zwrot = Wiersz(tow, "-1", "-0.50", -1, u"D;1;1;x;20240320000000;1;0"_s);
        zwrot.TypTowaru = 1;
        TPozycjaImportuParagonu towar = Wiersz(tow, "1", "3", 0, u"D;1;2;x;20240320000000;1;0"_s);
        import.DSPozycje = {zwrot, towar};
        ASSERT_TRUE(import.WciagnijPozycje());
        const int naCelu = cel->PodajPozycje()->PodajLiczbePozycji();
        const int naOpak = opak->PodajPozycje()->PodajLiczbePozycji();
        // Returned packaging counts as chosen only when it may go onto a packaging document.
        EXPECT_EQ(naOpak, naOpakowania ? 1 : 0) << opcja4 << zOpakowaniami;
        // The goods row stays on the target in each case. With the flag on and a packaging
        // document the return leaves for that document (1 and 1), with the flag off it stays
        // beside the goods (2), and without a packaging document it is left out (1).
        EXPECT_EQ(naCelu, naOpakowania ? 1 : (zOpakowaniami ? 2 : 1)) << opcja4 << zOpakowaniami;
        if (zOpakowaniami) {
            // The returned deposit goes over as a minus quantity.
            TDmQORPozycjeDok& p = *(naOpakowania ? opak : cel)->PodajPozycje();
            // The return was first in DSPozycje, so it is at position 0 of whichever document took
            // it.
            p.UstawPozycje(0);
            EXPECT_EQ(p.PodajIloscPlus(), Currency());
            EXPECT_EQ(p.PodajIloscMinus(), K("1"));
            EXPECT_EQ(p.PodajWartosc(), K("-0.50"));
        }
    }
}
} // namespace
