/*
 * Builds the variant-specific tail of the WHERE clause for a document list, as SQL text appended
 * to a statement the caller has already begun. The statement reads either own documents under
 * alias D or shop documents under alias SD, and the variant number in FFiltryStale picks the
 * conditions. Refusals and checks of caller-supplied id lists run first, then the shop
 * restriction, then one branch per variant. Two of the branches' document types hand over to
 * context methods, which derive a date window from the document being made. In the filters a
 * negative id stands for "not given".
 */
#include "lists/QORWykLadWTle_Dokumenty.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/RegulyTypowDokumentu.h"
#include "lists/TypyDrukarekFiskalnych.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/dtTools.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace
{
QString N(int n)
{
    return QString::number(n);
}

// Marked noreturn because it leaves by exception; callers use it as a plain statement and rely on
// nothing after it being run.
[[noreturn]] void BrakImplementacji()
{
    throw EMException(u"Brak implementacji"_s);
}

// A caller's comma list of ids as decimal numbers only: blanks are allowed, anything else is refused before
// a statement is built.
QString ListaLiczb(const QString& tekst, const QString& nazwa)
{
    // A blank list is not an error: the empty result is what the caller tests to leave the whole
    // condition out.
    if (tekst.trimmed().isEmpty())
        return {};
    // Nine digits at most keep toInt within range, since 999999999 is below 2147483647. An empty
    // piece does not match either, so "1,,2" and "1,2," are refused.
    static const QRegularExpression Liczba(u"^-?[0-9]{1,9}$"_s);
    QStringList liczby;
    for (const QString& czesc : tekst.split(u',')) {
        const QString t = czesc.trimmed();
        if (!Liczba.match(t).hasMatch())
            throw EMException(
                u"Lista %1 \"%2\" musi się składać z liczb oddzielonych przecinkami"_s.arg(nazwa, tekst));
        // The text is rebuilt from the parsed number, so the caller's own spelling never reaches
        // the SQL: " 5, 007" becomes "5, 7".
        liczby << QString::number(t.toInt());
    }
    return liczby.join(u", "_s);
}

// "and   not in" of what active documents of the types settle, apart from the document being made.
QString NieRozliczoneTypami(int dokBiezacy, const QString& typy)
{
    // The subquery is tied to the outer D.DokId, so it returns that id or nothing. It therefore
    // cannot yield a null, which would make "not in" unknown and drop the row. Leaving out the
    // current document keeps the items it already settles visible while it is being edited.
    return u"and   D.DokId not in\r\n(select RF.RozliczanyDokId\r\n from Rozlicza RF, Dok DF\r\n"
           u" where RF.RozliczanyDokId = D.DokId\r\n and   RF.DokId = DF.DokId\r\n"_s +
           (dokBiezacy >= 0 ? u" and   RF.DokId <> "_s + N(dokBiezacy) + u"\r\n"_s : QString()) +
           u" and   DF.TypDok in ("_s + typy + u"))"_s;
}
} // namespace

