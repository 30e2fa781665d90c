/*
 * Offers one value of a numbered option column at a time and appends an equality test for it.
 * Callers fill the choices through DodajWartosc, which keeps the filter's own copy beside the
 * positions of the base list, so that a clone can be filled again. One value is neutral: while it
 * is selected, the list is not narrowed. The condition function finds the filter through the same
 * number mapping that the filter uses for its identifier.
 */
#include "lists/QORWykLadWTle_Filtr_DokWyborOpcja.h"

#include "lists/QORWykLadWTle_LiczbyPosortowane.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"

#include <algorithm>

TQORWykLadWTle_Filtr_DokWyborOpcja::TQORWykLadWTle_Filtr_DokWyborOpcja(bool domyslnieWidoczny, int numerOpcji,
                                                                       const QString& nazwaOpcji,
                                                                       const QString& nazwaKrotka,
                                                                       int wartoscNeutralna)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("Ctrl+F12")),
      NumerOpcji(numerOpcji >= 1 && numerOpcji <= 8 ? numerOpcji : 1), NazwaOpcji(nazwaOpcji.trimmed()),
      NazwaKrotka(nazwaKrotka.trimmed()), WartoscNeutralna(wartoscNeutralna)
{
    // An empty short name would leave the panel without a caption, so the full name stands in.
    if (NazwaKrotka.isEmpty())
        NazwaKrotka = NazwaOpcji;
    PoKonstrukcjiFiltra();
}

int TQORWykLadWTle_Filtr_DokWyborOpcja::PodajIdentyfikator() const
{
    return PodajIdentyfikatorFiltraWyboruOpcji(NumerOpcji);
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokWyborOpcja::Klonuj() const
{
    auto* f = new TQORWykLadWTle_Filtr_DokWyborOpcja(CzyDomyslnieWidoczny(), NumerOpcji, NazwaOpcji,
                                                     NazwaKrotka, WartoscNeutralna);
    // Replays the stored values in their order. No allowed set is passed, since these entries
    // already went through that check when first added.
    for (size_t i = 0; i < Wartosci.size(); ++i)
        f->DodajWartosc(Wartosci[i], TekstyWartosci.at(int(i)), TekstyKrotkieWartosci.at(int(i)));
    return f;
}

bool TQORWykLadWTle_Filtr_DokWyborOpcja::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek,
                                                         QString& opis, QString& tekst, QString& podpowiedz,
                                                         bool& zamykany, bool& edytowalny) const
{
    if (!TQORWykLadWTle_FiltrWyborZListyStalej::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst,
                                                                podpowiedz, zamykany, edytowalny))
        return false;
    // Set after the base call, which fills the same output.
    opis = NazwaKrotka;
    return true;
}

void TQORWykLadWTle_Filtr_DokWyborOpcja::DodajWartosc(int wartosc, const QString& tekst,
                                                      const QString& tekstKrotki,
                                                      const TQORWykLadWTle_LiczbyPosortowane* dozwolone)
{
    // A missing or empty allowed set lets every value through.
    if (dozwolone != nullptr && dozwolone->PodajLiczbe() > 0 && !dozwolone->CzyZawiera(wartosc))
        return;
    // Duplicates are dropped before anything is stored; the first text for a value stays.
    if (std::find(Wartosci.begin(), Wartosci.end(), wartosc) != Wartosci.end())
        return;
    const QString t = tekst.trimmed();
    // A value with a blank text is not offered at all, as its position would be unreadable.
    if (t.isEmpty())
        return;
    QString krotki = tekstKrotki.trimmed();
    if (krotki.isEmpty())
        krotki = t;
    // The three containers share one index and must grow together, because Klonuj reads them side
    // by side. Storing only after all the checks keeps them equal in length.
    Wartosci.push_back(wartosc);
    TekstyWartosci << t;
    TekstyKrotkieWartosci << krotki;
    DodajPozycje(wartosc, t);
}

int PodajIdentyfikatorFiltraWyboruOpcji(int numerOpcji)
{
    // Option 4 gives 10054; 1 and numbers outside 2 to 8 give 10051. The result must agree with
    // the constructor, which also turns invalid numbers into option 1.
    return numerOpcji >= 2 && numerOpcji <= 8 ? 10050 + numerOpcji : 10051;
}

bool DodajWarunekWyboruOpcjiDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                                int numerOpcji)
{
    const int i = filtry.ZnajdzRodzaj(PodajIdentyfikatorFiltraWyboruOpcji(numerOpcji));
    if (i < 0)
        return false;
    const auto& f = static_cast<const TQORWykLadWTle_Filtr_DokWyborOpcja&>(*filtry.Podaj(i));
    const int w = f.PodajWybranaWartosc();
    // The neutral value is set per filter and need not be 0, so 0 can be a real choice. With
    // neutral -1 and 0 selected for option 2, the text is "and   D.Opcja2 = 0".
    if (w == f.PodajWartoscNeutralna())
        return false;
    warunek += QStringLiteral("and   ") + (dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.")) +
               QStringLiteral("Opcja") + QString::number(f.PodajNumerOpcji()) + QStringLiteral(" = ") +
               QString::number(w) + QStringLiteral("\r\n");
    return true;
}
