#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <array>

// The columns of one document that the fast document data fetched; a column not fetched keeps its default.
class TQORFastInfo_DaneDok
{
public:
    // The stored type in 1..999, else 999 (also for a type carrying the buffer marker).
    int PodajTypDok() const;

    int NrSklepu = -1;
    int SklepDokId = -1;
    int DokId = -1;
    QString NrDok;
    bool Aktywny = true;
    int TypDok = 999;
    TDateTime Data;
    TDateTime DataDod;
    TDateTime DataPom;
    int MagId = -1;
    int KasaId = -1;
    int SklepKontrId = -1;
    int KontrId = -1;
    int SklepPlatnikId = -1;
    int PlatnikId = -1;
    std::array<int, 8> Opcje{};
    double DoZaplaty = 0;
    double Zaplacono = 0;
    double DoZaplatyPodatek = 0;
    double ZaplaconoPodatek = 0;
    double MinVatMPP = 0;
    bool PlatnikNiezweryfikowany = false;
    int TerminPlat = 0;
    QString DotyczyDok;
};
