/*
 * Builds and runs the sum statements behind the totals of a page of documents, first for own
 * documents (alias D), then for replicas (alias SD). WczytajPodsumowania asks the summary object
 * which parts are wanted, lets the small helpers append one sum column per part to a select list,
 * runs the statement and hands the returned row back to that object. The total of one column can
 * be spread over several statements: the first sums the documents' own fields, and later ones
 * bring corrections under the same column alias. The helpers take their signs from FFiltryStale,
 * and the table aliases they write must occur in the from text passed beside them.
 */
#include "lists/QORWykLadWTle_Dokumenty.h"

#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/QORWykLadWTle_Podsumowania_Dokumenty.h"
#include "lists/RegulyKolumnDokumentow.h"
#include "platform/korvel/KMQuery.h"

#include <functional>

namespace
{
QString LiczbaSumy(int n)
{
    return QString::number(n);
}

// Any from text whose sums use this prefix has to name its document table SD or D. That table need
// not hold the page's own documents: the component-document statement gives the alias D to the
// linked document.
QString PrefiksSumy(bool dlaSklepow)
{
    return dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
}

// An empty list means that no column precedes, so the comma is written before a column and not
// after it. The bracket is left open: the caller appends the expression and closes it together
// with the column alias.
void OtworzSume(QString& t)
{
    if (!t.isEmpty())
        t += QStringLiteral(",\r\n");
    t += QStringLiteral(" sum(");
}
} // namespace

// True for variant 0 filtered to type 31, and for variant 17 when Naleznosci is off. It turns the
// sign of the sums for the amount to pay, its VAT and the paid amount, so these have to change
// together.
bool TQORWykLadWTle_Dokumenty::CzyZobowiazania() const
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    return (s.Wariant == 0 && s.PodajTypDok() == 31) || (s.Wariant == 17 && !s.Naleznosci);
}

// The filter must hold exactly one Opcje1 value and that value must be 1. With two values selected
// the list is mixed and the signs stay as stored.
bool TQORWykLadWTle_Dokumenty::CzyPlatnosciOpcji1() const
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const int t = s.PodajTypDok();
    return s.Wariant == 0 && (t == 51 || t == 121) && s.Opcje1.PodajLiczbe() == 1 && s.Opcje1.Podaj(0) == 1;
}

// Zero counts as non-positive here, so variant 11 with Kwota 0 also turns the sign of the sums
// that ask this.
bool TQORWykLadWTle_Dokumenty::CzyKwotaNiedodatnia() const
{
    return FFiltryStale.Wariant == 11 && FFiltryStale.Kwota <= 0;
}

// Appends one signed amount column. With nastepny the amount is read from the linked document,
// alias FO or SFO, but the column keeps the alias of the document's own sum. For Netto of an own
// document outside variants 2 and 4 this gives sum(D.Netto) as SumNetto, and with nastepny
// sum(-FO.Netto) as SumNetto.
void TQORWykLadWTle_Dokumenty::DodajSumeKwoty(QString& t, bool dlaSklepow, const QString& kolumna,
                                              bool nastepny) const
{
    const QString q =
        nastepny ? (dlaSklepow ? QStringLiteral("SFO.") : QStringLiteral("FO.")) : PrefiksSumy(dlaSklepow);
    const QString e = q + kolumna;
    OtworzSume(t);
    switch (FFiltryStale.Wariant) {
    case 2:
        // In variants 2 and 4 the sign is chosen per row from TypDok, so one sum can mix added and
        // subtracted documents. In variant 2, a type 4 row of 30 beside another row of 100 gives
        // 70.
        t += QStringLiteral("case when ") + q + QStringLiteral("TypDok = 4 then -") + e +
             QStringLiteral(" else ") + e + QStringLiteral(" end");
        break;
    case 4:
        t += QStringLiteral("case when ") + q + QStringLiteral("TypDok in (7, 1) then -") + e +
             QStringLiteral(" else ") + e + QStringLiteral(" end");
        break;
    default:
        t += nastepny ? QStringLiteral("-") + e : e;
        break;
    }
    t += QStringLiteral(") as Sum") + kolumna;
}

