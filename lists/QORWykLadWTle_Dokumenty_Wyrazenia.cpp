/*
 * Builds the SQL text behind computed columns of a document list, with matching C++ tests for
 * payment form and payment date. A column number and a flag choosing head-office rows (alias D) or
 * shop rows (alias SD) go in, and an expression for a larger select comes out. Amount columns are
 * assembled from the smaller builders and then pass once through the sign rules. The fixed filters
 * in FFiltryStale steer sign, basis and extra terms, so the same column can yield different SQL in
 * another list variant. The expressions refer to aliases they do not declare, so the enclosing
 * query has to supply D or SD and, in some modes, FO, SFO or PR.
 */
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/RegulyKolumnDokumentow.h"
#include "lists/WyrazeniaDokumentow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <initializer_list>

#include <QStringList>

namespace
{
// The dot is part of the prefix, so callers append a bare column name: P(true) followed by Netto
// gives SD.Netto.
QString P(bool dlaSklepow)
{
    return dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
}

QString Liczba(int n)
{
    return QString::number(n);
}
} // namespace

// Columns 300, 303 and 304 hold the discount and 311 to 314 the margin. For 311 and 312 rodzaj
// picks which piece is returned: 2 the higher-side amount, 1 the base amount, any other value the
// ratio of their difference to the base. That lets a caller fetch both components separately, for
// instance to work out a ratio over totals. The other columns ignore rodzaj, and an unknown column
// gives an empty string.
QString TQORWykLadWTle_Dokumenty::PodajWyrazenieRabatuIMarzy(int kolumna, bool dlaSklepow, int rodzaj) const
{
    const QString p = P(dlaSklepow);
    // Returns and issues of these types settled as packaging carry no discount and take the purchase-side
    // margin, like purchase and warehouse documents.
    const QString k = p + QStringLiteral("TypDok in (6, 80, 7) and ") + p + QStringLiteral("Opcja1 = 1");
    // The two alternatives are joined by a bare "or", which is fine as a whole case condition.
    // Combining m with a further "and" would need another pair of parentheses. A row of type 7
    // meets m only when Opcja1 is 1, while a row of type 2 meets it regardless of Opcja1.
    const QString m = QStringLiteral("(") + p +
                      QStringLiteral("TypDok in (2, 3, 4, 26, 1, 50, 27, 81, 82, 91, 9, 10, 11, 12, 23, 25, "
                                     "78, 16)) or (") +
                      k + QStringLiteral(")");
    const auto wybor = [](const QString& warunek, const QString& tak, const QString& nie) {
        return QStringLiteral("(case when ") + warunek + QStringLiteral(" then ") + tak +
               QStringLiteral(" else ") + nie + QStringLiteral(" end)");
    };
    // SQLite keeps whole amounts as integers and would divide them as integers, so the ratio is made real
    // first.
    const auto iloraz = [](const QString& licznik, const QString& mianownik) {
        // A divisor containing a space is a sum and needs parentheses, or only its first term
        // would divide. The numerator gets none here, so callers must pass it already wrapped. The
        // comparison with 0.0 needs none because addition binds tighter than "=". A zero divisor
        // yields 0.0 instead of a division error.
        const QString dzielnik = mianownik.contains(QLatin1Char(' '))
                                     ? QStringLiteral("(") + mianownik + QStringLiteral(")")
                                     : mianownik;
        return QStringLiteral("(case when ") + mianownik + QStringLiteral(" = 0.0 then 0.0 else 1.0 * ") +
               licznik + QStringLiteral(" / ") + dzielnik + QStringLiteral(" end)");
    };
    const QString netto = p + QStringLiteral("Netto");
    const QString nettoDet = p + QStringLiteral("NettoDet");
    const QString nettoMag = p + QStringLiteral("NettoMag");
    // The gross forms are bare sums without parentheses, so each use below has to wrap them
    // wherever another operator touches them.
    const QString brutto = p + QStringLiteral("Netto + ") + p + QStringLiteral("Podatek");
    const QString bruttoDet = p + QStringLiteral("NettoDet + ") + p + QStringLiteral("PodatekDet");
    const QString bruttoMag = p + QStringLiteral("NettoMag + ") + p + QStringLiteral("PodatekMag");
    const auto nawias = [](const QString& w) { return QStringLiteral("(") + w + QStringLiteral(")"); };
    // Wrapping both sides makes the whole second sum be subtracted, not just its first term. The
    // difference itself comes back unwrapped, hence the extra nawias around it when it becomes a
    // numerator.
    const auto roznica = [&](const QString& a, const QString& b) {
        return nawias(a) + QStringLiteral(" - ") + nawias(b);
    };
    switch (kolumna) {
    case 300:
        return wybor(k, QStringLiteral("0.0"), p + QStringLiteral("RabatProc"));
    case 303:
        // The discount is the NettoDet amount less Netto: 120 and 100 give 20. Rows matching k get
        // 0.0 instead.
        return wybor(k, QStringLiteral("0.0"), nawias(nettoDet + QStringLiteral(" - ") + netto));
    case 304:
        return wybor(k, QStringLiteral("0.0"), nawias(roznica(bruttoDet, brutto)));
    case 311:
        if (rodzaj == 2)
            return wybor(m, nettoDet, netto);
        if (rodzaj == 1)
            return wybor(m, netto, nettoMag);
        // The ratio is a fraction of the lower amount and is not multiplied by 100. For a row
        // meeting m with NettoDet 125 and Netto 100 it is 25 / 100 = 0.25. For any other row with
        // Netto 100 and NettoMag 80 it is 20 / 80 = 0.25.
        return wybor(m, iloraz(nawias(nettoDet + QStringLiteral(" - ") + netto), netto),
                     iloraz(nawias(netto + QStringLiteral(" - ") + nettoMag), nettoMag));
    case 312:
        if (rodzaj == 2)
            return wybor(m, nawias(bruttoDet), nawias(brutto));
        if (rodzaj == 1)
            return wybor(m, nawias(brutto), nawias(bruttoMag));
        return wybor(m, iloraz(nawias(roznica(bruttoDet, brutto)), brutto),
                     iloraz(nawias(roznica(brutto, bruttoMag)), bruttoMag));
    case 313:
        // The margin amount subtracts NettoMag in both branches, and only the amount it is taken
        // from depends on m. With NettoDet 125, Netto 100 and NettoMag 80, a row meeting m gives
        // 45 and any other row gives 20.
        return wybor(m, nawias(nettoDet + QStringLiteral(" - ") + nettoMag),
                     nawias(netto + QStringLiteral(" - ") + nettoMag));
    case 314:
        return wybor(m, nawias(roznica(bruttoDet, bruttoMag)), nawias(roznica(brutto, bruttoMag)));
    default:
        return {};
    }
}

