#pragma once

#include <QTableWidget>
#include <vector>

class QComboBox;
class QLineEdit;
class TMCfgParam;
class TMConfig;

// The parameter editor: one row per visible parameter of a configuration, its title and the text its
// OnGetText handler shows. An edit opens in the value cell in the parameter's style: a drop list, a number
// with arrows, a cell with a button, a date with a calendar, or plain text; a printable key or Paste on a row
// of a parameter that takes typing opens it with that text. The typed text is taken on Enter, on Tab and when
// the editor loses the focus; Esc drops it. Tab and Shift+Tab go on to the next and previous parameter that
// takes typing and keep the focus; from the last one (the first for Shift+Tab) they stay on it, never round
// to the other end's stored value. Errors of the handlers are shown and the value stays as it was.
class TMCfgGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit TMCfgGrid(QWidget* parent = nullptr);

    void SetConfig(TMConfig* config);
    // nullptr for a row outside the grid.
    TMCfgParam* RowToParam(int row) const;
    // Shows every row's text again, after a handler changed values of other parameters.
    void Odswiez();
    // A key a parameter does not take never searches the rows: the cursor would go to a parameter whose text
    // begins with it, and the keys after it would replace that parameter's value.
    void keyboardSearch(const QString& search) override;

    // Opens the editor of a row (the current row when -1); a read-only parameter opens none. `tekst`, when
    // given, replaces the value in an editor that takes typing.
    bool EdytujWiersz(int row = -1, const QString* tekst = nullptr);
    // Takes the editor's typed text; the editor stays open when a handler refuses it with an error.
    bool ZatwierdzEdycje();
    void AnulujEdycje();
    // The open editor's widget (nullptr when none is open); its controls are named "EdytorTekstu",
    // "ListaRozwijana", "StrzalkaWGore", "StrzalkaWDol", "Przycisk", "PrzyciskKalendarza" and "Kalendarz".
    QWidget* Edytor() const { return FEdytor; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Tab or Shift+Tab, the editor open or not: on to the next or previous parameter that takes typing, the
    // focus kept; a grid with none hands the focus on.
    void Tabulator(bool naprzod);
    // Runs a handler; an error is shown and reported as false.
    template <class F> bool Wykonaj(F&& dzialanie);
    void OdswiezWiersz(int row);
    void Strzalka(bool wDol);
    void Przycisk();
    void PokazKalendarz();
    void WybranoZListy(int index);
    void ZamknijEdytor();
    void UstawTekstEdytora();

    TMConfig* FConfig = nullptr;
    std::vector<TMCfgParam*> FWiersze;
    QWidget* FEdytor = nullptr;
    QLineEdit* FTekst = nullptr;
    QComboBox* FLista = nullptr;
    int FWierszEdycji = -1;
};
