#pragma once

#include "goods/QORGrupowaZmianaTowarow.h"
#include "platform/korvel/DateTime.h"

// The goods status, the order status with its sale-out date and the novelty period of the marked goods, in
// one run. No lock analysis comes first: head office's lock holds only a deactivation back, decided per goods
// item, as do templates and stock; goods held back for stock may be deactivated in a second run, as
// parameter 450 says.
class TQORGrupowaZmianaStatusuTowaru : public TQORGrupowaZmianaTowarow
{
public:
    TQORGrupowaZmianaStatusuTowaru(const TMacSetOfIntegers& zaznaczone, TDmQORWDWykazy* wykazy);

    // The choices of the dialog.
    bool ZmianaStatusu = false;
    bool NowyStatusUsuniety = false;
    bool ZmianaStatusuDoZam = false;
    int StatusZam = 0;
    TDateTime WyprzedazDo;
    bool ZmianaNowosci = false;
    int NowoscOd = 0;
    int NowoscPrzez = 0;

    int IleZeStanemWMagazynie = 0;
    int IleZmienionychStatusowDoZam = 0;
    int IleZmienionychNowosci = 0;
    int IleNaWzorcach = 0;
    int IleZmienionychDatWyprzedazy = 0;
    // Goods held back from deactivation for their stock, the input of the second run; how many the first run
    // held back, and how many the second run changed.
    TMacSetOfIntegers ZNiezerowymStanem;
    int IleWstrzymanych = 0;
    int IleZmienionychZeStanem = 0;

    bool PokazIWykonaj(const std::function<bool()>& pokaz) override;
    void WykonajZmiane(TPostep& postep);
    void WykonajZmianeZNiezerowymStanem(TPostep& postep);
    QString PodajPytanie() const override;
    QString PodajTytulPytania() const override;
    QString PodajRaport(bool zakonczona) const override;

    // The stock checks of a deactivation: true for zero stock.
    bool CzyZerowyStanWSklepach(int towId);
    bool CzyZerowyStanWMagazynach(int towId);
    // The sale-out date as the notes row 137 and the goods record keep it.
    static QString TekstDatyWyprzedazy(TDateTime data);
    // The number of novelty days typed: parameter 87 when no number, at least 1.
    int DniNowosci(const QString& tekst);
    int PodajParametr450();
    // A novelty switched on starts today for parameter 87's days unless a period is set; off clears both.
    void UstawNowosc(bool nowosc);

private:
    struct TZbiory {
        TMacSetOfIntegers Status, Nowosc, Wyprzedaz, StatusZam;
    };
    void ZapiszZmiany(const TMacSetOfIntegers& partia, const TZbiory& zbiory, bool sklepy);
    void ZerujLiczniki();
    bool CzySklepyDoOznaczenia() const;

    TMacSetOfIntegers SklepyTowaru;
    QString FPrzebiegDrugi;
};