// The rules are tried from the top and the first match returns, so at most one of them changes the
// expression. Some negate the column for the whole list, while variants 2 and 4 decide per row
// with a case on TypDok. An expression no rule touches comes back as given, without added
// parentheses.
QString TQORWykLadWTle_Dokumenty::UwzglednijZnakKwoty(const QString& wyrazenie, int kolumna,
                                                      bool dlaSklepow) const
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const QString minus = ZanegujWyrazenie(wyrazenie);
    const QString typ = P(dlaSklepow) + QStringLiteral("TypDok");
    const int t = s.PodajTypDok();
    if (s.Wariant == 0 && t == 31 && kolumna >= 171 && kolumna <= 176)
        return minus;
    // The count is tested before Podaj(0) is read, so the rule applies only when the Opcje1 filter
    // holds exactly one value and that value is 1.
    if (s.Wariant == 0 && (t == 51 || t == 121) && s.Opcje1.PodajLiczbe() == 1 && s.Opcje1.Podaj(0) == 1 &&
        (kolumna == 175 || (kolumna >= 181 && kolumna <= 183)))
        return minus;
    // In this variant columns 231 and 232 carry a value only on rows of type 1 and are 0.0
    // elsewhere. Every other column is negated on rows of type 4, so an amount of 50 shows as -50
    // there and stays 50 on other types.
    if (s.Wariant == 2) {
        if (kolumna == 231 || kolumna == 232)
            return QStringLiteral("(case when ") + typ + QStringLiteral(" = 1 then ") + wyrazenie +
                   QStringLiteral(" else 0.0 end)");
        return QStringLiteral("(case when ") + typ + QStringLiteral(" = 4 then ") + minus +
               QStringLiteral(" else ") + wyrazenie + QStringLiteral(" end)");
    }
    // Same shape as variant 2 with other signs: columns 231 and 232 are negated on type 1 and 0.0
    // elsewhere, and the remaining columns are negated on types 7 and 1.
    if (s.Wariant == 4) {
        if (kolumna == 231 || kolumna == 232)
            return QStringLiteral("(case when ") + typ + QStringLiteral(" = 1 then ") + minus +
                   QStringLiteral(" else 0.0 end)");
        return QStringLiteral("(case when ") + typ + QStringLiteral(" in (7, 1) then ") + minus +
               QStringLiteral(" else ") + wyrazenie + QStringLiteral(" end)");
    }
    if (s.Wariant == 17 && !s.Naleznosci && kolumna >= 171 && kolumna <= 176)
        return minus;
    if (s.Wariant == 11 && s.Kwota <= 0 && kolumna >= 181 && kolumna <= 183)
        return minus;
    return wyrazenie;
}

