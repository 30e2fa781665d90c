#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <array>

class TDmQORDokument;
class TDmQORWDWykazy;
struct TQORParagonKasowy;

// Tests one receipt against the document it is to be taken onto, before the import window opens: a failed
// check shows its reason and rejects the receipt, doubtful cases are put to the user. A receipt document is
// a fiscal printer's receipt (type 21), a till receipt comes from a cash register.
class TQORKontrolaParagonu
{
public:
    static constexpr int TypParagonu = 21;
    static constexpr int TypZwrotu = 8;
    static constexpr int TypFakturyDoParagonow = 36;

    // `kasaId` is the device chosen on the list, `dzien` the day the user gave; `wgNumeru` chooses between
    // the "number" and the "id" words of the messages.
    TQORKontrolaParagonu(TDmQORWDWykazy* wykazy, TDmQORDokument* dokument, int kasaId, TDateTime dzien,
                         bool wgNumeru);

    // The receipt document, null when it could not be loaded; true when it may be taken over.
    bool SprawdzDokument(TDmQORDokument* paragon);
    // The till receipt; a payer's tax id the user agrees to write onto it is saved at once and stays, with
    // the invoice's note of it, whatever the import window does next.
    bool SprawdzParagonKasy(TQORParagonKasowy& paragon);

    QString Przyczyna;

private:
    // What B leaves the receipt: false rejects it, with or without a reason.
    bool SprawdzZwrot(bool maNIP, bool doLimitu);
    // The invoice's range of receipt days, for option 1 equal to 3; false after a reason was set.
    bool SprawdzZakresDat(TDateTime dzienParagonu, const QString& dataParagonu, const QString& idOd,
                          const QString& idDo);
    // Outside the strict invoices: a tax id on the receipt must be the payer's. The text ids of the reason's
    // start, its middle, its end and the caption.
    bool SprawdzNIPPlatnika(const QString& nip, const std::array<QString, 4>& idy);
    bool CzyZwolnionyZNIP(TDateTime dzienParagonu);
    QString NipPlatnika();

    TDmQORWDWykazy* const FWykazy;
    TDmQORDokument* const FDokument;
    const int FKasaId;
    const TDateTime FDzien;
    const bool FWgNumeru;
};
