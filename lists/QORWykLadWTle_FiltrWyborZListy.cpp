/*
 * Keeps one chosen id beside two parallel lists, the ids and the texts of the choices, and answers
 * the filter strip from them. The value is read through PodajWybranaWartosc, so an imposed value
 * wins over the stored one, and the user's changes are refused while one is imposed. Code that
 * builds a list's statement gets the value through the static PodajWartoscFiltra, without having
 * to find the filter itself.
 */
#include "lists/QORWykLadWTle_FiltrWyborZListy.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"

TQORWykLadWTle_FiltrWyborZListy::TQORWykLadWTle_FiltrWyborZListy(bool domyslnieWidoczny, const QString& skrot)
    : TQORWykLadWTle_Filtr(domyslnieWidoczny, skrot)
{
}

TQORWykLadWTle_FiltrWyborZListy::~TQORWykLadWTle_FiltrWyborZListy() = default;

void TQORWykLadWTle_FiltrWyborZListy::PoKonstrukcjiFiltra()
{
    // Both operations write Wartosc only when they give true, so with neither an imposed nor an
    // initial value it keeps its 0.
    if (!PodajWartoscNarzucona(Wartosc))
        PodajWartoscPoczatkowa(Wartosc);
}

bool TQORWykLadWTle_FiltrWyborZListy::CzyNarzucony() const
{
    int id = 0;
    return PodajWartoscNarzucona(id);
}

int TQORWykLadWTle_FiltrWyborZListy::PodajWybranaWartosc() const
{
    // The imposed value is asked for at each reading and never written to Wartosc here, so Wartosc
    // alone may differ from what the filter shows.
    int id = 0;
    return PodajWartoscNarzucona(id) ? id : Wartosc;
}

bool TQORWykLadWTle_FiltrWyborZListy::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    if (!TQORWykLadWTle_Filtr::PrzejmijWartosc(filtr))
        return false;
    // Takes the value in effect, so one imposed on the source arrives here as an ordinary stored
    // value.
    Wartosc = static_cast<const TQORWykLadWTle_FiltrWyborZListy&>(filtr).PodajWybranaWartosc();
    return true;
}

bool TQORWykLadWTle_FiltrWyborZListy::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek,
                                                      QString& opis, QString& tekst, QString& podpowiedz,
                                                      bool& zamykany, bool& edytowalny) const
{
    TQORWykLadWTle_Filtr::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany,
                                          edytowalny);
    if (n != 0)
        return false;
    const int wartosc = PodajWybranaWartosc();
    int neutralna = 0;
    // The close mark needs a neutral value to go back to: with neutral 0, a chosen 2 shows it and
    // a chosen 0 does not.
    zamykany = PodajWartoscDomyslna(neutralna) && wartosc != neutralna;
    const int i = PodajIndeksWartosci();
    // The value may have no entry in the list; an id 7 without one is shown as "? 7".
    tekst = i >= 0 ? TekstyPozycji.at(i) : QStringLiteral("? ") + QString::number(wartosc);
    return true;
}

bool TQORWykLadWTle_FiltrWyborZListy::PodajPozycje(int /*pole*/, int n, int& id, QString& opis,
                                                   TQORWykLadWTle_Abstrakcyjny& /*lista*/)
{
    return PodajPozycjeListy(n, id, opis);
}

bool TQORWykLadWTle_FiltrWyborZListy::UstawWartosc(int /*pole*/, int id)
{
    if (CzyNarzucony())
        return false;
    bool jest = false;
    for (int i : IdentyfikatoryPozycji)
        jest = jest || i == id;
    // An id outside the choices is refused, and choosing the current one again gives false, so
    // true means that the value has changed.
    if (!jest || PodajWybranaWartosc() == id)
        return false;
    Wartosc = id;
    return true;
}

bool TQORWykLadWTle_FiltrWyborZListy::Wyczysc(int /*pole*/)
{
    int neutralna = 0;
    // Without a neutral value there is nothing to clear to, and a value already neutral counts as
    // no change.
    if (CzyNarzucony() || !PodajWartoscDomyslna(neutralna) || PodajWybranaWartosc() == neutralna)
        return false;
    Wartosc = neutralna;
    return true;
}

void TQORWykLadWTle_FiltrWyborZListy::WyczyscPozycje()
{
    IdentyfikatoryPozycji.clear();
    TekstyPozycji.clear();
}

void TQORWykLadWTle_FiltrWyborZListy::DodajPozycje(int id, const QString& tekst)
{
    // Both lists must grow together, since one index serves both. Repeated ids are not refused;
    // PodajIndeksWartosci then finds the first.
    IdentyfikatoryPozycji.push_back(id);
    TekstyPozycji.append(tekst);
}

bool TQORWykLadWTle_FiltrWyborZListy::PodajPozycjeListy(int pozycja, int& id, QString& tekst) const
{
    // A position out of range leaves `id` and `tekst` untouched.
    if (pozycja < 0 || pozycja >= PodajLiczbePozycji())
        return false;
    id = IdentyfikatoryPozycji[size_t(pozycja)];
    tekst = TekstyPozycji.at(pozycja);
    return true;
}

int TQORWykLadWTle_FiltrWyborZListy::WypelnijTeksty(QStringList& teksty) const
{
    teksty = TekstyPozycji;
    return int(teksty.size());
}

int TQORWykLadWTle_FiltrWyborZListy::PodajIndeksWartosci() const
{
    const int wartosc = PodajWybranaWartosc();
    for (size_t i = 0; i < IdentyfikatoryPozycji.size(); ++i)
        if (IdentyfikatoryPozycji[i] == wartosc)
            return int(i);
    return -1;
}

void TQORWykLadWTle_FiltrWyborZListy::WybierzIndeks(int pozycja)
{
    // A position out of range, such as the -1 that PodajIndeksWartosci gives for no match, leaves
    // the value as it was.
    if (!CzyNarzucony() && pozycja >= 0 && pozycja < PodajLiczbePozycji())
        Wartosc = IdentyfikatoryPozycji[size_t(pozycja)];
}

int TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(const TQORWykLadWTle_ListaFiltrow& filtry, int rodzaj,
                                                        int brak)
{
    const int i = filtry.ZnajdzRodzaj(rodzaj);
    // The cast is unchecked: `rodzaj` must be the number of a choose-from-list filter.
    return i < 0
               ? brak
               : static_cast<const TQORWykLadWTle_FiltrWyborZListy&>(*filtry.Podaj(i)).PodajWybranaWartosc();
}