// Without vat this is the stored DoZaplaty column. With vat the amount is derived from Podatek by
// document type. Type 34 subtracts the tax of a follow-up document, looking for type 41 first and
// for type 35 only when that gives nothing: 100 with a type 41 follow-up of 30 gives 70. Type 33
// with Opcja4 set takes the tax of its type 41 follow-up instead of its own. Types 26, 2, 91, 82
// and 31 flip the sign, so 23 becomes -23.
QString TQORWykLadWTle_Dokumenty::PodajSQLDoZaplaty(bool dlaSklepow, bool vat) const
{
    if (!vat)
        return P(dlaSklepow) + QStringLiteral("DoZaplaty");
    if (!dlaSklepow)
        return QStringLiteral(
            "(case\r\n"
            " when D.TypDok = 34\r\n"
            "  then D.Podatek - coalesce(\r\n"
            "   (select top 1 DZal.Podatek from Dok DZal, Zaleznosc Zal where Zal.PoprzedniDokId = D.DokId "
            "and "
            "Zal.DokId = DZal.DokId and DZal.TypDok = 41),\r\n"
            "   (select top 1 DNast.Podatek from Dok DNast, Zaleznosc Z where Z.PoprzedniDokId = D.DokId and "
            "Z.DokId = DNast.DokId and DNast.TypDok = 35))\r\n"
            " when D.TypDok = 33 and D.Opcja4 <> 0\r\n"
            "  then (select top 1 DZal.Podatek from Dok DZal, Zaleznosc Zal where Zal.PoprzedniDokId = "
            "D.DokId and "
            "Zal.DokId = DZal.DokId and DZal.TypDok = 41)\r\n"
            " when D.TypDok in (26, 2, 91, 82, 31)\r\n"
            "  then -D.Podatek\r\n"
            " else D.Podatek\r\n"
            " end)");
    // The same rules for shop rows. A shop document is identified by SklepId together with
    // SklepDokId, so each link compares both halves of the key. Joining on SklepDokId alone would
    // match documents of other shops. A change to the rules above has to be repeated here.
    return QStringLiteral("(case\r\n"
                          " when SD.TypDok = 34\r\n"
                          "  then SD.Podatek - coalesce(\r\n"
                          "   (select top 1 SDZal.Podatek from SklepDok SDZal, SklepZaleznosc SZal where "
                          "SZal.PoprzedniSklepDokId = "
                          "SD.SklepDokId and SZal.PoprzedniSklepId = SD.SklepId and SZal.SklepDokId = "
                          "SDZal.SklepDokId and SZal.SklepId = "
                          "SDZal.SklepId and SDZal.TypDok = 41),\r\n"
                          "   (select top 1 SDNast.Podatek from SklepDok SDNast, SklepZaleznosc SZ where "
                          "SZ.PoprzedniSklepDokId = "
                          "SD.SklepDokId and SZ.PoprzedniSklepId = SD.SklepId and SZ.SklepDokId = "
                          "SDNast.SklepDokId and SZ.SklepId = "
                          "SDNast.SklepId and SDNast.TypDok = 35))\r\n"
                          " when SD.TypDok = 33 and SD.Opcja4 <> 0\r\n"
                          "  then (select top 1 SDZal.Podatek from SklepDok SDZal, SklepZaleznosc SZal where "
                          "SZal.PoprzedniSklepId = "
                          "SD.SklepId and SZal.PoprzedniSklepDokId = SD.SklepDokId and SZal.SklepId = "
                          "SDZal.SklepId and SZal.SklepDokId = "
                          "SDZal.SklepDokId and SDZal.TypDok = 41)\r\n"
                          " when SD.TypDok in (26, 2, 91, 82, 31)\r\n"
                          "  then -SD.Podatek\r\n"
                          " else SD.Podatek\r\n"
                          " end)");
}

// Starts from the stored paid column and adds settlements recorded elsewhere, as scalar subqueries
// that do not multiply the list's rows. Every added term sits in coalesce because a sum over no
// rows is null and would turn the whole total into null. The result is an open chain of additions
// and subtractions, so anyone subtracting it must put it in parentheses.
QString TQORWykLadWTle_Dokumenty::PodajSQLZaplacono(bool dlaSklepow, bool vat) const
{
    // The vat flag swaps both column names together, so the paid column and the settlement column
    // stay on the same basis throughout the expression.
    const QString zaplacono = vat ? QStringLiteral("ZaplaconoPodatek") : QStringLiteral("Zaplacono");
    const QString rozliczenie = vat ? QStringLiteral("RozliczeniePodatku") : QStringLiteral("Rozliczenie");
    QString w;
    if (!dlaSklepow) {
        w = QStringLiteral("D.") + zaplacono;
        // The two additions exclude each other. In a shop database the extra amount is read from a
        // column of the document itself, while a head office with shops sums active shop documents
        // of type 15 sharing its DokId, provided the head-office document is also type 15 and has
        // Opcja4 set.
        if (FFiltryStale.CzyBazaSklepu)
            w += QStringLiteral(" + coalesce(D.") +
                 (vat ? QStringLiteral("Kwota11") : QStringLiteral("Kwota12")) + QStringLiteral(", 0.0)");
        else if (FFiltryStale.CzyCentralaZSklepami)
            w += QStringLiteral(" + coalesce(\r\n  (select sum(SDRS.") + zaplacono +
                 QStringLiteral(") from SklepDok SDRS, Dok DRS\r\n"
                                "   where SDRS.DokId = D.DokId and SDRS.Aktywny <> 0\r\n"
                                "   and SDRS.TypDok = 15 and SDRS.DokId = DRS.DokId\r\n"
                                "   and DRS.TypDok = 15 and DRS.Opcja4 <> 0), 0.0)");
    } else {
        // A shop row adds two things to its own paid amount: settlements of the linked type 65
        // document made by active documents, and amounts paid on the same type 15 document in
        // other shops. Its own shop is excluded because the first term already holds it. With 10
        // paid here, 20 and 5 in two other shops and no type 65 settlements, the result is 35.
        w = QStringLiteral("SD.") + zaplacono + QStringLiteral("\r\n + coalesce(\r\n  (select sum(CPR.") +
            rozliczenie +
            QStringLiteral(
                ") from Dok DCPR, Rozlicza CPR, Dok CPRD\r\n"
                "   where DCPR.DokId = SD.DokId and CPR.DokId = CPRD.DokId and CPRD.Aktywny <> 0\r\n"
                "   and DCPR.TypDok = 65 and DCPR.DokId = CPR.RozliczanyDokId), 0.0)\r\n"
                " + coalesce(\r\n  (select sum(SDRS.") +
            zaplacono +
            QStringLiteral(
                ") from SklepDok SDRS, Dok DRS\r\n"
                "   where SDRS.DokId = SD.DokId and SDRS.SklepId <> SD.SklepId and SDRS.Aktywny <> 0\r\n"
                "   and SDRS.TypDok = 15 and SDRS.DokId = DRS.DokId\r\n"
                "   and DRS.TypDok = 15 and DRS.Opcja4 <> 0), 0.0)");
    }
    // What the settling payment document already settles counts as unpaid.
    if (FFiltryStale.IdDokRozliczajacego >= 0)
        w += QStringLiteral(" - coalesce(PR.") + rozliczenie + QStringLiteral(", 0.0)");
    // Whenever IdDokRozliczajacego is zero or more the text refers to alias PR, so the enclosing
    // query must join it under that name in that case.
    return w;
}