// Only appends fragments starting with "and", so t must already hold a WHERE condition and the
// FROM clause must define the alias used, D or SD. Variant 17 also needs alias PR when
// IdDokRozliczajacego is given.
void TQORWykLadWTle_Dokumenty::DodajWarunkiWariantu(QString& t, bool dlaSklepow, int kolumnaSortowania) const
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const int w = s.Wariant;
    const int biezacy = s.IdDokBiezacego;
    // Variants that work with one source only refuse the other before anything is appended.
    static const int TylkoWlasne[] = {4, 5, 9, 11, 12, 13, 14};
    if (dlaSklepow && std::find(std::begin(TylkoWlasne), std::end(TylkoWlasne), w) != std::end(TylkoWlasne))
        BrakImplementacji();
    // Variant 15 is the opposite case: its only condition tests SD.DokId, which exists just in the
    // shop statement.
    if (!dlaSklepow && w == 15)
        BrakImplementacji();
    // Checked before anything of the variant is appended, so a bad list builds no statement at all.
    const QString typyRegul = w == 6 ? ListaLiczb(s.TypyRegul, u"typów reguł"_s) : QString();
    const QString idKas = w == 6 ? ListaLiczb(s.IdKas, u"kas"_s) : QString();

    // When PodajWarunekIn returns false there is no usable shop condition, and the id is pinned to
    // -1 instead. Simply omitting the condition would open the query to every shop.
    if (dlaSklepow && s.PodajSklepy()) {
        QString in;
        if (s.PodajSklepy()->PodajWarunekIn(in, u"SD.SklepId"_s))
            t += u"and   "_s + in;
        else
            t += u"and   SD.SklepDokId = -1\r\n"_s;
    }
    const QString p = dlaSklepow ? u"SD."_s : u"D."_s;
    // Serves the subqueries of variant 2, which name the settlement table R; the other branches
    // build the same exclusion with their own alias.
    const QString biezacyR = biezacy >= 0 ? u"  and   R.DokId <> "_s + N(biezacy) + u"\r\n"_s : QString();
    switch (w) {
    case 0: {
        const int typ = s.PodajTypDok();
        // For type 24 the sort column also acts as a filter: 41 keeps Opcja1 below 3 and 42 keeps
        // 3 and above, so the two columns split the documents between them. Types 21 and 52 add a
        // condition only when their context has been set.
        if (typ == 21 && s.KontekstDokumentow.CzyUstawiony())
            PodajWarunkiKontekstuParagonow(s.KontekstDokumentow, dlaSklepow, t);
        else if (typ == 52 && s.KontekstDokumentu.CzyUstawiony())
            PodajWarunkiKontekstuDokumentu(s.KontekstDokumentu, dlaSklepow, t);
        else if (typ == 24 && kolumnaSortowania == 41)
            t += u"and   "_s + p + u"Opcja1 < 3\r\n"_s;
        else if (typ == 24 && kolumnaSortowania == 42)
            t += u"and   "_s + p + u"Opcja1 >= 3\r\n"_s;
        break;
    }
    case 1:
        if (dlaSklepow) {
            // A shop document can be settled on its own record or through its counterpart in Dok,
            // reached by SD.DokId, so both paths are checked for an active type 123 document. The
            // current document is excluded only on the second path, because its id belongs to Dok.
            t +=
                u"and   not exists\r\n (select SRF.RozliczanySklepDokId\r\n  from SklepRozlicza SRF, "
                u"SklepDok SDF\r\n"
                u"  where SRF.RozliczanySklepDokId = SD.SklepDokId and SRF.RozliczanySklepId = SD.SklepId\r\n"
                u"  and   SRF.SklepDokId = SDF.SklepDokId and SRF.SklepId = SDF.SklepId\r\n"
                u"  and   SDF.Aktywny <> 0\r\n  and   SDF.TypDok = 123)\r\n"
                u"and   not exists\r\n (select RF.RozliczanyDokId\r\n  from Dok DWsk, Rozlicza RF, Dok DF\r\n"
                u"  where DWsk.DokId = SD.DokId\r\n  and   RF.RozliczanyDokId = DWsk.DokId\r\n"
                u"  and   RF.DokId = DF.DokId\r\n  and   DF.Aktywny <> 0\r\n"_s +
                (biezacy >= 0 ? u"  and   RF.DokId <> "_s + N(biezacy) + u"\r\n"_s : QString()) +
                u"  and   DF.TypDok = 123)\r\n"_s;
            // Shop accounts have ids of their own, so the chosen KBId cannot be compared with
            // SklepKBId directly. The two are matched through the account number.
            if (s.IdKontaBankowego >= 0)
                t += u"and   exists\r\n (select SklepKBId from SklepKontoBankowe SKB, KontoBankowe KB\r\n"
                     u"  where SKB.SklepId = SD.SklepId and SKB.SklepKBId = SD.SklepKBId\r\n"
                     u"  and   SKB.Numer = KB.Numer and KB.KBId = "_s +
                     N(s.IdKontaBankowego) + u")\r\n"_s;
            t += u"and   SD.Opcja2 not in (4)\r\n"_s;
        } else {
            t +=
                u"and   D.DokId not in\r\n (select RF.RozliczanyDokId\r\n  from Rozlicza RF, Dok DF\r\n"
                u"  where RF.RozliczanyDokId = D.DokId\r\n  and   RF.DokId = DF.DokId\r\n  and   DF.Aktywny <> 0\r\n"_s +
                (biezacy >= 0 ? u" and   RF.DokId <> "_s + N(biezacy) + u"\r\n"_s : QString()) +
                u" and   DF.TypDok = 123)\r\nand   D.Param1 = 0\r\n"_s;
            if (s.IdKontaBankowego >= 0)
                t +=
                    u"and exists\r\n (select DK.DokId from DokKontoBankowe DK\r\n  where DK.DokId = D.DokId and DK.KBId = "_s +
                    N(s.IdKontaBankowego) + u")\r\n"_s;
            t += u"and   D.Opcja2 not in (4)\r\n"_s;
        }
        break;
    case 2: {
        // Collects those kinds from 0 to 7 that CzyRodzajFaktury3Do5 accepts, so the SQL list
        // follows that function's rule and does not repeat it here.
        QStringList rodzaje;
        for (int r = 0; r <= 7; ++r)
            if (CzyRodzajFaktury3Do5(r))
                rodzaje << N(r);
        const QString k = rodzaje.join(u", "_s);
        // A document drops out once anything other than types 51 and 121 settles it; settlement by
        // those two leaves it available. Shop documents are again checked on their own record and
        // on the Dok counterpart. The test for a non-empty text of meaning 20 applies to own
        // documents only.
        if (dlaSklepow)
            t +=
                u"and   not exists\r\n (select SR.RozliczanySklepId, SR.RozliczanySklepDokId from "
                u"SklepRozlicza SR, SklepDok SDF\r\n"
                u"  where SR.SklepId = SDF.SklepId and SR.SklepDokId = SDF.SklepDokId\r\n"
                u"  and   SR.RozliczanySklepId = SD.SklepId and SR.RozliczanySklepDokId = SD.SklepDokId\r\n"
                u"  and   SDF.TypDok not in (51, 121))\r\n"
                u"and   not exists\r\n (select R.RozliczanyDokId from Dok DW, Rozlicza R, Dok DF\r\n"
                u"  where R.DokId = DF.DokId and R.RozliczanyDokId = DW.DokId and DW.DokId = SD.DokId\r\n"_s +
                biezacyR + u"  and   DF.TypDok not in ( 51, 121))\r\n"_s;
        else
            t += u"and   not exists\r\n (select R.RozliczanyDokId from Rozlicza R, Dok DF\r\n"
                 u"  where R.DokId = DF.DokId and R.RozliczanyDokId = D.DokId\r\n"_s +
                 biezacyR +
                 u"  and   DF.TypDok not in ( 51, 121))\r\n"
                 u"and   not exists\r\n (select Tekst from TekstDok\r\n"
                 u"  where DokId = D.DokId and Znaczenie = 20 and Tekst <> '')\r\n"_s;
        // Types 81 and 82 are divided by target, while other types pass for both. Type 82 with
        // Opcja1 = 0 is offered to target 31 and with Opcja1 = 1 to target 32; type 81 is offered
        // to target 31 alone, and only with a non-zero Opcja1.
        if (s.TypDokDocelowego == 31)
            t += u"and   (("_s + p + u"TypDok = 81 and "_s + p + u"Opcja1 <> 0) or\r\n       ("_s + p +
                 u"TypDok = 82 and "_s + p + u"Opcja1 = 0) or\r\n       ("_s + p +
                 u"TypDok not in (81, 82)))\r\n"_s;
        else if (s.TypDokDocelowego == 32)
            t += u"and   (("_s + p + u"TypDok = 82 and "_s + p + u"Opcja1 <> 0) or\r\n       ("_s + p +
                 u"TypDok not in (81, 82)))\r\n"_s;
        if ((s.TypDokDocelowego == 31 || s.TypDokDocelowego == 32) && s.FiltrRodzajuFaktury) {
            // For target 32 the kind is read from a preceding document, found through the
            // dependency table, and not from the listed one.
            const bool korekta = s.TypDokDocelowego == 32;
            if (dlaSklepow)
                t += u"and   "_s +
                     (korekta ? u"exists (select DPom.SklepDokId from SklepDok DPom, SklepZaleznosc Z\r\n"
                                u"  where DPom.SklepDokId = Z.PoprzedniSklepDokId and DPom.SklepId = "
                                u"Z.PoprzedniSklepId\r\n"
                                u"  and   Z.SklepDokId = SD.SklepDokId and Z.SklepId = SD.SklepId and DPom"_s
                              : u"SD"_s);
            else
                t += u" and "_s +
                     (korekta ? u"exists (select DPom.DokId from Dok DPom, Zaleznosc Z where DPom.DokId = "
                                u"Z.PoprzedniDokId \r\n and Z.DokId = D.DokId and DPom"_s
                              : u"D"_s);
            // Each text above ends in a bare alias so that this shared ending fits both. With k as
            // "3, 5", the simple form becomes "SD.Opcja1 in (3, 5)", while the form for target 32
            // gets one more bracket to close its "exists (".
            t += u".Opcja1 in ("_s + k + (korekta ? u")"_s : QString()) + u")\r\n"_s;
        }
        break;
    }
    case 4:
        // Kind 4 requires Opcja4 = 1, and kinds 2 and 0 drop types 7 and 80 with a non-zero
        // Opcja1. Other kinds add nothing. Inside the subquery the unqualified columns belong to
        // the inner Dok row, which is the listed document itself.
        if (s.RodzajFakturyOdb == 4)
            t += u"and   D.Opcja4 = 1\r\n"_s;
        else if (s.RodzajFakturyOdb == 2 || s.RodzajFakturyOdb == 0)
            t += u"and not exists (select DokId from Dok where DokId = D.DokId\r\n  and TypDok in (7, 80)\r\n"
                 u"  and Opcja1 <> 0)\r\n"_s;
        // A value below 0.1 counts as an unset date. The range applies only when both ends are
        // set; a single end is ignored.
        if (DataOd.Value() >= 0.1 && DataDo.Value() >= 0.1)
            t += u"and   D.Data >= "_s + TdtTools::ToDBField(DataOd, TdtTools::dtfDBDate) +
                 u"\r\nand   D.Data <= "_s + TdtTools::ToDBField(DataDo, TdtTools::dtfDBDate) + u"\r\n"_s;
        t += NieRozliczoneTypami(biezacy, u"33, 34, 37"_s);
        break;
    case 5:
        t += NieRozliczoneTypami(biezacy, u"44, 33, 34"_s);
        break;
    case 9:
        t += NieRozliczoneTypami(biezacy, u"2, 3, 91"_s);
        break;
    case 6: {
        const QString drukarki = PodajTypyDrukarekFiskalnych();
        if (dlaSklepow) {
            // The CASE yields 0, and so removes the row, for a type 5 document already settled by
            // a type 33 one. The second condition keeps only documents whose register has one of
            // the fiscal printer types.
            t += u"and CASE\r\nWHEN TypDok = 5 and exists (select d1.SklepDokId from SklepRozlicza r, "
                 u"Sklepdok d1 "
                 u"where r.RozliczanySklepDokId = sd.Sklepdokid and d1.SklepDokId = r.SklepDokId and "
                 u"d1.TypDok = 33) "
                 u"THEN 0\r\nELSE 1\r\nEND = 1\r\n"
                 u"and exists (select Ktpp.SklepKasaId from SklepKasa Ktpp where Ktpp.SklepKasaId = "
                 u"SD.SklepKasaId "
                 u"and Ktpp.SklepId = SD.SklepId and\r\nKtpp.Typ in( "_s +
                 drukarki + u"))\r\n"_s;
            // Types 5 and 21 are judged by their own rules, but type 33 by the rules of the type 5
            // documents it settles. With the list "1, 2", a type 33 document stays if at least one
            // such document has a rule of type 1 or 2. Other types fall to ELSE 1 and pass.
            if (!typyRegul.isEmpty())
                t +=
                    u"and (CASE\r\nWHEN TypDok = 33 and not exists (select d1.NrDok from SklepRozlicza rz, "
                    u"Sklepdok d1, "
                    u"Sklepreguladok rd,\r\nSklepregula r where rz.SklepDokId = SD.SklepDokId and\r\n"
                    u"d1.SklepDokId = rz.RozliczanySklepDokId and d1.TypDok = 5 and rd.SklepDokId = "
                    u"d1.Sklepdokid and "
                    u"rd.SklepRegulaId = r.SklepRegulaId\r\n"
                    u"and rz.SklepId = SD.SklepId and d1.SklepId = SD.SklepId and rd.SklepId = SD.SklepId "
                    u"and "
                    u"r.SklepId = SD.Sklepid\r\nand r.Typ in("_s +
                    typyRegul +
                    u")) THEN 0\r\nWHEN (TypDok = 5 OR TypDok = 21) and not exists(select Sklepdokid from "
                    u"SklepRegulaDok rd, Sklepregula r\r\nwhere rd.SklepRegulaId = r.SklepRegulaId and "
                    u"rd.Sklepdokid = "
                    u"SD.SklepDokId\r\nand rd.SklepId = SD.SklepId and r.SklepId = SD.Sklepid and r.Typ in ("_s +
                    typyRegul + u")) THEN 0\r\nELSE 1\r\nEND = 1)\r\n"_s;
            // The registers chosen are head office's: a replica is tested through its own copy.
            if (!idKas.isEmpty())
                t +=
                    u"and exists (select DokId from DokKasa dkw where dkw.DokId = SD.DokId and dkw.KasaId in("_s +
                    idKas + u"))\r\n"_s;
        } else {
            // Same tests as for shops, but an own document has its register in DokKasa, so the
            // printer type is reached through that table and not through a column of the document.
            t += u"and CASE\r\nWHEN TypDok = 5 and exists (select d1.DokId from Rozlicza r, dok d1 where "
                 u"r.RozliczanyDokId = d.dokid and d1.DokId = r.DokId and d1.TypDok = 33) THEN 0\r\nELSE "
                 u"1\r\nEND = 1\r\n"
                 u"and exists (select DKStpp.DokId from DokKasa DKStpp, Kasa Ktpp where DKStpp.DokId = "
                 u"D.DokId and "
                 u"DKStpp.KasaId = Ktpp.KasaId and \r\nKtpp.Typ in( "_s +
                 drukarki + u"))\r\n"_s;
            if (!typyRegul.isEmpty())
                t +=
                    u"and (CASE\r\nWHEN TypDok = 33 and not exists (select d1.NrDok from Rozlicza rz, dok "
                    u"d1, "
                    u"reguladok rd,\r\nregula r where rz.DokId = d.DokId and\r\nd1.DokId = "
                    u"rz.RozliczanyDokId and "
                    u"d1.TypDok = 5 and rd.DokId = d1.dokid and rd.RegulaId = r.RegulaId\r\nand r.Typ in("_s +
                    typyRegul +
                    u")) THEN 0\r\nWHEN (TypDok = 5 OR TypDok = 21) and not exists(select dokid from "
                    u"RegulaDok rd, "
                    u"regula r \r\nwhere rd.RegulaId = r.RegulaId and\r\nrd.dokid = d.DokId and r.Typ in ("_s +
                    typyRegul + u")) THEN 0\r\nELSE 1\r\nEND = 1)\r\n"_s;
            if (!idKas.isEmpty())
                t +=
                    u"and exists (select DokId from DokKasa dkw where dkw.DokId = D.DokId and dkw.KasaId in("_s +
                    idKas + u"))\r\n"_s;
        }
        break;
    }
    case 11:
        t += u"and   D.Opcja2 = 0\r\n"_s;
        // The sign of Kwota selects the side, zero going with the negative one. With 100 paid and
        // 60 settled, 100 > 60 keeps the document; at 100 settled it drops out. On the negative
        // side -100 < -60 does the same. Without coalesce, a document with no settlements would
        // compare with null and be lost.
        if (s.Kwota > 0)
            t +=
                u"and   D.Opcja1 = 0\r\nand   D.Zaplacono > 0.0\r\n"
                u"and   D.Zaplacono > coalesce((select sum(Rozliczenie) from Rozlicza where DokId = D.DokId), 0.0)\r\n"_s;
        else
            t +=
                u"and   D.Opcja1 = 1\r\nand   D.Zaplacono < 0.0\r\n"
                u"and   D.Zaplacono < coalesce((select sum(Rozliczenie) from Rozlicza where DokId = D.DokId), 0.0)\r\n"_s;
        break;
    case 12:
        // Only an explicit '0' excludes a document; one with no text of meaning 119 stays.
        t +=
            u"and   not exists (select * from TekstDok where DokId = D.DokId and Znaczenie = 119 and Tekst = '0')\r\n"_s;
        if (s.PominDostawyZTekstem104)
            t += u"and   not exists (select * from TekstDok where DokId = D.DokId and Znaczenie = 104)\r\n"_s;
        break;
    case 13:
        // OpcjaWydania restricts type 6 alone; other types pass whatever their Opcja1.
        t += u"and   (D.TypDok <> 6 or D.Opcja1 = "_s + N(s.OpcjaWydania) + u")\r\n"_s;
        break;
    case 14:
        // Keeps documents that have no successor yet. A link from the current document is not
        // counted, so its own source stays on the list.
        t += u"and   not exists (select DokId from Zaleznosc where PoprzedniDokId = D.DokId"_s +
             (biezacy >= 0 ? u" and DokId <> "_s + N(biezacy) : QString()) + u")\r\n"_s;
        break;
    case 15:
        t += u"and   SD.DokId is null\r\n"_s;
        break;
    case 17: {
        // Types in this list are open when their total is non-zero and nothing settles them at
        // all. Other types are open when the amount due differs from the amount paid.
        const QString l = u"(4, 26, 2, 91, 82, 80, 7) "_s;
        // Takes back what the settling document itself has contributed. With 100 due and 100 paid,
        // 40 of it through PR, the test becomes 100 <> 60 and the document stays listed while that
        // settlement is edited.
        const QString pr =
            s.IdDokRozliczajacego >= 0 ? u"\r\n        - coalesce(PR.Rozliczenie, 0.0)"_s : QString();
        if (dlaSklepow) {
            // A shop document whose counterpart in Dok has the same type is left out first. For a
            // counterpart of type 65, its active settlements are added to the amount paid.
            t +=
                u"and   not exists (select DokId from Dok where DokId = SD.DokId and TypDok = SD.TypDok)\r\n"
                u"and   (\r\n       (SD.TypDok not in "_s +
                l +
                u"and\r\n        SD.DoZaplaty <> (SD.Zaplacono\r\n        + coalesce(\r\n"
                u"        (select sum(CPR.Rozliczenie) from Dok DCPR, Rozlicza CPR, Dok CPRD\r\n"
                u"         where DCPR.TypDok = 65 and DCPR.DokId = SD.DokId\r\n"
                u"         and   DCPR.DokId = CPR.RozliczanyDokId and CPR.DokId = CPRD.DokId and CPRD.Aktywny <> 0), 0.0)"_s +
                pr + u"))\r\n       or\r\n       (SD.TypDok in "_s + l +
                u"and\r\n        SD.Razem <> 0.0 and\r\n        not exists (select SklepId, SklepDokId from "
                u"SklepRozlicza "
                u"where RozliczanySklepId = SD.SklepId and RozliczanySklepDokId = SD.SklepDokId))\r\n"_s;
            // A type 5 document with nothing due and nothing paid fails the amount test, as 0 <> 0
            // is false. This extra branch brings it in if its total is non-zero and nothing
            // settles it.
            if (s.ZZerowaKwotaDoZaplaty)
                t += u"       or\r\n       (SD.TypDok = 5 and\r\n        SD.DoZaplaty = 0.0 and\r\n        "
                     u"SD.Razem <> 0.0 and\r\n"
                     u"        not exists (select SklepId, SklepDokId from SklepRozlicza where "
                     u"RozliczanySklepId = SD.SklepId "
                     u"and RozliczanySklepDokId = SD.SklepDokId))\r\n"_s;
        } else {
            t += u"and   (\r\n       (D.TypDok not in "_s + l +
                 u"and\r\n        D.DoZaplaty <> (D.Zaplacono"_s;
            // Payments recorded outside Zaplacono are added to it: Kwota12 in a shop database, or
            // the sum paid on active shop copies of type 15 in a head office with shops. The shop
            // database setting wins if both are on.
            if (s.CzyBazaSklepu)
                t += u"\r\n        + coalesce(D.Kwota12, 0.0)"_s;
            else if (s.CzyCentralaZSklepami)
                t +=
                    u"\r\n        + coalesce((select sum(SDRS.Zaplacono) from SklepDok SDRS, Dok DRS\r\n"
                    u"                    where SDRS.DokId = D.DokId and SDRS.Aktywny <> 0 and SDRS.TypDok = "
                    u"15\r\n"
                    u"                    and   SDRS.DokId = DRS.DokId and DRS.TypDok = 15 and DRS.Opcja4 <> 0), 0.0)"_s;
            if (s.IdDokRozliczajacego >= 0)
                t += u"\r\n        - coalesce(PR.Rozliczenie, 0.0)\r\n"_s;
            t += u"))\r\n       or\r\n       (D.TypDok in "_s + l +
                 u"and\r\n        D.Razem <> 0.0 and\r\n        not exists (select DokId from Rozlicza where "
                 u"RozliczanyDokId = D.DokId))\r\n"_s;
            if (s.ZZerowaKwotaDoZaplaty)
                t +=
                    u"       or\r\n       (D.TypDok = 5 and\r\n        D.DoZaplaty = 0.0 and\r\n        "
                    u"D.Razem <> 0.0 and\r\n"
                    u"        not exists (select DokId from Rozlicza where RozliczanyDokId = D.DokId))\r\n"_s;
        }
        // Closes the bracket opened right after "and", which holds the "or" alternatives together.
        // Without it they would bypass the conditions already in the statement.
        t += u"       )\r\n"_s;
        break;
    }
    // Variants not listed add no condition of their own, though the shop restriction above still
    // applies to them.
    default:
        break;
    }
}

