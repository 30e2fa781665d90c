/*
 * Filters documents by whether they carry a text that marks a linked invoice or return. The class
 * offers three choices and shows the current one in the panel, and the free function reads the
 * same value from the filter list and appends an "exists" or "not exists" test. Choice 0 adds
 * nothing to the query.
 */
#include "lists/QORWykLadWTle_Filtr_DokPowiazaniaDF.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"

TQORWykLadWTle_Filtr_DokPowiazaniaDF::TQORWykLadWTle_Filtr_DokPowiazaniaDF(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("Ctrl+F4"))
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokPowiazaniaDF::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_DokPowiazaniaDF(CzyDomyslnieWidoczny());
}

void TQORWykLadWTle_Filtr_DokPowiazaniaDF::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("bez filtrowania"));
    DodajPozycje(1, QStringLiteral("brak"));
    DodajPozycje(2, QStringLiteral("jest"));
}

bool TQORWykLadWTle_Filtr_DokPowiazaniaDF::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek,
                                                           QString& opis, QString& tekst, QString& podpowiedz,
                                                           bool& zamykany, bool& edytowalny) const
{
    if (!TQORWykLadWTle_FiltrWyborZListyStalej::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst,
                                                                podpowiedz, zamykany, edytowalny))
        return false;
    opis = QStringLiteral("Faktura lub zwrot");
    const int w = PodajWybranaWartosc();
    // A value other than 1 or 2 reads as no filtering, which agrees with the test in
    // DodajWarunekPowiazanDFDok.
    tekst = w == 1   ? QStringLiteral("brak")
            : w == 2 ? QStringLiteral("jest")
                     : QStringLiteral("bez filtrowania");
    return true;
}

bool DodajWarunekPowiazanDFDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow)
{
    // 10017 is this filter's own identifier. With any value but 1 or 2 the text is left untouched
    // and false is returned.
    const int w = TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 10017, 0);
    if (w != 1 && w != 2)
        return false;
    // The statement is put together in three parts, and the last one closes the bracket opened
    // here. For w = 1 outside shops it reads "and not exists (select top 1 Tekst from TekstDok
    // where DokId = D.DokId and Znaczenie in (22, 23))".
    warunek += w == 1 ? QStringLiteral("and   not exists\r\n (select top 1 ")
                      : QStringLiteral("and   exists\r\n (select top 1 ");
    warunek += dlaSklepow ? QStringLiteral("Tekst from SklepTekstDok\r\n"
                                           "  where SklepId = SD.SklepId and SklepDokId = SD.SklepDokId\r\n")
                          : QStringLiteral("Tekst from TekstDok\r\n  where DokId = D.DokId\r\n");
    warunek += QStringLiteral("  and   Znaczenie in (22, 23))\r\n");
    return true;
}