// Reads Kwota6 of a follow-up document of the given type. The type number becomes part of the
// aliases, D41 and Z41 for 41, so several of these subqueries can stand in one expression without
// clashing. It gives null when there is no such follow-up, and the caller has to supply the
// default.
QString TQORWykLadWTle_Dokumenty::PodajSQLKwoty6Nastepnego(int typ, bool dlaSklepow)
{
    const QString n = Liczba(typ);
    if (!dlaSklepow) {
        const QString d = QStringLiteral("D") + n;
        const QString z = QStringLiteral("Z") + n;
        return QStringLiteral("(select top 1 ") + d + QStringLiteral(".Kwota6 from Dok ") + d +
               QStringLiteral(", Zaleznosc ") + z + QStringLiteral(" where ") + z +
               QStringLiteral(".PoprzedniDokId = D.DokId and ") + z + QStringLiteral(".DokId = ") + d +
               QStringLiteral(".DokId and ") + d + QStringLiteral(".TypDok = ") + n + QLatin1Char(')');
    }
    const QString d = QStringLiteral("SD") + n;
    const QString z = QStringLiteral("SZ") + n;
    return QStringLiteral("(select top 1 ") + d + QStringLiteral(".Kwota6 from SklepDok ") + d +
           QStringLiteral(", SklepZaleznosc ") + z + QStringLiteral(" where ") + z +
           QStringLiteral(".PoprzedniSklepId = SD.SklepId and ") + z +
           QStringLiteral(".PoprzedniSklepDokId = SD.SklepDokId and ") + z + QStringLiteral(".SklepId = ") +
           d + QStringLiteral(".SklepId and ") + z + QStringLiteral(".SklepDokId = ") + d +
           QStringLiteral(".SklepDokId and ") + d + QStringLiteral(".TypDok = ") + n + QLatin1Char(')');
}

// Type 34 subtracts the Kwota6 of its type 41 follow-up, or of type 35 when the first gives null.
// From 100, a type 41 follow-up of 40 leaves 60, a lone type 35 of 25 leaves 75, and no follow-up
// leaves 100. Type 33 with Opcja4 set shows the type 41 amount, or 0.0 if there is none, and other
// rows show their own Kwota6.
QString TQORWykLadWTle_Dokumenty::PodajSQLMinVatMPP(bool dlaSklepow)
{
    const QString p = P(dlaSklepow);
    return QStringLiteral("(case\r\n when ") + p + QStringLiteral("TypDok = 34 then (") + p +
           QStringLiteral("Kwota6 - coalesce(\r\n  ") + PodajSQLKwoty6Nastepnego(41, dlaSklepow) +
           QStringLiteral(",\r\n  ") + PodajSQLKwoty6Nastepnego(35, dlaSklepow) +
           QStringLiteral(",\r\n  0.0))\r\n when ") + p + QStringLiteral("TypDok = 33 and ") + p +
           QStringLiteral("Opcja4 <> 0 then (coalesce(\r\n  ") + PodajSQLKwoty6Nastepnego(41, dlaSklepow) +
           QStringLiteral(",\r\n  0.0))\r\n else ") + p + QStringLiteral("Kwota6\r\n end)\r\n");
}

// Sums over all type 64 follow-ups, not just one. The expression passed in must use alias DK,
// which exists only inside this subquery. The outer link is to D.DokId, so the result fits
// head-office rows only.
QString TQORWykLadWTle_Dokumenty::PodajSQLSumyNastepnych(const QString& wyrazenie)
{
    return QStringLiteral("COALESCE((select sum(") + wyrazenie +
           QStringLiteral(
               ") from Dok DK, Zaleznosc Z where DK.DokId = Z.DokId and Z.PoprzedniDokId = D.DokId and "
               "DK.TypDok = 64), 0)");
}