// Kwota1 to Kwota4 follow a rule of their own in variants 2 and 4: they count for type 1 rows and
// are 0.0 for other types. From Kwota5 on the signs are those of DodajSumeKwoty. For n = 3 in
// variant 4 an own document gives case when D.TypDok = 1 then -D.Kwota3 else 0.0 end.
void TQORWykLadWTle_Dokumenty::DodajSumePolaKwota(QString& t, bool dlaSklepow, int n) const
{
    const QString p = PrefiksSumy(dlaSklepow);
    const QString e = p + QStringLiteral("Kwota") + LiczbaSumy(n);
    OtworzSume(t);
    const int w = FFiltryStale.Wariant;
    // This test must come before the plain tests for variants 2 and 4, which would otherwise take
    // the first four fields as well.
    if ((w == 2 || w == 4) && n <= 4)
        t += QStringLiteral("case when ") + p + QStringLiteral("TypDok = 1 then ") +
             (w == 4 ? QStringLiteral("-") : QString()) + e + QStringLiteral(" else 0.0 end");
    else if (w == 2)
        t += QStringLiteral("case when ") + p + QStringLiteral("TypDok = 4 then -") + e +
             QStringLiteral(" else ") + e + QStringLiteral(" end");
    else if (w == 4)
        t += QStringLiteral("case when ") + p + QStringLiteral("TypDok in (7, 1) then -") + e +
             QStringLiteral(" else ") + e + QStringLiteral(" end");
    else
        t += e;
    t += QStringLiteral(") as SumKwota") + LiczbaSumy(n);
}

void TQORWykLadWTle_Dokumenty::DodajSumeDoZaplaty(QString& t, bool dlaSklepow) const
{
    OtworzSume(t);
    t += (CzyZobowiazania() ? QStringLiteral("-") : QString()) + PrefiksSumy(dlaSklepow) +
         QStringLiteral("DoZaplaty) as SumDoZaplaty");
}

// Writes one of three expressions under the same alias: the document's own VAT, the VAT of linked
// advances (alias DZal or SDZal), or the VAT of a linked document (alias DNast or SDNast). If both
// flags are set, zaliczki wins.
void TQORWykLadWTle_Dokumenty::DodajSumeDoZaplatyVat(QString& t, bool dlaSklepow, bool korygujaca,
                                                     bool zaliczki) const
{
    const QString p = PrefiksSumy(dlaSklepow);
    const QString z = dlaSklepow ? QStringLiteral("SDZal.") : QStringLiteral("DZal.");
    const QString nast = dlaSklepow ? QStringLiteral("SDNast.") : QStringLiteral("DNast.");
    // This sign stands before the whole case, so it combines with the signs inside it. With
    // variant 0 and type 31, a Podatek of 23 becomes -23 in the case and 23 after the outer minus.
    const QString znak = CzyZobowiazania() ? QStringLiteral("-") : QString();
    OtworzSume(t);
    // The branches fit together by type. A type 33 document with Opcja4 set counts 0.0 by itself
    // and gets its VAT from the advances here, while a type 34 document counts its own Podatek and
    // has the advances taken off. The korygujaca branch carries the opposite of the usual sign,
    // because it subtracts.
    if (zaliczki)
        t += znak + QStringLiteral("(case\r\n when ") + p + QStringLiteral("TypDok = 34 then -") + z +
             QStringLiteral("Podatek\r\n when ") + p + QStringLiteral("TypDok = 33 and ") + p +
             QStringLiteral("Opcja4 <> 0 then ") + z + QStringLiteral("Podatek\r\n else 0.0 end)");
    else if (korygujaca)
        t += (CzyZobowiazania() ? QString() : QStringLiteral("-")) + nast + QStringLiteral("Podatek");
    else
        t += znak + QStringLiteral("(case\r\n when ") + p + QStringLiteral("TypDok = 33 and ") + p +
             QStringLiteral("Opcja4 <> 0 then 0.0\r\n when ") + p +
             QStringLiteral("TypDok in (26, 2, 91, 82, 31) then -") + p +
             QStringLiteral("Podatek\r\n else ") + p + QStringLiteral("Podatek end)");
    t += QStringLiteral(") as SumDoZaplatyVat");
}

