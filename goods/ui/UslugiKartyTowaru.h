#pragma once

#include "platform/korvel/Currency.h"

#include <QString>

class TDmQORTowar;
class TDmQORWDWykazy;

// What the goods card asks of other areas: sets, recipe templates, markdown documents and labels. The
// defaults know no sets or templates and print nothing; the application installs the real ones.
class TUslugiKartyTowaru
{
public:
    virtual ~TUslugiKartyTowaru() = default;

    // Whether a set of this name is stored.
    virtual bool CzyIstniejeKomplet(TDmQORWDWykazy* wykazy, const QString& nazwa);
    // Whether a component of the set goods has no CKU.
    virtual bool CzySkladnikiZestawuBezCKU(TDmQORTowar& towar);

    // The first automatic recipe template in which the goods is produced.
    struct TWzorzec {
        int Id = -1;
        bool ZCentrali = false;
        QString Nazwa;
        // The name without " x " and the quantity of its first line.
        QString NazwaBezIlosci;
    };
    virtual TWzorzec ZnajdzWzorzecAutomatyczny(TDmQORWDWykazy* wykazy, int towId);
    // Gives the template the goods' new name and saves it, in the caller's transaction.
    virtual void ZmienNazweWzorca(TDmQORWDWykazy* wykazy, int wzorzecId, const QString& nazwaTowaru);

    // Freezes the stock of a goods whose retail price changed (net price before the change).
    virtual void ZapiszPrzeceneZKarty(TDmQORWDWykazy* wykazy, TDmQORTowar& towar, Currency staraCenaDet);

    // Labels after the save; false when no label printing is set up.
    virtual bool CzyDrukEtykiet(TDmQORWDWykazy* wykazy);
    virtual void DrukujEtykieteNowegoTowaru(TDmQORWDWykazy* wykazy, int towId);
    virtual void DrukujEtykietePoZmianieCeny(TDmQORWDWykazy* wykazy, int towId, bool det, bool hurt, bool noc,
                                             bool dod);
};