// Maps a column number to its amount expression, taking the basis from the filters. For columns
// 101 to 103 przeceny comes first, then the correction against the copy, then the added
// follow-ups. An unknown column yields an empty string, which callers have to expect.
QString TQORWykLadWTle_Dokumenty::PodajSQLKolumnyKwotowej(int kolumna, bool dlaSklepow) const
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const QString p = P(dlaSklepow);
    // With korekty on, the expressions read from this alias, so the query must join the copied
    // document as FO or SFO.
    const QString fo = dlaSklepow ? QStringLiteral("SFO.") : QStringLiteral("FO.");
    int typKopii = -1;
    const bool przeceny = CzyKwotyPomniejszoneOSzczegoly(s);
    const bool korekty = PodajTypDokumentuPierwotnego(s, &typKopii);
    // Shop rows never widen their sums, since the follow-up subquery is tied to alias D.
    const bool z64 = !dlaSklepow && CzyDoliczacDokumentyNastepne(s);
    // The plain form, corrected by the copy or widened by the follow-ups where the list asks.
    const auto sumy = [&](const QStringList& pola, const QString& nazwa) {
        QStringList d, f, k;
        for (const QString& pole : pola) {
            d << p + pole;
            f << fo + pole;
            k << QStringLiteral("DK.") + pole;
        }
        // Several fields need parentheses around the copy's sum. Netto and Podatek of 100 and 23
        // against a copy of 80 and 18 must give 123 - (80 + 18) = 25, whereas without them the
        // copy's tax would be added.
        if (korekty)
            return pola.size() == 1 ? d[0] + QStringLiteral(" - ") + f[0]
                                    : d.join(QStringLiteral(" + ")) + QStringLiteral(" - (") +
                                          f.join(QStringLiteral(" + ")) + QLatin1Char(')');
        if (z64 && !nazwa.isEmpty())
            return d.join(QStringLiteral(" + ")) + QStringLiteral(" + ") +
                   PodajSQLSumyNastepnych(k.join(QStringLiteral(" + ")));
        return d.join(QStringLiteral(" + "));
    };
    const QString rozliczenia =
        dlaSklepow
            ? QStringLiteral(
                  "coalesce((select sum(Rozliczenie) from SklepRozlicza where SklepId = SD.SklepId and "
                  "SklepDokId = SD.SklepDokId and Rozliczenie is not null), 0.0)")
            : QStringLiteral("coalesce((select sum(Rozliczenie) from Rozlicza where DokId = D.DokId and "
                             "Rozliczenie is not null), 0.0)");
    // The fallback has three steps: the sum of the currency rows, then Kwota7 when that sum is
    // null because there are no rows, then 0.0. Rows adding up to 40 give 40 even if Kwota7 holds
    // something else.
    const QString waluty =
        dlaSklepow
            ? QStringLiteral(
                  "coalesce((select sum(DokKwota) from SklepDokWaluta where SklepDokId = SD.SklepDokId "
                  "and SklepId = SD.SklepId), SD.Kwota7, 0.0)")
            : QStringLiteral(
                  "coalesce((select sum(DokKwota) from DokWaluta where DokId = D.DokId), D.Kwota7, 0.0)");
    QString w;
    switch (kolumna) {
    case 101:
        // The reduced form subtracts the document's own NettoDet and bypasses sumy, so neither the
        // copy nor the follow-ups take part.
        w = przeceny ? p + QStringLiteral("Netto - ") + p + QStringLiteral("NettoDet")
                     : sumy({QStringLiteral("Netto")}, QStringLiteral("x"));
        break;
    case 102:
        w = przeceny ? p + QStringLiteral("Netto + ") + p + QStringLiteral("Podatek - (") + p +
                           QStringLiteral("NettoDet + ") + p + QStringLiteral("PodatekDet)")
                     : sumy({QStringLiteral("Netto"), QStringLiteral("Podatek")}, QStringLiteral("x"));
        break;
    case 103:
        w = przeceny ? p + QStringLiteral("Podatek - ") + p + QStringLiteral("PodatekDet")
                     : sumy({QStringLiteral("Podatek")}, QStringLiteral("x"));
        break;
    case 111:
        w = sumy({QStringLiteral("NettoDet")}, QStringLiteral("x"));
        break;
    case 112:
        w = sumy({QStringLiteral("NettoDet"), QStringLiteral("PodatekDet")}, QStringLiteral("x"));
        break;
    case 113:
        w = sumy({QStringLiteral("PodatekDet")}, QStringLiteral("x"));
        break;
    case 121:
        // The empty name means type 64 follow-ups are left out for the Mag columns, while the
        // correction against the copy still applies.
        w = sumy({QStringLiteral("NettoMag")}, QString());
        break;
    case 122:
        w = sumy({QStringLiteral("NettoMag"), QStringLiteral("PodatekMag")}, QString());
        break;
    case 123:
        w = sumy({QStringLiteral("PodatekMag")}, QString());
        break;
    case 131:
        w = p + QStringLiteral("Kwota1 - ") + p + QStringLiteral("Netto");
        break;
    case 132:
        w = p + QStringLiteral("Kwota3 + ") + p + QStringLiteral("Kwota4 - ") + p +
            QStringLiteral("NettoDet - ") + p + QStringLiteral("PodatekDet");
        break;
    case 171:
        w = PodajSQLDoZaplaty(dlaSklepow, false);
        break;
    case 172:
        w = PodajSQLZaplacono(dlaSklepow, false);
        break;
    case 173:
        // Both operands are wrapped because the paid part is a chain of terms. With 100 due and 60
        // + 15 paid the rest is 25, while without parentheses it would come out as 55. Both parts
        // are taken before any sign change, and the difference is signed once at the end.
        w = QLatin1Char('(') + PodajSQLDoZaplaty(dlaSklepow, false) + QStringLiteral(") - (") +
            PodajSQLZaplacono(dlaSklepow, false) + QLatin1Char(')');
        break;
    case 174:
        w = PodajSQLDoZaplaty(dlaSklepow, true);
        break;
    case 175:
        w = PodajSQLZaplacono(dlaSklepow, true);
        break;
    case 176:
        w = QLatin1Char('(') + PodajSQLDoZaplaty(dlaSklepow, true) + QStringLiteral(") - (") +
            PodajSQLZaplacono(dlaSklepow, true) + QLatin1Char(')');
        break;
    case 181:
        w = p + QStringLiteral("Zaplacono");
        break;
    case 182:
        w = rozliczenia;
        break;
    case 183:
        // What remains of the paid amount after settlements: 100 paid with 70 settled leaves 30.
        // The settlement subquery already defaults to 0.0, so an unsettled document shows its full
        // amount.
        w = QLatin1Char('(') + p + QStringLiteral("Zaplacono - ") + rozliczenia + QLatin1Char(')');
        break;
    case 221:
        w = PodajSQLMinVatMPP(dlaSklepow);
        break;
    case 231:
        w = p + QStringLiteral("Kwota1 + ") + p + QStringLiteral("Kwota2");
        break;
    case 232:
        w = p + QStringLiteral("Kwota3 + ") + p + QStringLiteral("Kwota4");
        break;
    case 233:
        // Kwota7 does not appear by name because it comes in through waluty, and only when the
        // document has no currency rows. Adding it here as well would count it twice.
        w = p + QStringLiteral("Zaplacono - (") + p + QStringLiteral("Kwota4 + ") + p +
            QStringLiteral("Kwota5 + ") + p + QStringLiteral("Kwota6 + ") + waluty + QStringLiteral(" + ") +
            p + QStringLiteral("Kwota10 + ") + p + QStringLiteral("Kwota11 + ") + p +
            QStringLiteral("Kwota12)");
        break;
    case 234:
        w = waluty;
        break;
    case 235:
        w = p + QStringLiteral("Razem - (") + p + QStringLiteral("Kwota6 + ") + p +
            QStringLiteral("Kwota7 + ") + p + QStringLiteral("Kwota8 + ") + p + QStringLiteral("Kwota9)");
        break;
    case 291:
        w = korekty ? p + QStringLiteral("Razem - ") + fo + QStringLiteral("Razem")
                    : p + QStringLiteral("Razem");
        break;
    default:
        // Columns 201 to 212 map straight to Kwota1 to Kwota12, so 207 reads Kwota7.
        if (kolumna >= 201 && kolumna <= 212)
            w = p + QStringLiteral("Kwota") + Liczba(kolumna - 200);
        break;
    }
    // An empty expression must skip the sign step, which could otherwise wrap it into a non-empty
    // but invalid fragment such as "-()" and hide that the column is unknown.
    return w.isEmpty() ? w : UwzglednijZnakKwoty(w, kolumna, dlaSklepow);
}

