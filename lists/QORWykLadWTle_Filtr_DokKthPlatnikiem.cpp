/*
 * Offers a two-way choice between leaving a document's party alone and demanding that it be a VAT
 * payer, and turns that choice into SQL. One class serves both parties: the flag given at
 * construction picks the key, the identifier and the captions, so that a list can hold a supplier
 * filter and a recipient filter side by side. The condition is built by a free function that works
 * from the whole filter list, because the two filters have to be combined into one piece of text.
 */
#include "lists/QORWykLadWTle_Filtr_DokKthPlatnikiem.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"

TQORWykLadWTle_Filtr_DokKthPlatnikiem::TQORWykLadWTle_Filtr_DokKthPlatnikiem(bool domyslnieWidoczny,
                                                                             bool czyOdbiorca)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("")), CzyOdbiorca(czyOdbiorca)
{
    // Runs in this class's own constructor body, where CzyOdbiorca is already set and virtual
    // calls reach the overrides below; from a base constructor they would not.
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokKthPlatnikiem::Klonuj() const
{
    // Only the default visibility and the party are handed over, not the chosen value.
    return new TQORWykLadWTle_Filtr_DokKthPlatnikiem(CzyDomyslnieWidoczny(), CzyOdbiorca);
}

void TQORWykLadWTle_Filtr_DokKthPlatnikiem::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("nie musi być"));
    DodajPozycje(1, QStringLiteral("musi być"));
}

bool TQORWykLadWTle_Filtr_DokKthPlatnikiem::PodajOpisPanelu(int n, int& pole, quint16& skrot,
                                                            QString& obrazek, QString& opis, QString& tekst,
                                                            QString& podpowiedz, bool& zamykany,
                                                            bool& edytowalny) const
{
    if (!TQORWykLadWTle_FiltrWyborZListyStalej::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst,
                                                                podpowiedz, zamykany, edytowalny))
        return false;
    // The base call has filled in the whole panel by now; only the label, the text and the hint
    // are replaced for the given party.
    opis = CzyOdbiorca ? QStringLiteral("Odbiorca") : QStringLiteral("Dostawca");
    tekst = PodajWybranaWartosc() != 0 ? QStringLiteral("płatnikiem") : QStringLiteral("dowolny");
    podpowiedz = QStringLiteral("Czy ") +
                 (CzyOdbiorca ? QStringLiteral("odbiorca") : QStringLiteral("dostawca")) +
                 QStringLiteral(" musi być płatnikiem VAT");
    return true;
}

bool DodajWarunekKthPlatnikiemDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                  bool dlaSklepow)
{
    // 10071 and 10072 are the identifiers that PodajIdentyfikator gives for the supplier and the
    // recipient, so the numbers must change together.
    const bool dostawca = TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 10071, 0) != 0;
    const bool odbiorca = TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 10072, 0) != 0;
    if (!dostawca && !odbiorca)
        return false;
    // The text stops right after "Znaczenie = ", so the same head can be finished with either
    // number and the bracket that closes "exists". It refers to the outer query by the alias SD
    // for shops and D otherwise.
    const QString glowa =
        dlaSklepow ? QStringLiteral(
                         " exists (select * from SklepKontr SK, SklepKontrOpis SKO\r\n"
                         "         where SK.SklepId = SD.SklepId and SK.SklepKontrId = SD.SklepPlatnikId\r\n"
                         "         and   SKO.SklepId = SD.SklepId and SKO.SklepKontrId = SK.SklepKontrId\r\n"
                         "         and   SKO.Znaczenie = ")
                   : QStringLiteral(" exists (select DDK.KontrId from DokDodKth DDK, KontrOpis KO\r\n"
                                    "         where DDK.DokId = D.DokId and DDK.Znaczenie = 1\r\n"
                                    "         and   KO.KontrId = DDK.KontrId and KO.Znaczenie = ");
    // The outer brackets keep "or" inside this condition: "and" binds tighter in SQL, so without
    // them the second "exists" would let through rows that fail the earlier conditions.
    if (dostawca && odbiorca)
        warunek += QStringLiteral("and   (\r\n") + glowa + QStringLiteral("124)\r\n       or\r\n") + glowa +
                   QStringLiteral("123))\r\n");
    else
        warunek += QStringLiteral("and\r\n") + glowa +
                   (odbiorca ? QStringLiteral("123") : QStringLiteral("124")) + QStringLiteral(")\r\n");
    return true;
}
