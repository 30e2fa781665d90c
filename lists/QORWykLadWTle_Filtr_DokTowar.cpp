/*
 * Finds documents by a goods item on their lines, either their own lines or those of the documents
 * that follow them. The filter class adds only a mode to the goods filter it derives from, and the
 * free function reads the item and the mode back from the filter list to build an exists subquery.
 * Own documents are reached through alias D and shop replicas through SD, so the surrounding query
 * must use these aliases.
 */
#include "lists/QORWykLadWTle_Filtr_DokTowar.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"

TQORWykLadWTle_Filtr_DokTowar::TQORWykLadWTle_Filtr_DokTowar(bool domyslnieWidoczny, int tryb)
    : TQORWykLadWTle_Filtr_HZCTowar(domyslnieWidoczny), Tryb(tryb)
{
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokTowar::Klonuj() const
{
    // The mode has to travel with the copy, because it decides which subquery the condition uses.
    return new TQORWykLadWTle_Filtr_DokTowar(CzyDomyslnieWidoczny(), Tryb);
}

bool PodajWarunekTowaruDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow)
{
    const int n = filtry.ZnajdzRodzaj(10131);
    if (n < 0)
        return false;
    // The cast relies on identifier 10131 belonging to this class alone in the list.
    const auto& f = static_cast<const TQORWykLadWTle_Filtr_DokTowar&>(*filtry.Podaj(n));
    // A negative id means no item is chosen; 0 still counts as an item.
    if (f.PodajTowId() < 0)
        return false;
    const QString i = QString::number(f.PodajTowId());
    const int tryb = f.PodajTryb();
    if (dlaSklepow) {
        // The true result reports that an item is chosen, although the text is unchanged; callers
        // can't take it as a sign that a condition was added.
        if (tryb == 2)
            return true;
        // Replica lines carry the shop's own goods number, so SklepTowar translates it to TowId.
        // Mode 1 first steps through SklepZaleznosc to the following documents; other modes read
        // the replica's own lines.
        if (tryb == 1)
            warunek += QStringLiteral(
                "and   exists\r\n"
                "(select top 1 SPD.Kolejnosc from SklepZaleznosc SZ, SklepPozDok SPD, SklepTowar ST\r\n"
                " where SZ.PoprzedniSklepId = SD.SklepId and SZ.PoprzedniSklepDokId = SD.SklepDokId\r\n"
                " and   SPD.SklepId = SZ.SklepId and SPD.SklepDokId = SZ.SklepDokId\r\n"
                " and   ST.SklepId = SPD.SklepId and ST.SklepTowId = SPD.SklepTowId\r\n"
                " and   ST.TowId is not null and ST.TowId = ");
        else
            warunek += QStringLiteral("and   exists\r\n"
                                      "(select top 1 SPD.Kolejnosc from SklepPozDok SPD, SklepTowar ST\r\n"
                                      " where SPD.SklepId = SD.SklepId and SPD.SklepDokId = SD.SklepDokId\r\n"
                                      " and   ST.SklepId = SPD.SklepId and ST.SklepTowId = SPD.SklepTowId\r\n"
                                      " and   ST.TowId is not null and ST.TowId = ");
        // Completes whichever subquery was opened above: both texts end at "ST.TowId = " with one
        // bracket still open.
        warunek += i + QStringLiteral(")\r\n");
        return true;
    }
    // The two halves exclude each other by type. A document of type 5 is tested on its own lines,
    // while one of type 61 is tested on the lines of documents naming it as PoprzedniDokId. The
    // outer brackets keep the "or" from escaping into the rest of the where clause.
    if (tryb == 2) {
        const QString t = QStringLiteral("(61, 63, 71)");
        warunek += QStringLiteral("and   ((D.TypDok not in ") + t +
                   QStringLiteral(" and exists\r\n"
                                  " (select top 1 PD.Kolejnosc from PozDok PD\r\n"
                                  "  where PD.DokId = D.DokId\r\n"
                                  "  and   PD.TowId = ") +
                   i + QStringLiteral(")) or\r\n       (D.TypDok in ") + t +
                   QStringLiteral(" and exists\r\n"
                                  " (select top 1 PD.Kolejnosc from Zaleznosc Z, PozDok PD\r\n"
                                  "  where Z.PoprzedniDokId = D.DokId\r\n"
                                  "  and   PD.DokId = Z.DokId\r\n"
                                  "  and   PD.TowId = ") +
                   i + QStringLiteral(")))\r\n");
    } else if (tryb == 1) {
        warunek += QStringLiteral("and   exists\r\n"
                                  "(select top 1 PD.Kolejnosc from Zaleznosc Z, PozDok PD\r\n"
                                  " where Z.PoprzedniDokId = D.DokId\r\n"
                                  " and   PD.DokId = Z.DokId\r\n"
                                  " and   PD.TowId = ") +
                   i + QStringLiteral(")\r\n");
    } else {
        warunek += QStringLiteral("and   exists\r\n"
                                  "(select top 1 PD.Kolejnosc from PozDok PD\r\n"
                                  " where PD.DokId = D.DokId\r\n"
                                  " and   PD.TowId = ") +
                   i + QStringLiteral(")\r\n");
    }
    return true;
}
