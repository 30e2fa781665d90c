/*
 * Tests the amounts and answers a document derives from its own fields and from rows tied to it:
 * what was paid, the VAT due, the register markings and the receipt that counts as an invoice.
 * Some tests set fields on an unsaved document and ask at once; others save documents, add rows by
 * SQL and read back through a fresh object, so the answer has to come from the database. UstawSiec
 * is called before the document is made wherever the shop or head office role matters.
 */
#include "platform/korvel/MCfgParam.h"
#include "tests/documents/DokumentTest.h"

using namespace Qt::StringLiterals;

namespace
{

// The result of FromString is dereferenced at once, so the text must parse as an amount.
Currency Kwota(const char* tekst)
{
    return *Currency::FromString(QString::fromLatin1(tekst));
}

class PlatnosciTest : public DokumentBazaTest
{
protected:
    // A saved document with its VAT, options and previous document.
    int Dokument(int typ, const char* podatek, int opcja4 = 0, int poprzedni = -1)
    {
        auto d = Nowy();
        d->UstawTypDok(typ);
        d->UstawPodatek(Kwota(podatek));
        d->UstawOpcja4(opcja4);
        d->UstawPoprzedniDokId(poprzedni);
        return d->Zapisz();
    }
    // Loads the id into a new object, so documents saved later that point at it are taken into
    // account.
    Currency VatDoZaplaty(int id)
    {
        auto d = Nowy();
        d->Wczytaj(id);
        return d->PodajDoZaplatyPodatek();
    }
};

TRELVO_NA_OBU_SILNIKACH(PlatnosciTest);

TEST_P(PlatnosciTest, AShopAddsWhatItsTillTook)
{
    auto zwykla = Nowy();
    zwykla->UstawZaplacono(Kwota("100.004"));
    zwykla->UstawKwota12(Kwota("20.50"));
    EXPECT_EQ(zwykla->PodajZaplaconoLacznie(), Kwota("100.00"));
    // Until here Kwota12 was ignored and 100.004 was rounded to 100.00. In a shop the second
    // amounts join in: 100.00 + 20.50 = 120.50, and VAT 10.00 + 3.70 = 13.70.
    UstawSiec(false, 5, 3);
    auto d = Nowy();
    d->UstawZaplacono(Kwota("100.00"));
    d->UstawKwota12(Kwota("20.50"));
    d->UstawZaplaconoPodatek(Kwota("10.00"));
    d->UstawKwota11(Kwota("3.70"));
    EXPECT_EQ(d->PodajZaplaconoLacznie(), Kwota("120.50"));
    EXPECT_EQ(d->PodajZaplaconoPodatekLacznie(true), Kwota("13.70"));
    // The VAT paid is kept until asked afresh.
    d->UstawZaplaconoPodatek(Kwota("20.00"));
    EXPECT_EQ(d->PodajZaplaconoPodatekLacznie(false), Kwota("13.70"));
    EXPECT_EQ(d->PodajZaplaconoPodatekLacznie(true), Kwota("23.70"));
}

TEST_P(PlatnosciTest, HeadOfficeSettlementsAddWhatItsShopsTook)
{
    UstawSiec(true, 5, 0);
    auto d = Nowy();
    d->UstawTypDok(15);
    d->UstawZaplacono(Kwota("10.00"));
    const int id = d->Zapisz();
    // The inactive copy's 7 must stay out: 10 + 5 + 1.5 = 16.50, and even that sum needs Opcja4 at
    // 1.
    Baza().ExecSQL(u"insert into SklepDok (SklepId, SklepDokId, DokId, TypDok, Aktywny, Zaplacono) values "
                   "(1, 1, :D, 15, 1, 5), (2, 1, :D, 15, 0, 7), (3, 1, :D, 15, 1, 1.5)"_s,
                   {{u"D"_s, id}});
    d->Wczytaj(id);
    EXPECT_EQ(d->PodajZaplaconoLacznie(), Kwota("10.00"));
    d->UstawOpcja4(1);
    EXPECT_EQ(d->PodajZaplaconoLacznie(), Kwota("16.50"));
}

// At the head office a shop's copy counts what head-office payments settled on the pointer document that
// stands for it; cancelled payments and documents of other types do not count.
TEST_P(PlatnosciTest, AShopCopyAtTheHeadOfficeCountsThePaymentsSettledOnItsPointer)
{
    UstawSiec(true, 5, 0);
    const int wskaznik = Dokument(65, "0.00");
    Baza().ExecSQL(u"insert into SklepDok (SklepId, SklepDokId, DokId, TypDok, Aktywny, Zaplacono, ZaplaconoPodatek, "
                   "Podatek) values (1, 7, :D, 33, 1, 10, 2, 23)"_s,
                   {{u"D"_s, wskaznik}});
    struct Platnosc {
        int Typ;
        bool Aktywna;
        const char *Kwota, *Podatek;
    };
    // The active payments of types 51 and 121 count: 10 + 5.25 + 1.00 = 16.25, and VAT 2 + 1.10 +
    // 0.20 = 3.30. The other two carry large amounts so that counting either would show.
    for (const Platnosc& p : {Platnosc{51, true, "5.25", "1.10"}, Platnosc{121, true, "1.00", "0.20"},
                              Platnosc{51, false, "100", "10"}, Platnosc{5, true, "50", "5"}}) {
        auto d = Nowy();
        d->UstawTypDok(p.Typ);
        d->UstawAktywny(p.Aktywna);
        const int id = d->Zapisz();
        Baza().ExecSQL(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie, RozliczeniePodatku) "
                       "values (:D, 1, :W, :K, :P)"_s,
                       {{u"D"_s, id}, {u"W"_s, wskaznik}, {u"K"_s, QString::fromLatin1(p.Kwota)},
                        {u"P"_s, QString::fromLatin1(p.Podatek)}});
    }
    auto kopia = Nowy();
    kopia->WczytajKopieSklepu(1, 7, false);
    EXPECT_EQ(kopia->PodajZaplaconoLacznie(), Kwota("16.25"));
    EXPECT_EQ(kopia->PodajZaplaconoPodatekLacznie(true), Kwota("3.30"));
    // The pointer's VAT due is its shop copy's.
    EXPECT_EQ(VatDoZaplaty(wskaznik), Kwota("23.00"));
}

