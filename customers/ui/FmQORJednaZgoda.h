#pragma once

#include "platform/korvel/DateTime.h"

#include <QFrame>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TDmQORWDWykazy;

// One consent inside the consents dialog: its name, the version and text the person decides on, the
// decision box and, read-only, what decision is registered. It never writes to the database.
class TFmQORJednaZgoda : public QFrame
{
public:
    TFmQORJednaZgoda(QWidget* rodzic, TFmQORJednaZgoda* poprzednia, TDmQORWDWykazy* wykazy, bool edytowalna,
                     int zgId, bool wymagana, const QString& wersja, int formaDec, TDateTime dataDec);

    // Raises 2001 when the consent is gone.
    void WczytajZgode();
    void UstawStan(bool akceptacja, bool edytowalna, const QString& kodRejestracji);
    bool CzyZaznaczona() const;
    // The height the frame needs at the width: the status line wraps rather than being cut off.
    int PodajWysokosc(int szerokosc) const;

    QLineEdit* EdNazwa;
    QLineEdit* EdWersja;
    QPlainTextEdit* MemTekst;
    QCheckBox* CbZgoda;
    QLabel* LblZgoda;

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    void DopasujWysokosc();
    TDmQORWDWykazy* Wykazy;
    int ZgId;
    QString Wersja;
    int FormaDec;
    TDateTime DataDec;
};
