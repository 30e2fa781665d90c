/*
 * Filters documents by whether they are linked to a counterpart, which is an invoice, a receipt or
 * a warehouse document depending on two flags set at construction. The choices are the same in
 * each case; the flags change the captions and, above all, the query. The free function therefore
 * looks up the filter object itself in the list, reads both its value and its flags, and appends
 * one "exists" or "not exists" test. Invoices and warehouse documents are found through the
 * settlement table, receipts through a document text.
 */
#include "lists/QORWykLadWTle_Filtr_DokPowiazanieFaktDokMag.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"

TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag::TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag(
    bool domyslnieWidoczny, bool czyDokMag, bool czyParagon)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("Ctrl+F4")),
      CzyDokMag(czyDokMag), CzyParagon(czyParagon)
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag::Klonuj() const
{
    // Both flags must go along, since they decide which query the copy stands for.
    return new TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag(CzyDomyslnieWidoczny(), CzyDokMag, CzyParagon);
}

void TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("wszystkie"));
    DodajPozycje(1, QStringLiteral("niepowiązane"));
    DodajPozycje(2, QStringLiteral("powiązane"));
}

bool TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag::PodajOpisPanelu(int n, int& pole, quint16& skrot,
                                                                   QString& obrazek, QString& opis,
                                                                   QString& tekst, QString& podpowiedz,
                                                                   bool& zamykany, bool& edytowalny) const
{
    if (!TQORWykLadWTle_FiltrWyborZListyStalej::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst,
                                                                podpowiedz, zamykany, edytowalny))
        return false;
    // CzyParagon counts only when CzyDokMag is set; the same order of tests is used in PodajNazwe
    // and in the condition.
    opis = !CzyDokMag   ? QStringLiteral("Faktura")
           : CzyParagon ? QStringLiteral("Paragon")
                        : QStringLiteral("Dok. mag.");
    const int w = PodajWybranaWartosc();
    tekst = w == 1 ? QStringLiteral("brak") : w == 2 ? QStringLiteral("jest") : QStringLiteral("dowolnie");
    return true;
}

namespace
{
// The invoice types 31 to 40.
QString TypyFaktur()
{
    QStringList typy;
    for (int t = 31; t <= 40; ++t)
        typy << QString::number(t);
    return typy.join(QStringLiteral(", "));
}
} // namespace

bool DodajWarunekPowiazaniaFaktDokMag(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                      bool dlaSklepow)
{
    // The object is needed here and not just its value, because the flags that select the query
    // are kept in it. A negative index means that the list has no such filter.
    const int i = filtry.ZnajdzRodzaj(10016);
    if (i < 0)
        return false;
    // The cast is not checked at run time: it relies on the identifier 10016 being used by this
    // class alone.
    const auto& f = static_cast<const TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag&>(*filtry.Podaj(i));
    const int w = f.PodajWybranaWartosc();
    if (w != 1 && w != 2)
        return false;
    // Opens a bracket that each branch below has to close in its own last piece of text.
    warunek += w == 1 ? QStringLiteral("and   not exists\r\n (select top 1 ")
                      : QStringLiteral("and   exists\r\n (select top 1 ");
    // The first and the last branch read the same settlement table from opposite ends. Take a row
    // with DokId 5 and RozliczanyDokId 9: here it counts for document 9, provided that 5 has an
    // invoice type, while in the last branch it counts for document 5, whatever the type of 9.
    if (!f.CzyDlaDokMag()) {
        // An invoice that settles the document.
        warunek += dlaSklepow ? QStringLiteral(
                                    "SR.SklepDokId from SklepDok SF, SklepRozlicza SR\r\n"
                                    "  where SF.SklepId = SR.SklepId and SF.SklepDokId = SR.SklepDokId\r\n"
                                    "  and   SR.RozliczanySklepId = SD.SklepId and SR.RozliczanySklepDokId = "
                                    "SD.SklepDokId\r\n"
                                    "  and   SF.TypDok in (")
                              : QStringLiteral("R.DokId from Dok F, Rozlicza R\r\n"
                                               "  where F.DokId = R.DokId\r\n"
                                               "  and   R.RozliczanyDokId = D.DokId\r\n"
                                               "  and   F.TypDok in (");
        // Two brackets are closed, the one of the type list and the one of "exists".
        warunek += TypyFaktur() + QStringLiteral("))\r\n");
    } else if (f.CzyDlaParagonu()) {
        // A document text of meaning 29 names the receipt.
        warunek += dlaSklepow
                       ? QStringLiteral("Tekst from SklepTekstDok\r\n"
                                        "  where SklepId = SD.SklepId and SklepDokId = SD.SklepDokId\r\n")
                       : QStringLiteral("Tekst from TekstDok\r\n  where DokId = D.DokId\r\n");
        // The inner query has a single table, so plain column names belong to it, and only the
        // alias D or SD reaches the outer document. One bracket is left to close.
        warunek += QStringLiteral("  and   Znaczenie = 29)\r\n");
    } else {
        // A document that the document settles.
        warunek += dlaSklepow ? QStringLiteral(
                                    "SR.SklepDokId from SklepDok SF, SklepRozlicza SR\r\n"
                                    "  where SF.SklepId = SR.RozliczanySklepId and SF.SklepDokId = "
                                    "SR.RozliczanySklepDokId\r\n"
                                    "  and   SR.SklepId = SD.SklepId and SR.SklepDokId = SD.SklepDokId)\r\n")
                              : QStringLiteral("R.DokId from Dok F, Rozlicza R\r\n"
                                               "  where F.DokId = R.RozliczanyDokId\r\n"
                                               "  and   R.DokId = D.DokId)\r\n");
    }
    // True tells the caller that the text has grown; on the earlier exits it is unchanged.
    return true;
}
