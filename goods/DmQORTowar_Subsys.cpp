// Code subsystems of a goods item.
#include "goods/DmQORTowar.h"

#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"

using namespace Qt::StringLiterals;

// Keeps a goods item's subsystems as a working list beside a second copy holding them as last read
// or saved. The first access through PodajSubsysPozycji builds both, reading rows only for an item
// that is not new, and the editing methods then change the working list alone. Comparing the two
// tells whether an update has anything to write. Before a save, pack codes are matched again with
// the item's own codes, and a main or additional code naming a subsystem absent from the list
// loses that name.
TQORSubsys* TDmQORTowar::PodajSubsysPozycji(int i)
{
    // Both lists are built in locals and handed over together, so a read that throws leaves the
    // members as they were and the next call tries again.
    if (!FSubsys || !FSubsysWczytane) {
        auto lista = std::make_unique<TListaSubsys>();
        auto kopia = std::make_unique<TListaSubsys>();
        if (!CzyNowy())
            WczytajSubsys(Wykazy, *lista, PodajId());
        KopiujListeSubsys(kopia.get(), lista.get());
        FSubsys = std::move(lista);
        FSubsysWczytane = std::move(kopia);
    }
    return PodajSubsys(FSubsys.get(), i);
}

// Unsaved edits go with the lists, and pointers got from PodajSubsysPozycji are no longer valid;
// the next access builds both lists anew.
void TDmQORTowar::ZwolnijSubsys()
{
    FSubsys.reset();
    FSubsysWczytane.reset();
}

bool TDmQORTowar::CzySubsysZmienione() const
{
    // Lists not built yet count as unchanged, and asking does not load them.
    return FSubsys && FSubsysWczytane && !CzyListySubsysRowne(FSubsys.get(), FSubsysWczytane.get());
}

int TDmQORTowar::PodajLiczbeSubsys()
{
    // The -1 call is made only to have the lists built; its result is ignored. Without it FSubsys
    // could be null on the next line.
    PodajSubsysPozycji(-1);
    return int(FSubsys->size());
}

QString TDmQORTowar::PodajKodSubsys(int i)
{
    const TQORSubsys* s = PodajSubsysPozycji(i);
    return s ? s->KodSubsys : QString();
}

bool TDmQORTowar::CzyDomyslnySubsys(int i)
{
    PodajSubsysPozycji(-1);
    return i == PodajIndeksDomyslnegoSubsys(*FSubsys);
}

void TDmQORTowar::UstawDomyslnySubsys(int i)
{
    PodajSubsysPozycji(-1);
    ::UstawDomyslnySubsys(*FSubsys, i);
}

TDateTime TDmQORTowar::PodajDateDokSubsys(int i)
{
    const TQORSubsys* s = PodajSubsysPozycji(i);
    return s ? s->DataDok : TDateTime();
}

QString TDmQORTowar::PodajNrDokSubsys(int i)
{
    const TQORSubsys* s = PodajSubsysPozycji(i);
    return s ? s->NrDok : QString();
}

QString TDmQORTowar::PodajKodZgrzewkiSubsys(int i)
{
    const TQORSubsys* s = PodajSubsysPozycji(i);
    return s ? ::PodajKodZgrzewki(*s) : QString();
}

void TDmQORTowar::UstawKodZgrzewkiSubsys(int i, const QString& kod)
{
    TQORSubsys* s = PodajSubsysPozycji(i);
    if (!s)
        return;
    QString k = kod;
    double ilosc = 1;
    // The result can be ignored: for a code the item does not have, k comes back empty and ilosc
    // as 1, and that pair is what gets set.
    SprawdzKodZgrzewki(k, ilosc);
    UstawZgrzewke(*s, k, ilosc);
}

double TDmQORTowar::PodajIleWZgrzewceSubsys(int i)
{
    const TQORSubsys* s = PodajSubsysPozycji(i);
    return s ? ::PodajIleWZgrzewce(*s) : 1;
}

void TDmQORTowar::UstawIleWZgrzewceSubsys(int i, double ilosc)
{
    if (TQORSubsys* s = PodajSubsysPozycji(i))
        UstawZgrzewke(*s, s->KodZgrzewki, ilosc);
}

