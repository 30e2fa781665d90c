/*
 * Keeps a number range as a two-part comparison and turns it into a condition on the chosen
 * columns. An edit goes through UstawTekst, which reads both bounds with PodajZakres, replaces one
 * and writes the pair back with UstawZakres, so the operators are worked out anew from both
 * bounds. DodajWarunkiFiltrowZakresu then passes the stored comparison and the columns to the
 * condition builder it shares with other filters.
 */
#include "lists/QORWykLadWTle_FiltrZakres.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_WarunkiFiltrow.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORFiltrKontekstowy.h"

#include <optional>

TQORWykLadWTle_FiltrZakres::TQORWykLadWTle_FiltrZakres(bool domyslnieWidoczny, const TQORPolaFiltrowane& pola)
    : TQORWykLadWTle_Filtr(domyslnieWidoczny, QString())
{
    Pola.Kopiuj(pola);
    // The range starts open at both ends, with both operators 0.
    UstawZakres(false, false, 0, 0);
}

void TQORWykLadWTle_FiltrZakres::UstawZakres(bool jestOd, bool jestDo, double od, double do_)
{
    Liczby.Lub = false;
    Liczby.Operator1 = jestOd ? 2 : 0;
    // The operator, not the value, tells whether a bound is set: an open bound also holds 0, which
    // is a valid bound.
    Liczby.Wartosc1 = jestOd ? TxfTools::Round(od, 4) : 0;
    Liczby.Operator2 = jestDo ? 4 : 0;
    Liczby.Wartosc2 = jestDo ? TxfTools::Round(do_, 4) : 0;
    if (jestOd && jestDo) {
        // Decides between three forms. From 10 to 20 keeps operators 2 and 4 with Lub false; from
        // 20 to 10 keeps them with Lub true; from 10 to 10 becomes operator 5 alone. Rounding the
        // difference keeps floating-point noise from deciding.
        const double roznica = TxfTools::Round(Liczby.Wartosc2 - Liczby.Wartosc1, 4);
        if (roznica < 0)
            Liczby.Lub = true;
        else if (roznica == 0) {
            Liczby.Operator1 = 5;
            // The second comparison is switched off, so PodajZakres has to recognise the 5 to find
            // the upper bound again.
            Liczby.Operator2 = 0;
        }
    }
}

bool TQORWykLadWTle_FiltrZakres::PodajZakres(bool& jestOd, bool& jestDo, double& od, double& do_) const
{
    jestOd = Liczby.Operator1 != 0;
    od = jestOd ? Liczby.Wartosc1 : 0;
    // An equality is opened back into two bounds. A stored "equal to 10" reads as from 10 to 10,
    // so changing "Do" to 15 gives from 10 to 15 instead of losing a bound.
    if (Liczby.Operator1 == 5) {
        jestDo = true;
        do_ = Liczby.Wartosc1;
    } else {
        jestDo = Liczby.Operator2 != 0;
        do_ = jestDo ? Liczby.Wartosc2 : 0;
    }
    return jestOd || jestDo;
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_FiltrZakres::Klonuj() const
{
    // The clone gets the columns but open bounds; PrzejmijWartosc is what carries the bounds over.
    return new TQORWykLadWTle_FiltrZakres(CzyDomyslnieWidoczny(), Pola);
}

bool TQORWykLadWTle_FiltrZakres::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    if (!TQORWykLadWTle_Filtr::PrzejmijWartosc(filtr))
        return false;
    const auto& inny = static_cast<const TQORWykLadWTle_FiltrZakres&>(filtr);
    Pola.Kopiuj(inny.Pola);
    Liczby = inny.Liczby;
    return true;
}

void TQORWykLadWTle_FiltrZakres::ZapiszDoRejestru(const QString& klucz) const
{
    Pola.ZapiszWybraneDoRejestru(klucz);
}

void TQORWykLadWTle_FiltrZakres::OdczytajZRejestru(const QString& klucz)
{
    Pola.OdczytajWybraneZRejestru(klucz);
}