// Produces a complete select-list item, with a leading space and its "as" name, rather than a bare
// expression. Both pole and alias are pasted in unchanged, so they have to be valid SQL names. FO
// and SFO are declared inside the subquery and hide an outer alias of the same name. The value is
// null when the document has no follow-up of that type.
QString PodajSQLPolaNastepnego(int typ, const QString& pole, const QString& alias, bool dlaSklepow)
{
    if (!dlaSklepow)
        return QStringLiteral(" (select top 1 FO.") + pole +
               QStringLiteral(" from Zaleznosc ZFO, Dok FO\r\n"
                              "  where D.DokId = ZFO.PoprzedniDokId\r\n"
                              "  and ZFO.DokId = FO.DokId\r\n"
                              "  and FO.TypDok = ") +
               Liczba(typ) + QStringLiteral(") as ") + alias;
    return QStringLiteral(" (select top 1 SFO.") + pole +
           QStringLiteral(
               " from SklepZaleznosc SZFO, SklepDok SFO\r\n"
               "  where SD.SklepId = SZFO.PoprzedniSklepId and SD.SklepDokId = SZFO.PoprzedniSklepDokId\r\n"
               "  and SZFO.SklepId = SFO.SklepId and SZFO.SklepDokId = SFO.SklepDokId\r\n"
               "  and SFO.TypDok = ") +
           Liczba(typ) + QStringLiteral(") as ") + alias;
}

