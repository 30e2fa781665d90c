#pragma once

#include "framework/OknoEdycjiElementu.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "tests/framework/TestoweModuly.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <tuple>
#include <vector>

// A units list sorted as the list window asks, its element edited by a window that only saves, and a
// plain list window over it with the units' columns.
namespace OknaWykazowTestowe
{

// Fills the table of units with the names, in this order of ids (1, 2, ...).
void DodajJednostki(TQORBazaDanych& baza, const QStringList& nazwy);

class TDmJmWykazu : public TestoweModuly::TDmTestJm
{
public:
    using TDmTestJm::TDmTestJm;
    // The name the edit window saves; empty: the window is cancelled.
    static inline QString NowaNazwa;
};

class TDmListaJmWykazu : public TestoweModuly::TDmTestListaJm
{
public:
    TDmListaJmWykazu(QObject* owner, TQORBazaDanych* baza);
    void UtworzZapytanie() override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;

    // A statement that fails, for a first load that fails.
    bool BlednaTabela = false;
    int IleWczytan = 0;
};

class TFmJmWykazu : public TFmQORWykazZwykly
{
public:
    TFmJmWykazu(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    QString PodajKluczWykazu() override { return QStringLiteral("TestJm"); }
    void UstawTytulOkna(bool wczytano) override;
    bool CzyKolumnaSzukania(const QString& nazwa) override;
    bool CzyDodawanieDostepne() override { return Dodawanie; }
    bool CzyKlonowanieDostepne() override { return Dodawanie; }
    bool CzyUsuwanieDostepne() override { return Usuwanie; }
    bool DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz) override;
    void PrzedWydrukiem() override { ++IlePrzed; }
    void PoWydruku() override { ++IlePo; }
    void WczytajDane(TPostep& postep) override;
    void DopasujPanelFiltrow() override;
    void PoNawigacji(QWidget* siatka, int rodzaj, int staraKolumna, int staryWiersz, int nowaKolumna,
                     int nowyWiersz) override
    {
        Nawigacje.emplace_back(siatka, rodzaj, staraKolumna, staryWiersz, nowaKolumna, nowyWiersz);
    }

    bool Dodawanie = false;
    bool Usuwanie = false;
    bool Drukowanie = true;
    int IlePrzed = 0;
    int IlePo = 0;
    // Rows the grid showed while the list was loading.
    int WierszeWTrakcieWczytania = -1;
    QList<QThread*> WatkiDopasowania;
    // Each navigation step reported: the grid, kind, old column and row, new column and row.
    std::vector<std::tuple<QWidget*, int, int, int, int, int>> Nawigacje;
};

// Registers the edit window of TDmJmWykazu and the list window of TDmListaJmWykazu.
void Zarejestruj();

} // namespace OknaWykazowTestowe