bool TQORWykLadWTle_FiltrZakres::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek,
                                                 QString& opis, QString& tekst, QString& podpowiedz,
                                                 bool& zamykany, bool& edytowalny) const
{
    TQORWykLadWTle_Filtr::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany,
                                          edytowalny);
    // There are two panels, "Od" as 0 and "Do" as 1, and neither appears while no column is
    // chosen.
    if (n < 0 || n > 1 || Pola.GetIleWybranych() == 0)
        return false;
    bool jestOd = false, jestDo = false;
    double od = 0, do_ = 0;
    PodajZakres(jestOd, jestDo, od, do_);
    const bool jest = n == 0 ? jestOd : jestDo;
    edytowalny = true;
    opis = n == 0 ? QStringLiteral("Od") : QStringLiteral("Do");
    // An open bound shows an empty text, while a bound set to 0 shows its number.
    tekst = jest ? TxfTools::ToString(n == 0 ? od : do_, 0, 4) : QString();
    zamykany = jest;
    podpowiedz = PodpowiedzKolumn(Pola, QStringLiteral("Wartość kolumny "), QStringLiteral("Wartość w "));
    return true;
}

bool TQORWykLadWTle_FiltrZakres::UstawTekst(int pole, const QString& tekst, bool ostateczny)
{
    if (!ostateczny || pole < 0 || pole > 1)
        return false;
    // An empty text, or one of spaces alone, leaves `nowa` without a value, which means removing
    // the bound.
    const QString t = tekst.trimmed();
    std::optional<double> nowa;
    if (!t.isEmpty()) {
        // A number past the range the comparisons hold is refused as a text that is no number is.
        nowa = TQORFiltrowanieLiczb::SprobujWartoscZTekstu(t);
        if (!nowa)
            return false;
    }
    bool jestOd = false, jestDo = false;
    double od = 0, do_ = 0;
    PodajZakres(jestOd, jestDo, od, do_);
    // The references pick the edited bound among the four locals, so the other one goes back to
    // UstawZakres unchanged.
    bool& jest = pole == 0 ? jestOd : jestDo;
    double& wartosc = pole == 0 ? od : do_;
    if (!jest && !nowa)
        return false;
    // Compared at the precision the bounds are stored with: 10.00001 typed over 10 is no change
    // and gives false.
    if (jest && nowa && TxfTools::Round(*nowa - wartosc, 4) == 0)
        return false;
    jest = nowa.has_value();
    wartosc = nowa.value_or(0);
    UstawZakres(jestOd, jestDo, od, do_);
    return true;
}

bool TQORWykLadWTle_FiltrZakres::Wyczysc(int pole)
{
    // Clearing is an accepted edit with an empty text, so it gives false when the bound is already
    // open.
    return UstawTekst(pole, QString(), true);
}

bool TQORWykLadWTle_FiltrZakres::PodajPoleDlaKlawisza(int& pole, int klawisz)
{
    // Key 13 is handled only in "Od"; in "Do", and for other keys, the base class decides.
    if (klawisz == 13 && pole == 0) {
        pole = 1;
        return true;
    }
    return TQORWykLadWTle_Filtr::PodajPoleDlaKlawisza(pole, klawisz);
}

bool DodajWarunkiFiltrowZakresu(const TQORWykLadWTle_ListaFiltrow& filtry, QString& sql, bool dlaSklepow,
                                const TQORWykLadWTle_WarunekPola& warunekPola, int opcje)
{
    // 9998 is the number PodajIdentyfikator gives here, and the cast below relies on it.
    return DodajWarunkiFiltrow(filtry, 9998, sql, dlaSklepow, warunekPola, opcje,
                               [](const TQORWykLadWTle_Filtr& f, TQORFiltrKontekstowy::TLista& lista) {
                                   const auto& z = static_cast<const TQORWykLadWTle_FiltrZakres&>(f);
                                   const TQORFiltrowanieLiczb& l = z.PodajLiczby();
                                   // Nothing is added without columns or with both bounds open. An
                                   // equality passes the test, as its first operator is 5.
                                   if (z.PodajPola().GetIleWybranych() == 0 ||
                                       (l.Operator1 == 0 && l.Operator2 == 0))
                                       return;
                                   TQORFiltrKontekstowy wzor(1);
                                   wzor.PolaLiczbowe.Kopiuj(z.PodajPola());
                                   wzor.FiltrowanieLiczb = l;
                                   TQORFiltrKontekstowy::DodajFiltr(lista, {}, z.PodajPola(), wzor);
                               });
}
