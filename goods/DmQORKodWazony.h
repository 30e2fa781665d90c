#pragma once

#include "framework/DmQORElement.h"

#include <QString>

class TDmQORListaJednostek;
class TDmQORWDWykazy;
class TQORBazaDanych;

// The two settings kept in one number of a template: the length of the PLU subgroup at the start of the
// constant part (tens digit) and the extra check digit before the variable part (units digit).
struct TDodKontrola {
    int DlugoscPodgrupy = 0;
    bool DodatkowaKontrola = false;
};
// The subgroup is kept shorter than the constant part (clamped 1..8).
TDodKontrola OdczytajDodKontrole(int wartosc, int czescStala);
int ZapiszDodKontrole(int dlugoscPodgrupy, bool dodatkowaKontrola);
// The constant part's length as a template's record gives it back from the stored number (clamped 1..8).
int OdczytajCzescStala(int czescStala);
// The template's 13-character description: prefix, "G" subgroup and "S" constant digits, "K" for the
// extra check digit, "?" for the variable part and a final "K", as 21SSSSK?????K.
QString PodajMaskeKodu(int prefix, int czescStala, int dlugoscPodgrupy, bool dodatkowaKontrola);
// Whether the database allows weighed codes beginning with 20 (group "ParametryZewn", "NietypowyKodWaga").
bool CzyNietypowyKodWaga(TQORBazaDanych& baza);
// The default unit of weighed goods in a unit list loaded in name order: the one named `nazwaKg` (letter
// case ignored; the first or the last such row), else the first with decimals, else the first; -1 for an
// empty list. The list is left on the unit chosen.
int ZnajdzDomyslnaJednostke(TDmQORListaJednostek& lista, const QString& nazwaKg, bool ostatniKg);

// One weighed-code template (table KodWazony): how the in-store EAN-13 codes of scales are laid out.
// Values out of range are clamped on reading and writing; templates stamp the configuration change time.
class TDmQORKodWazony : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 8;

    TDmQORKodWazony(QObject* owner, TDmQORWDWykazy* wykazy);
    TDmQORKodWazony(QObject* owner, TQORBazaDanych* baza);

    int PodajPrefix();
    void UstawPrefix(int prefix);
    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    int PodajCzescStala();
    void UstawCzescStala(int dlugosc);
    bool CzyWartoscWKodzie();
    void UstawWartoscWKodzie(bool wartosc);
    int PodajDlugoscPodgrupy();
    void UstawDlugoscPodgrupy(int dlugosc);
    bool CzyDodatkowaKontrola();
    void UstawDodatkowaKontrole(bool kontrola);
    int PodajPrecyzje();
    void UstawPrecyzje(int precyzja);
    // The chosen unit while it exists, else the default unit of weighed goods.
    int PodajJMId();
    // 0 or less takes the first unit by name.
    void UstawJMId(int jmId);
    QString PodajMaske();
    // The id of another template with the prefix (other than `id` when it is 0 or more), or -1.
    int CzyPrefiksZajety(int prefix, int id);

    QString PodajNazwePolaId() override { return QStringLiteral("KWId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

private:
    int NajnizszyPrefix() const { return NietypowyKodWaga ? 20 : 21; }
    QVariantMap Wartosci();
    void Zapisano(int kodZmiany, int id);

    bool NietypowyKodWaga = false;
};

// Deletes the template in the caller's transaction or one of its own; goods with its codes stay.
void UsunKodWazony(TQORBazaDanych& baza, int id);
