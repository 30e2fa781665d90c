#pragma once

#include "customers/QORZestawZgod.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class TDmQORWDWykazy;
class TFmQORJednaZgoda;

// Who the consents dialog is about: the contractor's id (-1 while the card is new), his name and whether he
// was forgotten already.
struct TOsobaZgod {
    int KontrId = -1;
    QString Nazwa;
    bool Zapomniana = false;
};

// The consents of one natural person, one frame per consent of his person types: in view mode the decisions
// on record with the buttons that ask for new decisions or for forgetting; in decision mode the new
// decisions, handed back to the caller or, with "save now", written when OK is pressed.
class TFmQORZgodyKontrahenta : public TFmQORWDDlgBase
{
public:
    // Modal results besides OK and Cancel.
    enum : int { WynikZapomnij = 3, WynikZmianaDecyzji = 4, WynikRezygnacja = 5 };

    TFmQORZgodyKontrahenta(QWidget* owner, TDmQORWDWykazy* wykazy, const TOsobaZgod& osoba,
                           const TMacSetOfIntegers& typyOsob, bool trybDecyzji, bool moznaZmienic,
                           bool moznaZapomniec, bool moznaZrezygnowac, bool zapiszTeraz);
    ~TFmQORZgodyKontrahenta() override;

    void WczytajZgody(const TMacSetOfIntegers* decyzje, const int* forma, const TDateTime* data);
    void UkryjFormeIDate();
    void WypelnijFormyDecyzji();
    void UlozRamki();
    bool CzyMoznaDrukowac();
    void Drukuj();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TQORZestawZgod Zestaw;
    std::vector<TFmQORJednaZgoda*> Ramki;

    QFrame* PanNadZgodami;
    QLabel* LblOsoba;
    QLineEdit* EdOpisKontrahenta;
    QLabel* LblFormaData;
    QComboBox* CbFormaZgody;
    QDateEdit* DtpDataZgody;
    QLabel* LblZgody;
    QScrollArea* SBox;
    QFrame* PanRazemZKarta;
    QLabel* LblRazemZKarta;

private:
    TDmQORWDWykazy* Wykazy;
    TOsobaZgod Osoba;
    TMacSetOfIntegers TypyOsob;
    bool TrybDecyzji, ZapiszTeraz, MoznaZrezygnowac, MoznaZmienicDecyzje, MoznaZapomniec;
};

// The decisions on record, read-only; says whether the operator asked for new decisions or for forgetting.
void PokazZgody(TDmQORWDWykazy* wykazy, const TOsobaZgod& osoba, const TMacSetOfIntegers& typyOsob,
                bool moznaZmienic, bool moznaZapomniec, bool& zmiana, bool& zapomnij);
// New decisions. With a decision set they are handed back in it (with the form and date); without one they
// are written at once. True when the dialog closed with OK.
bool NoweZgody(TDmQORWDWykazy* wykazy, const TOsobaZgod& osoba, const TMacSetOfIntegers& typyOsob,
               bool moznaZrezygnowac, bool& rezygnacja, TMacSetOfIntegers* decyzje, int* forma,
               TDateTime* data);
// The whole flow for a contractor of the contractor list; true when he was forgotten or new decisions were
// written.
bool ObsluzZgodyKontrahenta(TDmQORWDWykazy* wykazy, int kontrId);
