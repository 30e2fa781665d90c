#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QString>

class TDmQORWDBase;
class TMHeader;
class TMTextGrid;
class TMacSetOfIntegers;
class TQORListaSkladnikow;

// The chooser in which the user ticks the parts of a list to show; OK replaces the caller's set by the ids
// of the ticked entries, and "Zapisz jako domyślne" stores the ticks as the caller's default per database.
class TFmQorSkladniki : public TFmQORWDDlgBase
{
public:
    TFmQorSkladniki(QWidget* owner, bool pokazDomyslne, const QString& kluczRejestru, TDmQORWDBase* wykazy);

    void UstawSkladniki(TQORListaSkladnikow* skladniki, TMacSetOfIntegers* wybrane);
    bool CzyJestWybrany() const;
    void AkceptujWybor();
    void ZapiszJakoDomyslne();
    void PrzywrocDomyslne();

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TMHeader* HdSkladniki;
    TMTextGrid* GrSkladniki;

private:
    void Zaznacz(bool wybrany);

    TDmQORWDBase* Wykazy;
    TQORListaSkladnikow* Skladniki = nullptr;
    TMacSetOfIntegers* Wybrane = nullptr;
    QString KluczRejestru;
    bool MoznaZapisac;
    bool PokazDomyslne;
};

// Opens the chooser; true when the user closed it with OK.
bool WybierzSkladniki(TDmQORWDBase* wykazy, TQORListaSkladnikow& skladniki, TMacSetOfIntegers& wybrane,
                      bool pokazDomyslne, const QString& kluczRejestru);