// Builds a scalar subquery for one contractor field. With platnik the link goes through
// SklepPlatnikId for shops, or through DokDodKth rows with Znaczenie 1 otherwise. A non-negative
// znaczenie returns a document text of that kind and leaves pole unused. A negative osoby means no
// filter on K.Osoba.
QString PodajSQLDanychKontrahenta(const QString& pole, bool dlaSklepow, bool platnik, int znaczenie,
                                  int osoby)
{
    QString w = QStringLiteral("(select top 1 ");
    const QString kontr = platnik ? QStringLiteral("SD.SklepPlatnikId") : QStringLiteral("SD.SklepKontrId");
    // The identifier is already in the linking table, so Kontrahent is not joined. This branch
    // returns early, which means znaczenie and osoby have no effect on it.
    if (pole == QStringLiteral("KontrId")) {
        if (dlaSklepow)
            w += QStringLiteral(
                     "SK.KontrId from SklepKontr SK where SK.SklepId = SD.SklepId and SK.SklepKontrId = ") +
                 kontr;
        else
            w += QStringLiteral("DK.KontrId from ") +
                 (platnik ? QStringLiteral("DokDodKth DK") : QStringLiteral("DokKontr DK")) +
                 QStringLiteral(" where DK.DokId = D.DokId") +
                 (platnik ? QStringLiteral(" and DK.Znaczenie = 1") : QString());
        return w + QLatin1Char(')');
    }
    // The choice made here must match the conditions added below: once a text table is listed in
    // "from", its document and Znaczenie have to be restricted in "where", or every text row would
    // combine with the contractor.
    if (znaczenie < 0)
        w += QStringLiteral("K.") + pole + QStringLiteral(" from ");
    else
        w += dlaSklepow ? QStringLiteral("STD.Tekst from SklepTekstDok STD, ")
                        : QStringLiteral("TD.Tekst from TekstDok TD, ");
    w += QStringLiteral("Kontrahent K, ");
    if (dlaSklepow) {
        w += QStringLiteral("SklepKontr SK where K.KontrId = SK.KontrId and SK.SklepId = SD.SklepId and "
                            "SK.SklepKontrId = ") +
             kontr;
        if (znaczenie >= 0)
            w += QStringLiteral("\r\n and STD.SklepId = SD.SklepId and STD.SklepDokId = SD.SklepDokId and "
                                "STD.Znaczenie = ") +
                 Liczba(znaczenie);
    } else {
        w += (platnik ? QStringLiteral("DokDodKth DK") : QStringLiteral("DokKontr DK")) +
             QStringLiteral(" where K.KontrId = DK.KontrId and DK.DokId = D.DokId");
        if (platnik)
            w += QStringLiteral(" and DK.Znaczenie = 1");
        if (znaczenie >= 0)
            w += QStringLiteral("\r\n and TD.DokId = D.DokId and TD.Znaczenie = ") + Liczba(znaczenie);
    }
    // Rows with a null Osoba pass in both modes. Zero accepts only null or 0, and a positive value
    // accepts null or anything from 0 up, leaving out negative values.
    if (osoby >= 0)
        w += QStringLiteral("\r\n and (K.Osoba is null or K.Osoba") +
             (osoby == 0 ? QStringLiteral(" = 0)") : QStringLiteral(" >= 0)"));
    return w + QLatin1Char(')');
}

// The parentheses make the minus cover the whole expression: for 100 + 23 the result is -123, not
// -77.
QString TQORWykLadWTle_Dokumenty::ZanegujWyrazenie(const QString& wyrazenie)
{
    return QStringLiteral("-(") + wyrazenie + QLatin1Char(')');
}

// All outputs are reset first, so an early return leaves both headings empty, meaning the list has
// no such columns. Both visibility flags come back false on every path, and only the headings and
// the gross flag vary.
void TQORWykLadWTle_Dokumenty::PodajOpisRabatuIMarzy(bool marza, QString& naglowekProc,
                                                     QString& naglowekKwoty, bool& brutto, bool& widocznaProc,
                                                     bool& widocznaKwoty) const
{
    naglowekProc.clear();
    naglowekKwoty.clear();
    brutto = false;
    widocznaProc = false;
    widocznaKwoty = false;
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const int t = s.PodajTypDok();
    const auto jest = [t](std::initializer_list<int> typy) {
        return std::find(typy.begin(), typy.end(), t) != typy.end();
    };
    // Parameter 207 decides between gross and net. Missing lists or a missing parameter count as
    // net.
    const auto odBrutto = [this] {
        const TMCfgParam* p = PodajWykazy() ? PodajWykazy()->PodajParametr(207, false) : nullptr;
        return p && p->GetAsInteger() != 0;
    };
    // Discounts exist only in variant 0. The first group of types follows the parameter, the
    // second is gross whatever the parameter says, and any other type leaves the headings empty.
    if (!marza) {
        if (s.Wariant != 0)
            return;
        if (jest({5, 6, 7, 33, 40, 49, 64, 80, 119}))
            brutto = odBrutto();
        else if (jest({8, 21, 28, 36, 37, 53, 54, 75, 76}))
            brutto = true;
        else
            return;
        naglowekProc = QStringLiteral("Rabat %");
        naglowekKwoty = QStringLiteral("Rabat całościowy");
        return;
    }
    // In variant 0 the type must be in a range or in the list: 28 qualifies through 25 to 28,
    // while 24 matches nothing. Variant 9 has the margin for any type.
    const bool przeglad =
        s.Wariant == 0 && ((t >= 1 && t <= 12) || (t >= 25 && t <= 28) ||
                           jest({16, 20, 21, 23, 33, 36, 37, 40, 49, 50, 52, 53, 64, 78, 80, 81, 82, 91}));
    if (!przeglad && s.Wariant != 9)
        return;
    brutto = odBrutto();
    naglowekProc = QStringLiteral("Marża %");
    naglowekKwoty = brutto ? QStringLiteral("Marża brutto") : QStringLiteral("Marża netto");
}

