#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QSpinBox;

class QTabWidget;
class TMacListOfIntegers;
class TMacSetOfIntegers;

// One option of the main window: its key, where it lives (a control or a member) and the text form it
// is stored in. The main window's table of these is the one place that knows how an option is collected,
// applied and given its built-in default.
struct TOpcjaOkna {
    enum TRodzaj {
        Tekst,       // text member
        Liczba,      // integer member
        Przycisk,    // check box, or one radio button stored on its own: "1" or "0"
        Lista,       // combo box: the item index
        Grupa,       // three radio buttons: "1", "2" or "3"
        GoraDol,     // up-down: its position
        Edycja,      // edit: its text
        Zbior,       // warehouse ids joined by "#"
        Flaga,       // own-format field flag: "0" or "1"
        Separator,   // a tab as "tab", a space as "spac"
        Zakladka,    // the active tab
        ListaTekstow // a count, then one key per entry
    };

    QString Klucz;
    TRodzaj Rodzaj = Tekst;
    QString* TekstCel = nullptr;
    int* LiczbaCel = nullptr;
    std::array<QAbstractButton*, 3> Przyciski{};
    QComboBox* Combo = nullptr;
    QSpinBox* Pozycja = nullptr;
    QLineEdit* Pole = nullptr;
    QTabWidget* Zakladki = nullptr;
    TMacSetOfIntegers* ZbiorCel = nullptr;
    // The edit showing "<ids> z <warehouses>" of a set.
    QLineEdit* Licznik = nullptr;
    TMacListOfIntegers* Flagi = nullptr;
    int Numer = -1;
    // A flag key whose stored value may carry a fraction, which is dropped.
    bool Ulamek = false;
    QStringList* ListaCel = nullptr;
    // The name of the entry keys of a text list, followed by the entry's index.
    QString Podstawa;
    // The built-in default in stored form; none for options the defaults leave alone.
    std::optional<QString> Domyslna;
};
