#pragma once

#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <functional>

class TQORWykLadWTle_ListaFiltrow;

// Schedule entries of a period: "Od" keeps price changes that start at or after it and promotions and cyclic
// entries still valid then, "Do" keeps entries that start before it. Bounds are whole days unless the filter
// keeps times; both are kept per user.
class TQORWykLadWTle_Filtr_HZCWaznyOdDo : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    // The date dialog: value and its tick in and out, optional, caption, end-of-day, start-of-day, with time;
    // true when accepted. The window library registers it, so the filter itself needs no widgets.
    using TWyborDaty = std::function<bool(TDateTime&, bool&, bool, const QString&, bool, bool, bool)>;
    static void ZarejestrujWyborDaty(TWyborDaty wybor);

    TQORWykLadWTle_Filtr_HZCWaznyOdDo(bool domyslnieWidoczny, bool zCzasem);

    QString PodajKlucz() const override { return QStringLiteral("HZCWaznyOdDo"); }
    int PodajIdentyfikator() const override { return 19111; }
    QString PodajNazwe() const override { return QStringLiteral("Ważny od / do"); }
    int PodajLiczbePol() const override { return 2; }
    quint16 PodajSkrot(int pole) const override;
    void UstawSkrot(int pole, quint16 skrot) override;
    void PodajEtykiete(int pole, QString& tekst) const override;
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void ZapiszDoRejestru(const QString& klucz) const override;
    void OdczytajZRejestru(const QString& klucz) override;
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;
    bool Kliknij(int pole, TQORWykLadWTle_Abstrakcyjny& lista) override;
    bool Wyczysc(int pole) override;

    bool CzyPrzyciskWidoczny(int przycisk) const override;
    bool CzyPrzyciskAktywny(int przycisk) const override;
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override { return PodajTekstGranicy(0); }
    bool CzyPrzyciskWidoczny2(int przycisk) const override { return CzyPrzyciskWidoczny(przycisk); }
    bool CzyPrzyciskAktywny2(int przycisk) const override;
    bool KliknijPrzycisk2(int przycisk) override;
    QString PodajOpisPrzycisku2(int przycisk) const override { return PodajOpisPrzycisku(przycisk); }
    QString PodajTekstWartosci2() const override { return PodajTekstGranicy(1); }

    bool CzyZCzasem() const { return ZCzasem; }
    bool CzyGranicaUstawiona(int granica) const;
    TDateTime PodajGranice(int granica) const;
    // Sets a bound as the dialog would; the other bound follows so that the end is never before the start.
    void UstawGranice(int granica, TDateTime wartosc);
    bool WyczyscGranice(int granica);
    bool WybierzGranice(int granica);
    QString PodajTekstGranicy(int granica) const;

private:
    bool Przed(TDateTime a, TDateTime b) const;

    bool ZCzasem;
    TDateTime Od;
    bool JestOd = false;
    TDateTime Do;
    bool JestDo = false;
    quint16 Skrot2 = 0;
};

// The period condition of the schedule list's WHERE text from its first valid-from/to filter; whether one
// was appended.
bool PodajWarunekWaznosciWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek);