TEST_P(PlatnosciTest, VatDueFollowsCorrectionsAndBreakdowns)
{
    EXPECT_EQ(VatDoZaplaty(Dokument(31, "23.00")), Kwota("-23.00"));
    EXPECT_EQ(VatDoZaplaty(Dokument(65, "5.00")), Currency());

    const int korekta = Dokument(34, "-10.00");
    EXPECT_EQ(VatDoZaplaty(korekta), Kwota("-10.00"));
    // A type 35 that names the correction as its previous document is subtracted from it: -10.00 -
    // 30.00 = -40.00.
    Dokument(35, "30.00", 0, korekta);
    EXPECT_EQ(VatDoZaplaty(korekta), Kwota("-40.00"));

    const int korekta2 = Dokument(34, "-10.00");
    // With Opcja4 at 1 the 30.00 is not subtracted. Once documents follow this one they decide the
    // amount: the type 5 brings it to zero, and the 7.00 of type 42 then makes it -7.00.
    const int oryginal = Dokument(35, "30.00", 1, korekta2);
    EXPECT_EQ(VatDoZaplaty(korekta2), Kwota("-10.00"));
    Dokument(5, "1.00", 0, oryginal);
    EXPECT_EQ(VatDoZaplaty(korekta2), Currency());
    Dokument(42, "7.00", 0, oryginal);
    EXPECT_EQ(VatDoZaplaty(korekta2), Kwota("-7.00"));

    const int faktura = Dokument(33, "50.00", 1);
    EXPECT_EQ(VatDoZaplaty(faktura), Kwota("50.00"));
    Dokument(41, "12.00", 0, faktura);
    EXPECT_EQ(VatDoZaplaty(faktura), Kwota("12.00"));
}

TEST_P(PlatnosciTest, RegisterMarkings)
{
    auto d = Nowy();
    d->UstawTypDok(33);
    d->UstawOpcja1(6);
    d->UstawKwota6(Kwota("0.01"));
    d->UstawDoZaplaty(Kwota("15000.00"));
    EXPECT_EQ(d->PodajOznaczeniaDokumentu(), u"MPP"_s);
    // The limit of 15000.00 is inclusive, so one grosz less drops the marking.
    d->UstawDoZaplaty(Kwota("14999.99"));
    EXPECT_EQ(d->PodajOznaczeniaDokumentu(), QString());

    // A related party by the contractor's own description.
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values ('K')"_s);
    const int kontr = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 145, '1')"_s,
                   {{u"K"_s, kontr}});
    d->UstawKontrId(kontr);
    EXPECT_EQ(d->PodajOznaczeniaDokumentu(), u"TP"_s);
    // The copy in the document's text wins; without a payer of its own the payer's copy (252) is read.
    d->UstawTekst(252, u"0"_s);
    EXPECT_EQ(d->PodajOznaczeniaDokumentu(), QString());
    d->UstawTypDok(36);
    d->UstawTekst(252, u"1"_s);
    EXPECT_EQ(d->PodajOznaczeniaDokumentu(), u"FP;TP"_s);

    d->UstawTypDok(31);
    d->UstawOpcja1(7);
    d->UstawOpcja2(3);
    // The limit is compared by magnitude, so a negative amount qualifies too. TP is absent here
    // although text 252 still holds 1.
    d->UstawDoZaplaty(Kwota("-15000.00"));
    EXPECT_EQ(d->PodajOznaczeniaDokumentu(), u"VAT_RR;MPP"_s);
}

TEST_P(PlatnosciTest, AReceiptWithATaxIdUpTo450IsAnInvoice)
{
    auto d = Nowy();
    d->UstawTypDok(21);
    d->UstawRazem(Kwota("450.00"));
    EXPECT_FALSE(d->CzyFakturaLubParagonZNip());
    d->UstawTekst(120, u"5250001009"_s);
    EXPECT_TRUE(d->CzyFakturaLubParagonZNip());
    EXPECT_TRUE(d->CzyWymagaGrupGTU());
    // 450.00 itself still counts as an invoice; 450.01 does not, tax id or no.
    d->UstawRazem(Kwota("450.01"));
    EXPECT_FALSE(d->CzyFakturaLubParagonZNip());
    d->UstawTypDok(35);
    EXPECT_FALSE(d->CzyFakturaLubParagonZNip());
    EXPECT_TRUE(d->CzyWymagaGrupGTU());
}

} // namespace
