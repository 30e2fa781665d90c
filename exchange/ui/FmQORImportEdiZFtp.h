#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class QRadioButton;

// "Import EDI z serwera FTP": how the file of an import onto a document of a contractor with an FTP
// connection is found: fetched from the server first, chosen in the contractor's folder, or as the
// converter's settings say.
class TFmQORImportEdiZFtp : public TFmQORWDDlgBase
{
public:
    explicit TFmQORImportEdiZFtp(QWidget* owner);

    bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // Registers the dialog behind the EDI module's question.
    static void Zarejestruj();

    QLabel* Label1;
    QLabel* Label2;
    QRadioButton* RbImportFTP;
    QRadioButton* RbWyborFTP;
    QRadioButton* RbWyborStd;
};

// True after OK, with the answers of the checked choice; after Cancel false with both answers true.
bool ZapytajOImportZFtp(bool& importFtp, bool& wyborZKatalogu);