// Finds the earliest date for a type 36 document; an empty result means no lower bound. Opcja1 = 3
// uses the computed earliest receipt date while parameter 332 is 0, and otherwise goes back 90
// days. Other Opcja1 values go back 90 days only if parameter 278 is non-zero.
TDateTime TQORWykLadWTle_Dokumenty::PodajDateOdKontekstu(const KontekstDokumentow& kontekst) const
{
    TDmQORDokument* d = kontekst.Dokument1;
    if (!d || d->PodajTypDok() != 36)
        return {};
    // A missing parameter, or no PodajWykazy object, reads as 0. The defaults are thus the
    // computed date for Opcja1 = 3 and no lower bound for the rest.
    const auto parametr = [this](int numer) {
        const TMCfgParam* p = PodajWykazy() ? PodajWykazy()->PodajParametr(numer, false) : nullptr;
        return p ? p->GetAsInteger() : 0;
    };
    const TDateTime data = d->PodajDate();
    if (d->PodajOpcja1() == 3 && parametr(332) == 0)
        return PodajNajwczesniejszaDateParagonuDoFaktury(data);
    // TDateTime counts in days, so 31 March of a non-leap year gives 31 December of the year
    // before.
    if (parametr(278) != 0 || d->PodajOpcja1() == 3)
        return data - 90;
    return {};
}

