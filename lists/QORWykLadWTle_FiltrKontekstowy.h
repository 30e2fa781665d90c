#pragma once

#include "lists/QORWykLadWTle_Filtr.h"
#include "platform/qordb/QORFiltrowanieTekstu.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <QString>
#include <functional>

class TQORWykLadWTle_ListaFiltrow;

// The text the user types on the filter strip, looked for in the columns chosen among those the list offers
// for text search. Only the chosen columns are kept per user: a filter always starts with an empty text.
class TQORWykLadWTle_FiltrKontekstowy : public TQORWykLadWTle_Filtr
{
public:
    TQORWykLadWTle_FiltrKontekstowy(bool domyslnieWidoczny, const TQORPolaFiltrowane& pola);

    QString PodajKlucz() const override { return QStringLiteral("Kontekst"); }
    int PodajIdentyfikator() const override { return 9999; }
    QString PodajNazwe() const override { return QStringLiteral("Tekst"); }
    bool CzyTekstowy() const override { return true; }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void ZapiszDoRejestru(const QString& klucz) const override;
    void OdczytajZRejestru(const QString& klucz) override;
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;
    bool UstawTekst(int pole, const QString& tekst, bool ostateczny) override;
    void PodajTekst(int pole, QString& tekst) const override;
    bool ZatwierdzTekst(int pole) override;
    bool Wyczysc(int pole) override;

    TQORPolaFiltrowane& PodajPola() { return Pola; }
    const TQORPolaFiltrowane& PodajPola() const { return Pola; }
    QString PodajTekstFiltra() const { return Tekst.GetSekwencja(); }

private:
    TQORPolaFiltrowane Pola;
    TQORFiltrowanieTekstu Tekst;
    // The text when the editing of the button began, for a cancelled edit; written while the window asks.
    mutable QString TekstPoczatkowy;
};

// What a list puts around the compared value of a column (a sub-query of shop replicas, for example).
using TQORWykLadWTle_WarunekPola =
    std::function<void(QString& przed, QString& po, const QString& pole, bool dlaSklepow, int opcje)>;

// The text filters of the list as conditions of its statement, in their list order; whether any was added.
bool DodajWarunkiFiltrowKontekstowych(const TQORWykLadWTle_ListaFiltrow& filtry, QString& sql,
                                      bool dlaSklepow, const TQORWykLadWTle_WarunekPola& warunekPola,
                                      int opcje);