namespace
{
// The cases in which no payment applies, in the SQL form.
QString BezPlatnosci(const QString& p)
{
    // The returned text is deliberately incomplete: it opens a parenthesis and a case but has no
    // else and no end. Each caller must append its remaining branches and " end)". These branches
    // come first, so a row without payment gets null before any later condition is looked at.
    return QStringLiteral("(case\r\n when ") + p + QStringLiteral("TypDok in (5, 49) and ") + p +
           QStringLiteral("DoZaplaty = 0.0 and ") + p +
           QStringLiteral("Zaplacono = 0.0 then null\r\n when ") + p + QStringLiteral("TypDok = 1 and ") + p +
           QStringLiteral("Opcja2 = 0 then null\r\n when ") + p + QStringLiteral("TypDok = 8 and ") + p +
           QStringLiteral("Opcja3 = 1 then null\r\n");
}

// The C++ counterpart of the SQL conditions in BezPlatnosci. Both must change together, or a value
// computed in code would disagree with the one the query returns.
bool CzyBezPlatnosci(int typ, int opcja2, int opcja3, double doZaplaty, double poleZaplacono)
{
    return ((typ == 5 || typ == 49) && doZaplaty == 0 && poleZaplacono == 0) || (typ == 1 && opcja2 == 0) ||
           (typ == 8 && opcja3 == 1);
}
} // namespace

QString TQORWykLadWTle_Dokumenty::PodajWyrazenieFormyPlatnosci(bool dlaSklepow) const
{
    const QString p = P(dlaSklepow);
    return BezPlatnosci(p) + QStringLiteral(" else ") + p + QStringLiteral("FormaPlat\r\n end)");
}

// The basis chooses the date the term is added to: 1 takes DataDod, 0 takes Data, and anything
// else lets each row decide by its type. The starting value 2 is that per-row choice. DateAdd of
// the database object writes the date arithmetic, so no dialect is fixed here.
QString TQORWykLadWTle_Dokumenty::PodajWyrazenieDatyPlatnosci(bool dlaSklepow) const
{
    const QString p = P(dlaSklepow);
    bool widoczna = false;
    int podstawa = 2;
    CzyKolumnaDatyPlatnosci(FFiltryStale, widoczna, &podstawa);
    const auto a = [&](const QString& data) {
        return PodajBazeDanych()->DateAdd(p + data, p + QStringLiteral("TerminPlat"), false);
    };
    QString t = BezPlatnosci(p);
    if (podstawa == 1)
        t += QStringLiteral(" else ") + a(QStringLiteral("DataDod")) + QStringLiteral("\r\n");
    else if (podstawa == 0)
        t += QStringLiteral(" else ") + a(QStringLiteral("Data")) + QStringLiteral("\r\n");
    else
        t += QStringLiteral(" when ") + p + QStringLiteral("TypDok in (31, 32, 15) then ") +
             a(QStringLiteral("DataDod")) + QStringLiteral("\r\n else ") + a(QStringLiteral("Data")) +
             QStringLiteral("\r\n");
    return t + QStringLiteral(" end)");
}

// The payment form counts as given only when the list has that column and the row is not one of
// the no-payment cases. The widoczna output is needed for the call but plays no part in the
// result.
bool TQORWykLadWTle_Dokumenty::CzyFormaPlatnosciPodana(int typDok, int opcja2, int opcja3, double doZaplaty,
                                                       double poleZaplacono) const
{
    bool widoczna = false;
    return CzyKolumnaFormyPlatnosci(FFiltryStale, widoczna) &&
           !CzyBezPlatnosci(typDok, opcja2, opcja3, doZaplaty, poleZaplacono);
}

// Computes in code the date that PodajWyrazenieDatyPlatnosci expresses in SQL. The result true
// means that a payment date applies to the row, not that one was found: with an empty base date it
// still returns true and data stays empty.
bool TQORWykLadWTle_Dokumenty::ObliczDatePlatnosci(TDateTime& data, int typDok, TDateTime dataDok,
                                                   TDateTime dataDod, int terminPlat, int opcja2, int opcja3,
                                                   double doZaplaty, double poleZaplacono) const
{
    data = TDateTime();
    bool widoczna = false;
    int podstawa = 2;
    // The column check has to run first because it also fills podstawa, which is used right after.
    // A negative term counts as no payment date.
    if (!CzyKolumnaDatyPlatnosci(FFiltryStale, widoczna, &podstawa) ||
        CzyBezPlatnosci(typDok, opcja2, opcja3, doZaplaty, poleZaplacono) || terminPlat < 0)
        return false;
    // Resolves the per-row basis with the same types as the SQL form: 15, 31 and 32 use dataDod
    // and the rest dataDok.
    if (podstawa == 2)
        podstawa = typDok == 15 || typDok == 31 || typDok == 32 ? 1 : 0;
    const TDateTime baza = podstawa == 1 ? dataDod : dataDok;
    // An empty base date leaves the cell blank; there is no falling back to the other date.
    if (baza.Value() >= 0.1)
        data = baza + terminPlat;
    return true;
}
