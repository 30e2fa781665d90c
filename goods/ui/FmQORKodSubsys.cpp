/*
 * Edits one subsys code of a goods item and the barcode tied to it, in one of two modes decided by
 * the list pointer. With a list, the code field is open and OK checks the code for being empty,
 * already listed or used by another item; without one, only the barcode can change and those
 * checks are skipped. The fields are mirrored in Kod and IndeksKodu: DostosujKontrolke shows them,
 * AkceptujKontrolke takes them back, and Pokaz turns them into the caller's strings after OK.
 */
#include "goods/ui/FmQORKodSubsys.h"

#include "framework/QORPrzerwanie.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace FmQORKodSubsys_detail
{

const QString Sekcja = u"QorWyDok_FQorSbs1"_s;

QString Tlumacz(const QString& id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, id, tekst);
}

} // namespace FmQORKodSubsys_detail

namespace fks = FmQORKodSubsys_detail;

// Keeps a reference to the goods item and the bare list pointer, so both must outlive the dialog.
// Codes are trimmed on the way in.
TFmQORKodSubsys::TFmQORKodSubsys(QWidget* owner, TDmQORTowar& towar, const QString& kod,
                                 const QString& kodZgrzewki, const TListaSubsys* lista)
    : TFmQORWDDlgBase(owner), Towar(towar), Lista(lista), Kod(kod.trimmed())
{
    setObjectName(u"FmQORKodSubsys"_s);
    UstawRamkeStala();
    auto* uklad = new QGridLayout(PodajObszar());
    LblKodSubsys = new QLabel(fks::Tlumacz(u"LblKodSuCaption"_s, u"Kod subsys:"_s), PodajObszar());
    LblKodSubsys->setObjectName(u"LblKodSubsys"_s);
    EdKodSubsys = new QLineEdit(PodajObszar());
    EdKodSubsys->setObjectName(u"EdKodSubsys"_s);
    EdKodSubsys->setMinimumWidth(220);
    LblKodZgrzewki = new QLabel(fks::Tlumacz(u"LblKodZgCaption"_s, u"Kod kreskowy:"_s), PodajObszar());
    LblKodZgrzewki->setObjectName(u"LblKodZgrzewki"_s);
    CbKodZgrzewki = new QComboBox(PodajObszar());
    CbKodZgrzewki->setObjectName(u"CbKodZgrzewki"_s);
    uklad->addWidget(LblKodSubsys, 0, 0);
    uklad->addWidget(EdKodSubsys, 0, 1);
    uklad->addWidget(LblKodZgrzewki, 1, 0);
    uklad->addWidget(CbKodZgrzewki, 1, 1);
    PowiazZmiane(EdKodSubsys);
    PowiazZmiane(CbKodZgrzewki);
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fks::Sekcja, {{"PrevCtrl", "StatBarButtonsPrevCtrlText"},
                                       {"NextCtrl", "StatBarButtonsNextCtrlText"},
                                       {"Enter", "StatBarButtonsEnterText"},
                                       {"CtrlEnter", "StatBarButtonsCtrlEnteText"},
                                       {"OK", "StatBarButtonsOKText"},
                                       {"Anuluj", "StatBarButtonsAnulujText"}});
    // Has to run before the search below and before the combo box is first filled, as both use
    // KodyKreskowe.
    Towar.PodajKodyTowaru(KodyKreskowe);
    const QString zgrzewka = kodZgrzewki.trimmed();
    // Case is ignored and the loop does not stop at a match, so of several equal codes the last
    // one is chosen. Without a match IndeksKodu stays -1, meaning no barcode.
    for (int i = 0; i < KodyKreskowe.size(); ++i)
        if (KodyKreskowe[i].compare(zgrzewka, Qt::CaseInsensitive) == 0)
            IndeksKodu = i;
    setWindowTitle(Lista ? fks::Tlumacz(u"TFmQORKoPokazFmCaption"_s, u"Nowy kod subsys"_s)
                         : fks::Tlumacz(u"TFmQORKoPokazFmCaption_00001"_s, u"Dane kodu subsys"_s));
    adjustSize();
}

// The caller's strings are touched only after OK, and `kod` only when a list was given. With no
// barcode chosen `kodZgrzewki` comes back empty.
bool TFmQORKodSubsys::Pokaz(TDmQORTowar& towar, QString& kod, QString& kodZgrzewki, const TListaSubsys* lista)
{
    TFmQORKodSubsys okno(nullptr, towar, kod, kodZgrzewki, lista);
    const QString klucz = u"Okna\\KodSubsysTowaru"_s;
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    if (wynik != 1)
        return false;
    if (lista)
        kod = okno.Kod;
    kodZgrzewki = okno.IndeksKodu >= 0 && okno.IndeksKodu < okno.KodyKreskowe.size()
                      ? okno.KodyKreskowe[okno.IndeksKodu].trimmed()
                      : QString();
    return true;
}

