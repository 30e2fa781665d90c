#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "exchange/DmQOREDI.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/OznaczImportyInwentaryzatora.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QWidget>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Importy_detail
{
// The EDI document kind of an entry: a promotion travels as one kind, any other change of prices as another.
int RodzajEdiWpisuHZC(TDmQORHarmWpis& wpis)
{
    const int typ = wpis.PodajTyp();
    return typ == 1 || typ == 3 ? 34 : 33;
}
} // namespace FmQORFormularzHarmWpisu_Importy_detail

void TFmQORFormularzHarmWpisu::PoZapisaniu(bool)
{
    OznaczImportyInwentaryzatora(Wykazy, true, *ImportyInwentaryzatora);
    ImportyInwentaryzatora->Clear();
}

void TFmQORFormularzHarmWpisu::RozpocznijImport()
{
    TrwaImport = true;
    ImportCenSprzedazy = false;
    ImportCenZakupu = false;
}

void TFmQORFormularzHarmWpisu::ZakonczImport()
{
    TrwaImport = false;
    ImportCenSprzedazy = false;
    ImportCenZakupu = false;
}

void TFmQORFormularzHarmWpisu::ImportujZEDI(bool wiecej)
{
    RozpocznijImport();
    std::exception_ptr blad;
    try {
        auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy);
        PanCeny->hide();
        edi->WczytajUstawienia();
        TDmQOREDI::TWynikImportu wynik;
        int magazyn = -1;
        edi->ImportujNaDokument(&ZaimportowanePlikiEDI, wiecej, false, QString(), nullptr, wynik, 1, -1,
                                nullptr, magazyn,
                                FmQORFormularzHarmWpisu_Importy_detail::RodzajEdiWpisuHZC(PodajWpis()),
                                [this](TDmQOREDI&, const TQORTowarEDI& towar, const TQORPozycjaEDI& pozycja) {
                                    DodajPozycjeImportu(towar, pozycja);
                                });
        if (!wynik.Podsumowanie.isEmpty())
            TxTools::MsgBox(wynik.Podsumowanie, u"Import z EDI"_s, TxTools::mbIconInformation);
    } catch (...) {
        blad = std::current_exception();
    }
    ZakonczWczytywanie(blad);
}

void TFmQORFormularzHarmWpisu::ZakonczWczytywanie(std::exception_ptr blad)
{
    // Also after a failure the window stays whole: the pair follows the lines that arrived, the grid shows
    // again and the import mode ends before the error goes on.
    try {
        PrzygotujWpisy(false, true);
    } catch (...) {
        if (!blad)
            blad = std::current_exception();
    }
    PanCeny->show();
    ZakonczImport();
    UstawLiczbeWierszy();
    UstawStanKontrolek();
    DostosujFormularz();
    if (blad)
        std::rethrow_exception(blad);
}

void TFmQORFormularzHarmWpisu::DodajPozycjeImportu(const TQORTowarEDI& towar, const TQORPozycjaEDI& pozycja)
{
    const int towId = towar.TowId;
    if (towId < 0)
        return;
    KolejnoscTowarow->DodajTowar(towId, -1);
    if (pozycja.JestCena && !CzyCykliczny()) {
        TDmQORHarmWpis& zakup = PodajWpisZakupu();
        zakup.DodajTowar(towId, -1);
        zakup.UstawCene(towId, 1, pozycja.Cena);
        ImportCenZakupu = true;
    }
    // Retail, wholesale, additional, night: the sale entry's levels 1, 2, 4 and 3.
    const struct {
        bool Jest;
        Currency Cena;
        int Poziom;
    } ceny[] = {{pozycja.JestCenaSp, pozycja.CenaSp, 1},
                {pozycja.JestCenaHurt, pozycja.CenaHurt, 2},
                {pozycja.JestCenaDod, pozycja.CenaDod, 4},
                {pozycja.JestCenaNoc, pozycja.CenaNoc, 3}};
    TDmQORHarmWpis& sprzedaz = PodajWpisSprzedazy();
    for (const auto& c : ceny) {
        if (!c.Jest)
            continue;
        sprzedaz.DodajTowar(towId, -1);
        sprzedaz.UstawCene(towId, c.Poziom, c.Cena);
        ImportCenSprzedazy = true;
    }
}

void TFmQORFormularzHarmWpisu::DodajTowarZInwentaryzatora(TDmQORTowar& towar)
{
    const int towId = towar.PodajId();
    KolejnoscTowarow->DodajTowar(towId, -1);
    const int zakres = PodajZakresCen();
    if (zakres != 0)
        PodajWpisSprzedazy().DodajTowar(towId, -1);
    if (zakres != 1)
        PodajWpisZakupu().DodajTowar(towId, -1);
}

void TFmQORFormularzHarmWpisu::EksportujDoEDI()
{
    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy);
    edi->WczytajUstawienia();
    QList<int> towary;
    for (int i = 0; i < KolejnoscTowarow->PodajLiczbe(); ++i)
        towary << KolejnoscTowarow->PodajTowId(i);
    edi->EksportujWpisHZC(&PodajWpisZakupu(), &PodajWpisSprzedazy(), towary);
}

bool TFmQORFormularzHarmWpisu::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(zdarzenie)->text() == u":"_s) {
        const std::pair<QObject*, TMEditor*> pola[] = {{MEdOdGodz, MEdOdMin},
                                                       {MEdDoGodz, MEdDoMin},
                                                       {MEdOdGodzSp, MEdOdMinSp},
                                                       {MEdDoGodzSp, MEdDoMinSp}};
        for (const auto& [godzina, minuta] : pola)
            if (obiekt == godzina) {
                PokazKontrolke(minuta);
                return true;
            }
    }
    return TFmQORFormularzElementu::eventFilter(obiekt, zdarzenie);
}
