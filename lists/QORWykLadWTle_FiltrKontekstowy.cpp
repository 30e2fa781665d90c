/*
 * Filters a list by text typed for a chosen set of columns and turns such filters into SQL
 * conditions. Pola holds the columns and Tekst the typed text; the filter has an effect when both
 * are present. The methods that change the text return whether the list is affected, and
 * DodajWarunkiFiltrowKontekstowych later reads both parts from the filters it is given.
 */
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_WarunkiFiltrow.h"
#include "platform/qordb/QORFiltrKontekstowy.h"

TQORWykLadWTle_FiltrKontekstowy::TQORWykLadWTle_FiltrKontekstowy(bool domyslnieWidoczny,
                                                                 const TQORPolaFiltrowane& pola)
    : TQORWykLadWTle_Filtr(domyslnieWidoczny, QStringLiteral("F9"))
{
    Pola.Kopiuj(pola);
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_FiltrKontekstowy::Klonuj() const
{
    // The caller owns the new object. It gets the columns but neither the typed text nor a changed
    // shortcut; PrzejmijWartosc is what carries the text over.
    return new TQORWykLadWTle_FiltrKontekstowy(CzyDomyslnieWidoczny(), Pola);
}

bool TQORWykLadWTle_FiltrKontekstowy::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    // A filter of another kind must be turned away here, before the unchecked cast.
    if (!TQORWykLadWTle_Filtr::PrzejmijWartosc(filtr))
        return false;
    const auto& inny = static_cast<const TQORWykLadWTle_FiltrKontekstowy&>(filtr);
    Pola.Kopiuj(inny.Pola);
    Tekst = inny.Tekst;
    return true;
}

void TQORWykLadWTle_FiltrKontekstowy::ZapiszDoRejestru(const QString& klucz) const
{
    // Just the column choice is stored; the typed text is not written.
    Pola.ZapiszWybraneDoRejestru(klucz);
}

void TQORWykLadWTle_FiltrKontekstowy::OdczytajZRejestru(const QString& klucz)
{
    Pola.OdczytajWybraneZRejestru(klucz);
}

bool TQORWykLadWTle_FiltrKontekstowy::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek,
                                                      QString& opis, QString& tekst, QString& podpowiedz,
                                                      bool& zamykany, bool& edytowalny) const
{
    // The base call gives every output a value, including the field number and shortcut that are
    // kept from it. Its false result is ignored on purpose, as the answer is decided below.
    TQORWykLadWTle_Filtr::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany,
                                          edytowalny);
    // There is one panel, number 0, and none at all while no column is chosen.
    if (n != 0 || Pola.GetIleWybranych() == 0)
        return false;
    opis.clear();
    obrazek = QStringLiteral("Zoom");
    edytowalny = true;
    tekst = Tekst.GetSekwencja();
    // The panel can be closed just when there is text to remove, in step with Wyczysc, which
    // refuses when the text is empty.
    zamykany = !tekst.isEmpty();
    podpowiedz = PodpowiedzKolumn(Pola, QStringLiteral("Szukanie tekstu w kolumnie "),
                                  QStringLiteral("Szukanie tekstu w "));
    return true;
}

bool TQORWykLadWTle_FiltrKontekstowy::UstawTekst(int, const QString& tekst, bool)
{
    if (tekst == Tekst.GetSekwencja())
        return false;
    Tekst.SetSekwencja(tekst);
    // The text is stored even with no column chosen, but then it filters nothing and no change is
    // reported.
    return Pola.GetIleWybranych() > 0;
}

void TQORWykLadWTle_FiltrKontekstowy::PodajTekst(int, QString& tekst) const
{
    tekst = Tekst.GetSekwencja();
    // This const method also remembers the text it hands out, and ZatwierdzTekst compares the
    // current text with it.
    TekstPoczatkowy = tekst;
}

bool TQORWykLadWTle_FiltrKontekstowy::ZatwierdzTekst(int)
{
    if (Tekst.GetSekwencja() == TekstPoczatkowy)
        return false;
    Tekst.SetSekwencja(TekstPoczatkowy);
    return Pola.GetIleWybranych() > 0;
}

bool TQORWykLadWTle_FiltrKontekstowy::Wyczysc(int)
{
    if (Tekst.GetSekwencja().isEmpty())
        return false;
    // Clearing drops the text and leaves the columns chosen, so the panel stays and is ready for
    // new text.
    Tekst.SetSekwencja(QString());
    return true;
}

bool DodajWarunkiFiltrowKontekstowych(const TQORWykLadWTle_ListaFiltrow& filtry, QString& sql,
                                      bool dlaSklepow, const TQORWykLadWTle_WarunekPola& warunekPola,
                                      int opcje)
{
    return DodajWarunkiFiltrow(filtry, 9999, sql, dlaSklepow, warunekPola, opcje,
                               [](const TQORWykLadWTle_Filtr& f, TQORFiltrKontekstowy::TLista& lista) {
                                   // The cast is unchecked, so this function must be handed
                                   // filters of this class alone.
                                   const auto& k = static_cast<const TQORWykLadWTle_FiltrKontekstowy&>(f);
                                   // A filter lacking columns or text adds no condition; the
                                   // return skips that one filter and not the others.
                                   if (k.PodajPola().GetIleWybranych() == 0 || k.PodajTekstFiltra().isEmpty())
                                       return;
                                   // The pattern is built anew for each filter from its own
                                   // columns and text, so several active filters do not mix their
                                   // values.
                                   TQORFiltrKontekstowy wzor(0);
                                   wzor.PolaTekstowe.Kopiuj(k.PodajPola());
                                   wzor.FiltrowanieTekstu.SetSekwencja(k.PodajTekstFiltra());
                                   TQORFiltrKontekstowy::DodajFiltr(lista, k.PodajPola(), {}, wzor);
                               });
}
