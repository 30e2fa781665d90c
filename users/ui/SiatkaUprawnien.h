#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;
class TMHeader;
class TMStatusButtonBar;
class TMTextGrid;
class TQORUprawnienia;

// The keypad's keys of a grid of check boxes, nothing while Ctrl or Alt is held: + and - set or clear the
// current row and move to the next, with Shift they press "Wszystkie" or "Zadne" of the bar; * turns every
// row whose box is enabled over (not on a grid without `Stan`).
struct TKlawiszeZaznaczania {
    std::function<void(int wiersz, bool stan)> Ustaw;
    std::function<void(int wiersz, bool& zmienny, bool& zaznaczony)> Stan;
    std::function<void()> PoOdwroceniu;
    std::function<void()> PoZmianie;
};
void ObsluzKlawiszZaznaczania(QKeyEvent* klawisz, bool& obsluzony, TMTextGrid* siatka, TMStatusButtonBar* bar,
                              const TKlawiszeZaznaczania& klawisze);

// The permission grid that the user and the role windows share: one check box per permission row in the
// indented order of `SpiszUprawnieniaFormularza`, a click and the keypad's +, - and * that keep the set
// consistent, "Wszystkie"/"Żadne" over the rows that are free, and the search among the permission names.
// The window gives the edited set and says when the grid may change it.
class TSiatkaUprawnien : public QObject
{
public:
    struct THaki {
        std::function<TQORUprawnienia&()> Zbior;
        // The grid may change the set now.
        std::function<bool()> Edytowalna;
        // Right 0 cannot be taken away: the logged-in user's own record or role.
        std::function<bool()> ChronionaAdministracja;
        // The code may be given (none set: every code); a row the operator may not give stays as it is
        // unless ticked, and a click whose consequences would give such a code changes nothing.
        std::function<bool(int kod)> Nadawalne;
        // After a change, so that the window's buttons follow.
        std::function<void()> PoZmianie;
    };
    // What the search reports, in the window's texts; the count follows the found text directly.
    struct TTekstyKontekstu {
        QString Znaleziono, TytulZnaleziono, Brak, TytulBrak;
    };

    // Builds the header with its one section and the grid in the panel; the grid owns this object.
    TSiatkaUprawnien(QWidget* panel, const QString& tytul, const QList<int>& kody, TMStatusButtonBar* bar,
                     THaki haki);

    TMHeader* PodajNaglowek() const { return FNaglowek; }
    TMTextGrid* PodajSiatke() const { return FSiatka; }

    bool KodWiersza(int wiersz, int& kod) const;
    void Tekst(int wiersz, QString& tekst) const;
    void StanWiersza(int wiersz, bool& zaznaczony, bool& zmienny) const;
    // The click rule: the code given or taken, then the set put right against what it was before.
    void Klik(int wiersz, bool zaznaczony);
    void UstawUprawnienie(int kod, bool wartosc);
    void Klawisz(QKeyEvent* klawisz, bool& obsluzony);
    // Every free row set or cleared; "Żadne" also clears right 2.
    void ZaznaczWszystkie(bool wartosc);
    // The rows whose lower-case name holds the text; the grid goes to the first.
    bool Szukaj(const QString& tekst, std::deque<int>& wyniki, int& nr);
    void Przejdz(bool naprzod, const std::deque<int>& wyniki, int& nr);
    // The search dialog and its message: nullopt when cancelled or cleared (the hits then empty), else
    // whether anything was found.
    std::optional<bool> Kontekst(QString& tekst, std::deque<int>& wyniki, int& nr,
                                 const TTekstyKontekstu& teksty);
    // Greyed text while the grid is read-only.
    void UstawWyglad(bool doEdycji, const QWidget* wzor);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zmien(int kod, bool dodac);

    const QList<int>& FKody;
    TMStatusButtonBar* FBar;
    THaki FHaki;
    TMHeader* FNaglowek;
    TMTextGrid* FSiatka;
    // The grid's viewport as the filter knows it: the filter may see its last events while the grid is being
    // destroyed, when the grid can no longer be asked for it.
    QObject* FWidokSiatki = nullptr;
};