void TFmQORKodSubsys::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdKodSubsys) {
        EdKodSubsys->setEnabled(Lista != nullptr);
        EdKodSubsys->setText(Kod);
        return;
    }
    if (kontrolka == CbKodZgrzewki) {
        // The entries are added once; without the flag each refresh would append them again.
        if (!KodyPokazane) {
            CbKodZgrzewki->addItem(fks::Tlumacz(u"DostosujCbKodZgrItemsAdd"_s, u"<nie wybrany>"_s));
            for (const QString& k : KodyKreskowe)
                CbKodZgrzewki->addItem(k.trimmed());
            // Set only after filling: Qt selects the first entry added to an empty combo box, and
            // while the flag is false AkceptujKontrolke ignores such a change, so IndeksKodu keeps
            // the code found in the constructor.
            KodyPokazane = true;
        }
        // Entry 0 is the "none" choice, so codes are shifted by one: IndeksKodu 2 selects entry 3,
        // and -1 or an index past the end selects entry 0.
        CbKodZgrzewki->setCurrentIndex(IndeksKodu >= 0 && IndeksKodu < KodyKreskowe.size() ? IndeksKodu + 1
                                                                                           : 0);
        return;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORKodSubsys::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdKodSubsys) {
        // Without a list the field is disabled and Kod stays as it was passed in.
        if (Lista)
            Kod = EdKodSubsys->text().trimmed();
        return;
    }
    if (kontrolka == CbKodZgrzewki) {
        if (KodyPokazane) {
            // Undoes the shift: entry 3 gives code 2, entry 0 gives -1. A combo box with nothing
            // selected reports -1, which becomes -2 here and is stored as -1 as well.
            const int i = CbKodZgrzewki->currentIndex() - 1;
            IndeksKodu = i >= 0 && i < KodyKreskowe.size() ? i : -1;
        }
        return;
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// Never returns normally. ObsluzPrzycisk relies on the exception to stop at the first refusal,
// before the modal result is set.
void TFmQORKodSubsys::Odmowa(const QString& tekst, const QString& idTytulu)
{
    // Each refusal has its own caption id, so a translation may word them apart.
    TxTools::MsgBox(tekst, fks::Tlumacz(idTytulu, u"Kod subsys"_s), 48);
    throw EQORPrzerwanie();
}

bool TFmQORKodSubsys::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        // Brings the field contents into Kod and IndeksKodu first, since the checks below read the
        // members, not the widgets.
        AkceptujWszystkieKontrolki();
        if (Lista) {
            if (Kod.isEmpty())
                Odmowa(fks::Tlumacz(u"MKoObsluzPrTxToolsMsgBox"_s, u"Nie wpisano kodu subsys"_s),
                       u"MKoObsluzPrTxToolsMsgBox_00001"_s);
            if (ZnajdzSubsys(*Lista, Kod) >= 0)
                Odmowa(fks::Tlumacz(u"MKoObsluzPrTxToolsMsgBox_00002"_s,
                                    u"Wpisany kod subsys jest już na liście kodów tego towaru"_s),
                       u"MKoObsluzPrTxToolsMsgBox_00003"_s);
            TTowarSubsys inny;
            // A code found in the store is refused unless it belongs to this very item: for item
            // 15 a hit with TowId 15 passes and one with TowId 20 does not. A new item is not
            // compared by id, so a hit with any TowId from 0 up refuses the code. An inactive
            // owner blocks it too, and the message then adds that it is deleted.
            if (ZnajdzTowarPoKodzieSubsys(Towar.PodajWykazy(), Kod, inny) && inny.TowId >= 0 &&
                (Towar.CzyNowy() || Towar.PodajId() != inny.TowId))
                Odmowa(fks::Tlumacz(u"TFmQORKoObsluzPrstr"_s,
                                    u"Wpisany kod subsys jest już wykorzystany przez inny "_s) +
                           (inny.Aktywny ? QString()
                                         : fks::Tlumacz(u"TFmQORKoObsluzPrstr_00001"_s, u"(usunięty) "_s)) +
                           fks::Tlumacz(u"TFmQORKoObsluzPrstr_00002"_s, u"towar (Id = "_s) +
                           QString::number(inny.TowId) + u")"_s,
                       u"zPrTxToolsMsgBoxstrc_str"_s);
        }
        // Reached only when no check has thrown; 1 is the result Pokaz takes as acceptance.
        UstawWynikModalny(1);
        return true;
    }
    // The optional is dereferenced without a test, so ObsluzOKIAnuluj has to return a value for
    // this button.
    if (przycisk->HasName(u"Anuluj"_s))
        return *ObsluzOKIAnuluj(przycisk, akcjaDozwolona);
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