// Builds the paid amount, or its VAT part with vat, from one of three sources. Centrala reads CPR
// and zaliczkiObce reads SDRS, whichever kind of document is summed; otherwise the document's own
// field is used with its adjustments. Centrala is tested first.
void TQORWykLadWTle_Dokumenty::DodajSumeZaplacono(QString& t, bool dlaSklepow, bool zaliczkiObce,
                                                  bool centrala, bool vat) const
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    QString x;
    if (centrala)
        x = vat ? QStringLiteral("coalesce(CPR.RozliczeniePodatku, 0.0)") : QStringLiteral("CPR.Rozliczenie");
    else if (zaliczkiObce)
        x = vat ? QStringLiteral("coalesce(SDRS.ZaplaconoPodatek, 0.0)") : QStringLiteral("SDRS.Zaplacono");
    else {
        x = vat ? QStringLiteral("coalesce(") + PrefiksSumy(dlaSklepow) +
                      QStringLiteral("ZaplaconoPodatek, 0.0)")
                : PrefiksSumy(dlaSklepow) + QStringLiteral("Zaplacono");
        // In a shop database an own document's paid amount also takes in Kwota12, and its VAT part
        // Kwota11. The coalesce matters, because a null in either would make the row's whole
        // expression null and drop it from the sum.
        if (!dlaSklepow && s.CzyBazaSklepu)
            x += vat ? QStringLiteral(" + coalesce(D.Kwota11, 0.0)")
                     : QStringLiteral(" + coalesce(D.Kwota12, 0.0)");
        // The settling document's own share is taken out again. PR exists in the from text under
        // the same condition, IdDokRozliczajacego >= 0, so the two tests must stay alike. The
        // outer join leaves PR null for a document it does not settle, hence the coalesce to 0.0.
        if (s.IdDokRozliczajacego >= 0)
            x += vat ? QStringLiteral(" - coalesce(PR.RozliczeniePodatku, 0.0)")
                     : QStringLiteral(" - coalesce(PR.Rozliczenie, 0.0)");
    }
    OtworzSume(t);
    // The brackets are needed because x can be a chain of terms. With 100 paid, 20 in Kwota12 and
    // 30 settled, x is 90 and its negation -90; without brackets the result would be -100 + 20 -
    // 30 = -110.
    t += CzyZobowiazania() || CzyPlatnosciOpcji1() ? QStringLiteral("-(") + x + QLatin1Char(')') : x;
    t += vat ? QStringLiteral(") as SumZaplaconoVat") : QStringLiteral(") as SumZaplacono");
}

// Sums the stored field alone, without the additions and deductions of DodajSumeZaplacono, and
// therefore uses a separate column alias. Its sign also follows other conditions: CzyZobowiazania
// plays no part here.
void TQORWykLadWTle_Dokumenty::DodajSumePolaZaplacono(QString& t, bool dlaSklepow) const
{
    OtworzSume(t);
    t += (CzyPlatnosciOpcji1() || CzyKwotaNiedodatnia() ? QStringLiteral("-") : QString()) +
         PrefiksSumy(dlaSklepow) + QStringLiteral("Zaplacono) as SumPoleZaplacono");
}

// Needs the settlement table itself as R or SR, so it cannot share the statement that reads the
// document headers.
void TQORWykLadWTle_Dokumenty::DodajSumeRozliczen(QString& t, bool dlaSklepow) const
{
    OtworzSume(t);
    t += (CzyPlatnosciOpcji1() || CzyKwotaNiedodatnia() ? QStringLiteral("-") : QString()) +
         (dlaSklepow ? QStringLiteral("SR.") : QStringLiteral("R.")) +
         QStringLiteral("Rozliczenie) as SumSumaRozliczen");
}

// Both sources end in the alias SumWaluty. The caller has to see that a document is counted
// through just one of them.
void TQORWykLadWTle_Dokumenty::DodajSumeWalut(QString& t, bool dlaSklepow, bool pole) const
{
    OtworzSume(t);
    t += (pole ? PrefiksSumy(dlaSklepow) + QStringLiteral("Kwota7")
               : (dlaSklepow ? QStringLiteral("SDW.") : QStringLiteral("DW.")) + QStringLiteral("DokKwota")) +
         QStringLiteral(") as SumWaluty");
}

// The net and the gross discount share one column alias, so a select list may hold one of them.
void TQORWykLadWTle_Dokumenty::DodajSumeRabatu(QString& t, bool dlaSklepow, bool brutto) const
{
    OtworzSume(t);
    t += PodajWyrazenieRabatuIMarzy(brutto ? 304 : 303, dlaSklepow, 0) + QStringLiteral(") as SumRabatKwot");
}

