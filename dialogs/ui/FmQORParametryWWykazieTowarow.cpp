/*
 * Lets the user assign a description parameter to each of five columns of the goods list.
 * WypelnijListy loads the parameters, offers them in five identical combo boxes and selects what
 * the goods buffer holds now. OK compares each choice with the buffer and writes just the columns
 * that differ. IdParametrow links the two steps by turning an item index back into a parameter id,
 * so it must always be filled together with the boxes.
 */
#include "dialogs/ui/FmQORParametryWWykazieTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/ui/FmQORFormularzArtykulu.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstParametrow(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQORPaWT"_s, id, domyslny);
}
} // namespace

TFmQORParametryWWykazieTowarow::TFmQORParametryWWykazieTowarow(QWidget* owner, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy)
{
    setObjectName(u"FmQORParametryWWykazieTowarow"_s);
    setWindowTitle(
        TekstParametrow(u"Caption"_s, u"Wartości parametrów wyświetlane w kolumnach listy towarów"_s));
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(8, 8, 10, 8);
    for (int i = 0; i < 5; ++i) {
        // The first label's id has no number and the others count from one behind it: the second
        // label uses LblParamCaption_00001, the fifth LblParamCaption_00004.
        const QString id = i == 0 ? u"LblParamCaption"_s : u"LblParamCaption_%1"_s.arg(i, 5, 10, QChar(u'0'));
        LblParam[i] = new QLabel(TekstParametrow(id, u"Parametr %1:"_s.arg(i + 1)), PodajObszar());
        LblParam[i]->setObjectName(u"LblParam%1"_s.arg(i + 1));
        CbParam[i] = new QComboBox(PodajObszar());
        CbParam[i]->setObjectName(u"CbParam%1"_s.arg(i + 1));
        CbParam[i]->setMinimumWidth(369);
        LblParam[i]->setBuddy(CbParam[i]);
        uklad->addWidget(LblParam[i], i, 0);
        uklad->addWidget(CbParam[i], i, 1);
    }
    StatBar->AddButton(u"OK"_s, TekstParametrow(u"StatBarButtons1Text_00005"_s, u"Zapis nowych ustawień"_s),
                       QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstParametrow(u"StatBarButtons1Text_00006"_s, u"Wyjście bez zapisu"_s),
                       QKeySequence(Qt::Key_Escape));
    resize(std::max(475, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

// Columns run from 0 to 4; any other number gives nullptr.
QComboBox* TFmQORParametryWWykazieTowarow::PodajListe(int kolumna) const
{
    return kolumna >= 0 && kolumna < 5 ? CbParam[kolumna] : nullptr;
}

void TFmQORParametryWWykazieTowarow::WypelnijListy()
{
    TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow();
    IdParametrow.clear();
    IdParametrow.reserve(100);
    // Stands for the "none" item that is added to every box below, which keeps item indexes and
    // list indexes equal.
    IdParametrow.append(-1);
    int wybrane[5] = {0, 0, 0, 0, 0};
    for (QComboBox* lista : CbParam) {
        lista->clear();
        lista->addItem(TekstParametrow(u"ItemsAdd"_s, u"<nie wybrano>"_s));
    }
    auto parametry = TDmQORWDBase::Utworz<TDmQORListaParametrow>(nullptr, false, Wykazy);
    // The sort order is set before loading, and the items are then added in the order in which the
    // list holds them.
    parametry->UstawPoleSortowania(u"Nazwa"_s);
    parametry->UstawKierunekSortowania(true);
    parametry->Wczytaj();
    for (int i = 0; i < parametry->PodajIlosc(); ++i) {
        parametry->UstawPozycje(i);
        const int id = parametry->PodajId();
        // A negative id would be confused with the -1 that stands for no parameter.
        if (id < 0)
            continue;
        IdParametrow.append(id);
        const QString nazwa = parametry->PodajNazwe().trimmed();
        for (int k = 0; k < 5; ++k) {
            CbParam[k]->addItem(nazwa);
            // The id has just been appended, so its index is the size less one. For the first
            // parameter the list holds two entries and the index is 1, right after the "none"
            // item.
            if (bufor != nullptr && bufor->WartosciKtoregoParametru(k) == id)
                wybrane[k] = int(IdParametrow.size()) - 1;
        }
    }
    // A column whose parameter is gone shows no parameter.
    for (int k = 0; k < 5; ++k)
        CbParam[k]->setCurrentIndex(wybrane[k]);
}

bool TFmQORParametryWWykazieTowarow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                    bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s) || przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        if (przycisk->HasName(u"Anuluj"_s)) {
            UstawWynikModalny(2);
            return true;
        }
        TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow();
        bool zmiana = false;
        // Without a goods buffer nothing can be stored, and the window closes as if nothing had
        // changed.
        for (int k = 0; k < 5 && bufor != nullptr; ++k) {
            int indeks = CbParam[k]->currentIndex();
            // A box with no current item reports -1, which is treated as no parameter.
            if (indeks < 0 || indeks >= IdParametrow.size())
                indeks = 0;
            const int id = IdParametrow.at(indeks);
            // A column whose stored parameter no longer exists was shown as "none", so OK replaces
            // the stale id with -1 and counts that as a change.
            if (id != bufor->WartosciKtoregoParametru(k)) {
                bufor->ZmienWartosciKtoregoParametru(k, id);
                zmiana = true;
            }
        }
        // OK without any difference ends like Cancel, so Pokaz returns true only when the buffer
        // was changed.
        UstawWynikModalny(zmiana ? 1 : 2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORParametryWWykazieTowarow::Pokaz(TDmQORWDWykazy* wykazy)
{
    const QString klucz = u"Okna\\ParametryWLiscieTowarow"_s;
    auto okno = std::make_unique<TFmQORParametryWWykazieTowarow>(nullptr, wykazy);
    okno->WczytajUstawienia(klucz);
    // The boxes must be filled before the window is shown, since the constructor leaves them empty
    // and OK relies on IdParametrow.
    okno->WypelnijListy();
    okno->DostosujWszystkieKontrolki();
    const bool ok = okno->ShowModal() == 1;
    okno->ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORParametryWWykazieTowarow::Zarejestruj()
{
    TFmQORWykazTowarow::UstawParametryWWykazie(&TFmQORParametryWWykazieTowarow::Pokaz);
    // This callback passes a reference while Pokaz takes a pointer, hence the small adapter.
    TFmQORFormularzArtykulu::UstawParametryWWykazieTowarow(
        [](TDmQORWDWykazy& wykazy) { return Pokaz(&wykazy); });
}
