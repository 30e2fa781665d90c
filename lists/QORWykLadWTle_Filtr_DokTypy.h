#pragma once

#include "framework/QORListaWartosciDoWyboru.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

class TQORWykLadWTle_DokFiltryStale;
class TQORWykLadWTle_ListaFiltrow;

// The document types of the settlement list, ticked in the value list's dialog: types and the sides of the
// types told apart by their first option (negative values). The ticks are kept per user under the filter's
// subkey; an empty choice falls back to the side's default types.
class TQORWykLadWTle_Filtr_DokTypy : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    TQORWykLadWTle_Filtr_DokTypy(bool domyslnieWidoczny, const QString& podklucz);

    QString PodajKlucz() const override { return QStringLiteral("DokTypy"); }
    int PodajIdentyfikator() const override { return 10105; }
    QString PodajNazwe() const override { return QStringLiteral("Typy dokumentów"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void OdczytajZRejestru(const QString& klucz) override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0; }
    bool CzyPrzyciskAktywny(int przycisk) const override { return przycisk == 0; }
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override;

    void UstawDlaFiltrowStalych(const TQORWykLadWTle_DokFiltryStale& stale);
    void WybierzDomyslneGdyBrak();
    TQORListaWartosciDoWyboru& PodajListe() { return Lista; }
    const TQORListaWartosciDoWyboru& PodajListe() const { return Lista; }

    // The offered choices of the fixed filters, all unchosen, and the default set of their side.
    static void WypelnijWybor(const TQORWykLadWTle_DokFiltryStale& stale, TQORListaWartosciDoWyboru& lista,
                              TMacSetOfIntegers& domyslne);

protected:
    bool CzyOgranicza() const override { return false; }

private:
    TQORListaWartosciDoWyboru Lista;
    TMacSetOfIntegers Domyslne;
};

// Whether the fixed filters offer the type filter, and its shown-by-default flag.
bool CzyFiltrTypowDok(const TQORWykLadWTle_DokFiltryStale& stale, bool& domyslny);
bool PodajWarunekTypowDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                          const TQORWykLadWTle_DokFiltryStale& stale);
QString PodajWarunekTypuZOpcja(int typ, const QString& kolumna, int wartosc, bool dlaSklepow);
// The option-set filter's condition for option n; none while all or none of its values are chosen.
bool PodajWarunekOpcjiDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                          int numerOpcji);