// Sales and purchase values are summed separately under two aliases, since a margin over many
// documents cannot be had by adding up the margins of single ones. The last argument of the shared
// expression builder selects the side: 2 for sales, 1 for purchase.
void TQORWykLadWTle_Dokumenty::DodajSumeDlaMarzy(QString& t, bool dlaSklepow, bool brutto,
                                                 bool sprzedaz) const
{
    OtworzSume(t);
    t += PodajWyrazenieRabatuIMarzy(brutto ? 312 : 311, dlaSklepow, sprzedaz ? 2 : 1) +
         (sprzedaz ? QStringLiteral(") as SumDlaMarzySprzedaz") : QStringLiteral(") as SumDlaMarzyZakup"));
}

// Runs up to nine kinds of statement for each document group on the page, one after another on the
// same query object. A statement whose sums were not asked for is skipped, so the cost depends on
// the parts in czesci.
void TQORWykLadWTle_Dokumenty::WczytajPodsumowania(TKMQuery& zapytanie,
                                                   TQORWykLadWTle_Podsumowania_Abstrakcyjne& p,
                                                   TQORWykLadWTle_Ustawienia& /*ustawienia*/)
{
    // The cast is unchecked: p must really be a TQORWykLadWTle_Podsumowania_Dokumenty, otherwise
    // the behaviour is undefined.
    auto& pd = static_cast<TQORWykLadWTle_Podsumowania_Dokumenty&>(p);
    const CzesciSzczegolow& czesci = pd.PodajCzesci();
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    int typKopii = -1;
    // When this is true, typKopii goes into the SQL as the type of the linked document whose
    // amounts are subtracted. When it is false, typKopii is not used, and own documents may get
    // their type 64 component documents added instead.
    const bool korekty = PodajTypDokumentuPierwotnego(s, &typKopii);
    const QString platnosc = LiczbaSumy(s.IdDokRozliczajacego);
    // One statement: its sums (none needed, nothing runs), its tables, its batch keys and its own lines. The
    // own documents' ids are bound, so the statements of full pages are prepared once.
    using TSumy = std::function<void(QString&)>;
    // The text pieces are joined without separators of their own. The from text must end so that
    // where can follow directly, and dodatkowe must be empty or start with and, because the key
    // condition precedes it. The argument id matters for replicas only.
    const auto wykonaj = [&](bool dlaSklepow, const char* nazwa, const TSumy& sumy, const QString& from,
                             const QString& klucz, const QString& id, const QString& dodatkowe) {
        QString lista;
        sumy(lista);
        if (lista.isEmpty())
            return;
        QString sql =
            (dlaSklepow ? QStringLiteral("/* NOWA LISTA DOKUMENTOW - PODSUMOWANIE REPLIK - ")
                        : QStringLiteral("/* NOWA LISTA DOKUMENTOW - PODSUMOWANIE DOKUMENTOW WLASNYCH - ")) +
            QString::fromLatin1(nazwa) + QStringLiteral(" */\r\nselect\r\n") + lista +
            QStringLiteral("\r\n") + from + QStringLiteral("where ") +
            (dlaSklepow ? pd.PodajWarunekZeSklepem(klucz, id) : pd.PodajWarunekParametrowBezSklepu(klucz)) +
            QStringLiteral("\r\n") + dodatkowe;
        // The query is closed before its text is compared or replaced, as it is shared by the
        // statements of this method.
        zapytanie.Close();
        // A page like the one before runs the same text, whose parameters are known.
        if (zapytanie.GetSQL() != sql)
            zapytanie.SetSQL(sql);
        // Binding is repeated for each run, also when the text was kept, because the ids differ
        // from page to page. It has to happen after SetSQL and before Open.
        if (!dlaSklepow)
            pd.PowiazIdentyfikatoryBezSklepu(zapytanie);
        zapytanie.Open();
        pd.PowiazPola(zapytanie);
        // A plain aggregate select returns one row even if nothing matched, with null sums, so
        // DodajWiersz has to cope with null fields.
        if (!zapytanie.GetEof())
            pd.DodajWiersz();
        zapytanie.Close();
    };
    const auto jest = [&](int c) { return czesci.Zawiera(c); };
    for (bool r : {false, true}) {
        // A page may hold own documents, replicas or both. A group without documents is passed
        // over, since its key condition would have nothing to list.
        if (r ? !pd.CzySaZeSklepem() : !pd.CzySaBezSklepu())
            continue;
        // An own document is identified by DokId alone, a replica by the pair SklepId and
        // SklepDokId. That is why replicas need a second key column and own documents pass an
        // empty one.
        const QString sk = r ? QStringLiteral("SD.SklepId") : QStringLiteral("D.DokId");
        const QString id = r ? QStringLiteral("SD.SklepDokId") : QString();
        // Shared by the header statement and both linked-document statements, so that they produce
        // the same columns. With tylko26i27 the pair for part 28 and the column Razem are left
        // out, as for component documents.
        const auto naglowki = [&](QString& t, bool nastepny, bool tylko26i27) {
            static const char* const Pary[][2] = {
                {"Netto", "Podatek"}, {"NettoDet", "PodatekDet"}, {"NettoMag", "PodatekMag"}};
            // Part numbers index the table directly: 26 gives Pary[0] and 28 gives Pary[2]. Asking
            // for one part adds both its net and its tax column.
            for (int c = 26; c <= 28; ++c)
                if (jest(c) && (!tylko26i27 || c <= 27))
                    for (const char* k : Pary[c - 26])
                        DodajSumeKwoty(t, r, QString::fromLatin1(k), nastepny);
            if (jest(29) && !tylko26i27)
                DodajSumeKwoty(t, r, QStringLiteral("Razem"), nastepny);
        };
        // 1: the documents' own amounts.
        wykonaj(
            r, "NAGLOWKI",
            [&](QString& t) {
                naglowki(t, false, false);
                // Parts 30 to 41 stand for Kwota1 to Kwota12, so part 36 asks for Kwota7.
                for (int n = 1; n <= 12; ++n)
                    if (jest(29 + n))
                        DodajSumePolaKwota(t, r, n);
                if (jest(45))
                    DodajSumeDoZaplaty(t, r);
                if (jest(47))
                    DodajSumeDoZaplatyVat(t, r, false, false);
                if (jest(46))
                    DodajSumeZaplacono(t, r, false, false, false);
                if (jest(48))
                    DodajSumeZaplacono(t, r, false, false, true);
                if (jest(49))
                    DodajSumePolaZaplacono(t, r);
                // If parts 52 and 53 are both wanted, 52 decides and the net expression is summed,
                // because the column alias can occur once. Parts 54 and 55 are settled the same
                // way below.
                if (jest(52) || jest(53))
                    DodajSumeRabatu(t, r, !jest(52));
                if (jest(54) || jest(55)) {
                    DodajSumeDlaMarzy(t, r, !jest(54), true);
                    DodajSumeDlaMarzy(t, r, !jest(54), false);
                }
            },
            r ? QStringLiteral("from SklepDok SD\r\n") +
                    (s.IdDokRozliczajacego >= 0
                         ? QStringLiteral(
                               " left outer join Dok DPR on (DPR.DokId = SD.DokId)\r\n"
                               " left outer join Rozlicza PR on (PR.RozliczanyDokId = DPR.DokId and "
                               "PR.DokId = ") +
                               platnosc + QStringLiteral(")")
                         : QString())
              : QStringLiteral("from Dok D\r\n") +
                    (s.IdDokRozliczajacego >= 0
                         ? QStringLiteral(" left outer join Rozlicza PR on (PR.RozliczanyDokId = D.DokId and "
                                          "PR.DokId = ") +
                               platnosc + QStringLiteral(")")
                         : QString()),
            sk, id, QString());
        // 2: what the documents settle.
        wykonaj(
            r, "ROZLICZENIA",
            [&](QString& t) {
                if (jest(50))
                    DodajSumeRozliczen(t, r);
            },
            r ? QStringLiteral("from SklepRozlicza SR\r\n") : QStringLiteral("from Rozlicza R\r\n"),
            r ? QStringLiteral("SR.SklepId") : QStringLiteral("R.DokId"), QStringLiteral("SR.SklepDokId"),
            r ? QStringLiteral("and   SR.Rozliczenie is not null\r\n")
              : QStringLiteral("and   R.Rozliczenie is not null\r\n"));
        // 3: a correction less the document it corrects; 4: an order with its component documents.
        if (korekty)
            wykonaj(
                r, "KOREKTA O FAKTURE ORYGINALNA", [&](QString& t) { naglowki(t, true, false); },
                r ? QStringLiteral("from SklepZaleznosc SZFO, SklepDok SFO\r\n")
                  : QStringLiteral("from Zaleznosc ZFO, Dok FO\r\n"),
                r ? QStringLiteral("SZFO.PoprzedniSklepId") : QStringLiteral("ZFO.PoprzedniDokId"),
                QStringLiteral("SZFO.PoprzedniSklepDokId"),
                r ? QStringLiteral(
                        "and   SZFO.SklepId = SFO.SklepId and SZFO.SklepDokId = SFO.SklepDokId and "
                        "SFO.TypDok = ") +
                        LiczbaSumy(typKopii) + QStringLiteral("\r\n")
                  : QStringLiteral("and   ZFO.DokId = FO.DokId and FO.TypDok = ") + LiczbaSumy(typKopii) +
                        QStringLiteral("\r\n"));
        else if (!r && CzyDoliczacDokumentyNastepne(s))
            wykonaj(
                r, "KOREKTA O POWIAZANE DOKUMENTY SKLADOWE", [&](QString& t) { naglowki(t, false, true); },
                QStringLiteral("from Dok D, Zaleznosc Z\r\n"), QStringLiteral("Z.PoprzedniDokId"), QString(),
                QStringLiteral("and   D.DokId = Z.DokId and D.TypDok = 64\r\n"));
        // Makes the sum builder for the payment corrections. The flags are captured by value
        // because they are parameters that end when this lambda returns, while r and jest outlive
        // the wykonaj call.
        const auto zaplacono = [&](bool obce, bool centrala) {
            return [&, obce, centrala](QString& t) {
                if (jest(46))
                    DodajSumeZaplacono(t, r, obce, centrala, false);
                if (jest(48))
                    DodajSumeZaplacono(t, r, obce, centrala, true);
            };
        };
        if (r) {
            // Adds to a replica's paid amount what active documents have settled against the type
            // 65 document sharing its DokId.
            wykonaj(r, "KOREKTA O ZAPLATY W CENTRALI", zaplacono(false, true),
                    QStringLiteral("from SklepDok SD, Dok DCPR, Rozlicza CPR, Dok CPRD\r\n"), sk, id,
                    QStringLiteral("and  DCPR.DokId = SD.DokId and DCPR.TypDok = 65\r\n"
                                   "and  CPR.RozliczanyDokId = DCPR.DokId and CPR.Rozliczenie is not null\r\n"
                                   "and  CPRD.DokId = CPR.DokId and CPRD.Aktywny <> 0\r\n"));
            // Looks for type 15 replicas of the same DokId in other shops. The condition
            // SDRS.SklepId <> SD.SklepId keeps out the replica itself, whose Zaplacono the header
            // statement has already summed.
            wykonaj(r, "KOREKTA O ZALICZKI OBCE", zaplacono(true, false),
                    QStringLiteral("from SklepDok SD, SklepDok SDRS, Dok DRS\r\n"), sk, id,
                    QStringLiteral(
                        "and  SDRS.DokId = SD.DokId and SDRS.SklepId <> SD.SklepId and SDRS.Aktywny <> 0 "
                        "and SDRS.TypDok = 15\r\n"
                        "and  DRS.DokId = SDRS.DokId and DRS.TypDok = 15 and DRS.Opcja4 <> 0\r\n"));
        } else if (s.CzyCentralaZSklepami) {
            // Own documents have no shop to exclude, so the replicas' DokId serves directly as the
            // batch key and the table Dok is needed just for the test on Opcja4.
            wykonaj(r, "KOREKTA O ZALICZKI OBCE", zaplacono(true, false),
                    QStringLiteral("from SklepDok SDRS, Dok DRS\r\n"), QStringLiteral("SDRS.DokId"),
                    QString(),
                    QStringLiteral("and   SDRS.Aktywny <> 0\r\n"
                                   "and   SDRS.TypDok = 15 and SDRS.DokId = DRS.DokId\r\n"
                                   "and   DRS.TypDok = 15 and DRS.Opcja4 <> 0\r\n"));
        }
        // 6 and 7: a document with currency rows counts by them, any other by its own field.
        const auto waluty = [&](bool pole) {
            return [&, pole](QString& t) {
                if (jest(42))
                    DodajSumeWalut(t, r, pole);
            };
        };
        // Together with the next statement this splits the documents in two groups. Both must use
        // the same test, DokKwota is not null; if they differed, a document could be counted twice
        // or not at all. With currency rows of 100 and 50 a document adds 150 here, and its Kwota7
        // is ignored.
        wykonaj(r, "WALUTY SELECT A", waluty(false),
                r ? QStringLiteral("from SklepDokWaluta SDW\r\n") : QStringLiteral("from DokWaluta DW\r\n"),
                r ? QStringLiteral("SDW.SklepId") : QStringLiteral("DW.DokId"),
                QStringLiteral("SDW.SklepDokId"), QStringLiteral("and   DokKwota is not null\r\n"));
        wykonaj(r, "WALUTY SELECT B", waluty(true),
                r ? QStringLiteral("from SklepDok SD\r\n") : QStringLiteral("from Dok D\r\n"), sk, id,
                r ? QStringLiteral(
                        "and   not exists (select * from SklepDokWaluta where SklepId = SD.SklepId and "
                        "SklepDokId = SD.SklepDokId and DokKwota is not null)\r\n")
                  : QStringLiteral(
                        "and   not exists (select * from DokWaluta where DokId = D.DokId and DokKwota is "
                        "not null)\r\n"));
        // 8 and 9: the VAT to pay less advances, and a correcting invoice's less the document it corrects.
        const auto vat = [&](bool korygujaca, bool zaliczki) {
            return [&, korygujaca, zaliczki](QString& t) {
                if (jest(47))
                    DodajSumeDoZaplatyVat(t, r, korygujaca, zaliczki);
            };
        };
        // Joins each document to its linked type 41 documents and sums their VAT. A type 34
        // document with Podatek 230 and advances of 46 and 23 adds 230 in the header statement and
        // -69 here, 161 together.
        wykonaj(r, "KOREKTA DoZaplatyVat O ZALICZKI", vat(false, true),
                r ? QStringLiteral("from SklepDok SD, SklepZaleznosc SZal, SklepDok SDZal\r\n")
                  : QStringLiteral("from Dok D, Zaleznosc Zal, Dok DZal\r\n"),
                sk, id,
                r ? QStringLiteral(
                        "and   SZal.PoprzedniSklepId = SD.SklepId and SZal.PoprzedniSklepDokId = "
                        "SD.SklepDokId\r\n"
                        "and   SDZal.SklepId = SZal.SklepId and SDZal.SklepDokId = SZal.SklepDokId and "
                        "SDZal.TypDok = 41\r\n")
                  : QStringLiteral("and   Zal.PoprzedniDokId = D.DokId\r\n"
                                   "and   DZal.DokId = Zal.DokId and DZal.TypDok = 41\r\n"));
        // Applies to type 34 documents with a linked type 35 document. With 100 and 80 of VAT the
        // two statements give 100 - 80 = 20. The not exists part leaves out documents that have
        // type 41 advances, which the statement above has already reduced.
        wykonaj(r, "KOREKTA DoZaplatyVat DLA FAKTURY KORYGUJACEJ", vat(true, false),
                r ? QStringLiteral("from SklepDok SD, SklepZaleznosc SZ, SklepDok SDNast\r\n")
                  : QStringLiteral("from Dok D, Zaleznosc Z, Dok DNast\r\n"),
                sk, id,
                r ? QStringLiteral(
                        "and   SD.TypDok = 34\r\n"
                        "and   SZ.PoprzedniSklepId = SD.SklepId and SZ.PoprzedniSklepDokId = "
                        "SD.SklepDokId\r\n"
                        "and   SDNast.SklepId = SZ.SklepId and SDNast.SklepDokId = SZ.SklepDokId and "
                        "SDNast.TypDok = 35\r\n"
                        "and   not exists (select * from SklepZaleznosc SZal, SklepDok SDZal where "
                        "SZal.PoprzedniSklepId = SD.SklepId and SZal.PoprzedniSklepDokId = SD.SklepDokId "
                        "and SZal.SklepId = SDZal.SklepId and SZal.SklepDokId = SDZal.SklepDokId and "
                        "SDZal.TypDok = 41)\r\n")
                  : QStringLiteral(
                        "and   D.TypDok = 34\r\n"
                        "and   Z.PoprzedniDokId = D.DokId\r\n"
                        "and   DNast.DokId = Z.DokId and DNast.TypDok = 35\r\n"
                        "and   not exists (select * from Zaleznosc Zal, Dok DZal where Zal.PoprzedniDokId "
                        "= D.DokId and Zal.DokId = DZal.DokId and DZal.TypDok = 41)\r\n"));
    }
}
