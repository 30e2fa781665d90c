/*
 * Narrows a document list to one delivery status, which is looked up in the texts attached to a
 * document and not in a column of its own. The class supplies the choices and the panel caption;
 * the free function reads the chosen number under identifier 10031 and appends an exists subquery
 * on those texts. The position numbers are therefore also the values searched for, and renumbering
 * them would change which documents match.
 */
#include "lists/QORWykLadWTle_Filtr_DokStatusEtapuWDrodze.h"

#include "lists/QORWykLadWTle_Filtr_DokEtapWDrodze.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/xTools.h"

TQORWykLadWTle_Filtr_DokStatusEtapuWDrodze::TQORWykLadWTle_Filtr_DokStatusEtapuWDrodze(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("Ctrl+F11"))
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokStatusEtapuWDrodze::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_DokStatusEtapuWDrodze(CzyDomyslnieWidoczny());
}

void TQORWykLadWTle_Filtr_DokStatusEtapuWDrodze::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("wszystkie"));
    DodajPozycje(1, QStringLiteral("Wprowadzanie"));
    DodajPozycje(2, QStringLiteral("Tryb sprawdzania"));
    DodajPozycje(3, QStringLiteral("Marżowanie"));
    DodajPozycje(4, QStringLiteral("Do zatwierdzenia"));
    DodajPozycje(5, QStringLiteral("Zawieszona"));
}

bool TQORWykLadWTle_Filtr_DokStatusEtapuWDrodze::PodajOpisPanelu(int n, int& pole, quint16& skrot,
                                                                 QString& obrazek, QString& opis,
                                                                 QString& tekst, QString& podpowiedz,
                                                                 bool& zamykany, bool& edytowalny) const
{
    // The base class fills every output first; only then is the caption replaced, since the call
    // could otherwise overwrite it. A panel the base refuses stays refused.
    if (!TQORWykLadWTle_FiltrWyborZListyStalej::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst,
                                                                podpowiedz, zamykany, edytowalny))
        return false;
    opis = QStringLiteral("Status DWD");
    return true;
}

bool DodajWarunekStatusuEtapuWDrodzeDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                        bool dlaSklepow)
{
    const int w = TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 10031, 0);
    // Zero is "wszystkie", so the clause is left out altogether.
    if (w == 0)
        return false;
    // The closing bracket at the end matches one that the text from PodajGloweTekstowDok has to
    // leave open. Choosing "Marżowanie" searches for the text "3", quoted by ToDBField.
    warunek += QStringLiteral("and   exists\r\n") + PodajGloweTekstowDok(dlaSklepow) +
               QStringLiteral("  and   Znaczenie = 247\r\n  and   Tekst like ") +
               TxTools::ToDBField(QString::number(w)) + QStringLiteral(")\r\n");
    return true;
}
