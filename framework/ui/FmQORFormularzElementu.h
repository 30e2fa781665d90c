#pragma once

#include "framework/OknoEdycjiElementu.h"
#include "framework/ui/FmQORWDDlgBase.h"

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class TDmQORElement;
class TDmQORWDWykazy;
class TQORBazaDanych;

// Base of every window that edits one record. It fixes the common flow: "Zapis i wyjście" (F2) asks,
// checks and saves in a transaction and closes; "Tylko zapis" (Shift+F2) saves and stays; "Wyjście bez
// zapisu" (Esc) leaves, asking before changes are thrown away. What the record holds and which controls
// show it belongs to each derived window; the window never writes the database itself.
class TFmQORFormularzElementu : public TFmQORWDDlgBase, public TOknoEdycjiElementu
{
public:
    TFmQORFormularzElementu(QWidget* owner, TDmQORElement* element);
    ~TFmQORFormularzElementu() override;

    virtual void UstawIkone();
    // Asked before unsaved changes are thrown away; true throws them away.
    virtual bool PotwierdzAnulowanie() { return true; }
    // Raises when the window's data cannot be saved.
    virtual void SprawdzPoprawnosc() {}
    // Writes the record inside the transaction.
    virtual void ZapiszElement(bool bylNowy);
    virtual void PoZapisaniuElementu(bool bylNowy) {}
    // After the commit; an error here is shown and the save still counts.
    virtual void PoZapisaniu(bool bylNowy) {}
    virtual bool CzyMoznaZapisac() = 0;
    // The form's key under "Formularze\".
    virtual QString PodajKluczRejestru() = 0;
    virtual QLabel* PodajObrazIkony();
    virtual void PodajIkone(QString& obraz, QString& nakladka) = 0;
    // Window-level refresh after the controls, such as the caption.
    virtual void DostosujFormularz() = 0;
    virtual void ZapiszParametry(QList<int>& lista) {}
    virtual void WczytajParametry(const QList<int>& lista) {}
    // Whether "Tylko zapis" is offered; may change `zmieniony`.
    virtual bool CzyMoznaZastosowac(bool& zmieniony) { return false; }
    // Whether the control shows a value typed but not yet taken into the record.
    virtual bool CzyKontrolkaZmieniona(QWidget* kontrolka) { return false; }
    // The last word before the window closes; false keeps it open.
    virtual bool PrzyZamykaniu(bool zOK, bool bylNowy) { return true; }
    bool CzyMoznaEdytowac() override { return true; }
    virtual void WczytajPonownie();
    virtual void ZapiszUstawieniaFormularza(const QString& klucz) {}
    virtual void WczytajUstawieniaFormularza(const QString& klucz) {}

    void DostosujWszystkieKontrolki() override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool FormCloseQuery() override;

    using TFmQORWDBase::WczytajUstawienia;
    using TFmQORWDBase::ZapiszUstawienia;
    void UstawBezZapisu(bool bezZapisu) override { BezZapisu = bezZapisu; }
    void WczytajUstawienia() override;
    void ZapiszUstawienia() override;
    int ShowModal() override { return TFmQORWDDlgBase::ShowModal(); }
    // The edit takes no more characters than the record's text column holds, so that a long text is neither
    // refused by the database nor stored past the column's width; a shorter limit of the edit stays.
    void OgraniczDoKolumny(QLineEdit* pole, const QString& tabela, const QString& kolumna);
    // The same for an edit of a window that is no record's form, with the record's database.
    static void OgraniczDoKolumny(QLineEdit* pole, const TQORBazaDanych& baza, const QString& tabela,
                                  const QString& kolumna);

    // Whether leaving now throws changes away: the record's, or a text typed into the active control and not
    // yet taken.
    bool CzySaZmiany();

    QLabel* Image;
    bool Zapisano = false;
    TDmQORElement* Element;
    TDmQORWDWykazy* Wykazy;
    bool BylNowy;
    bool BezZapisu = false;
    bool PytajOZapis = true;

private:
    QString KluczFormularza();
    bool PotwierdzZapis(const char* idTekstu);
    // Checks and writes the record in a transaction of its own, or in the caller's, left to the caller.
    void Zapisz(bool& bylNowy);
    void PoZapisaniuZBledem(bool bylNowy);
};
