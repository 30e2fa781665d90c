/*
 * Keeps a catalogue of settings per document kind: defaults are built first, stored values are
 * laid over them, and the import kind is then answered from the result. The defaults come from
 * virtual methods, so building has to wait until the derived class's overrides are in force.
 */
#include "config/QORUstawieniaTypowDokEDI_Base.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORUstawieniaTypowDokEDI_QorEDI.h"
#include "config/RodzajeEdi.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/qordb/QORBazaDanych.h"

namespace
{
const QString ImportEDIJako = QStringLiteral("_ImportEDIJako");
} // namespace

bool TQORUstawieniaTypowDokEDI_Base::CzyWariantQorEDI() const
{
    // This holds from the body of the derived constructor onwards; while the base constructor
    // runs, the object does not yet count as the derived type.
    return dynamic_cast<const TQORUstawieniaTypowDokEDI_QorEDI*>(this) != nullptr;
}

void TQORUstawieniaTypowDokEDI_Base::ZbudujKatalog()
{
    const bool wariant = CzyWariantQorEDI();
    for (int rodzaj = 0; rodzaj <= 44; ++rodzaj) {
        if (!CzyTypObslugiwany(rodzaj))
            continue;
        const QString skrot = SkrotEdi(rodzaj).trimmed();
        if (skrot.isEmpty())
            continue;
        const auto dodaj = [&](bool jest, const QString& nazwa, int domyslne) {
            if (jest)
                Konfiguracja.AddParam(skrot + u'_' + nazwa, QString::number(domyslne));
        };
        dodaj(CzyJestUstawienie1(rodzaj), PodajNazweUstawienia1(), PodajDomyslneUstawienie1(rodzaj));
        dodaj(CzyJestUstawienie2(rodzaj), PodajNazweUstawienia2(), PodajDomyslneUstawienie2(rodzaj));
        dodaj(CzyJestUstawienie3(rodzaj), PodajNazweUstawienia3(), PodajDomyslneUstawienie3(rodzaj));
        const QString importJako = SkrotEdi(DomyslnyRodzajImportuEdi(rodzaj, wariant)).trimmed();
        // Kind 2 imports as 16 by default, so its entry is "ZD_ImportEDIJako" with the value
        // "ZO_SP".
        Konfiguracja.AddParam(skrot + ImportEDIJako, importJako.isEmpty() ? skrot : importJako);
    }
}

void TQORUstawieniaTypowDokEDI_Base::WczytajUstawienia(TDmQORWDWykazy& wykazy)
{
    TMConfig zapisane;
    wykazy.Baza->WczytajKonfiguracje(zapisane, PodajNazweGrupy());
    for (int i = 0; i < zapisane.GetParams().GetCount(); ++i) {
        const TMCfgParam* zapisany = zapisane.GetParams().GetItem(i);
        if (TMCfgParam* p = Konfiguracja.FindParam(zapisany->GetName()))
            p->SetValue(zapisany->GetValue());
    }
}

int TQORUstawieniaTypowDokEDI_Base::PodajImportEDIJako(int rodzaj) const
{
    const QString skrot = SkrotEdi(rodzaj).trimmed();
    const TMCfgParam* p = skrot.isEmpty() ? nullptr : Konfiguracja.FindParam(skrot + ImportEDIJako);
    if (p == nullptr)
        return rodzaj;
    // An unknown code reads as the EDI module's fallback kind, which every variant may choose.
    const int jako = RodzajZeSkrotuEdi(p->GetAsString().trimmed());
    const bool wariant = CzyWariantQorEDI();
    // A stored "FW_KOR" reads as 21, which may not be chosen, so kind 2 would then answer its
    // default, 16.
    return CzyRodzajEdiDostepny(jako, wariant) ? jako : DomyslnyRodzajImportuEdi(rodzaj, wariant);
}
