#pragma once

#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "platform/qordb/QORFiltrowanieLiczb.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// The rows whose value in the chosen number columns lies between a lower ("Od") and an upper ("Do") bound,
// either open; equal bounds mean "equal to", and a lower bound above the upper one keeps the rows outside.
// Only the chosen columns are kept per user, never the bounds.
class TQORWykLadWTle_FiltrZakres : public TQORWykLadWTle_Filtr
{
public:
    TQORWykLadWTle_FiltrZakres(bool domyslnieWidoczny, const TQORPolaFiltrowane& pola);

    // Bounds at 4 decimals: lower operator 2 (5 for an equality), upper operator 4, the reversed flag when
    // the lower one is above the upper one.
    void UstawZakres(bool jestOd, bool jestDo, double od, double do_);
    // Whether a bound is set; an equality gives both bounds with its value.
    bool PodajZakres(bool& jestOd, bool& jestDo, double& od, double& do_) const;

    QString PodajKlucz() const override { return QStringLiteral("Zakres"); }
    int PodajIdentyfikator() const override { return 9998; }
    QString PodajNazwe() const override { return QStringLiteral("Zakres"); }
    bool CzyTekstowy() const override { return true; }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void ZapiszDoRejestru(const QString& klucz) const override;
    void OdczytajZRejestru(const QString& klucz) override;
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;
    // Only an accepted edit of "Od" (0) or "Do" (1) counts; a text that is no number changes nothing.
    bool UstawTekst(int pole, const QString& tekst, bool ostateczny) override;
    bool Wyczysc(int pole) override;
    // Enter in "Od" moves the edit to "Do".
    bool PodajPoleDlaKlawisza(int& pole, int klawisz) override;

    TQORPolaFiltrowane& PodajPola() { return Pola; }
    const TQORPolaFiltrowane& PodajPola() const { return Pola; }
    const TQORFiltrowanieLiczb& PodajLiczby() const { return Liczby; }

private:
    TQORPolaFiltrowane Pola;
    // Operator1/Wartosc1 the lower bound, Operator2/Wartosc2 the upper one, Lub the reversed flag.
    TQORFiltrowanieLiczb Liczby;
};

// The range filters of the list as conditions of its statement, in their list order; whether any was added.
bool DodajWarunkiFiltrowZakresu(const TQORWykLadWTle_ListaFiltrow& filtry, QString& sql, bool dlaSklepow,
                                const TQORWykLadWTle_WarunekPola& warunekPola, int opcje);
