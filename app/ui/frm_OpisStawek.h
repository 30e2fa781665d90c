#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QHeaderView;
class QModelIndex;
class TDmQORWDWykazy;
class TMStatusButton;
class TMStatusButtonBar;
class TSiatkaEdycji;

// The texts by which a foreign goods file names each VAT rate of the database. Edits work on a copy;
// only "Akceptuj" hands it back to the caller's list. "Stawki" opens the rate set itself and, when it was
// changed there, rebuilds the copy from the new rates, keeping the descriptions by rate code.
class Tfrm_OpisStawek : public QDialog
{
public:
    // The caller's list is not owned and must outlive the window; wykazy gives the connection of the rates.
    Tfrm_OpisStawek(QWidget* owner, QStringList& lista, TDmQORWDWykazy* wykazy);
    ~Tfrm_OpisStawek() override;

    // Saves every option of the main window into the group "TRELVO"; "Akceptuj" calls it.
    std::function<void()> ZapiszOpcje;
    // The suite's VAT-rate window; true when the changed set was saved there.
    std::function<bool()> EdytujStawki;

    const QStringList& PodajKopie() const { return FKopia; }

    void FormShow();
    QString GridOpisVATGetText(int r, int c) const;
    bool GridOpisVATGetEditStyle(int c) const;
    void GridOpisVATNavigation(const QModelIndex& biezacy);
    void GridOpisVATAcceptText(int r, const QString& tekst);
    void MStatusButtonBarVATButtonClick(TMStatusButton* przycisk, bool& obsluzony);

    QHeaderView* MHeader1;
    TSiatkaEdycji* GridOpisVAT;
    TMStatusButtonBar* MStatusButtonBarVAT;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    class TModel;

    void Stawki();
    // The rates' column as wide as its texts need in the grid's font, and the grid as wide as that column and
    // the descriptions beside it.
    void DopasujSzerokosci();

    QStringList& FLista;
    QStringList FKopia;
    TDmQORWDWykazy* FWykazy;
    TModel* FModel;
};