// Unlike PodajDateOdKontekstu, this consults no parameters: only type 36 with Opcja1 = 3 gets a
// date, and it is the computed one.
TDateTime TQORWykLadWTle_Dokumenty::PodajDateOdDokumentu(const KontekstDokumentu& kontekst)
{
    TDmQORDokument* d = kontekst.Dokument;
    if (!d || d->PodajTypDok() != 36 || d->PodajOpcja1() != 3)
        return {};
    return PodajNajwczesniejszaDateParagonuDoFaktury(d->PodajDate());
}

void TQORWykLadWTle_Dokumenty::PodajWarunkiKontekstuParagonow(const KontekstDokumentow& kontekst,
                                                              bool dlaSklepow, QString& t) const
{
    TDmQORDokument* d = kontekst.Dokument1;
    if (!d || d->PodajTypDok() != 36)
        return;
    const QString p = dlaSklepow ? u"SD."_s : u"D."_s;
    const TDateTime od = PodajDateOdKontekstu(kontekst);
    if (od.Value() >= 0.1)
        t += u"and   "_s + p + u"Data >= "_s + TdtTools::ToDBField(od, TdtTools::dtfDBDate) + u"\r\n"_s;
    // The upper bound is added even when there is no lower one, so documents later than the one
    // being made are left out for every type 36 context.
    t += u"and   "_s + p + u"Data <= "_s + TdtTools::ToDBField(d->PodajDate(), TdtTools::dtfDBDate) +
         u"\r\n"_s;
}

void TQORWykLadWTle_Dokumenty::PodajWarunkiKontekstuDokumentu(const KontekstDokumentu& kontekst,
                                                              bool dlaSklepow, QString& t)
{
    const TDateTime od = PodajDateOdDokumentu(kontekst);
    // Here the window is all or nothing: without a lower bound the upper one is not added either.
    // Returning now also covers a null Dokument, which yields an empty date and is dereferenced
    // further down.
    if (od.Value() < 0.1)
        return;
    const QString p = dlaSklepow ? u"SD."_s : u"D."_s;
    t += u"and   "_s + p + u"Data >= "_s + TdtTools::ToDBField(od, TdtTools::dtfDBDate) + u"\r\nand   "_s +
         p + u"Data <= "_s + TdtTools::ToDBField(kontekst.Dokument->PodajDate(), TdtTools::dtfDBDate) +
         u"\r\n"_s;
}