int TDmQORTowar::ZnajdzSubsys(const QString& kod)
{
    PodajSubsysPozycji(-1);
    return ::ZnajdzSubsys(*FSubsys, kod);
}

void TDmQORTowar::UsunSubsys(int i)
{
    PodajSubsysPozycji(-1);
    ::UsunSubsys(*FSubsys, i);
}

int TDmQORTowar::DodajSubsys(const QString& kod)
{
    PodajSubsysPozycji(-1);
    return ::DodajSubsys(*FSubsys, kod);
}

// Replaces the code with the item's own spelling and gives the quantity it stands for: 1 for an
// empty or main code, IleWKodzie for an additional one, so 12 for a code of twelve. An unknown
// code is cleared and gives false.
bool TDmQORTowar::SprawdzKodZgrzewki(QString& kod, double& ilosc)
{
    kod = kod.trimmed();
    ilosc = 1;
    if (kod.isEmpty())
        return true;
    const QString glowny = PodajKod().trimmed();
    if (QString::compare(kod, glowny, Qt::CaseInsensitive) == 0) {
        kod = glowny;
        return true;
    }
    const int i = ZnajdzKodDod(kod);
    if (i < 0) {
        kod.clear();
        return false;
    }
    kod = PodajKodDod(i);
    ilosc = PodajIleWKodzie(i).ToDouble();
    return true;
}

void TDmQORTowar::PodajKodyTowaru(QStringList& kody)
{
    kody.clear();
    if (const QString glowny = PodajKod().trimmed(); !glowny.isEmpty())
        kody << glowny;
    const int ile = PodajLiczbeKodowDod();
    for (int i = 0; i < ile; ++i)
        kody << PodajKodDod(i).trimmed();
}

// Setting each code to itself takes its quantity anew from the additional codes: if one went from
// 6 to 12 since it was chosen, 12 is passed on.
void TDmQORTowar::OdswiezZgrzewkiSubsys()
{
    const int ile = PodajLiczbeSubsys();
    for (int i = 0; i < ile; ++i)
        UstawKodZgrzewkiSubsys(i, PodajKodZgrzewkiSubsys(i));
}

namespace DmQORTowar_Subsys_detail
{

// Only the list's side is trimmed here, so callers must pass a trimmed code; letter case counts.
bool JestKod(const TListaSubsys& lista, const QString& kod)
{
    for (const auto& s : lista)
        if (s->KodSubsys.trimmed() == kod)
            return true;
    return false;
}

} // namespace DmQORTowar_Subsys_detail

void TDmQORTowar::SprawdzSubsysKoduGlownego()
{
    const QString kod = PodajSubsysKoduGlownego().trimmed();
    PodajSubsysPozycji(-1);
    if (!kod.isEmpty() && !DmQORTowar_Subsys_detail::JestKod(*FSubsys, kod))
        Pole(kSubsysKoduGlownego).SetNull();
}

void TDmQORTowar::SprawdzSubsysKodowDod()
{
    const int ile = PodajLiczbeKodowDod();
    for (int i = 0; i < ile; ++i) {
        const QString kod = PodajSubsysKoduDod(i).trimmed();
        if (kod.isEmpty())
            continue;
        // Asked for inside the loop, so goods whose additional codes name no subsystem do not load
        // the list here.
        PodajSubsysPozycji(-1);
        if (!DmQORTowar_Subsys_detail::JestKod(*FSubsys, kod))
            UstawSubsysKoduDod(i, QString());
    }
}

void TDmQORTowar::ZapiszSubsysTowaru(int id, bool nowy)
{
    // Goods just inserted without a list made have no rows in Subsys: a caller asking for the subsystems after
    // the save need not read them back.
    if (nowy && !FSubsys) {
        FSubsys = std::make_unique<TListaSubsys>();
        FSubsysWczytane = std::make_unique<TListaSubsys>();
        return;
    }
    if (!FSubsys || !FSubsysWczytane || (!nowy && !CzySubsysZmienione()))
        return;
    // An id just given has no rows to compare with, and an empty list none to write.
    if (nowy && FSubsys->empty())
        return;
    OdswiezZgrzewkiSubsys();
    // The compared copy stays as it was; PoZapisie brings it up to date once the save stands.
    ZapiszSubsys(Wykazy, *FSubsys, id);
}
