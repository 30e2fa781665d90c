/*
 * Builds the SQL texts that document lists use for filtering and for payment amounts.
 * SpiszDostepnePola offers the field names a list can be filtered by, and WyrazeniePolaFiltru
 * turns such a name into the text before and after the comparison, so both must keep the same
 * names. The payment methods start from a stored column and let small helpers append signed terms
 * to it. CzySklepowe chooses between the own tables (alias D) and the shop tables (alias SD). The
 * texts also lean on aliases that the surrounding query has to join: FO or SFO for the following
 * document and PR for the settlement row.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/DaneOsobFizycznych.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentowBase_Filtry_detail
{

const QString Sekcja = u"QorWyDok_DQorLiDo"_s;
// Counts as white space in SQL, so it can stand between two clauses, but it must not end up inside
// a quoted text.
const QString Wiersz = u"\r\n"_s;
// A firm, not a natural person: what the contractor columns show to a user without the right to persons'
// data.
const QString Firma = u" and "_s + TDaneOsobFizycznych::Warunek(u"KH"_s, false);

// The default text is read as UTF-8 because some of them hold Polish letters ("Skrót
// kontrahenta"), while the id is plain Latin-1. Ids are looked up within Sekcja.
QString Tlumacz(const char* id, const char* tekst)
{
    return TMLgTools::GetString(Sekcja, QLatin1String(id), QString::fromUtf8(tekst));
}

// A heading of blanks alone counts as none. SpiszDostepnePola uses this to leave out amounts
// without a heading, and WyrazeniePolaFiltru to refuse a text without one.
bool Jest(const QString& naglowek)
{
    return !naglowek.trimmed().isEmpty();
}

// Amount expressions: the plain form of each field over its alias, and the R3 opening of type 63 lists.
struct TKwota {
    // The name as SpiszDostepnePola offers it; it is the key by which WyrazeniePolaFiltru finds
    // the row.
    const char* Pole;
    const char* Wyrazenie;  // with "@" for the alias
    const char* Odliczenie; // the same amount of the other document, with "#" for its alias; null: none
    const char* Roznicowe;  // less the amount at sales prices; null: none
    const char* Nastepne63; // the opening of the sum over the type-64 followers; null: none
};

// Each row fills Odliczenie, and WyrazeniePolaFiltru uses it without a null test, so a new row
// needs one too or the text would end in a bare " - ". The nulls in Roznicowe and Nastepne63 make
// the choice fall through to the next form: NettoMag stays "D.NettoMag" even in a list of type 63.
const TKwota Kwoty[] = {
    {"Netto", "@Netto", "#Netto", "@Netto - @NettoDet",
     "(D.Netto + COALESCE((select sum(DK.Netto) from Dok DK, Zaleznosc Z "},
    {"Brutto", "@Netto + @Podatek", "(#Netto + #Podatek)", "@Netto + @Podatek - (@NettoDet + @PodatekDet)",
     "((D.Netto + D.Podatek) + COALESCE((select sum(DK.Netto) + sum(DK.Podatek) from Dok DK, Zaleznosc Z "},
    {"Vat", "@Podatek", "#Podatek", "@Podatek - @PodatekDet",
     "(D.Podatek + COALESCE((select sum(DK.Podatek) from Dok DK, Zaleznosc Z "},
    {"NettoDet", "@NettoDet", "#NettoDet", nullptr,
     "(D.NettoDet + COALESCE((select sum(DK.NettoDet) from Dok DK, Zaleznosc Z "},
    {"BruttoDet", "@NettoDet + @PodatekDet", "(#NettoDet + #PodatekDet)", nullptr,
     "((D.NettoDet + D.PodatekDet) + COALESCE((select sum(DK.NettoDet) + sum(DK.PodatekDet) from Dok DK, "
     "Zaleznosc Z "},
    {"NettoMag", "@NettoMag", "#NettoMag", nullptr, nullptr},
    {"BruttoMag", "@NettoMag + @PodatekMag", "(#NettoMag + #PodatekMag)", nullptr, nullptr},
};

// The alias comes with its dot and replaces every mark: "@Netto + @Podatek" with "SD." gives
// "SD.Netto + SD.Podatek". A pattern with "#" needs inny as well, or the column would be left
// without an alias.
QString Wstaw(const char* wzor, const QString& alias, const QString& inny = {})
{
    QString t = QString::fromLatin1(wzor);
    t.replace(u'@', alias);
    t.replace(u'#', inny);
    return t;
}

} // namespace DmQORListaDokumentowBase_Filtry_detail

// The comparison belongs between przed and po, as in przed + " = 'X'" + po. The first matching
// field ends the method. An unknown name leaves both texts as they came in, and the plain column
// forms leave po alone, so the caller should pass them empty.
void TDmQORListaDokumentowBase::WyrazeniePolaFiltru(QString& przed, QString& po, const QString& pole,
                                                    int odliczNastepny, int)
{
    using namespace DmQORListaDokumentowBase_Filtry_detail;
    const bool sklepowe = CzySklepowe();
    const QString al = sklepowe ? u"SD."_s : u"D."_s;
    // Case and surrounding blanks do not matter here: " netto " finds "Netto".
    auto jest = [&](const char* nazwa) {
        return pole.trimmed().compare(QLatin1String(nazwa), Qt::CaseInsensitive) == 0;
    };
    // The expressions need no outer brackets, because SQL adds and subtracts before it compares:
    // "D.Netto + D.Podatek > 100" tests the sum.
    for (const TKwota& k : Kwoty) {
        if (!jest(k.Pole))
            continue;
        // The difference form wins over the deduction of the following document, the same
        // precedence as in KolumnyKwot. A field without a difference form goes on to the tests
        // below.
        if (k.Roznicowe != nullptr && CzyKwotyRoznicowe()) {
            przed = Wstaw(k.Roznicowe, al);
        } else if (odliczNastepny != 0) {
            // "@x - #x" for single amounts; the gross forms subtract the other document's sum in parentheses.
            const QString wlasna = Wstaw(k.Wyrazenie, al);
            // For Brutto in own lists this gives "D.Netto + D.Podatek - (FO.Netto + FO.Podatek)".
            // Without the brackets in the pattern the other document's tax would be added instead
            // of deducted.
            przed = wlasna + u" - "_s + Wstaw(k.Odliczenie, QString(), sklepowe ? u"SFO."_s : u"FO."_s);
        } else if (!sklepowe && k.Nastepne63 != nullptr && [&] {
                       // Runs only after the cheaper tests before it have passed, so the document
                       // types are not fetched for shop lists or for fields without a follower
                       // sum.
                       TQORTypyDokumentow typy;
                       PodajTypyDokumentow(typy);
                       return typy.Zawiera(63);
                   }()) {
            // Closes the three brackets that the opening leaves open. COALESCE is needed because a
            // sum over no rows is NULL: 100 with followers of 30 and 20 compares as 150, and
            // without followers as 100.
            przed = QString::fromLatin1(k.Nastepne63) +
                    u"where DK.DokId = Z.DokId and Z.PoprzedniDokId = D.DokId and DK.TypDok = 64), 0))"_s;
        } else {
            przed = Wstaw(k.Wyrazenie, al);
        }
        return;
    }
    // A column of the listed row itself, so there is no subquery to close and po stays untouched.
    if (jest("NrDok")) {
        przed = al + u"NrDok"_s;
        return;
    }
    // The related-row fields: an exists test whose last line is the compared column.
    auto wiersze = [&](std::initializer_list<QString> linie) {
        // The bracket opened in the first line stays open until po: "exists (select ... and
        // KH.Nazwa", then the comparison, then ")". The last line must therefore end with the
        // compared column and nothing after it.
        przed = QStringList(linie).join(Wiersz);
        po = u")"_s;
    };
    // Firma brings its own leading " and ", so it is attached straight to a finished join
    // condition. With the right to persons' data nothing is added and persons are searched as
    // well.
    const QString firma = WidziDaneOsob ? QString() : Firma;
    struct TKontrahent {
        const char* Pole;
        const char* Kolumna;
    };
    // The five contractor fields differ only in the compared column, so one pair of patterns
    // serves them all. Own documents reach the contractor through DokKontr, shop documents through
    // SklepKontr by shop and contractor id together.
    static const TKontrahent kontrahenci[] = {{"NazwaKontrahenta", "Nazwa"},
                                              {"SkrotKontrahenta", "Skrot"},
                                              {"NIPKontrahenta", "NIP"},
                                              {"BankKontrahenta", "Bank"},
                                              {"KontoKontrahenta", "Konto"}};
    for (const TKontrahent& k : kontrahenci) {
        if (!jest(k.Pole))
            continue;
        const QString kolumna = QLatin1String(k.Kolumna);
        if (sklepowe)
            wiersze({u"exists (select KH.KontrId from Kontrahent KH, SklepKontr SKH"_s,
                     u" where KH.KontrId = SKH.KontrId and SKH.SklepId = SD.SklepId and SKH.SklepKontrId = "
                     "SD.SklepKontrId"_s +
                         firma,
                     u" and    KH."_s + kolumna});
        else
            wiersze({u"exists (select KH.KontrId from Kontrahent KH, DokKontr DKH"_s,
                     u" where KH.KontrId = DKH.KontrId and DKH.DokId = D.DokId"_s + firma,
                     u" and   KH."_s + kolumna});
        return;
    }
    // Goes from the listed document to those that settle it. One matching row is enough, which
    // also holds for negative comparisons: a document settled by invoices A and B passes both "=
    // 'A'" and "<> 'A'".
    if (jest("NrFaktury")) {
        // Road cards (type 44) settle documents too, but are no invoice.
        if (sklepowe)
            wiersze(
                {u"exists (select SDF.NrDok from SklepDok SDF, SklepRozlicza SR"_s,
                 u" where SDF.SklepId = SR.SklepId and SDF.SklepDokId = SR.SklepDokId"_s,
                 u" and   SR.RozliczanySklepId = SD.SklepId and SR.RozliczanySklepDokId = SD.SklepDokId"_s,
                 u" and   SDF.TypDok <> 44"_s, u" and   SDF.NrDok"_s});
        else
            wiersze({u"exists (select DF.NrDok from Dok DF, Rozlicza R"_s,
                     u" where DF.DokId = R.DokId and R.RozliczanyDokId = D.DokId"_s,
                     u" and   DF.TypDok <> 44"_s, u" and   DF.NrDok"_s});
        return;
    }
    // Shop rows are joined on SklepId as well as SklepUzId, while the own form needs UzId alone.
    // The unqualified UzId belongs to Uzytkownik, the inner table.
    if (jest("Autor")) {
        if (sklepowe)
            wiersze({u"exists (select SU.SklepUzId from SklepUzytkownik SU"_s,
                     u" where SU.SklepId = SD.SklepId and SU.SklepUzId = SD.SklepUzId"_s,
                     u" and   SU.Identyfikator"_s});
        else
            wiersze(
                {u"exists (select UzId from Uzytkownik where UzId = D.UzId"_s, u" and   Identyfikator"_s});
        return;
    }
    // KH and SKH stand for Kasa and SklepKasa here, not for the contractor tables as above. The
    // aliases live only inside the exists, so they do not clash with the outer query.
    if (jest("NazwaKasy")) {
        if (sklepowe)
            wiersze({u"exists (select SKH.SklepKasaId from SklepKasa SKH"_s,
                     u" where SKH.SklepId = SD.SklepId and SKH.SklepKasaId = SD.SklepKasaId"_s,
                     u" and   SKH.Nazwa"_s});
        else
            wiersze({u"exists (select KH.Nazwa from Kasa KH, DokKasa DKH"_s,
                     u" where KH.KasaId = DKH.KasaId and DKH.DokId = D.DokId"_s, u" and   KH.Nazwa"_s});
        return;
    }
    // An own document reaches its account through the link table DokKontoBankowe; a shop document
    // carries SklepKBId in its own row and needs no link.
    if (jest("NazwaKontaBankowego") || jest("NumerKontaBankowego")) {
        const QString kolumna = jest("NazwaKontaBankowego") ? u"Nazwa"_s : u"Numer"_s;
        if (sklepowe)
            wiersze({u"exists (select SKB.SklepKBId from SklepKontoBankowe SKB"_s,
                     u" where SKB.SklepId = SD.SklepId and SKB.SklepKBId = SD.SklepKBId"_s,
                     u" and    SKB."_s + kolumna});
        else
            wiersze({u"exists (select KB.KBId from KontoBankowe KB, DokKontoBankowe DKB"_s,
                     u" where DKB.DokId = D.DokId and DKB.KBId = KB.KBId "_s, u" and   KB."_s + kolumna});
        return;
    }
    // The same path as for the account, with one more step from the account to its bank. A
    // document whose account has no bank row fails the test whatever the comparison is.
    if (jest("NazwaBanku") || jest("AdresBanku")) {
        const QString kolumna = jest("NazwaBanku") ? u"Nazwa"_s : u"Adres"_s;
        if (sklepowe)
            wiersze({u"exists (select SB.SklepBankId from SklepBank SB, SklepKontoBankowe SKB"_s,
                     u" where SKB.SklepId = SD.SklepId and SKB.SklepKBId = SD.SklepKBId"_s,
                     u" and    SKB.SklepId = SB.SklepId and SKB.SklepBankId = SB.SklepBankId"_s,
                     u" and    SB."_s + kolumna});
        else
            wiersze({u"exists (select B.BankId from KontoBankowe KB, DokKontoBankowe DKB, Bank B"_s,
                     u" where DKB.DokId = D.DokId and DKB.KBId = KB.KBId and B.BankId = KB.BankId"_s,
                     u" and   B."_s + kolumna});
        return;
    }
    // The compared column closes the where line here, so the text still ends in "Nazwa" as the
    // comparison requires.
    if (jest("NazwaMagazynu")) {
        if (sklepowe)
            wiersze({u"exists (select SklepMagId from SklepMagazyn"_s,
                     u" where SklepId = SD.SklepId and SklepMagId = SD.SklepMagId and Nazwa"_s});
        else
            wiersze({u"exists (select Nazwa from Magazyn"_s, u" where MagId = D.MagId and Nazwa"_s});
        return;
    }
    // Unlike the fields above, this gives a complete value and not an exists test. For own
    // documents COALESCE takes the payer (Znaczenie = 1) first and then the contractor: with no
    // payer row and a contractor "ABC", the comparison sees "ABC".
    if (jest("NazwaPlatnika") || jest("NIPPlatnika")) {
        const QString kolumna = jest("NazwaPlatnika") ? u"KH.Nazwa"_s : u"KH.NIP"_s;
        // Without the right the payer is looked for among firms only, as the payer columns show them.
        const QString okreslony =
            WidziDaneOsob ? u" and "_s + TDaneOsobFizycznych::Warunek(u"KH"_s, true) : firma;
        if (sklepowe)
            przed = u"COALESCE ((select top 1 "_s + kolumna + u" from Kontrahent KH, SklepKontr SKH"_s +
                    Wiersz +
                    u"  where KH.KontrId = SKH.KontrId and SKH.SklepId = SD.SklepId and SKH.SklepKontrId = "
                    "SD.SklepPlatnikId"_s +
                    okreslony + u"),"_s + Wiersz + u" (select top 1 "_s + kolumna +
                    u" from Kontrahent KH, SklepKontr SKH"_s + Wiersz +
                    u"  where KH.KontrId = SKH.KontrId and SKH.SklepId = SD.SklepId and SKH.SklepKontrId = "
                    "SD.SklepPlatnikId and (KH.Osoba is null or KH.Osoba = 0)))"_s;
        else
            przed =
                u"COALESCE ((select top 1 "_s + kolumna +
                u" from Kontrahent KH, DokDodKth DDH where KH.KontrId = DDH.KontrId and DDH.DokId = D.DokId "
                "and DDH.Znaczenie = 1"_s +
                okreslony + u"),"_s + Wiersz + u"(select top 1 "_s + kolumna +
                u" from Kontrahent KH, DokKontr DKH where KH.KontrId = DKH.KontrId and DKH.DokId = D.DokId"_s +
                okreslony + u"))"_s;
        // No bracket is left open, so a ")" remaining from an earlier call would break the
        // condition.
        po.clear();
        return;
    }
    // The prefix is not trimmed, so a leading blank makes the name unknown here, unlike in the
    // fields above.
    if (!pole.startsWith(u"Tekst"_s, Qt::CaseInsensitive))
        return;
    bool liczba = false;
    // Skips the five letters of "Tekst": "Tekst12" and "Tekst 12" both give 12.
    int n = pole.mid(5).trimmed().toInt(&liczba);
    if (!liczba)
        n = -1;
    bool ukryty = false;
    // A number that could not be read arrives here as -1. Only the heading decides whether the
    // text can be filtered; the flag set in ukryty is not looked at.
    if (!Jest(NazwaTekstu(n, ukryty)))
        return;
    if (sklepowe)
        przed = u"exists (select T.Tekst from SklepTekstDok T"_s + Wiersz +
                u" where T.SklepDokId = SD.SklepDokId and T.SklepId = SD.SklepId"_s + Wiersz +
                u" and   T.Znaczenie = "_s + QString::number(n) + Wiersz + u" and   T.Tekst"_s;
    else
        przed = u"exists (select T.Tekst from TekstDok T"_s + Wiersz + u" where T.DokId = D.DokId"_s +
                Wiersz + u" and   T.Znaczenie = "_s + QString::number(n) + Wiersz + u" and   T.Tekst"_s;
    // Closes the exists opened in either branch; the compared text has to be written before it.
    po = u")"_s;
}

// Each name added here has a branch in WyrazeniePolaFiltru; a new one needs a branch there too, or
// the filter would get no expression. The headings decide which amounts are offered, and
// rodzajFiltru is returned as 0 in all cases.
void TDmQORListaDokumentowBase::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                                  TQORPolaFiltrowane& liczbowe)
{
    using namespace DmQORListaDokumentowBase_Filtry_detail;
    rodzajFiltru = 0;
    QString przych, rozch, netto, brutto, nettoDet, bruttoDet, vat, nettoMag, bruttoMag;
    bool odlicz = false;
    // The first argument selects the set of columns; this first call provides the headings tested
    // below.
    WidoczneKolumnyKwot(false, przych, rozch, netto, brutto, nettoDet, bruttoDet, vat, odlicz);
    WidoczneKolumnyMag(false, nettoMag, bruttoMag);
    bool bruttoWybrane = false;
    // The second call writes into fresh variables so that the headings of the first survive. Only
    // b2 is read from it, and odlicz is simply overwritten.
    if (Jest(brutto)) {
        QString p2, r2, n2, b2, nd2, bd2, v2;
        WidoczneKolumnyKwot(true, p2, r2, n2, b2, nd2, bd2, v2, odlicz);
        bruttoWybrane = Jest(b2);
    }
    // The third argument is opposite for Netto and Brutto, so at most one of them gets true. A
    // gross heading in both calls marks Brutto; one in the first call alone marks Netto, if that
    // is offered.
    if (Jest(netto))
        liczbowe.Dodaj(u"Netto"_s, {}, !bruttoWybrane);
    if (Jest(brutto))
        liczbowe.Dodaj(u"Brutto"_s, {}, bruttoWybrane);
    if (Jest(vat))
        liczbowe.Dodaj(u"Vat"_s, Tlumacz("DosAPolaLicDodajDosfalse_00001", "Podatek VAT"));
    if (Jest(nettoDet))
        liczbowe.Dodaj(u"NettoDet"_s, {});
    if (Jest(bruttoDet))
        liczbowe.Dodaj(u"BruttoDet"_s, {});
    if (Jest(nettoMag))
        liczbowe.Dodaj(u"NettoMag"_s, {});
    if (Jest(bruttoMag))
        liczbowe.Dodaj(u"BruttoMag"_s, {});

    tekstowe.Dodaj(u"NrDok"_s, Tlumacz("TDmQORLiCzyMozeBANazwaWO", "Nr dokumentu"), true);
    // Depends on the list, unlike NrDok, Autor, NazwaKasy and NazwaMagazynu, which are offered in
    // all lists.
    if (CzyNrFaktury())
        tekstowe.Dodaj(u"NrFaktury"_s, Tlumacz("TDmQORLiCzyMozeBANazwaWO_00005", "Nr faktury"));
    tekstowe.Dodaj(u"Autor"_s, Tlumacz("DosAPolaTekDodajDosfalse_00001", "Autor"));
    tekstowe.Dodaj(u"NazwaKasy"_s, Tlumacz("TDmQORLiCzyMozeBANazwaWO_00001", "Kasa"));
    int rodzaj = 0;
    // Only the answer matters; the kind returned in rodzaj is not used. Without a contractor kind
    // none of the five contractor fields is offered.
    if (PodajRodzajKontrahenta(rodzaj)) {
        tekstowe.Dodaj(u"NazwaKontrahenta"_s, Tlumacz("TDmQORLiCzyMozeBANazwaWO_00002", "Kontrahent"));
        tekstowe.Dodaj(u"SkrotKontrahenta"_s, Tlumacz("TDmQORLiCzyMozeBANazwaWO_00003", "Skrót kontrahenta"));
        tekstowe.Dodaj(u"NIPKontrahenta"_s, u"NIP kontrahenta"_s);
        tekstowe.Dodaj(u"BankKontrahenta"_s, u"Bank kontrahenta"_s);
        tekstowe.Dodaj(u"KontoKontrahenta"_s, u"Konto kontrahenta"_s);
    }
    if (CzyKolumnyPlatnika(false)) {
        tekstowe.Dodaj(u"NazwaPlatnika"_s, u"Płatnik"_s);
        tekstowe.Dodaj(u"NIPPlatnika"_s, u"NIP płatnika"_s);
    }
    tekstowe.Dodaj(u"NazwaMagazynu"_s, Tlumacz("TDmQORLiCzyMozeBANazwaWO_00004", "Magazyn"));
    bool ukryty = false;
    // The same range of meanings as in KolumnyTekstow. Meaning 12 is offered as "Tekst12", which
    // WyrazeniePolaFiltru takes apart again into 12, so prefix and number must stay in this form.
    for (int n = 1; n <= 254; ++n) {
        const QString naglowek = NazwaTekstu(n, ukryty).trimmed();
        if (!naglowek.isEmpty())
            tekstowe.Dodaj(u"Tekst"_s + QString::number(n), naglowek);
    }
}

// Has no "as", because a plain column already gives the result its name DoZaplaty; the computed
// amounts below have to name theirs.
QString TDmQORListaDokumentowBase::WyrazenieDoZaplaty()
{
    return CzySklepowe() ? u"SD.DoZaplaty"_s : u"D.DoZaplaty"_s;
}

namespace DmQORListaDokumentowBase_Filtry_detail
{

// The amount paid and the VAT paid differ only in their columns.
struct TZaplata {
    const char* Kolumna;     // Zaplacono / ZaplaconoPodatek
    const char* Rozliczenie; // Rozliczenie / RozliczeniePodatku
    const char* KwotaSklepu; // Kwota12 / Kwota11
};

// Adds what other databases know about a shop row's document. The first sum takes settlements of a
// type-65 document by active documents, the second the amounts of other shops' active type-15
// rows. Each is wrapped in coalesce, since a single NULL would blank the whole total: 100 stored
// and 30 settled give 130, and with no settlement 100.
QString SumyCentrali(const TZaplata& z)
{
    const QString kolumna = QLatin1String(z.Kolumna);
    return Wiersz + u" + coalesce((select sum(CPR."_s + QLatin1String(z.Rozliczenie) +
           u") from Dok DCPR, Rozlicza CPR, Dok CPRD"_s + Wiersz +
           u"                 where DCPR.DokId = SD.DokId and CPR.DokId = CPRD.DokId and CPRD.Aktywny <> 0 "
           u"and "
           "DCPR.TypDok = 65 and DCPR.DokId = CPR.RozliczanyDokId), 0.0)"_s +
           Wiersz + u" + coalesce((select sum(SDRS."_s + kolumna + u") from SklepDok SDRS, Dok DRS"_s +
           Wiersz +
           u"                 where SDRS.DokId = SD.DokId and SDRS.SklepId <> SD.SklepId and SDRS.Aktywny <> "
           u"0 and "
           "SDRS.TypDok = 15 and SDRS.DokId = DRS.DokId and DRS.TypDok = 15 and DRS.Opcja4 <> 0), 0.0)"_s;
}

// Takes the share of one settling document out of the paid amount. A negative id means there is
// none, and then PR is not mentioned, so the query needs that join only for ids from 0 up. The
// coalesce lets a row without a settlement count as 0.0. The last parameter only decides about the
// line break.
QString Udzial(const TZaplata& z, int rozliczajacy, bool wiersz)
{
    if (rozliczajacy < 0)
        return {};
    return (wiersz ? Wiersz : QString()) + u" - coalesce(PR."_s + QLatin1String(z.Rozliczenie) + u", 0.0)"_s;
}

} // namespace DmQORListaDokumentowBase_Filtry_detail

namespace
{

// The own document's item of the database's role: a shop's own payments, or the shops' payments at head
// office.
QString WkladRoli(TDmQORWDWykazy& wykazy, const DmQORListaDokumentowBase_Filtry_detail::TZaplata& z)
{
    using DmQORListaDokumentowBase_Filtry_detail::Wiersz;
    int numer = 0;
    // The shop role is asked first, so a database with a shop number takes the amount from its own
    // row even if it also answers as head office. The number itself is not used.
    if (wykazy.PodajNumerSklepu(numer, false))
        return Wiersz + u" + coalesce(D."_s + QLatin1String(z.KwotaSklepu) + u", 0.0)"_s;
    // Sums the type-15 rows of all shops, whereas SumyCentrali leaves out the listed row's own
    // shop, whose amount it already starts from.
    if (wykazy.CzyCentrala())
        return Wiersz + u" + coalesce((select sum(SDRS."_s + QLatin1String(z.Kolumna) +
               u") from SklepDok SDRS, Dok DRS"_s + Wiersz +
               u"                 where SDRS.DokId = D.DokId and SDRS.Aktywny <> 0 and SDRS.TypDok = 15"_s +
               Wiersz +
               u"                 and   SDRS.DokId = DRS.DokId and DRS.TypDok = 15 and DRS.Opcja4 <> 0), 0.0)"_s;
    // A database in neither role adds nothing, and the stored column alone is the amount paid.
    return {};
}

// The three columns of a set belong together: mixing the two sets would add VAT to full amounts.
const DmQORListaDokumentowBase_Filtry_detail::TZaplata Zaplacono{"Zaplacono", "Rozliczenie", "Kwota12"};
const DmQORListaDokumentowBase_Filtry_detail::TZaplata ZaplaconoPodatek{"ZaplaconoPodatek",
                                                                        "RozliczeniePodatku", "Kwota11"};

} // namespace

// With 100 stored, 20 from the role's item and 30 settled by the document in question, the result
// is 100 + 20 - 30 = 90. Only own lists read Wykazy, which must be set by then.
QString TDmQORListaDokumentowBase::WyrazenieZaplacono(int rozliczajacy)
{
    using namespace DmQORListaDokumentowBase_Filtry_detail;
    if (CzySklepowe())
        return u"SD.Zaplacono"_s + SumyCentrali(Zaplacono) + Udzial(Zaplacono, rozliczajacy, true) +
               u" as Zaplacono"_s;
    return u"D.Zaplacono"_s + WkladRoli(*Wykazy, Zaplacono) + Udzial(Zaplacono, rozliczajacy, true) +
           u" as Zaplacono"_s;
}

// The same sum as in WyrazenieZaplacono over the VAT columns; a change to the terms of one
// normally belongs in the other.
QString TDmQORListaDokumentowBase::WyrazenieZaplaconoPodatek(int rozliczajacy)
{
    using namespace DmQORListaDokumentowBase_Filtry_detail;
    if (CzySklepowe())
        return u"SD.ZaplaconoPodatek"_s + SumyCentrali(ZaplaconoPodatek) +
               Udzial(ZaplaconoPodatek, rozliczajacy, true) + u" as ZaplaconoPodatek"_s;
    return u"D.ZaplaconoPodatek"_s + WkladRoli(*Wykazy, ZaplaconoPodatek) +
           Udzial(ZaplaconoPodatek, rozliczajacy, true) + u" as ZaplaconoPodatek"_s;
}

// The brackets keep the added terms on the paid side: 200 due with 100 + 20 - 30 paid leaves 110,
// while without them it would be 200 - 100 + 20 - 30 = 90. The share of the settling document thus
// counts as still open.
QString TDmQORListaDokumentowBase::WyrazeniePozostalo(int rozliczajacy)
{
    using namespace DmQORListaDokumentowBase_Filtry_detail;
    if (CzySklepowe())
        return u"SD.DoZaplaty - (SD.Zaplacono"_s + SumyCentrali(Zaplacono) +
               Udzial(Zaplacono, rozliczajacy, true) + u") as Pozostalo"_s;
    return u"D.DoZaplaty - (D.Zaplacono"_s + WkladRoli(*Wykazy, Zaplacono) +
           Udzial(Zaplacono, rozliczajacy, false) + u") as Pozostalo"_s;
}

// The tax due depends on the document type and, for types 34 and 33, on a following document. The
// first true "when" decides, so type 33 with Opcja4 = 0 goes on to the plain tax at the end.
QString TDmQORListaDokumentowBase::WyrazenieDoZaplatyPodatek()
{
    using namespace DmQORListaDokumentowBase_Filtry_detail;
    QString t = u"(case "_s + Wiersz;
    if (CzySklepowe()) {
        // For type 34 the tax of a type-41 follower is deducted, or that of a type-35 follower if
        // there is none: 23 with a follower of 5 gives 18. With neither, the value is NULL. The
        // types in the "in" list turn the sign, so 23 becomes -23. Followers are matched by shop
        // and document id together.
        t +=
            u" when SD.TypDok = 34 "_s + Wiersz +
            u"      then SD.Podatek - coalesce( (select top 1 SDZal.Podatek from SklepDok SDZal, "
            u"SklepZaleznosc SZal "
            "where SZal.PoprzedniSklepDokId = SD.SklepDokId and SZal.PoprzedniSklepId = SD.SklepId and "
            "SZal.SklepDokId = SDZal.SklepDokId and SZal.SklepId = SDZal.SklepId and SDZal.TypDok = 41) , "_s +
            Wiersz +
            u"                       (select top 1 SDNast.Podatek from SklepDok SDNast, SklepZaleznosc SZ "
            u"where "
            "SZ.PoprzedniSklepDokId = SD.SklepDokId and SZ.PoprzedniSklepId = SD.SklepId and SZ.SklepDokId = "
            "SDNast.SklepDokId and SZ.SklepId = SDNast.SklepId and SDNast.TypDok = 35 ) ) "_s +
            Wiersz + u" when SD.TypDok = 33 and SD.Opcja4 <> 0"_s + Wiersz +
            u"      then (select top 1 SDZal.Podatek from SklepDok SDZal, SklepZaleznosc SZal where "
            "SZal.PoprzedniSklepId = SD.SklepId and SZal.PoprzedniSklepDokId = SD.SklepDokId and "
            "SZal.SklepId = "
            "SDZal.SklepId and SZal.SklepDokId = SDZal.SklepDokId and SDZal.TypDok = 41) "_s +
            Wiersz + u" when SD.TypDok in (26, 2, 91, 82, 31)       then -SD.Podatek "_s + Wiersz +
            u" else SD.Podatek "_s + Wiersz;
    } else {
        // The same cases over the own tables, where DokId alone links a document to its follower.
        // The two branches must change together, or the same document would show different tax in
        // own and shop lists.
        t +=
            u" when D.TypDok = 34 "_s + Wiersz +
            u"      then D.Podatek - coalesce( (select top 1 DZal.Podatek from Dok DZal, Zaleznosc Zal where "
            "Zal.PoprzedniDokId = D.DokId and Zal.DokId = DZal.DokId and DZal.TypDok = 41) , "_s +
            Wiersz +
            u"                       (select top 1 DNast.Podatek from Dok DNast, Zaleznosc Z where "
            "Z.PoprzedniDokId = D.DokId and Z.DokId = DNast.DokId and DNast.TypDok = 35 ) ) "_s +
            Wiersz + u" when D.TypDok = 33 and D.Opcja4 <> 0"_s + Wiersz +
            u"      then (select top 1 DZal.Podatek from Dok DZal, Zaleznosc Zal where Zal.PoprzedniDokId = "
            "D.DokId and Zal.DokId = DZal.DokId and DZal.TypDok = 41) "_s +
            Wiersz + u" when D.TypDok in (26, 2, 91, 82, 31)       then -D.Podatek "_s + Wiersz +
            u" else D.Podatek "_s + Wiersz;
    }
    // The line break before "end" closes the last case line; the alias is the column name the list
    // reads.
    return t + u" end) as DoZaplatyPodatek "_s + Wiersz;
}
