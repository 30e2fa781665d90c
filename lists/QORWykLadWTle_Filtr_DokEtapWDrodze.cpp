/*
 * Offers a choice between all documents, those in transit and those delivered, and turns it into a
 * test on the documents' texts. The statement may run over own documents or over shop replicas;
 * PodajGloweTekstowDok picks the table and the key for each.
 */
#include "lists/QORWykLadWTle_Filtr_DokEtapWDrodze.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"

TQORWykLadWTle_Filtr_DokEtapWDrodze::TQORWykLadWTle_Filtr_DokEtapWDrodze(bool domyslnieWidoczny,
                                                                         bool czyWydanie)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("Ctrl+F12")),
      CzyWydanie(czyWydanie)
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokEtapWDrodze::Klonuj() const
{
    // CzyWydanie goes along because the filter's name depends on it; the chosen value does not.
    return new TQORWykLadWTle_Filtr_DokEtapWDrodze(CzyDomyslnieWidoczny(), CzyWydanie);
}

void TQORWykLadWTle_Filtr_DokEtapWDrodze::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("wszystkie"));
    DodajPozycje(1, QStringLiteral("w drodze"));
    DodajPozycje(2, QStringLiteral("zrealizowane"));
}

bool TQORWykLadWTle_Filtr_DokEtapWDrodze::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek,
                                                          QString& opis, QString& tekst, QString& podpowiedz,
                                                          bool& zamykany, bool& edytowalny) const
{
    if (!TQORWykLadWTle_FiltrWyborZListyStalej::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst,
                                                                podpowiedz, zamykany, edytowalny))
        return false;
    // Set after the base call, which is given the same `opis`, so this short label is what remains
    // for issues and deliveries alike.
    opis = QStringLiteral("Etap");
    return true;
}

QString PodajGloweTekstowDok(bool dlaSklepow)
{
    // The bracket is left open: the caller adds its own tests and closes it. A shop replica is
    // matched by shop and document number together, and the outer statement must name its table
    // SD, or D for own documents.
    return dlaSklepow
               ? QStringLiteral(" (select top 1 Znaczenie from SklepTekstDok\r\n"
                                "  where SklepId = SD.SklepId and SklepDokId = SD.SklepDokId\r\n")
               : QStringLiteral(" (select top 1 Znaczenie from TekstDok\r\n  where DokId = D.DokId\r\n");
}

bool DodajWarunekEtapuWDrodzeDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow)
{
    const int w = TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 10021, 0);
    if (w != 1 && w != 2)
        return false;
    // Value 2 is the plain negation of value 1, so a document with no text of meaning 119 at all
    // counts as delivered too.
    warunek += (w == 1 ? QStringLiteral("and   exists\r\n") : QStringLiteral("and   not exists\r\n")) +
               PodajGloweTekstowDok(dlaSklepow) +
               QStringLiteral("  and   Znaczenie = 119\r\n  and   Tekst like '0')\r\n");
    return true;
}
