#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/SzukanieKontrahentow.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORGrupaSklepow.h"
#include "pricing/ui/FmQORZapisGrupySklepow.h"

#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

using namespace Qt::StringLiterals;

void TFmQORFormularzHarmWpisu::ZapamietajSklepy()
{
    TDmQORHarmWpis& wpis = PodajWpis();
    if (ZapamietanoSklepy || wpis.CzyNowy() || !wpis.CzyAktywny() || wpis.PodajStan() != 0)
        return;
    wpis.PodajSklepy(*SklepyPrzedZmiana);
    ZapamietanoSklepy = true;
}

void TFmQORFormularzHarmWpisu::UstawSklepyPary(const TMacSetOfIntegers& sklepy)
{
    PodajWpisZakupu().UstawSklepy(sklepy);
    PodajWpisSprzedazy().UstawSklepy(sklepy);
    DostosujKontrolke(EdSklepy);
    UstawStanKontrolek();
}

void TFmQORFormularzHarmWpisu::SbSklepyClick()
{
    // The tag tells Enter on the shops field whether shops were taken, so that the focus moves on.
    SbSklepy->setProperty("Tag", 0);
    TDmQORHarmWpis& wpis = PodajWpis();
    if (!((Wykazy->CzyCentrala(false) && wpis.CzyDlaSklepow()) || Wykazy->CentralaNaModemach))
        return;
    TMacSetOfIntegers sklepy;
    wpis.PodajSklepy(sklepy);
    ZapamietajSklepy();
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
    lista->UstawRodzajListy(6);
    if (!CzyMoznaZmieniacDane() || !wpis.CzyAktywny()) {
        lista->OgraniczenieDoId = &sklepy;
        lista->Przegladaj();
        return;
    }
    // Saved shops stay, and so do the shops whose warehouse this user may not use.
    TMacSetOfIntegers zablokowane;
    zablokowane.CopySet(*SklepyPrzedZmiana);
    TMacSetOfIntegers niedostepne;
    PobierzMagazynySklepow(Wykazy, niedostepne, nullptr, false);
    for (int s : niedostepne.Values())
        zablokowane.Add(s);
    if (!lista->WybierzElementyZZaznaczeniem(sklepy, true, &zablokowane, true))
        return;
    bool brakuje = false;
    for (int s : SklepyPrzedZmiana->Values())
        brakuje = brakuje || !sklepy.Contains(s);
    if (brakuje) {
        const int odpowiedz =
            TxTools::MsgBox(u"Lista nie zawiera wszystkich zapisanych sklepów z wczytanego HZC.\n"
                            "[OK] - dopisz nowo wybrane sklepy do listy wcześniej zapisanych sklepów\n"
                            "[Anuluj] - przywróć listę sklepów z zapisanego HZC\n"_s,
                            u"Uwaga"_s, TxTools::mbOKCancel | TxTools::mbIconWarning);
        if (odpowiedz == TxTools::idOK)
            for (int s : SklepyPrzedZmiana->Values())
                sklepy.Add(s);
        else
            sklepy.CopySet(*SklepyPrzedZmiana);
    }
    UstawSklepyPary(sklepy);
    SbSklepy->setProperty("Tag", 1);
}

void TFmQORFormularzHarmWpisu::SbGrupaSklepowClick()
{
    if (!Wykazy->CentralaNaModemach || !CzyMoznaZmieniacDane())
        return;
    TQORGrupaSklepow grupa(Wykazy);
    ZapamietajSklepy();
    grupa.WczytajSklepy();
    QString nazwa;
    // No stored group answers with an empty name: nothing is chosen then.
    if (!PokazZapisGrupySklepow(nazwa, grupa, false) || nazwa.isEmpty())
        return;
    // A group that shows no shop changes nothing. Otherwise the entry gets the group's shops this user may
    // use, none when the user may use none of them, and the remembered shops.
    const auto& wiersze = grupa.PodajSklepy();
    if (std::none_of(wiersze.begin(), wiersze.end(), [](const auto& s) { return s.Wyswietlany != 0; }))
        return;
    TMacSetOfIntegers sklepy;
    for (int i = 0; i < grupa.PodajLiczbeWybranych(); ++i)
        sklepy.Add(grupa.PodajWybranySklep(i));
    for (int s : SklepyPrzedZmiana->Values())
        sklepy.Add(s);
    UstawSklepyPary(sklepy);
}
