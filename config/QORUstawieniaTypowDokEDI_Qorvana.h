#pragma once

#include "config/QORUstawieniaTypowDokEDI_Base.h"

// The settings of the suite's document exchange: automatic export of each kind (in general, by FTP, by e-mail)
// and the import kind.
class TQORUstawieniaTypowDokEDI_Qorvana : public TQORUstawieniaTypowDokEDI_Base
{
public:
    TQORUstawieniaTypowDokEDI_Qorvana() { ZbudujKatalog(); }

    QString PodajNazweGrupy() const override { return QStringLiteral("TypyDokEDI"); }
    QString PodajNazweUstawienia1() const override { return QStringLiteral("AutoEksportEDI"); }
    QString PodajNazweUstawienia2() const override { return QStringLiteral("AutoEksportFtpEDI"); }
    QString PodajNazweUstawienia3() const override { return QStringLiteral("AutoEksportEMailEDI"); }
    int PodajDomyslneUstawienie1(int rodzaj) const override;
    int PodajDomyslneUstawienie2(int) const override { return 0; }
    int PodajDomyslneUstawienie3(int) const override { return 0; }
    bool CzyJestUstawienie1(int rodzaj) const override;
    bool CzyJestUstawienie2(int rodzaj) const override;
    bool CzyJestUstawienie3(int rodzaj) const override;
    bool CzyTypObslugiwany(int rodzaj) const override { return rodzaj != 40 && rodzaj != 43 && rodzaj != 44; }
};
